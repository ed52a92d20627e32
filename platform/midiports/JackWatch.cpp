/*
 * Opens a portless JACK client that keeps a map of port names to their registration news and
 * reports the server's shutdown. `Open` takes a JackClients holder before opening the client,
 * registers both callbacks, activates the client, then adds the ports that already existed with
 * registration 0. Ports announced later get increasing numbers from `registrations_`.
 * `Registration` answers from the map under `mutex_`, with nothing for unknown or gone ports.
 */
#include "JackWatch.h"

#include "MidiSystems.h"

namespace winmm {

std::unique_ptr<JackWatch> JackWatch::Open(SystemChanged onChange) {
    QuietMidiLibraries();
    std::unique_ptr<JackClients> clients = JackClients::Take();
    // Nothing opens while clients of an ended server are still held.
    if (!clients) return nullptr;
    jack_status_t status{};
    jack_client_t* client = jack_client_open(kMidiClientName, JackNoStartServer, &status);
    // On failure the holder is destroyed here, which gives back its count.
    if (client == nullptr) return nullptr;
    std::unique_ptr<JackWatch> watch(
        new JackWatch(std::move(clients), client, std::move(onChange)));
    // JACK callbacks have to be set before `jack_activate`.
    jack_set_port_registration_callback(client, &JackWatch::OnPortRegistration, watch.get());
    jack_on_info_shutdown(client, &JackWatch::OnShutdown, watch.get());
    // On failure the watch is destroyed, which closes the client and gives back the holder.
    if (jack_activate(client) != 0) return nullptr;
    // Listed after activation, so a port registered in between may arrive both in the list and as
    // news; `Registered` and `try_emplace` keep one entry for it.
    watch->AddPortsRegisteredBefore();
    return watch;
}

JackWatch::JackWatch(std::unique_ptr<JackClients> clients, jack_client_t* client,
                     SystemChanged onChange)
    : clients_(std::move(clients)), client_(client), onChange_(std::move(onChange)) {}

JackWatch::~JackWatch() {
    jack_client_close(client_);
}

void JackWatch::AddPortsRegisteredBefore() {
    const char** names = jack_get_ports(client_, nullptr, nullptr, 0);
    if (names == nullptr) return;
    {
        std::lock_guard lock(mutex_);
        for (const char** name = names; *name != nullptr; ++name) {
            // `try_emplace` leaves alone an entry that a callback has already added.
            ports_.try_emplace(*name, Port{jack_port_by_name(client_, *name), 0});
        }
    }
    jack_free(names);
}

std::optional<std::uint64_t> JackWatch::Registration(const std::string& portName) const {
    std::lock_guard lock(mutex_);
    const auto found = ports_.find(portName);
    if (found == ports_.end() || found->second.gone) return std::nullopt;
    return found->second.registration;
}

void JackWatch::OnPortRegistration(jack_port_id_t port, int registered, void* watch) {
    auto& self = *static_cast<JackWatch*>(watch);
    const jack_port_t* handle = jack_port_by_id(self.client_, port);
    // A port already gone by the time its news is handled has no handle and is skipped without
    // calling `onChange_`.
    if (handle == nullptr) return;
    if (registered) {
        self.Registered(handle);
    } else {
        self.Unregistered(handle);
    }
    // Called for every handled piece of news, including news that leaves the map unchanged.
    self.onChange_();
}

void JackWatch::Registered(const jack_port_t* handle) {
    const char* name = jack_port_name(handle);
    if (name == nullptr || IsOwnPort(name)) return;
    std::lock_guard lock(mutex_);
    // Example: port "a" listed with handle h and registration 0 ignores later news for h. If it
    // had been marked gone, or has another handle, it gets the next number, say 4 after 3, and is
    // no longer gone.
    const auto [entry, added] = ports_.try_emplace(name, Port{handle, 0});
    Port& known = entry->second;
    // Already known from the list taken as the watch began: news of the same port, late.
    if (!added && known.handle == handle && !known.gone && known.registration == 0) return;
    known = Port{handle, ++registrations_};
}

void JackWatch::Unregistered(const jack_port_t* handle) {
    // The port keeps its name in this news; another port's late news leaves this one be.
    const char* name = jack_port_name(handle);
    if (name == nullptr) return;
    std::lock_guard lock(mutex_);
    const auto found = ports_.find(name);
    // A matching handle is required so that an old port's late news does not mark the newer port
    // of the same name as gone.
    if (found != ports_.end() && found->second.handle == handle) found->second.gone = true;
}

void JackWatch::OnShutdown(jack_status_t, const char*, void* watch) {
    auto& self = *static_cast<JackWatch*>(watch);
    // The holder is marked ended before `onChange_`, so a reopen prompted by the change finds
    // `Take` returning nullptr.
    self.clients_->ServerEnded();
    // Atomic because it is set on JACK's thread and read from others.
    self.ended_ = true;
    self.onChange_();
}

}  // namespace winmm
