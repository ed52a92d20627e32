#pragma once

#include <rtmidi/RtMidi.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "Follower.h"
#include "MidiBytes.h"
#include "SystemWatch.h"
#include "winmm/MidiOut.h"

namespace winmm {

// An external synthesizer's port: the first port we can write to whose name contains the given
// text, on the ALSA sequencer, else on JACK, looked up at each open. Messages go out unchanged; a
// close ends every note that was started and not ended. While it is open a JACK server may end:
// the port is let go of at once, messages are dropped until a server with such a port is back,
// and then go to it; what sounded when the server ended is forgotten with it.
class PortDevice : public MidiOutDevice {
  public:
    explicit PortDevice(std::string nameContains);
    ~PortDevice() override;

    MMRESULT Open() override;
    void Send(std::uint32_t message) override;
    void Close() override;
    std::string OpenFailure() const override { return openFailure_; }

  private:
    // Our port connected to the synthesizer's, and the watch on its system, which closes last.
    struct Connection {
        std::unique_ptr<SystemWatch> watch;
        std::unique_ptr<RtMidiOut> port;
    };

    std::unique_ptr<Connection> Connect(RtMidi::Api api);
    std::unique_ptr<RtMidiOut> OpenPortOn(RtMidi::Api api) const;
    // On the follower's thread: lets go of a connection whose system ended, and connects again.
    void Follow(RtMidi::Api api);
    void Disconnect();
    // From the system's watch: the follower learns of the system's end at once.
    void WakeFollower();
    void SendBytes(const std::vector<unsigned char>& bytes);
    void LetJackTakeWhatWasSent() const;

    const std::string nameContains_;
    std::mutex mutex_;                        // for what follows
    std::unique_ptr<Connection> connection_;  // while connected
    SoundingNotes sounding_;
    std::chrono::steady_clock::time_point lastSent_;
    std::string openFailure_;
    std::mutex followerMutex_;
    std::unique_ptr<Follower> follower_;  // while open
};

}  // namespace winmm
