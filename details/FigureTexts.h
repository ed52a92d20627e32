// How the score details write their figures.
#pragma once

#include <cstdint>
#include <string>

#include "details/ScoreDetails.h"

namespace velunka {

// "3回"
std::string Times(std::int64_t count);
// "75%", rounded down as in the score table; "－" when nothing was judged.
std::string SharePercent(const PressTally& tally);
// "e4: 12回中 9回正解 (75%)", or that the note was never asked.
std::string KeyLine(const std::string& noteName, const PressTally& tally);

}  // namespace velunka
