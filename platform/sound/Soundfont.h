#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace winmm {

inline const std::filesystem::path kSystemSoundfontFolder = "/usr/share/sounds/sf2";

// The General MIDI soundfonts of folder that the synthesizer can use, in order of preference.
std::vector<std::string> SystemSoundfonts(const std::filesystem::path& folder);

// The soundfont to load: the one the user named if any, else the first General MIDI soundfont
// found in folder; empty when there is none.
std::string FindSoundfont(const char* userChoice, const std::filesystem::path& folder);

}  // namespace winmm
