// A synthesizer for tests, in a process of its own as a real one is, on the JACK server that
// JACK_DEFAULT_SERVER names:
//   velunka-midi-synth CLIENT PEER
// makes a client CLIENT with an input port "in"; writes "connected" once the port is connected to
// a port whose name contains PEER, then each message that arrives as a line of hex bytes
// ("90 3c 7f"), flushed at once. Runs until it is ended.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "JackServer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velunka-midi-synth CLIENT PEER\n");
        return 2;
    }
    const std::string client = argv[1];
    const std::string peer = argv[2];
    const jack_test::TestSynth synth(client, "in");
    jack_test::WaitUntil([&] { return jack_test::JackServer::Connected(client + ":in", peer); },
                         std::chrono::hours(1));
    std::printf("connected\n");
    std::fflush(stdout);
    for (std::size_t written = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        const std::vector<std::vector<unsigned char>> got = synth.Got().Items();
        for (; written < got.size(); ++written) {
            std::string line;
            for (unsigned char byte : got[written]) {
                char hex[4];
                std::snprintf(hex, sizeof hex, line.empty() ? "%02x" : " %02x", byte);
                line += hex;
            }
            std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
    }
}
