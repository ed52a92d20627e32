#pragma once

#include <cstdio>

namespace winmm {

// Writes "SECONDS.MICROS TEXT" (CLOCK_MONOTONIC) as one line and flushes it.
void WriteStampedLine(std::FILE* file, const char* text);

}  // namespace winmm
