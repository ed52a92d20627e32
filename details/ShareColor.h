// The colours of the score details: a share of right answers from green (all right) through
// yellow (half) to red (none right), grey where nothing was asked.
#pragma once

#include "details/ScoreDetails.h"
#include "vcl/Vcl.h"

namespace velunka {

inline constexpr vcl::TColor kNeverAskedColor = vcl::clSilver;
inline constexpr vcl::TColor kNeverAskedBlackKeyColor = vcl::clGray;

vcl::TColor ShareColor(const PressTally& tally);
// A key's fill; black keys take a darker shade, so that the keyboard keeps its pattern.
vcl::TColor KeyColor(const PressTally& tally, bool black);

}  // namespace velunka
