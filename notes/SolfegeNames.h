// Note names as Japanese learners read them: ド, ド♯, レ ... シ with the octave digit.
#pragma once

#include <string>

namespace velunka {

// "ド4" for key index 48 (c4), "ファ♯2" for 30 (f+2).
std::string SolfegeName(int keyIndex);

}  // namespace velunka
