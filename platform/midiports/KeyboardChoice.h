// Which keyboards VELUNKA_MIDI_IN asks for, read before any MIDI system is looked at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace winmm {

// Nothing for "none"; else the text a keyboard's port name must contain, empty for every
// keyboard ("auto", also unset or empty).
std::optional<std::string> KeyboardFilter(const char* setting);

// Whether the filter takes the port; never one of our own ports nor a system port.
bool WantedKeyboard(std::string_view filter, std::string_view portName);

}  // namespace winmm
