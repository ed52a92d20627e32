// Renders blocks of sound with each queued event placed at the time it was sent plus one constant
// latency, to the synthesizer's own granularity. Called on the audio thread only; it never waits,
// allocates or calls the system.
#pragma once

#include <cstddef>
#include <cstdint>

#include "TimedEvents.h"

namespace winmm {

// What the placer plays and renders: FluidSynth, or a recording double in tests.
class BlockSynth {
  public:
    // FluidSynth computes its sound in pieces of this many frames; an event played between two
    // pieces takes effect at the start of the next.
    static constexpr std::int64_t kPieceFrames = 64;

    virtual ~BlockSynth() = default;
    virtual void Play(const TimedEvent& event) = 0;
    // Interleaved stereo.
    virtual void Render(float* interleaved, std::size_t frames) = 0;
    virtual bool Sounding() const = 0;
};

class EventPlacer {
  public:
    EventPlacer(TimedEventQueue& queue, BlockSynth& synth) : queue_(queue), synth_(synth) {}

    // The output's rate and the latency every event is given; set before the first block.
    void SetTiming(double sampleRate, std::int64_t latencyNs) {
        sampleRate_ = sampleRate;
        latencyNs_ = latencyNs;
    }
    std::int64_t LatencyNs() const { return latencyNs_; }
    double SampleRate() const { return sampleRate_; }

    // Renders a block whose first frame stands at blockStartNs on the senders' clock. An event
    // whose time falls inside the block starts at the piece boundary nearest to it; a late one at
    // the block's first boundary; a later one stays queued for a later block.
    void Render(float* interleaved, std::size_t frames, std::int64_t blockStartNs);
    // Renders with every queued event played at once: for sound pulled without an output's clock.
    void RenderNow(float* interleaved, std::size_t frames);
    // A note sounds, or an event waits to be played.
    bool Busy() const { return synth_.Sounding() || !queue_.Empty(); }

  private:
    void RenderPiece(float* interleaved, std::size_t frames);

    TimedEventQueue& queue_;
    BlockSynth& synth_;
    double sampleRate_ = 48000.0;
    std::int64_t latencyNs_ = 0;
    std::int64_t rendered_ = 0;  // frames since the synthesizer started
};

}  // namespace winmm
