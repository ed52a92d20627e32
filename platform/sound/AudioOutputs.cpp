/*
 * Picks an output by name: the two server names make our own streams, and every other name makes a
 * FluidSynth driver.
 */
#include "AudioOutputs.h"

#include "FluidDriverOutput.h"
#include "PipeWireOutput.h"
#include "PulseOutput.h"

namespace winmm {
namespace {

// The rate of a PulseAudio server's usual sink.
constexpr double kPulseRate = 44100.0;

}  // namespace

std::unique_ptr<AudioOutput> OpenSystemOutput(const std::string& name, double sampleRate,
                                              fluid_settings_t* settings, std::string& error) {
    if (name == "pipewire") return PipeWireOutput::Open(sampleRate, error);
    // PulseAudio gets 44100 when the caller leaves the rate at 0, while PipeWire is passed the 0
    // as given.
    if (name == "pulseaudio") return PulseOutput::Open(sampleRate ? sampleRate : kPulseRate, error);
    std::unique_ptr<AudioOutput> driver = FluidDriverOutput::Open(settings, name);
    if (!driver) error = "fluidsynth: the " + name + " driver could not be made";
    return driver;
}

}  // namespace winmm
