#include "PortDevice.h"

#include <algorithm>
#include <thread>

#include "MidiSystems.h"

namespace winmm {

PortDevice::PortDevice(std::string nameContains) : nameContains_(std::move(nameContains)) {}

PortDevice::~PortDevice() = default;

MMRESULT PortDevice::Open() {
    if (port_) return MMSYSERR_ALLOCATED;
    const std::vector<RtMidi::Api> systems = RunningMidiSystems();
    for (RtMidi::Api api : systems) {
        if ((port_ = OpenPortOn(api))) return MMSYSERR_NOERROR;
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

void PortDevice::Send(std::uint32_t message) {
    if (!port_) return;
    const std::vector<unsigned char> bytes = ShortMessageBytes(message);
    sounding_.Sent(bytes);
    SendBytes(bytes);
}

void PortDevice::Close() {
    if (!port_) return;
    for (const std::vector<unsigned char>& noteOff : sounding_.TakeNoteOffs()) SendBytes(noteOff);
    LetJackTakeWhatWasSent();
    port_.reset();
}

// RtMidi's JACK output hands each message to JACK's process thread through a ring buffer. Its
// close waits for one process cycle before unregistering the port, but a cycle that had already
// read the ring when the close began counts too, and whatever was sent just before is lost: the
// last note-offs among it. A few periods of JACK's (5 to 21 ms on a desktop) since the last
// message let a cycle take it.
void PortDevice::LetJackTakeWhatWasSent() const {
    constexpr std::chrono::milliseconds kJackCycles{30};
    if (port_->getCurrentApi() != RtMidi::UNIX_JACK) return;
    std::this_thread::sleep_until(lastSent_ + kJackCycles);
}

void PortDevice::SendBytes(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return;
    port_->sendMessage(bytes.data(), bytes.size());
    lastSent_ = std::chrono::steady_clock::now();
}

}  // namespace winmm
