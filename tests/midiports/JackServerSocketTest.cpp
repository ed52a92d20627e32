// Where the layer looks for a JACK server, and what it takes for one to be there.
#include "JackServerSocket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>

#include "TempDir.h"

namespace winmm {
namespace {

// The library path picks the naming scheme this test expects. With jackd's libjack, the socket is
// a jack_ file in /dev/shm named by server and user.
constexpr const char* kJackd = "/usr/lib/x86_64-linux-gnu/libjack.so.0";
// With PipeWire's libjack, PipeWire's own variables name the socket instead, and
// JACK_DEFAULT_SERVER alone yields no path, as the last case shows.
constexpr const char* kPipeWire = "/usr/lib/x86_64-linux-gnu/pipewire-0.3/jack/libjack.so.0";

TEST(JackServerSocket, IsWhereTheLibjackInUseLooksForItsServer) {
    // One lookup: the library, the variables that are set, the user id, and the socket expected,
    // which is empty when none can be named.
    struct Case {
        const char* library;
        std::map<std::string, std::string> environment;
        uid_t user;
        std::string socket;
    };
    // Traced: for jackd, server studio/a with user 0 has its slash replaced, giving
    // jack_studio_a_0_0. JACK_PROMISCUOUS_SERVER drops the user id, and XDG_RUNTIME_DIR changes
    // nothing. For PipeWire, pipewire-0 goes under XDG_RUNTIME_DIR, PIPEWIRE_RUNTIME_DIR wins over
    // it, PIPEWIRE_REMOTE renames the socket, and an absolute PIPEWIRE_REMOTE is the whole path.
    for (const Case& c : std::vector<Case>{
             {kJackd, {}, 1000, "/dev/shm/jack_default_1000_0"},
             {kJackd, {{"JACK_DEFAULT_SERVER", "studio/a"}}, 0, "/dev/shm/jack_studio_a_0_0"},
             {kJackd, {{"JACK_PROMISCUOUS_SERVER", "audio"}}, 1000, "/dev/shm/jack_default_0"},
             {kJackd,
              {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
              1000,
              "/dev/shm/jack_default_1000_0"},
             {kPipeWire,
              {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
              1000,
              "/run/user/1000/pipewire-0"},
             {kPipeWire,
              {{"PIPEWIRE_RUNTIME_DIR", "/run/pw"},
               {"XDG_RUNTIME_DIR", "/run/user/1000"},
               {"PIPEWIRE_REMOTE", "studio"}},
              1000,
              "/run/pw/studio"},
             {kPipeWire, {{"PIPEWIRE_REMOTE", "/srv/pw/socket"}}, 1000, "/srv/pw/socket"},
             {kPipeWire, {{"JACK_DEFAULT_SERVER", "studio"}}, 1000, ""},  // no runtime folder
         }) {
        SCOPED_TRACE(testing::PrintToString(c.environment));
        // Answers only from the case's map, and nullptr for an unset name, so the host's own
        // environment cannot change the result.
        const auto variable = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(JackServerSocket({c.library, variable, c.user}), c.socket) << c.library;
    }
}

TEST(JackServerSocket, AServerAnswersOnlyWhileItListensThere) {
    TempDir temp;
    const std::string path = (temp.Path() / "jack_default_0_0").string();
    // Neither an empty path nor, below, a plain file counts: something existing at the path is not
    // enough.
    EXPECT_FALSE(SocketAnswers(path)) << "nothing there";
    std::ofstream(temp.Path() / "file") << "not a socket";
    EXPECT_FALSE(SocketAnswers((temp.Path() / "file").string()));

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file at the path; only the listen that follows makes connections
    // succeed.
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A backlog of 1 is smaller than the four looks below, and nothing accepts, so the later looks
    // meet a queue that is never drained.
    ASSERT_EQ(listen(server, 1), 0);
    // Each look leaves a connection queued until the server takes it: a full queue is a busy
    // server, there all the same.
    for (int look = 1; look <= 4; ++look) EXPECT_TRUE(SocketAnswers(path)) << look;
    close(server);
    // After close the file is still there, so only an attempted connection, refused now, tells a
    // dead server from a live one.
    EXPECT_FALSE(SocketAnswers(path)) << "a server killed leaves its socket behind";
}

}  // namespace
}  // namespace winmm
