/*
 * Counts the JackClients holders of the whole process under one mutex. A server's end blocks new
 * holders and client opens until the count falls to zero.
 */
#include "JackClients.h"

#include <mutex>

namespace winmm {
namespace {

// Process-wide, as libjack's table of clients is.
struct Holders {
    std::mutex mutex;
    int count = 0;
    bool serverEnded = false;
};

Holders& AllHolders() {
    static Holders holders;
    return holders;
}

}  // namespace

std::unique_ptr<JackClients> JackClients::Take() {
    Holders& holders = AllHolders();
    std::lock_guard lock(holders.mutex);
    // While a server's end is pending, no holder is counted and the caller gets nothing.
    if (holders.serverEnded) return nullptr;
    ++holders.count;
    return std::unique_ptr<JackClients>(new JackClients);
}

bool JackClients::MayOpen() {
    Holders& holders = AllHolders();
    std::lock_guard lock(holders.mutex);
    return !holders.serverEnded;
}

JackClients::~JackClients() {
    Holders& holders = AllHolders();
    std::lock_guard lock(holders.mutex);
    // The last holder to go clears the ended flag, so `Take` and `MayOpen` succeed again.
    if (--holders.count == 0) holders.serverEnded = false;
}

void JackClients::ServerEnded() {
    Holders& holders = AllHolders();
    std::lock_guard lock(holders.mutex);
    holders.serverEnded = true;
}

}  // namespace winmm
