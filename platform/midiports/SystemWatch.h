// What a running MIDI system tells of itself while the keyboard input uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace winmm {

class SystemWatch {
  public:
    virtual ~SystemWatch() = default;
    // The system ended (a JACK server that stopped or died): every client we have on it is dead.
    virtual bool Ended() const = 0;
    // Which registration of a port the name stands for now: it changes when a port went away and
    // came back under the same name, however fast. None while the port's registration is yet to
    // be told (the change follows).
    virtual std::optional<std::uint64_t> Registration(const std::string& portName) const = 0;
};

// Called on the system's own thread when a port came or went or the system ended; must not block.
using SystemChanged = std::function<void()>;

}  // namespace winmm
