// Where a JACK server listens and whether it answers there, found without loading or creating
// anything of JACK: libjack's client open makes JACK's metadata store and shared memory in
// /dev/shm even when no server runs (and dies of SIGBUS on a store another program left broken).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace winmm {

struct JackLibrary {
    std::string path;                                  // the libjack this process uses
    std::function<const char*(const char*)> variable;  // the environment it reads
    uid_t user;
};

// The socket of the server that the library would reach: jackd's request socket in /dev/shm, or
// PipeWire's own socket where PipeWire's libjack is the one in use. Empty when none can be named.
std::string JackServerSocket(const JackLibrary& library);

// This process's libjack, environment and user.
JackLibrary ThisProcessJack();

// Whether something listens on the socket: a server that was killed leaves its socket behind.
bool SocketAnswers(const std::string& path);

}  // namespace winmm
