// The preset data of a SoundFont 2 file (its "pdta" list) cut down to the presets of one program
// number, in every bank, and the instruments they use. The sample headers stay whole, so sample
// numbers keep their meaning and the samples are read from the file where they were.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace winmm {

// `list` is the body of the "pdta" list, its type included; the result is a body of the same
// form. None when the data is malformed or holds no preset of that program.
std::optional<std::vector<char>> CutPresetData(std::span<const char> list, int program);

}  // namespace winmm
