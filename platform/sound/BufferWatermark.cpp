/*
 * Keeps the latency between limits.first and limits.most. Gap doubles it, and Played steps it down
 * once quietSpell passes after the last change.
 */
#include "BufferWatermark.h"

#include <algorithm>

namespace winmm {

BufferWatermark::BufferWatermark(Limits limits) : limits_(limits), latency_(limits.first) {}

bool BufferWatermark::Gap(Clock::time_point now, Clock::duration writerAway) {
    if (writerAway > limits_.most) return false;
    lastChange_ = now;
    started_ = true;
    // With first 5 ms and most 40 ms, this goes 5, 10, 20, 40; after that it stays at 40 and
    // changed is false.
    const auto grown = std::min(2 * latency_, limits_.most);
    const bool changed = grown != latency_;
    latency_ = grown;
    return changed;
}

bool BufferWatermark::Played(Clock::time_point now) {
    if (!started_) {
        lastChange_ = now;
        started_ = true;
    }
    if (now - lastChange_ < limits_.quietSpell) return false;
    lastChange_ = now;
    const auto shrunk = std::max(latency_ - limits_.shrinkStep, limits_.first);
    const bool changed = shrunk != latency_;
    latency_ = shrunk;
    return changed;
}

}  // namespace winmm
