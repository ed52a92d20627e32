// A SoundFont 2 file read as if it held only the presets of one program number (see
// CutPresetData): the RIFF header is made anew for the new size, everything from there to the
// preset data (the samples among it) is read from the file itself, and the cut preset data is
// kept in memory.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace winmm {

class SoundfontSubset {
  public:
    // Null when the file cannot be read, is no soundfont with its preset data last (as every
    // soundfont writer lays it out) or has no preset of that program.
    static std::unique_ptr<SoundfontSubset> Open(const std::string& path, int program);
    // The whole file as it is; null when it cannot be read.
    static std::unique_ptr<SoundfontSubset> Whole(const std::string& path);

    std::uint64_t Size() const { return presetDataStart_ + presetData_.size(); }
    // Reads bytes.size() bytes at offset; false when they run past the end or the file fails.
    bool Read(std::uint64_t offset, std::span<char> bytes);

  private:
    SoundfontSubset(std::ifstream file, std::uint64_t presetDataStart,
                    std::vector<char> presetData);

    std::ifstream file_;
    std::array<char, 12> header_{};  // "RIFF", the size of this subset, "sfbk"
    std::uint64_t presetDataStart_;  // where the file's own preset data began
    std::vector<char> presetData_;   // the "LIST" chunk that replaces it
};

}  // namespace winmm
