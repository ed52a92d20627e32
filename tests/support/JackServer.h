// A private JACK server with the dummy driver (no sound card needed) for the tests of one
// process, and test clients with one MIDI port each.
#pragma once

#include <jack/jack.h>
#include <rtmidi/RtMidi.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace jack_test {

using Clock = std::chrono::steady_clock;
// Long enough for a loaded machine; a passing test waits only as long as the thing takes.
constexpr std::chrono::seconds kPatience{10};

inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds patience = kPatience) {
    const auto deadline = Clock::now() + patience;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Starts a program found on PATH with its standard output going to the file `output` (made
// anew) and its errors nowhere; 0 when it cannot.
inline pid_t Spawn(std::vector<std::string> args, const std::string& output) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The same with its output going nowhere.
inline pid_t SpawnQuiet(std::vector<std::string> args) {
    return Spawn(std::move(args), "/dev/null");
}

// Sends `signal` to the process and waits until it ended.
inline void EndProcess(pid_t pid, int signal) {
    if (pid == 0) return;
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Clients of this process reach the server through JACK_DEFAULT_SERVER, set while it exists.
class JackServer {
  public:
    JackServer() {
        setenv("JACK_NO_START_SERVER", "1", 1);
        setenv("JACK_DEFAULT_SERVER", Name().c_str(), 1);
        Start();
    }

    ~JackServer() {
        // A killed server's place in JACK's machine-wide table of servers (eight) stays taken
        // until a server of its name starts again, which then ends cleanly.
        if (killed_ && !running_) Start();
        Stop(SIGTERM);
        unsetenv("JACK_DEFAULT_SERVER");
    }

    // The name the server runs under: set it in JACK_DEFAULT_SERVER before the server exists to
    // have clients look for it before it starts.
    static std::string Name() { return "velunka-test-" + std::to_string(getpid()); }

    // Starts the server (again), and waits until it answers. The server is killed when the
    // thread that started it ends, so that a test process that crashes or is killed on a
    // timeout leaves no server behind.
    bool Start() {
        pid_ = SpawnQuiet({"setpriv", "--pdeathsig", "KILL", "jackd", "--no-realtime", "-n", Name(),
                           "-d", "dummy", "-r", "44100", "-p", "256"});
        running_ = pid_ != 0 && WaitUntil([] { return Answers(); });
        return running_;
    }

    // Ends the server with `signal` (SIGTERM: it tells its clients; SIGKILL: it dies).
    void Stop(int signal) {
        if (pid_ == 0) return;
        killed_ = signal == SIGKILL;
        EndProcess(pid_, signal);
        pid_ = 0;
        running_ = false;
    }

    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    bool Running() const { return running_; }

    // Whether the port's connections include one whose name contains `other`.
    static bool Connected(const std::string& port, const std::string& other) {
        jack_client_t* client = OpenClient();
        if (client == nullptr) return false;
        bool found = false;
        if (jack_port_t* p = jack_port_by_name(client, port.c_str())) {
            if (const char** connections = jack_port_get_all_connections(client, p)) {
                for (const char** c = connections; *c != nullptr; ++c) {
                    if (std::string(*c).find(other) != std::string::npos) found = true;
                }
                jack_free(connections);
            }
        }
        jack_client_close(client);
        return found;
    }

  private:
    static void Quiet(const char*) {}

    static jack_client_t* OpenClient() {
        jack_set_error_function(Quiet);
        jack_set_info_function(Quiet);
        jack_status_t status{};
        return jack_client_open("velunka-test-probe", JackNoStartServer, &status);
    }

    // Asked from another process: a client of this process opened after the server ended would
    // make libjack free every other client of the process still open, the input's among them.
    static bool Answers() {
        const pid_t lister = SpawnQuiet({"jack_lsp"});
        int status = 0;
        return lister != 0 && waitpid(lister, &status, 0) == lister && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    pid_t pid_ = 0;
    bool running_ = false;
    bool killed_ = false;
};

// What arrives on other threads (a test client's messages, the notes handed on), in order.
template <class T>
class Collected {
  public:
    void Add(T item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }
    std::vector<T> Items() const {
        std::lock_guard lock(mutex_);
        return items_;
    }
    bool WaitForCount(std::size_t count) const {
        return WaitUntil([&] { return Items().size() >= count; });
    }

  private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

using Received = Collected<std::vector<unsigned char>>;

// A test synthesizer: a client "client" with an input port "port" that records what arrives.
class TestSynth {
  public:
    TestSynth(const std::string& client, const std::string& port)
        : input_(RtMidi::UNIX_JACK, client) {
        input_.ignoreTypes(false, false, false);
        input_.setCallback(&TestSynth::OnMessage, &received_);
        input_.openVirtualPort(port);
    }
    const Received& Got() const { return received_; }

  private:
    static void OnMessage(double, std::vector<unsigned char>* message, void* received) {
        static_cast<Received*>(received)->Add(*message);
    }
    Received received_;
    RtMidiIn input_;
};

// A test keyboard: a client "client" with an output port "port".
class TestKeyboard {
  public:
    TestKeyboard(const std::string& client, const std::string& port)
        : output_(RtMidi::UNIX_JACK, client) {
        output_.openVirtualPort(port);
    }
    void Play(std::vector<unsigned char> message) { output_.sendMessage(&message); }

  private:
    RtMidiOut output_;
};

}  // namespace jack_test
