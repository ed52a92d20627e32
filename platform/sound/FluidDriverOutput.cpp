/*
 * Feeds one of FluidSynth's own audio drivers from the EventPlacer. Resume makes the driver with
 * Render as its callback and this object as its data, and Pause deletes it. Start hands the placer
 * over through an atomic that Render reads on the driver's thread; until then Render writes
 * silence. Render fills an interleaved scratch buffer of at most 4096 frames at a time and spreads
 * it into the driver's separate left and right buffers.
 */
#include "FluidDriverOutput.h"

#include <algorithm>

#include "EventPlacer.h"

namespace winmm {
namespace {

// The most frames a driver asks for at once, rendered in turn when it asks for more.
constexpr std::size_t kScratchFrames = 4096;

}  // namespace

FluidDriverOutput::FluidDriverOutput(fluid_settings_t* settings, std::string driver)
    : settings_(settings), name_(std::move(driver)), interleaved_(2 * kScratchFrames) {
    fluid_settings_getnum(settings_, "synth.sample-rate", &sampleRate_);
    fluid_settings_getint(settings_, "audio.period-size", &periodFrames_);
}

std::unique_ptr<FluidDriverOutput> FluidDriverOutput::Open(fluid_settings_t* settings,
                                                           std::string driver) {
    std::unique_ptr<FluidDriverOutput> output(new FluidDriverOutput(settings, std::move(driver)));
    if (!output->Resume()) return nullptr;
    return output;
}

FluidDriverOutput::~FluidDriverOutput() {
    Pause();
}

// On the driver's thread.
int FluidDriverOutput::Render(void* data, int frames, int, float*[], int outputs, float* out[]) {
    auto* self = static_cast<FluidDriverOutput*>(data);
    EventPlacer* placer = self->placer_.load(std::memory_order_acquire);
    if (outputs < 2) return FLUID_FAILED;
    // Each stretch starts at the block's time plus its offset: at 48000 Hz the second stretch of
    // 4096 frames starts 85333333 ns later.
    const std::int64_t blockStart = MonotonicNs();
    for (int done = 0; done < frames;) {
        const int count = std::min<int>(frames - done, kScratchFrames);
        float* scratch = self->interleaved_.data();
        if (placer) {
            // Two periods: an event sent during one period is due within the next.
            placer->SetTiming(
                self->sampleRate_,
                static_cast<std::int64_t>(2e9 * self->periodFrames_ / self->sampleRate_));
            placer->Render(scratch, static_cast<std::size_t>(count),
                           blockStart + static_cast<std::int64_t>(done * 1e9 / self->sampleRate_));
        } else {
            std::fill(scratch, scratch + 2 * count, 0.0f);
        }
        for (int i = 0; i < count; ++i) {
            out[0][done + i] = scratch[2 * i];
            out[1][done + i] = scratch[2 * i + 1];
        }
        done += count;
    }
    return FLUID_OK;
}

AudioOutput::Latency FluidDriverOutput::Sound() {
    const auto period =
        std::chrono::microseconds(static_cast<std::int64_t>(1e6 * periodFrames_ / sampleRate_));
    // Two periods, the same latency Render gives the placer: 64 frames at 44100 Hz is 1451 µs, so
    // 2902 µs are asked, and no got value is reported.
    return {2 * period, std::nullopt};
}

void FluidDriverOutput::Pause() {
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
}

bool FluidDriverOutput::Resume() {
    if (driver_) return true;
    fluid_settings_setstr(settings_, "audio.driver", name_.c_str());
    driver_ = new_fluid_audio_driver2(settings_, Render, this);
    return driver_ != nullptr;
}

}  // namespace winmm
