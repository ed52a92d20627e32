// A playback stream of our own on the PulseAudio server (or PipeWire's PulseAudio service), fed
// from its own thread through an EventPlacer. Nothing is queued while nothing sounds: the stream
// runs dry once a note has died away, and a note that starts from silence is rendered and
// written at once by Sound(). How much is queued while something sounds follows a
// BufferWatermark; every event is placed that much (and one request) after it was sent, from
// silence too, so that a melody's notes keep the spacing they were sent with.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pulse/sample.h>

#include "AudioOutput.h"
#include "BufferWatermark.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace winmm {

class EventPlacer;

class PulseOutput : public AudioOutput {
  public:
    // nullptr when there is no server to play to; error then says why.
    static std::unique_ptr<PulseOutput> Open(double sampleRate, std::string& error);
    ~PulseOutput() override;

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    double SampleRate() const override { return spec_.rate; }
    // Rendering runs with the stream's lock held, on its thread or on Sound()'s caller.
    void Start(EventPlacer& placer) override;
    // From silence the next block is written at once. The latency got is the server's last
    // timing report, this stream's queue included.
    Latency Sound() override;
    // Pause ends the stream and keeps the connection to the server, which costs nothing; Resume
    // makes a new stream, starting small again, and fails when the server has gone meanwhile.
    void Pause() override;
    bool Resume() override;
    bool Paused() const override { return stream_ == nullptr; }
    bool Broken() const override;

  private:
    using Clock = BufferWatermark::Clock;

    PulseOutput() = default;
    bool Connect(double sampleRate, std::string& error);
    bool ConnectStream();
    void DisconnectStream();
    void Write(pa_stream* stream, std::size_t bytes);
    void RenderAndWrite(std::size_t bytes);
    void Underflow(pa_stream* stream);
    void ApplyLatency();

    std::int64_t BlockStartNs() const;
    void Anchor();

    EventPlacer* placer_ = nullptr;
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_sample_spec spec_{};
    std::optional<BufferWatermark> watermark_;  // one a stream
    bool realTimeTried_ = false;
    bool sounding_ = false;  // written to since the last note began, until it died away
    Clock::time_point soundingSince_;
    Clock::time_point lastWrite_;
    Clock::duration longestAway_{};  // between writes, since the last gap
    // The senders' time of the next frame written: from the write that began the sound (or
    // followed a gap), one frame a frame on.
    std::int64_t anchorNs_ = 0;
    std::uint64_t anchorFrame_ = 0;
    std::uint64_t framesWritten_ = 0;
    bool timingReported_ = false;  // by the server, since the anchor
};

}  // namespace winmm
