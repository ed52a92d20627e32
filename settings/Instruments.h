// The instruments the MIDI settings list, each with the General MIDI program it stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velunka {

// In the order shown.
std::vector<std::string> InstrumentNames();
// The program of the instrument shown at `index`; 0 (the piano) for an index off the list.
std::int32_t InstrumentProgram(int index);
// The name the list shows for `program`; nullptr for a program it does not list.
const char* InstrumentName(std::int32_t program);

}  // namespace velunka
