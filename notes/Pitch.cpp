/*
 * Writes a key index as a note name: the pitch-class text followed by the octave digit.
 */
#include "notes/Pitch.h"

#include <array>

#include "vcl/Translate.h"

namespace velunka {

std::string NoteName(KeyIndex key, NoteNaming naming) {
    using PitchClasses = std::array<const char*, kSemitonesPerOctave>;
    static constexpr PitchClasses kLetters{"c",  "c+", "d",  "d+", "e",  "f",
                                           "f+", "g",  "g+", "a",  "a+", "b"};
    // In English: Do, Do♯, Re ... Si.
    static constexpr PitchClasses kSolfege{
        vcl::TrMark("SolfegeNames", "ド"),    vcl::TrMark("SolfegeNames", "ド♯"),
        vcl::TrMark("SolfegeNames", "レ"),    vcl::TrMark("SolfegeNames", "レ♯"),
        vcl::TrMark("SolfegeNames", "ミ"),    vcl::TrMark("SolfegeNames", "ファ"),
        vcl::TrMark("SolfegeNames", "ファ♯"), vcl::TrMark("SolfegeNames", "ソ"),
        vcl::TrMark("SolfegeNames", "ソ♯"),   vcl::TrMark("SolfegeNames", "ラ"),
        vcl::TrMark("SolfegeNames", "ラ♯"),   vcl::TrMark("SolfegeNames", "シ")};
    // `PitchClass` and `Octave` split the key index by 12. For example, 30 gives pitch class 6 and
    // octave 2, which in Letters is "f+2".
    const char* pitchClass = naming == NoteNaming::Solfege
                                 ? kSolfege[static_cast<size_t>(PitchClass(key))]
                                 : kLetters[static_cast<size_t>(PitchClass(key))];
    // Solfege entries are only marked with `TrMark` in the table and are translated here with `Tr`
    // under the same context. Letters are used unchanged.
    const std::string name =
        naming == NoteNaming::Solfege ? vcl::Tr("SolfegeNames", pitchClass) : pitchClass;
    return name + std::to_string(Octave(key));
}

}  // namespace velunka
