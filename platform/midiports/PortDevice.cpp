#include "PortDevice.h"

#include <algorithm>
#include <thread>

#include "MidiSystems.h"

namespace winmm {

PortDevice::PortDevice(std::string nameContains) : nameContains_(std::move(nameContains)) {}

PortDevice::~PortDevice() {
    Close();
}

MMRESULT PortDevice::Open() {
    if (follower_) return MMSYSERR_ALLOCATED;  // set on this thread alone
    const std::vector<RtMidi::Api> systems = RunningMidiSystems();
    for (RtMidi::Api api : systems) {
        std::unique_ptr<Connection> connection = Connect(api);
        if (!connection) continue;
        std::scoped_lock lock(mutex_, followerMutex_);
        connection_ = std::move(connection);
        follower_ = std::make_unique<Follower>(
            kSystemLookInterval, [this, api] { Follow(api); }, [this] { Disconnect(); });
        return MMSYSERR_NOERROR;
    }
    const std::string port = "MIDI port whose name contains \"" + nameContains_ + "\"";
    if (systems.empty()) {
        openFailure_ = "no ALSA sequencer and no JACK server to find a " + port + " on";
    } else {
        openFailure_ = "no " + port + " on ";
        for (std::size_t i = 0; i < systems.size(); ++i) {
            if (i > 0) openFailure_ += " and ";
            openFailure_ += systems[i] == RtMidi::UNIX_JACK ? "JACK" : "the ALSA sequencer";
        }
    }
    return MIDIERR_NODEVICE;
}

std::unique_ptr<PortDevice::Connection> PortDevice::Connect(RtMidi::Api api) {
    auto connection = std::make_unique<Connection>();
    connection->watch = WatchSystem(api, [this] { WakeFollower(); });
    if (!connection->watch) return nullptr;
    connection->port = OpenPortOn(api);
    if (!connection->port) return nullptr;
    return connection;
}

std::unique_ptr<RtMidiOut> PortDevice::OpenPortOn(RtMidi::Api api) const {
    std::unique_ptr<RtMidiOut> output = MakeMidiOut(api);
    if (!output) return nullptr;
    const std::vector<std::string> names = PortNames(*output);
    const auto found = std::ranges::find_if(names, [this](const std::string& name) {
        return !IsOwnPort(name) && name.find(nameContains_) != std::string::npos;
    });
    if (found == names.end()) return nullptr;
    output->openPort(static_cast<unsigned int>(found - names.begin()), "output");
    if (!output->isPortOpen()) return nullptr;
    return output;
}

void PortDevice::Follow(RtMidi::Api api) {
    std::unique_ptr<Connection> ended;
    {
        std::lock_guard lock(mutex_);
        if (connection_ && !connection_->watch->Ended()) return;
        ended = std::move(connection_);
        sounding_ = {};  // the notes ended with the server
    }
    // Closed outside the lock: RtMidi waits up to a second for a process cycle that never comes.
    ended.reset();
    std::unique_ptr<Connection> connection = Connect(api);
    std::lock_guard lock(mutex_);
    connection_ = std::move(connection);
}

void PortDevice::Send(std::uint32_t message) {
    std::lock_guard lock(mutex_);
    if (!connection_) return;
    const std::vector<unsigned char> bytes = ShortMessageBytes(message);
    sounding_.Sent(bytes);
    SendBytes(bytes);
}

void PortDevice::Close() {
    std::unique_ptr<Follower> follower;
    {
        std::lock_guard lock(followerMutex_);
        follower = std::move(follower_);
    }
    follower.reset();  // which disconnects on its way out
}

void PortDevice::WakeFollower() {
    std::lock_guard lock(followerMutex_);
    if (follower_) follower_->Wake();
}

void PortDevice::Disconnect() {
    std::lock_guard lock(mutex_);
    if (!connection_) return;
    if (!connection_->watch->Ended()) {
        for (const std::vector<unsigned char>& noteOff : sounding_.TakeNoteOffs()) {
            SendBytes(noteOff);
        }
        LetJackTakeWhatWasSent();
    }
    sounding_ = {};
    connection_.reset();
}

// RtMidi's JACK output hands each message to JACK's process thread through a ring buffer. Its
// close waits for one process cycle before unregistering the port, but a cycle that had already
// read the ring when the close began counts too, and whatever was sent just before is lost: the
// last note-offs among it. A few periods of JACK's (5 to 21 ms on a desktop) since the last
// message let a cycle take it.
void PortDevice::LetJackTakeWhatWasSent() const {
    constexpr std::chrono::milliseconds kJackCycles{30};
    if (connection_->port->getCurrentApi() != RtMidi::UNIX_JACK) return;
    std::this_thread::sleep_until(lastSent_ + kJackCycles);
}

void PortDevice::SendBytes(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return;
    connection_->port->sendMessage(bytes.data(), bytes.size());
    lastSent_ = std::chrono::steady_clock::now();
}

}  // namespace winmm
