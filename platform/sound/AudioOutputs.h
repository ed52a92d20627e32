// The outputs the synthesizer can play through, by the names of the order table
// (winmm/SystemOrder.h).
#pragma once

#include <fluidsynth.h>

#include <functional>
#include <memory>
#include <string>

#include "AudioOutput.h"

namespace winmm {

// "pipewire" and "pulseaudio" are our own streams; any other name is a FluidSynth driver, made
// with settings. sampleRate 0: the server's own rate. nullptr, and error says why, when it cannot
// be opened.
using OutputOpener = std::function<std::unique_ptr<AudioOutput>(
    const std::string& name, double sampleRate, fluid_settings_t* settings, std::string& error)>;

std::unique_ptr<AudioOutput> OpenSystemOutput(const std::string& name, double sampleRate,
                                              fluid_settings_t* settings, std::string& error);

}  // namespace winmm
