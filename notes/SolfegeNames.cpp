#include "notes/SolfegeNames.h"

#include <array>

namespace velunka {

std::string SolfegeName(int keyIndex) {
    static constexpr std::array<const char*, 12> kPitchClasses{
        "ド", "ド♯", "レ", "レ♯", "ミ", "ファ", "ファ♯", "ソ", "ソ♯", "ラ", "ラ♯", "シ"};
    return std::string(kPitchClasses[static_cast<size_t>(keyIndex % 12)]) +
           std::to_string(keyIndex / 12);
}

}  // namespace velunka
