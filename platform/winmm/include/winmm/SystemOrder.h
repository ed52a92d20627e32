// Which sound output and which MIDI system the layer tries, first to last: the first that answers
// is used, and the others only when it does not.
#pragma once

#include <array>
#include <string_view>

namespace winmm {

// The synthesizer's outputs: our own stream in a PipeWire graph, our own stream on a PulseAudio
// server (or PipeWire's PulseAudio service); then FluidSynth's own drivers by their names.
inline constexpr std::array<std::string_view, 3> kSoundOutputOrder = {"pipewire", "pulseaudio",
                                                                      "alsa"};

// The MIDI keyboards' and ports' systems: the ALSA sequencer, then a JACK server.
inline constexpr std::array<std::string_view, 2> kMidiSystemOrder = {"alsa-sequencer", "jack"};

}  // namespace winmm
