/*
 * Keeps one RtMidi input open for each wanted keyboard port on a single MIDI system, and tracks
 * the keys each one holds. Follow compares the current port list and the watch's registrations
 * with connected_. It lets go of ports that vanished or were registered anew, and connects wanted
 * ones not yet connected. Connection's callback turns incoming bytes into notes for onNote and
 * keeps held_, so LetGo can release keys whose note-offs will never come.
 */
#include "SystemKeyboards.h"

#include <algorithm>
#include <set>

#include "MidiBytes.h"
#include "MidiSystems.h"

namespace winmm {

// One keyboard's input, and the keys it holds down.
class SystemKeyboards::Connection {
  public:
    Connection(std::uint64_t registration, const KeyboardNoteHandler& onNote)
        : registration(registration), onNote_(onNote) {}

    bool Open(RtMidi::Api api, const std::string& name) {
        input_ = MakeMidiIn(api);
        if (!input_) return false;
        // Looked up again just before opening: the list may have changed since.
        const std::vector<std::string> names = PortNames(*input_);
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) return false;
        // Drops system exclusive, timing and active sensing messages before they reach OnMessage.
        input_->ignoreTypes(true, true, true);
        // The callback is set before the port opens, so no message arrives without it.
        input_->setCallback(&Connection::OnMessage, this);
        input_->openPort(static_cast<unsigned int>(found - names.begin()), "keyboard");
        return input_->isPortOpen();
    }

    // Disconnects; then each key still held comes up, as its note-off will never come.
    void LetGo() {
        // Closed first, so the MIDI thread no longer touches held_ while it is read and cleared.
        input_.reset();
        for (std::uint8_t note : held_) onNote_({note, false});
        held_.clear();
    }

    const std::uint64_t registration;

  private:
    // connection is the this pointer given to setCallback.
    static void OnMessage(double, std::vector<unsigned char>* message, void* connection) {
        if (message == nullptr) return;
        auto& self = *static_cast<Connection*>(connection);
        for (const KeyboardNote note : KeyboardNotesOf(*message)) {
            if (note.down) {
                // A second note-on for a held key leaves the set as it was. A note-off for a key
                // not held is still passed on.
                self.held_.insert(note.note);
            } else {
                self.held_.erase(note.note);
            }
            self.onNote_(note);
        }
    }

    const KeyboardNoteHandler& onNote_;
    std::set<std::uint8_t> held_;  // on the MIDI system's thread while the input is open
    std::unique_ptr<RtMidiIn> input_;
};

std::unique_ptr<SystemKeyboards> SystemKeyboards::OnFirstRunningSystem(
    SystemChanged onChange, const KeyboardNoteHandler& onNote) {
    WatchedSystem system = WatchFirstRunningSystem(std::move(onChange));
    if (!system.watch) return nullptr;
    std::unique_ptr<RtMidiIn> portList = MakeMidiIn(system.api);
    if (!portList) return nullptr;
    return std::unique_ptr<SystemKeyboards>(
        new SystemKeyboards(system.api, std::move(system.watch), std::move(portList), onNote));
}

SystemKeyboards::SystemKeyboards(RtMidi::Api api, std::unique_ptr<SystemWatch> watch,
                                 std::unique_ptr<RtMidiIn> portList,
                                 const KeyboardNoteHandler& onNote)
    : api_(api), watch_(std::move(watch)), portList_(std::move(portList)), onNote_(onNote) {}

SystemKeyboards::~SystemKeyboards() = default;

void SystemKeyboards::Follow(const Wanted& wanted) {
    const std::vector<std::string> names = PortNames(*portList_);
    for (auto entry = connected_.begin(); entry != connected_.end();) {
        const auto& [name, connection] = *entry;
        const bool gone = std::ranges::find(names, name) == names.end() ||
                          watch_->Registration(name) != connection->registration;
        if (!gone) {
            ++entry;
            continue;
        }
        connection->LetGo();
        entry = connected_.erase(entry);
    }
    for (const std::string& name : names) {
        if (!wanted(name) || connected_.contains(name)) continue;
        // Read before connecting: a port that comes back while we connect is connected again.
        const std::optional<std::uint64_t> registration = watch_->Registration(name);
        if (!registration) continue;  // the watch tells it soon, and we look again then
        // A port that fails to open is left out and tried again on the next Follow.
        if (auto connection = Connect(name, *registration)) {
            connected_.emplace(name, std::move(connection));
        }
    }
}

void SystemKeyboards::LetGoOfAll() {
    for (auto& entry : connected_) entry.second->LetGo();
    connected_.clear();
}

std::unique_ptr<SystemKeyboards::Connection> SystemKeyboards::Connect(
    const std::string& name, std::uint64_t registration) const {
    auto connection = std::make_unique<Connection>(registration, onNote_);
    if (!connection->Open(api_, name)) return nullptr;
    return connection;
}

std::vector<std::string> SystemKeyboards::ConnectedPorts() const {
    std::vector<std::string> names;
    // connected_ is a map, so the names come sorted, not in the system's order.
    for (const auto& entry : connected_) names.push_back(entry.first);
    return names;
}

}  // namespace winmm
