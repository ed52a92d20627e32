// Keyboards and an external synthesizer on a private JACK server (dummy driver): what the
// keyboard input connects and hands on, and what the port device sends.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <thread>

#include "JackServer.h"
#include "MidiSystems.h"
#include "PortDevice.h"
#include "TempDir.h"
#include "winmm/MidiIn.h"
#include "winmm/MidiOut.h"
#include "winmm/mmsystem.h"

namespace winmm {
namespace {

using jack_test::JackServer;
using jack_test::TestKeyboard;
using jack_test::TestSynth;
using jack_test::WaitUntil;
using Bytes = std::vector<unsigned char>;

bool HasAlsaSequencer() {
    return access("/dev/snd/seq", F_OK) == 0;
}

using NoteList = jack_test::Collected<KeyboardNote>;

KeyboardNoteHandler Into(NoteList& notes) {
    return [&notes](KeyboardNote note) { notes.Add(note); };
}

bool IsConnected(const KeyboardInput& input, const std::string& port) {
    const std::vector<std::string> connected = input.ConnectedPorts();
    return std::ranges::find(connected, port) != connected.end();
}

bool WaitConnected(const KeyboardInput& input, const std::string& port) {
    return WaitUntil([&] { return IsConnected(input, port); });
}

class JackPorts : public ::testing::Test {
  protected:
    void SetUp() override {
        // With a sequencer the layer would rightly prefer it to JACK.
        if (HasAlsaSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
        server = std::make_unique<JackServer>();
        ASSERT_TRUE(server->Running()) << "jackd did not start";
    }

    std::unique_ptr<JackServer> server;
    NoteList notes;
};

TEST_F(JackPorts, AKeyboardPresentAtStartIsConnectedAndItsNotesArriveInOrder) {
    TestKeyboard keyboard("test-keys", "out");
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(WaitConnected(*input, "test-keys:out"));

    for (const Bytes& message : std::vector<Bytes>{
             {0x90, 60, 100},
             {0xB0, 64, 127},  // pedal: not a note
             {0x90, 60, 0},
             {0x95, 72, 1},  // another channel
             {0xE0, 0, 64},
             {0x85, 72, 64},
             {0x90, 12, 80},
             {0x90, 0xF8, 64, 90, 67, 90},  // a clock byte within, then running status
         }) {
        keyboard.Play(message);
    }
    ASSERT_TRUE(notes.WaitForCount(7));
    EXPECT_EQ(
        notes.Items(),
        (std::vector<KeyboardNote>{
            {60, true}, {60, false}, {72, true}, {72, false}, {12, true}, {64, true}, {67, true}}));
}

TEST_F(JackPorts, AKeyboardThatAppearsLaterOrComesBackIsConnected) {
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput(nullptr, Into(notes));
    ASSERT_NE(input, nullptr);
    for (int plugged = 1; plugged <= 2; ++plugged) {
        SCOPED_TRACE(plugged);
        {
            TestKeyboard keyboard("late-keys", "out");
            ASSERT_TRUE(WaitConnected(*input, "late-keys:out"));
            EXPECT_TRUE(JackServer::Connected("late-keys:out", "Velunka"));
            keyboard.Play({0x90, static_cast<unsigned char>(60 + plugged), 100});
            ASSERT_TRUE(notes.WaitForCount(2 * plugged - 1));
        }  // unplugged with the key down
        ASSERT_TRUE(WaitUntil([&] { return !IsConnected(*input, "late-keys:out"); }));
    }
    // A key held when its keyboard went comes up: its note-off will never come.
    EXPECT_EQ(notes.Items(),
              (std::vector<KeyboardNote>{{61, true}, {61, false}, {62, true}, {62, false}}));
}

TEST_F(JackPorts, AKeyboardReplugFasterThanThePortListIsLookedAtIsConnectedAgain) {
    auto keyboard = std::make_unique<TestKeyboard>("test-keys", "out");
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    ASSERT_TRUE(WaitConnected(*input, "test-keys:out"));
    keyboard->Play({0x90, 60, 100});
    ASSERT_TRUE(notes.WaitForCount(1));

    // A new port under the old name at once: the name never leaves the port list.
    keyboard.reset();
    keyboard = std::make_unique<TestKeyboard>("test-keys", "out");
    ASSERT_TRUE(WaitUntil([] { return JackServer::Connected("test-keys:out", "Velunka"); }));
    keyboard->Play({0x90, 61, 100});
    ASSERT_TRUE(notes.WaitForCount(3));
    EXPECT_EQ(notes.Items(), (std::vector<KeyboardNote>{{60, true}, {60, false}, {61, true}}));
}

TEST_F(JackPorts, AServerStartedAfterTheInputOpenedIsUsed) {
    server->Stop(SIGTERM);
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    // The input finds no system before the server answers, which takes a while.
    ASSERT_TRUE(server->Start());
    TestKeyboard keyboard("test-keys", "out");
    ASSERT_TRUE(WaitConnected(*input, "test-keys:out"));
    keyboard.Play({0x90, 60, 100});
    ASSERT_TRUE(notes.WaitForCount(1));
    EXPECT_EQ(notes.Items(), (std::vector<KeyboardNote>{{60, true}}));
}

// A keyboard client in a process of its own, as a real one is (velunka-midi-keys): once
// connected to us it plays each note, held for 100 ms.
class KeyboardProcess {
  public:
    explicit KeyboardProcess(const std::vector<int>& notes) {
        std::vector<std::string> args = {VELUNKA_MIDI_KEYS, "test-keys", "Velunka", "100"};
        for (int note : notes) args.push_back(std::to_string(note));
        pid_ = jack_test::SpawnQuiet(args);
    }
    ~KeyboardProcess() { jack_test::EndProcess(pid_, SIGKILL); }

  private:
    pid_t pid_ = 0;
};

bool Played(const NoteList& notes, int note) {
    return WaitUntil([&] {
        return std::ranges::count(notes.Items(), KeyboardNote{std::uint8_t(note), true}) > 0;
    });
}

TEST_F(JackPorts, AServerThatStopsOrDiesUnderAPlayingKeyboardIsUsedAgainOnceItIsBack) {
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("test-keys", Into(notes));
    int note = 60;
    for (int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        {
            const KeyboardProcess keyboard(std::vector<int>(100, note));
            ASSERT_TRUE(Played(notes, note));
            server->Stop(signal);
        }  // the keyboard's client died with the server
        ASSERT_TRUE(WaitUntil([&] { return input->ConnectedPorts().empty(); }));
        EXPECT_EQ(notes.Items().back(), (KeyboardNote{std::uint8_t(note), false}))
            << "a key held when the server went stays down";
        ASSERT_TRUE(server->Start());
        const KeyboardProcess keyboard({++note});
        ASSERT_TRUE(Played(notes, note));
    }
}

TEST_F(JackPorts, OnlyTheChosenKeyboardsAreConnectedAndNeverOurOwnOutput) {
    TestSynth synth("test-synth", "in");
    PortDevice output("test-synth:in");
    ASSERT_EQ(output.Open(), MMSYSERR_NOERROR);

    for (const char* setting : {"auto", "piano"}) {
        SCOPED_TRACE(setting);
        const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput(setting, Into(notes));
        TestKeyboard organ("organ", "out");
        TestKeyboard piano("grand-piano", "out");
        ASSERT_TRUE(WaitConnected(*input, "grand-piano:out"));
        // A later look at the port list than the one that found the piano.
        TestKeyboard probe("piano-probe", "out");
        ASSERT_TRUE(WaitConnected(*input, "piano-probe:out"));

        const std::vector<std::string> connected = input->ConnectedPorts();
        EXPECT_EQ(IsConnected(*input, "organ:out"), std::string(setting) == "auto");
        EXPECT_TRUE(std::ranges::none_of(connected, [](const std::string& port) {
            return port.starts_with("Velunka");
        })) << testing::PrintToString(connected);
    }
    output.Close();
}

TEST(KeyboardInputSetting, NoneOpensNoInput) {
    EXPECT_EQ(OpenKeyboardInput("none", [](KeyboardNote) {}), nullptr);
}

class PortOutput : public JackPorts {
  protected:
    void TearDown() override { InstallDevice(nullptr); }

    TempDir temp;
};

TEST_F(PortOutput, MessagesArriveUnchangedAndACloseEndsTheNotesStillSounding) {
    TestSynth synth("test-synth", "in");
    const std::string log = (temp.Path() / "midi.log").string();
    const DeviceChoice choice = ChooseDevice(("port+record:test-synth:in:" + log).c_str());
    ASSERT_NE(choice.device, nullptr);
    ASSERT_NE(choice.log, nullptr);
    InstallDevice(choice.device, choice.log);

    HMIDIOUT handle = 0;
    ASSERT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MMSYSERR_NOERROR);
    EXPECT_TRUE(JackServer::Connected("test-synth:in", "Velunka"));
    for (std::uint32_t message : {
             0x000005C0u,  // program change
             0x007F3C90u,  // 60 on
             0x00403E90u,  // 62 on
             0x00003C80u,  // 60 off
             0x00644093u,  // 64 on, channel 4
             0x00400AB0u,  // control change
         }) {
        EXPECT_EQ(midiOutShortMsg(handle, message), MMSYSERR_NOERROR);
    }
    ASSERT_EQ(midiOutClose(handle), MMSYSERR_NOERROR);

    ASSERT_TRUE(synth.Got().WaitForCount(8));
    EXPECT_EQ(synth.Got().Items(), (std::vector<Bytes>{
                                       {0xC0, 0x05},
                                       {0x90, 0x3C, 0x7F},
                                       {0x90, 0x3E, 0x40},
                                       {0x80, 0x3C, 0x00},
                                       {0x93, 0x40, 0x64},
                                       {0xB0, 0x0A, 0x40},
                                       {0x80, 0x3E, 0x00},  // the close's own note-offs
                                       {0x83, 0x40, 0x00},
                                   }));
    std::ifstream lines(log);
    const std::string text((std::istreambuf_iterator<char>(lines)), {});
    EXPECT_NE(text.find(" msg 1 90 3c 7f 00\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" close 1\n"), std::string::npos) << text;
}

TEST_F(PortOutput, NoPortOfTheNameIsNoDeviceAndOurOwnInputIsNoSynthesizer) {
    TestSynth synth("test-synth", "in");
    TestKeyboard keyboard("test-keys", "out");
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    ASSERT_TRUE(WaitConnected(*input, "test-keys:out"));  // so our input port exists
    for (const std::string name : {"no-such-synth", "Velunka"}) {
        const std::shared_ptr<MidiOutDevice> device = ChooseDevice(("port:" + name).c_str()).device;
        InstallDevice(device);
        HMIDIOUT handle = 0;
        EXPECT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MIDIERR_NODEVICE) << name;
        EXPECT_EQ(device->OpenFailure(),
                  "no MIDI port whose name contains \"" + name + "\" on JACK");
    }
}

// A synthesizer in a process of its own, as a real one is (velunka-midi-synth): what it got, a
// line each, after "connected" once our output is connected to it.
class SynthProcess {
  public:
    explicit SynthProcess(std::filesystem::path lines) : lines_(std::move(lines)) {
        pid_ = jack_test::Spawn({VELUNKA_MIDI_SYNTH, "test-synth", "Velunka"}, lines_.string());
    }
    ~SynthProcess() { jack_test::EndProcess(pid_, SIGKILL); }

    std::vector<std::string> Lines() const {
        std::ifstream file(lines_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    bool WaitForLines(std::size_t count) const {
        return WaitUntil([&] { return Lines().size() >= count; });
    }

  private:
    std::filesystem::path lines_;
    pid_t pid_ = 0;
};

TEST_F(PortOutput, AfterTheServerDiedAndCameBackTheNextNoteArrivesAndNoneHangs) {
    const std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    PortDevice output("test-synth:in");
    {
        const SynthProcess synth(temp.Path() / "before.txt");
        ASSERT_TRUE(WaitUntil([&] { return output.Open() == MMSYSERR_NOERROR; }));
        ASSERT_TRUE(synth.WaitForLines(1));
        output.Send(0x007F3C90u);  // 60 on, held
        ASSERT_TRUE(synth.WaitForLines(2));
        server->Stop(SIGKILL);
    }                          // the synthesizer's client died with the server
    output.Send(0x00403E90u);  // sent to no server: dropped
    output.Send(0x00003E80u);
    // The keyboard input looks for a server again meanwhile, more than once.
    std::this_thread::sleep_for(3 * kSystemLookInterval);
    ASSERT_TRUE(server->Start());
    const SynthProcess synth(temp.Path() / "after.txt");
    ASSERT_TRUE(synth.WaitForLines(1)) << "the output did not connect to the server that came back";
    output.Send(0x007F4090u);  // 64 on
    ASSERT_TRUE(synth.WaitForLines(2));
    output.Close();
    ASSERT_TRUE(synth.WaitForLines(3));
    // The note held when the server died is not sounding on the new one: it was never played
    // there, and nothing plays it now.
    EXPECT_EQ(synth.Lines(), (std::vector<std::string>{"connected", "90 40 7f", "80 40 00"}));
}

TEST(NoMidiSystem, InputIsAbsentAndAPortCannotOpenWithoutAWord) {
    if (HasAlsaSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
    setenv("JACK_DEFAULT_SERVER", ("velunka-test-absent-" + std::to_string(getpid())).c_str(), 1);
    NoteList notes;

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    std::unique_ptr<KeyboardInput> input = OpenKeyboardInput("auto", Into(notes));
    EXPECT_NE(input, nullptr);
    PortDevice output("synth");
    const MMRESULT result = output.Open();
    input.reset();  // waits for the input's thread, which has looked for a system by then
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("JACK_DEFAULT_SERVER");

    EXPECT_EQ(result, MIDIERR_NODEVICE);
    EXPECT_EQ(output.OpenFailure(),
              "no ALSA sequencer and no JACK server to find a MIDI port "
              "whose name contains \"synth\" on");
    EXPECT_EQ(out + err, "");
    EXPECT_TRUE(notes.Items().empty());
}

// Runs `check` in a child process with an empty /dev/shm of its own: its exit status, 0 when the
// check held, 77 where no mount namespace can be made (it takes root).
int InOwnSharedMemory(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/dev/shm", "tmpfs", 0, "mode=1777") != 0) {
            _exit(77);
        }
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Every file and folder in /dev/shm, with its size.
std::set<std::string> SharedMemoryFiles() {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/dev/shm")) {
        const auto size = entry.is_regular_file() ? entry.file_size() : 0;
        files.insert(entry.path().string() + " " + std::to_string(size));
    }
    return files;
}

int SharedMemoryMappings() {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) {
        count += line.find("/dev/shm/") != std::string::npos;
    }
    return count;
}

// JACK's metadata store as a client killed while making it leaves it: a region file of 0 bytes,
// which libjack's client open dies on with SIGBUS.
bool LeaveBrokenJackStore() {
    const pid_t lister = jack_test::SpawnQuiet({"jack_lsp"});  // makes the store, finds no server
    int status = 0;
    if (lister == 0 || waitpid(lister, &status, 0) != lister) return false;
    const std::string region = "/dev/shm/jack_db-" + std::to_string(getuid()) + "/__db.002";
    return truncate(region.c_str(), 0) == 0;
}

TEST(NoJackServer, LookingForOneCreatesNothingOfJackAndABrokenStoreThereDoesNoHarm) {
    if (HasAlsaSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "a broken store left there" : "nothing there");
        const int status = InOwnSharedMemory([broken] {
            setenv("JACK_NO_START_SERVER", "1", 1);
            if (broken && !LeaveBrokenJackStore()) {
                std::cerr << "no broken store could be made\n";
                return false;
            }
            const std::set<std::string> before = SharedMemoryFiles();
            const int mappedBefore = SharedMemoryMappings();
            constexpr std::chrono::milliseconds kLookEvery{5};
            auto input = OpenKeyboardInput(
                "auto", [](KeyboardNote) {}, kLookEvery);
            // As many looks as the program makes in a minute.
            std::this_thread::sleep_for(std::chrono::minutes(1) / kSystemLookInterval * kLookEvery);
            PortDevice output("synth");
            const bool noPort = output.Open() == MIDIERR_NODEVICE;
            const bool noKeyboard = input->ConnectedPorts().empty();
            input.reset();
            const std::set<std::string> after = SharedMemoryFiles();
            for (const std::string& file : after) {
                if (!before.contains(file)) std::cerr << "made in /dev/shm: " << file << "\n";
            }
            const bool mapped = SharedMemoryMappings() != mappedBefore;
            if (mapped) std::cerr << "something in /dev/shm was mapped\n";
            return noPort && noKeyboard && after == before && !mapped;
        });
        if (status == 77) GTEST_SKIP() << "no /dev/shm of its own can be made here";
        EXPECT_EQ(status, 0);
    }
}

}  // namespace
}  // namespace winmm
