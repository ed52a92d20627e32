/*
 * Writes one line prefixed with monotonic seconds and six-digit microseconds (nanoseconds / 1000),
 * then flushes so the line reaches the file at once.
 */
#include "StampedLine.h"

#include <ctime>

namespace winmm {

void WriteStampedLine(std::FILE* file, const char* text) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(file, "%lld.%06ld %s\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                 text);
    std::fflush(file);
}

}  // namespace winmm
