/*
 * Gives the solfege name of a key index: a translated pitch-class name from a twelve-entry table
 * followed by the octave digit.
 */
#include "notes/SolfegeNames.h"

#include <array>

#include "vcl/Translate.h"

namespace velunka {

std::string SolfegeName(int keyIndex) {
    static constexpr std::array<const char*, 12> kPitchClasses{
        vcl::TrMark("SolfegeNames", "ド"),    vcl::TrMark("SolfegeNames", "ド♯"),
        vcl::TrMark("SolfegeNames", "レ"),    vcl::TrMark("SolfegeNames", "レ♯"),
        vcl::TrMark("SolfegeNames", "ミ"),    vcl::TrMark("SolfegeNames", "ファ"),
        vcl::TrMark("SolfegeNames", "ファ♯"), vcl::TrMark("SolfegeNames", "ソ"),
        vcl::TrMark("SolfegeNames", "ソ♯"),   vcl::TrMark("SolfegeNames", "ラ"),
        vcl::TrMark("SolfegeNames", "ラ♯"),   vcl::TrMark("SolfegeNames", "シ")};
    // Example: 61 % 12 = 1 picks the second entry, and 61 / 12 = 5 appends "5". The entry is
    // translated at call time with the same context it was marked under.
    return vcl::Tr("SolfegeNames", kPitchClasses[static_cast<size_t>(keyIndex % 12)]) +
           std::to_string(keyIndex / 12);
}

}  // namespace velunka
