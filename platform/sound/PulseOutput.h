// A playback stream of our own on the PulseAudio server (or PipeWire's PulseAudio service), fed
// from its own thread by a render function. Nothing is queued while nothing sounds: the stream
// runs dry once a note has died away, and a note that starts from silence is rendered and
// written at once by Sound(), so it plays from the server's next period. How much is queued
// while something sounds follows a BufferWatermark.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pulse/sample.h>

#include "BufferWatermark.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace winmm {

class PulseOutput {
  public:
    // Fills frames of interleaved stereo floats and says whether a note still sounds after them
    // (one may be silent for a moment yet, or ring below hearing); called with the stream's lock
    // held, on its thread or on Sound()'s caller.
    using Render = std::function<bool(float* interleaved, std::size_t frames)>;

    // nullptr when there is no server to play to; error then says why.
    static std::unique_ptr<PulseOutput> Open(double sampleRate, Render render, std::string& error);
    ~PulseOutput();

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    struct Latency {
        std::chrono::microseconds asked;
        // From the server's last timing report, this stream's queue included; none before the
        // first report.
        std::optional<std::chrono::microseconds> got;
    };
    // A note has just started in what Render renders: from silence it is written at once.
    Latency Sound();

    // Pause ends the stream and keeps the connection to the server, which costs nothing; Resume
    // makes a new stream, starting small again, and fails when the server has gone meanwhile.
    void Pause();
    bool Resume();
    bool Paused() const { return stream_ == nullptr; }
    // The server went away (or dropped us): nothing played here is heard any more, and only a
    // new output, once the server is back, plays again.
    bool Broken() const;

  private:
    using Clock = BufferWatermark::Clock;

    explicit PulseOutput(Render render);
    bool Connect(double sampleRate, std::string& error);
    bool ConnectStream();
    void DisconnectStream();
    void Write(pa_stream* stream, std::size_t bytes);
    void RenderAndWrite(std::size_t bytes);
    void Underflow(pa_stream* stream);
    void ApplyLatency();

    Render render_;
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
};

}  // namespace winmm
