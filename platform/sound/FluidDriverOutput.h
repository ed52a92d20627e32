// One of FluidSynth's own audio drivers (ALSA, say), rendering through our placer on the driver's
// thread: the last output tried.
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "AudioOutput.h"

namespace winmm {

class FluidDriverOutput : public AudioOutput {
  public:
    // nullptr when the driver cannot be made (the reason is in the library log).
    static std::unique_ptr<FluidDriverOutput> Open(fluid_settings_t* settings, std::string driver);
    ~FluidDriverOutput() override;

    double SampleRate() const override { return sampleRate_; }
    void Start(EventPlacer& placer) override { placer_.store(&placer); }
    Latency Sound() override;
    // Pausing ends the driver: while one exists FluidSynth renders and the device plays.
    void Pause() override;
    bool Resume() override;
    bool Paused() const override { return driver_ == nullptr; }
    bool Broken() const override { return false; }

  private:
    FluidDriverOutput(fluid_settings_t* settings, std::string driver);
    static int Render(void* self, int frames, int, float*[], int outputs, float* out[]);

    fluid_settings_t* settings_;
    std::string name_;
    double sampleRate_ = 44100.0;
    int periodFrames_ = 64;
    fluid_audio_driver_t* driver_ = nullptr;
    std::atomic<EventPlacer*> placer_{nullptr};
    std::vector<float> interleaved_;  // made before the driver starts
};

}  // namespace winmm
