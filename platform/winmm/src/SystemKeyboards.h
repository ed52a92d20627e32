// The keyboards connected on one running MIDI system, each through its own RtMidi input (its
// own client and port).
#pragma once

#include <rtmidi/RtMidi.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SystemWatch.h"

namespace winmm {

class SystemKeyboards {
  public:
    using Wanted = std::function<bool(std::string_view portName)>;

    // On the first running MIDI system; nullptr with none. Each connected input passes its
    // messages to onMessage with `user`; onChange is called as the system's watch says.
    static std::unique_ptr<SystemKeyboards> OnFirstRunningSystem(SystemChanged onChange,
                                                                 RtMidiIn::RtMidiCallback onMessage,
                                                                 void* user);

    // The system ended: these keyboards are gone with it.
    bool Ended() const { return watch_->Ended(); }

    // Connects each wanted port not connected yet and again each one that came back since it
    // was connected; lets go of those that went away.
    void Follow(const Wanted& wanted);

    // The ports connected now, by their full names.
    std::vector<std::string> ConnectedPorts() const;

  private:
    struct Connection {
        std::uint64_t registration;
        std::unique_ptr<RtMidiIn> input;
    };

    SystemKeyboards(RtMidi::Api api, std::unique_ptr<SystemWatch> watch,
                    std::unique_ptr<RtMidiIn> portList, RtMidiIn::RtMidiCallback onMessage,
                    void* user);

    std::unique_ptr<RtMidiIn> Connect(const std::string& name) const;

    const RtMidi::Api api_;
    // Before the port list: no registration after the first look at the list goes unseen.
    const std::unique_ptr<SystemWatch> watch_;
    const std::unique_ptr<RtMidiIn> portList_;
    const RtMidiIn::RtMidiCallback onMessage_;
    void* const user_;
    std::map<std::string, Connection> connected_;  // by port name
};

}  // namespace winmm
