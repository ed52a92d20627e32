// A JACK client with no ports that follows the server's port registrations and its end.
#pragma once

#include <jack/jack.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "SystemWatch.h"

namespace winmm {

class JackWatch : public SystemWatch {
  public:
    // nullptr when no server answers.
    static std::unique_ptr<JackWatch> Open(SystemChanged onChange);
    ~JackWatch() override;

    bool Ended() const override { return ended_; }
    std::optional<std::uint64_t> Registration(const std::string& portName) const override;

  private:
    JackWatch(jack_client_t* client, SystemChanged onChange);
    // The ports that were there before the watch began, whose registrations it was not told.
    void AddPortsRegisteredBefore();

    static void OnPortRegistration(jack_port_id_t port, int registered, void* watch);
    static void OnShutdown(jack_status_t, const char*, void* watch);

    jack_client_t* const client_;
    const SystemChanged onChange_;
    std::atomic<bool> ended_ = false;
    mutable std::mutex mutex_;
    std::uint64_t registrations_ = 0;
    std::map<std::string, std::uint64_t> registrationOf_;  // by port name; 0: before the watch
};

}  // namespace winmm
