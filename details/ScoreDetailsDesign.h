#pragma once

#include <array>

#include "app/Design.h"

namespace velunka {

inline constexpr int kConfusedRows = 5;
inline constexpr int kChordRows = 13;
inline constexpr int kPlaceRows = 10;
inline constexpr const char* kKeyLineHint =
    vcl::TrMark("FormScoreDetails", "鍵盤にマウスを重ねると、その音の成績を表示します");

// The name of row n (1-based) of a column of labels: "LabelChordShare" and 3 give
// "LabelChordShare3".
std::string RowName(const std::string& column, int n);

FormDesign ScoreDetailsDesign();

}  // namespace velunka
