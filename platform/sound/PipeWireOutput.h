// A playback stream of our own in a PipeWire graph. It asks for a small quantum, renders in the
// graph's own cycle on PipeWire's real-time thread exactly the frames each cycle asks for, at the
// graph's rate, and places each event one quantum after it was sent. Paused, the stream stays
// connected but inactive: nothing is scheduled, and resuming needs no new stream.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "AudioOutput.h"

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
struct spa_pod;

namespace winmm {

class PipeWireOutput : public AudioOutput {
  public:
    // The quantum asked for, as frames at a rate.
    static constexpr int kQuantumFrames = 128;
    static constexpr int kQuantumRate = 48000;

    // nullptr when no PipeWire server plays sound here; error then says why. sampleRate 0 takes
    // the graph's rate.
    static std::unique_ptr<PipeWireOutput> Open(double sampleRate, std::string& error);
    ~PipeWireOutput() override;

    double SampleRate() const override { return rate_.load(); }
    void Start(EventPlacer& placer) override;
    Latency Sound() override;
    void Pause() override;
    bool Resume() override;
    bool Paused() const override { return !active_; }
    bool Broken() const override { return broken_.load(); }

  private:
    PipeWireOutput() = default;
    bool Connect(double sampleRate, std::string& error);
    void Process();
    void OnStateChanged(int state, const char* error);
    void OnParamChanged(std::uint32_t id, const spa_pod* param);

    pw_thread_loop* loop_ = nullptr;
    pw_context* context_ = nullptr;
    pw_core* core_ = nullptr;
    pw_stream* stream_ = nullptr;
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
    std::atomic<double> rate_{0};
    bool active_ = true;
    bool failed_ = false;  // while connecting
    std::atomic<bool> broken_{false};
    std::atomic<EventPlacer*> placer_{nullptr};
    // What the graph granted, from the audio thread: frames of the last cycle, and the delay to
    // the device in frames.
    std::atomic<std::uint32_t> quantum_{0};
    std::atomic<std::int64_t> delay_{0};
};

}  // namespace winmm
