// Where the synthesizer's sound goes: a stream of our own on a sound server, or a FluidSynth
// driver. The output renders through an EventPlacer on its audio thread.
#pragma once

#include <chrono>
#include <optional>

namespace winmm {

class EventPlacer;

class AudioOutput {
  public:
    struct Latency {
        std::chrono::microseconds asked;
        // What the server reports, from its last timing report; none before the first.
        std::optional<std::chrono::microseconds> got;
    };

    virtual ~AudioOutput() = default;
    // The rate the output plays at; the synthesizer renders at it.
    virtual double SampleRate() const = 0;
    // From now on the output renders through placer, whose timing it sets.
    virtual void Start(EventPlacer& placer) = 0;
    // An event has just been queued for a note to start: an output that ran dry starts again.
    virtual Latency Sound() = 0;
    // Pause lets the output go quiet and costs nothing; Resume fails when the server has gone.
    virtual void Pause() = 0;
    virtual bool Resume() = 0;
    virtual bool Paused() const = 0;
    // The server went away: only a new output, once it is back, plays again.
    virtual bool Broken() const = 0;
};

}  // namespace winmm
