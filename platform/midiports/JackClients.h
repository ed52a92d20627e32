// libjack keeps one table of the process's clients, and a client open made after their server
// ended frees every client in it, though the code that holds them still uses them. So each part
// of the layer that holds JACK clients holds a JackClients while it does (taken before its first
// client opens, given back after its last one closed) and says when its server ended; no client
// opens from then until every holder has let go of that server's clients.
#pragma once

#include <memory>

namespace winmm {

class JackClients {
  public:
    // Nullptr while clients of a server that ended are still held.
    static std::unique_ptr<JackClients> Take();
    // Whether a client may open now: false from a server's end until all its clients are closed.
    static bool MayOpen();
    ~JackClients();

    // Called from JACK's shutdown callback of one of the holder's clients.
    void ServerEnded();

    JackClients(const JackClients&) = delete;
    JackClients& operator=(const JackClients&) = delete;

  private:
    JackClients() = default;
};

}  // namespace winmm
