/*
 * Connects the wanted keyboards on the first running MIDI system, giving each one its own RtMidi
 * input. Follow, called again and again, compares the current port list and the watch's
 * registration numbers with what is connected, drops ports that left or were registered anew, and
 * connects the rest. A port that disappears and comes back under the same name is therefore
 * reconnected.
 */
#include "SystemKeyboards.h"

#include <algorithm>

#include "MidiSystems.h"

namespace winmm {

std::unique_ptr<SystemKeyboards> SystemKeyboards::OnFirstRunningSystem(
    SystemChanged onChange, RtMidiIn::RtMidiCallback onMessage, void* user) {
    WatchedSystem system = WatchFirstRunningSystem(std::move(onChange));
    // With no running system there is nothing to follow, so nullptr is returned.
    if (!system.watch) return nullptr;
    std::unique_ptr<RtMidiIn> portList = MakeMidiIn(system.api);
    if (!portList) return nullptr;
    return std::unique_ptr<SystemKeyboards>(new SystemKeyboards(
        system.api, std::move(system.watch), std::move(portList), onMessage, user));
}

SystemKeyboards::SystemKeyboards(RtMidi::Api api, std::unique_ptr<SystemWatch> watch,
                                 std::unique_ptr<RtMidiIn> portList,
                                 RtMidiIn::RtMidiCallback onMessage, void* user)
    : api_(api),
      watch_(std::move(watch)),
      portList_(std::move(portList)),
      onMessage_(onMessage),
      user_(user) {}

void SystemKeyboards::Follow(const Wanted& wanted) {
    const std::vector<std::string> names = PortNames(*portList_);
    // Destroying an entry's input disconnects that port; a changed registration number means the
    // port was removed and registered again.
    std::erase_if(connected_, [&](const auto& entry) {
        const auto& [name, connection] = entry;
        return std::ranges::find(names, name) == names.end() ||
               watch_->Registration(name) != connection.registration;
    });
    for (const std::string& name : names) {
        if (!wanted(name) || connected_.contains(name)) continue;
        // Read before connecting: a port that comes back while we connect is connected again.
        const std::uint64_t registration = watch_->Registration(name);
        if (auto input = Connect(name))
            connected_.emplace(name, Connection{registration, std::move(input)});
    }
}

std::unique_ptr<RtMidiIn> SystemKeyboards::Connect(const std::string& name) const {
    std::unique_ptr<RtMidiIn> input = MakeMidiIn(api_);
    if (!input) return nullptr;
    // Looked up again just before opening: the list may have changed since.
    const std::vector<std::string> names = PortNames(*input);
    const auto found = std::ranges::find(names, name);
    // A port gone since the list was read is skipped; it is not in connected_, so a later Follow
    // tries it again.
    if (found == names.end()) return nullptr;
    // Sysex, timing and active-sensing messages are dropped before the callback.
    input->ignoreTypes(true, true, true);
    input->setCallback(onMessage_, user_);
    // The index comes from this input's own fresh list, because indices from portList_ may have
    // shifted.
    input->openPort(static_cast<unsigned int>(found - names.begin()), "keyboard");
    if (!input->isPortOpen()) return nullptr;
    return input;
}

std::vector<std::string> SystemKeyboards::ConnectedPorts() const {
    std::vector<std::string> names;
    for (const auto& entry : connected_) names.push_back(entry.first);
    return names;
}

}  // namespace winmm
