#include "JackServerSocket.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace winmm {
namespace {

std::string Variable(const JackLibrary& library, const char* name, const char* otherwise) {
    const char* value = library.variable(name);
    return value != nullptr && *value != '\0' ? value : otherwise;
}

// jackd's request socket: /dev/shm/jack_SERVER_UID_0, or without the user when the server is
// shared between users.
std::string JackdSocket(const JackLibrary& library) {
    std::string server = Variable(library, "JACK_DEFAULT_SERVER", "default");
    std::ranges::replace(server, '/', '_');
    std::ranges::replace(server, '\\', '_');
    std::string path = "/dev/shm/jack_";
    path += server;
    if (library.variable("JACK_PROMISCUOUS_SERVER") == nullptr) {
        path += '_';
        path += std::to_string(library.user);
    }
    path += "_0";
    return path;
}

// PipeWire's core socket: the remote's name in its runtime folder, or a path of its own.
std::string PipeWireSocket(const JackLibrary& library) {
    const std::string remote = Variable(library, "PIPEWIRE_REMOTE", "pipewire-0");
    if (remote.starts_with('/')) return remote;
    for (const char* folder : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "USERPROFILE"}) {
        const std::string path = Variable(library, folder, "");
        if (!path.empty()) return path + "/" + remote;
    }
    return {};
}

}  // namespace

std::string JackServerSocket(const JackLibrary& library) {
    const bool pipeWire = library.path.find("/pipewire") != std::string::npos;
    return pipeWire ? PipeWireSocket(library) : JackdSocket(library);
}

JackLibrary ThisProcessJack() {
    // Where the symbol is defined, not a stub in the program that calls it.
    const void* open = dlsym(RTLD_DEFAULT, "jack_client_open");
    Dl_info info{};
    const bool found = open != nullptr && dladdr(open, &info) != 0;
    return {found && info.dli_fname != nullptr ? info.dli_fname : "", std::getenv, getuid()};
}

bool SocketAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const int result = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // A full queue of connections waiting also means a server is there.
    const bool answers = result == 0 || errno == EAGAIN;
    close(socket);
    return answers;
}

}  // namespace winmm
