/*
 * Turns the `VELUNKA_MIDI_IN` setting into a port-name filter and matches port names against it.
 */
#include "KeyboardChoice.h"

#include "MidiSystems.h"

namespace winmm {

std::optional<std::string> KeyboardFilter(const char* setting) {
    // An unset or empty setting counts as "auto".
    const std::string_view choice = setting && *setting ? setting : "auto";
    if (choice == "none") return std::nullopt;
    return choice == "auto" ? "" : std::string(choice);
}

bool WantedKeyboard(std::string_view filter, std::string_view portName) {
    if (IsOwnPort(portName) || IsSystemPort(portName)) return false;
    // An empty filter matches every port, since finding "" returns 0. Example: "USB" takes "USB
    // MIDI 1".
    return portName.find(filter) != std::string_view::npos;
}

}  // namespace winmm
