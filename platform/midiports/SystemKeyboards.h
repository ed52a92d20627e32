// The keyboards connected on one running MIDI system, each through its own RtMidi input (its
// own client and port).
#pragma once

#include <rtmidi/RtMidi.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SystemWatch.h"
#include "winmm/MidiIn.h"

namespace winmm {

class SystemKeyboards {
  public:
    using Wanted = std::function<bool(std::string_view portName)>;

    // On the first running MIDI system; nullptr with none. The keyboards' notes go to onNote,
    // which must outlive this; onChange is called as the system's watch says.
    static std::unique_ptr<SystemKeyboards> OnFirstRunningSystem(SystemChanged onChange,
                                                                 const KeyboardNoteHandler& onNote);
    ~SystemKeyboards();

    // The system ended: these keyboards are gone with it.
    bool Ended() const { return watch_->Ended(); }

    // Connects each wanted port not connected yet and again each one that came back since it
    // was connected; lets go of those that went away.
    void Follow(const Wanted& wanted);

    // Lets go of every keyboard, as of one that went away: each key it held comes up.
    void LetGoOfAll();

    // The ports connected now, by their full names.
    std::vector<std::string> ConnectedPorts() const;

  private:
    class Connection;

    SystemKeyboards(RtMidi::Api api, std::unique_ptr<SystemWatch> watch,
                    std::unique_ptr<RtMidiIn> portList, const KeyboardNoteHandler& onNote);

    std::unique_ptr<Connection> Connect(const std::string& name, std::uint64_t registration) const;

    const RtMidi::Api api_;
    // Before the port list: no registration after the first look at the list goes unseen.
    const std::unique_ptr<SystemWatch> watch_;
    const std::unique_ptr<RtMidiIn> portList_;
    const KeyboardNoteHandler& onNote_;
    std::map<std::string, std::unique_ptr<Connection>> connected_;  // by port name
};

}  // namespace winmm
