/*
 * Finds which MIDI systems run, watches one, and makes RtMidi clients on it, with library messages
 * going to the library log. kMidiSystems pairs each system's name with its RtMidi API, a probe and
 * a watch maker. InOrder walks those entries in the order of kMidiSystemOrder and stops once the
 * visitor returns true. Each public entry point first calls QuietMidiLibraries, so the JACK hooks
 * are set before any JACK call. Port names are read as client:port, and IsOwnPort uses that to
 * leave out our own clients.
 */
#include "MidiSystems.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdlib>
#include <mutex>

#include "JackClients.h"
#include "JackServerSocket.h"
#include "JackWatch.h"
#include "LibraryLog.h"
#include "winmm/SystemOrder.h"

namespace winmm {
namespace {

void OnJackMessage(const char* message) {
    LibraryLog::Instance().Append(std::string("jack: ") + (message ? message : ""));
}

bool AlsaSequencerRunning() {
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) return false;
    snd_seq_close(sequencer);
    return true;
}

bool JackServerRunning() {
    // Asks the server's socket instead of opening a JACK client.
    return SocketAnswers(JackServerSocket(ThisProcessJack()));
}

// The sequencer never ends, and a port name there carries its client:port address.
class AlsaWatch : public SystemWatch {
  public:
    bool Ended() const override { return false; }
    // Gives 0 for every name, so a port here counts as gone only when its name leaves the list.
    std::optional<std::uint64_t> Registration(const std::string&) const override { return 0; }
};

// The sequencer tells no changes here, so onChange goes unused.
std::unique_ptr<SystemWatch> WatchAlsaSequencer(SystemChanged) {
    if (!AlsaSequencerRunning()) return nullptr;
    return std::make_unique<AlsaWatch>();
}

std::unique_ptr<SystemWatch> WatchJackServer(SystemChanged onChange) {
    if (!JackServerRunning()) return nullptr;
    return JackWatch::Open(std::move(onChange));
}

struct MidiSystem {
    std::string_view name;  // as the order table names it
    RtMidi::Api api;
    bool (*running)();
    std::unique_ptr<SystemWatch> (*watch)(SystemChanged onChange);
};

constexpr MidiSystem kMidiSystems[] = {
    {"alsa-sequencer", RtMidi::LINUX_ALSA, AlsaSequencerRunning, WatchAlsaSequencer},
    {"jack", RtMidi::UNIX_JACK, JackServerRunning, WatchJackServer},
};

// The systems in the order of the table.
template <class Visit>
void InOrder(Visit visit) {
    // A name in the order table with no entry in kMidiSystems is passed over.
    for (const std::string_view name : kMidiSystemOrder)
        for (const MidiSystem& system : kMidiSystems)
            if (system.name == name && visit(system)) return;
}

void OnRtMidiError(RtMidiError::Type, const std::string& text, void*) {
    LibraryLog::Instance().Append("rtmidi: " + text);
}

template <class Midi>
std::unique_ptr<Midi> MakeMidi(RtMidi::Api api) {
    QuietMidiLibraries();
    // JACK clients are made only while JackClients::MayOpen allows it.
    if (api == RtMidi::UNIX_JACK && !JackClients::MayOpen()) return nullptr;
    std::unique_ptr<Midi> midi;
    // RtMidi reports a failed client by throwing, which becomes a log line and nullptr.
    try {
        midi = std::make_unique<Midi>(api, kMidiClientName);
    } catch (const RtMidiError& error) {
        OnRtMidiError(error.getType(), error.getMessage(), nullptr);
        return nullptr;
    }
    // Set after construction, so later warnings and errors of this object also go to the log.
    midi->setErrorCallback(OnRtMidiError, nullptr);
    return midi;
}

std::string_view ClientOf(std::string_view portName) {
    // "Velunka-01:out" gives "Velunka-01". A name with no colon is its own client, since find
    // gives npos.
    return portName.substr(0, portName.find(':'));
}

}  // namespace

void QuietMidiLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Makes the log before the hooks below can write to it.
        LibraryLog::Instance();
        jack_set_error_function(OnJackMessage);
        jack_set_info_function(OnJackMessage);
    });
}

std::vector<RtMidi::Api> RunningMidiSystems() {
    QuietMidiLibraries();
    std::vector<RtMidi::Api> running;
    InOrder([&](const MidiSystem& system) {
        if (system.running()) running.push_back(system.api);
        return false;
    });
    return running;
}

WatchedSystem WatchFirstRunningSystem(SystemChanged onChange) {
    QuietMidiLibraries();
    WatchedSystem watched;
    InOrder([&](const MidiSystem& system) {
        // onChange is copied, not moved, because a later system may need it when this one does not
        // run.
        watched.watch = system.watch(onChange);
        if (watched.watch) watched.api = system.api;
        return watched.watch != nullptr;
    });
    return watched;
}

std::unique_ptr<SystemWatch> WatchSystem(RtMidi::Api api, SystemChanged onChange) {
    QuietMidiLibraries();
    for (const MidiSystem& system : kMidiSystems) {
        // Only the table entry for api is tried; an API missing from the table gets nullptr.
        if (system.api == api) return system.watch(std::move(onChange));
    }
    return nullptr;
}

std::unique_ptr<RtMidiIn> MakeMidiIn(RtMidi::Api api) {
    return MakeMidi<RtMidiIn>(api);
}

std::unique_ptr<RtMidiOut> MakeMidiOut(RtMidi::Api api) {
    return MakeMidi<RtMidiOut>(api);
}

std::vector<std::string> PortNames(RtMidi& midi) {
    std::vector<std::string> names;
    const unsigned int count = midi.getPortCount();
    // openPort takes this index, so the order must stay the API's.
    for (unsigned int i = 0; i < count; ++i) names.push_back(midi.getPortName(i));
    return names;
}

bool IsOwnPort(std::string_view portName) {
    const std::string_view client = ClientOf(portName);
    const std::string_view own = kMidiClientName;
    if (!client.starts_with(own)) return false;
    const std::string_view rest = client.substr(own.size());
    // "Velunka" and "Velunka-01" are ours; "VelunkaX" is not.
    return rest.empty() || rest.starts_with('-');
}

bool IsSystemPort(std::string_view portName) {
    return portName.starts_with("System:Announce") || portName.starts_with("System:Timer");
}

}  // namespace winmm
