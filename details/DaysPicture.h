// 日ごとの成績: for each of the last days with practice, per pattern, the share answered right
// (upper bars) and the number of answers (lower bars), drawn on the details window's canvas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "journal/DayFigures.h"
#include "vcl/Vcl.h"

namespace velunka {

inline constexpr int kDaysShown = 30;
// In the order of Pattern.
inline constexpr std::array<vcl::TColor, kPatternCount> kPatternColors{vcl::clLime, vcl::clYellow,
                                                                       vcl::clFuchsia};

// The picture's place on the window: shares from kShareTop (100%) to kShareBottom (0%), counts
// from kCountTop (the most) to kCountBottom (none), one column a day from kDaysLeft.
inline constexpr int kDaysLeft = 60;
inline constexpr int kDaysRight = 620;
inline constexpr int kShareTop = 480;
inline constexpr int kShareBottom = 580;
inline constexpr int kCountTop = 592;
inline constexpr int kCountBottom = 642;
inline constexpr int kDayNameTop = 646;

// Draws `days` (oldest first, at most kDaysShown days); returns the most answers of a pattern on
// a day, the top of the count scale.
std::int64_t DrawDaysPicture(vcl::TCanvas& canvas, const std::vector<DayFigures>& days);

}  // namespace velunka
