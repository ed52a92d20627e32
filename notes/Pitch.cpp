#include "notes/Pitch.h"

#include <array>

namespace velunka {

std::string NoteName(KeyIndex key, NoteNaming naming) {
    using PitchClasses = std::array<const char*, kSemitonesPerOctave>;
    static constexpr PitchClasses kLetters{"c",  "c+", "d",  "d+", "e",  "f",
                                           "f+", "g",  "g+", "a",  "a+", "b"};
    static constexpr PitchClasses kSolfege{"ド",    "ド♯", "レ",  "レ♯", "ミ",  "ファ",
                                           "ファ♯", "ソ",  "ソ♯", "ラ",  "ラ♯", "シ"};
    const PitchClasses& names = naming == NoteNaming::Solfege ? kSolfege : kLetters;
    return std::string(names[static_cast<size_t>(PitchClass(key))]) + std::to_string(Octave(key));
}

}  // namespace velunka
