// How much a playback stream keeps queued, after the model of the sound servers' own watermark:
// it starts small, grows when the server ran dry while something sounded, and comes back down a
// step at a time after a spell with no gap. A gap that came from the writer being away for
// longer than the largest buffer is a stall no buffer we would accept bridges: it changes
// nothing.
#pragma once

#include <chrono>
#include <cstdint>

namespace winmm {

class BufferWatermark {
  public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::chrono::microseconds first;
        std::chrono::microseconds most;
        std::chrono::microseconds shrinkStep;
        Clock::duration quietSpell;
    };

    explicit BufferWatermark(Limits limits);

    std::chrono::microseconds Latency() const { return latency_; }

    // The server ran dry while something sounded; the writer had been away for writerAway before
    // it. True when the latency changed.
    bool Gap(Clock::time_point now, Clock::duration writerAway);
    // Something was written while sounding. True when the latency changed.
    bool Played(Clock::time_point now);

  private:
    const Limits limits_;
    std::chrono::microseconds latency_;
    Clock::time_point lastChange_;
    bool started_ = false;
};

}  // namespace winmm
