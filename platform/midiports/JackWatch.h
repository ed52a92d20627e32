// A JACK client with no ports that follows the server's port registrations and its end. Its
// owner's other clients on the server close before it does.
#pragma once

#include <jack/jack.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "JackClients.h"
#include "SystemWatch.h"

namespace winmm {

class JackWatch : public SystemWatch {
  public:
    // nullptr when no server answers, or while clients of a server that ended are still held.
    static std::unique_ptr<JackWatch> Open(SystemChanged onChange);
    ~JackWatch() override;

    bool Ended() const override { return ended_; }
    std::optional<std::uint64_t> Registration(const std::string& portName) const override;

  private:
    JackWatch(std::unique_ptr<JackClients> clients, jack_client_t* client, SystemChanged onChange);
    // The ports that were there before the watch began, whose registrations it was not told.
    void AddPortsRegisteredBefore();

    static void OnPortRegistration(jack_port_id_t port, int registered, void* watch);
    void Registered(const jack_port_t* handle);
    void Unregistered(const jack_port_t* handle);
    static void OnShutdown(jack_status_t, const char*, void* watch);

    const std::unique_ptr<JackClients> clients_;  // given back once the client closed
    jack_client_t* const client_;
    const SystemChanged onChange_;
    std::atomic<bool> ended_ = false;
    mutable std::mutex mutex_;
    // A port's handle may be given again to a new port, so a port that went is marked gone
    // until the news of the next one under its name comes.
    struct Port {
        const jack_port_t* handle;
        std::uint64_t registration;  // 0: there before the watch
        bool gone = false;
    };
    std::uint64_t registrations_ = 0;
    std::map<std::string, Port> ports_;  // by name
};

}  // namespace winmm
