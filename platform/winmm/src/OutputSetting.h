// What VELUNKA_MIDI_OUT asks for, read before any device is made.
#pragma once

#include <optional>
#include <string>

namespace winmm {

struct OutputSetting {
    enum class Sound { Silent, Synth, Port };
    Sound sound = Sound::Synth;
    std::string portName;                   // Sound::Port: a part of the port's name
    std::optional<std::string> recordPath;  // where every call is written, if anywhere
    bool operator==(const OutputSetting&) const = default;
};

// "synth" (also unset or empty), "record:PATH", "synth+record:PATH", "port:NAME",
// "port+record:NAME:PATH" (NAME may hold colons, PATH may not); nothing for anything else.
std::optional<OutputSetting> ReadOutputSetting(const char* setting);

}  // namespace winmm
