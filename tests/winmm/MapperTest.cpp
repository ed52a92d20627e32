// The mapper in front of a scripted device, with every call recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "MidiOutDoubles.h"
#include "winmm/mmsystem.h"

namespace winmm {
namespace {

// A short message as midiOutShortMsg takes it, lowest byte first; the record log prints this one
// as "90 3c 7f 00".
constexpr std::uint32_t kNoteOn = 0x007F3C90;
// Put into a handle before an open that should fail, to show the open did not write to it.
constexpr HMIDIOUT kUntouched = 0xDEADBEEF;

// Each test gets a fresh ScriptedDevice and recorder installed together, so counters such as opens
// and closes start at zero. TearDown installs a bare device so the next test inherits nothing.
class Mapper : public ::testing::Test {
  protected:
    void SetUp() override { InstallDevice(device, recorder); }
    void TearDown() override { InstallDevice(std::make_shared<ScriptedDevice>()); }

    // Records a test failure rather than aborting when the open fails; the handle is then 0.
    HMIDIOUT OpenOrFail() {
        HMIDIOUT handle = 0;
        EXPECT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MMSYSERR_NOERROR);
        return handle;
    }

    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
    // The recorder's clock always reads 0.0, so here only the order and content of calls are
    // checked, not their times.
    std::shared_ptr<MidiCallRecorder> recorder =
        std::make_shared<MidiCallRecorder>([] { return 0.0; });
};

// A second open while one is live gives back the same handle without opening the device again, and
// one close ends it for both copies.
TEST_F(Mapper, AnOpenWhileOpenGivesTheLiveHandleAndOneCloseClosesIt) {
    const HMIDIOUT first = OpenOrFail();
    const HMIDIOUT second = OpenOrFail();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(second, first);
    EXPECT_EQ(device->opens, 1);

    EXPECT_EQ(midiOutShortMsg(first, kNoteOn), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutClose(first), MMSYSERR_NOERROR);
    EXPECT_EQ(device->closes, 1);
    EXPECT_FALSE(device->open);

    // Once closed, the handle is refused and nothing reaches the device; the note sent while it
    // was live is the only one it got.
    EXPECT_EQ(midiOutShortMsg(first, kNoteOn), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(midiOutClose(second), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(device->sent, std::vector<std::uint32_t>{kNoteOn});
    EXPECT_EQ(device->closes, 1);

    struct Expected {
        MidiCall::Kind kind;
        HMIDIOUT handle;
        MMRESULT result;
    };
    // Refused calls are recorded too, each with the handle it was given and the result it
    // returned.
    const std::vector<Expected> expected = {
        {MidiCall::Open, first, MMSYSERR_NOERROR},
        {MidiCall::Open, first, MMSYSERR_NOERROR},
        {MidiCall::Message, first, MMSYSERR_NOERROR},
        {MidiCall::Close, first, MMSYSERR_NOERROR},
        {MidiCall::Message, first, MMSYSERR_INVALHANDLE},
        {MidiCall::Close, first, MMSYSERR_INVALHANDLE},
    };
    const auto& entries = recorder->Entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].call.kind, expected[i].kind);
        EXPECT_EQ(entries[i].call.handle, expected[i].handle);
        EXPECT_EQ(entries[i].call.result, expected[i].result);
    }
    // Entry 2 is the Message call, and it keeps the raw message as passed.
    EXPECT_EQ(entries[2].call.message, kNoteOn);
}

TEST_F(Mapper, HandlesThatAreNotLiveAreRefusedAndChangeNothing) {
    const HMIDIOUT closed = OpenOrFail();
    midiOutClose(closed);
    const HMIDIOUT live = OpenOrFail();
    // Clears what setup produced, so only the refused calls are counted below.
    device->sent.clear();
    recorder->Clear();

    const struct {
        const char* name;
        HMIDIOUT handle;
    } cases[] = {{"null", 0}, {"closed earlier", closed}, {"never given", live + 1000}};
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        EXPECT_EQ(midiOutShortMsg(refused.handle, kNoteOn), MMSYSERR_INVALHANDLE);
        EXPECT_EQ(midiOutClose(refused.handle), MMSYSERR_INVALHANDLE);
    }
    EXPECT_TRUE(device->sent.empty());
    // The only close is the one of `closed` in setup; refused closes never reach the device.
    EXPECT_EQ(device->closes, 1);
    EXPECT_TRUE(device->open);
    // Each refused call is still recorded: two per case.
    EXPECT_EQ(recorder->Entries().size(), 2 * std::size(cases));

    // The live handle still works after all the refusals.
    EXPECT_EQ(midiOutShortMsg(live, kNoteOn), MMSYSERR_NOERROR);
    EXPECT_EQ(device->sent.size(), 1u);
}

// The device's failure code is passed through, the out-handle is left as it was, and one entry is
// recorded with handle 0. A device number other than MIDI_MAPPER or 0 fails with
// MMSYSERR_BADDEVICEID even when the device would open.
TEST_F(Mapper, AFailedOpenLeavesTheHandleAloneAndGivesNone) {
    const struct {
        const char* name;
        MMRESULT deviceResult;
        std::uint32_t deviceId;
        MMRESULT expected;
    } cases[] = {
        {"device in use", MMSYSERR_ALLOCATED, MIDI_MAPPER, MMSYSERR_ALLOCATED},
        {"no device", MIDIERR_NODEVICE, MIDI_MAPPER, MIDIERR_NODEVICE},
        {"out of memory", MMSYSERR_NOMEM, 0, MMSYSERR_NOMEM},
        {"device number other than the mapper or 0", MMSYSERR_NOERROR, 1, MMSYSERR_BADDEVICEID},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        device->openResult = failing.deviceResult;
        recorder->Clear();
        HMIDIOUT handle = kUntouched;
        EXPECT_EQ(midiOutOpen(&handle, failing.deviceId, 0, 0, 0), failing.expected);
        EXPECT_EQ(handle, kUntouched);
        ASSERT_EQ(recorder->Entries().size(), 1u);
        EXPECT_EQ(recorder->Entries()[0].call.handle, 0u);
        EXPECT_EQ(recorder->Entries()[0].call.result, failing.expected);
        EXPECT_FALSE(device->open);
    }
    // A null out-pointer is refused with MMSYSERR_INVALPARAM.
    EXPECT_EQ(midiOutOpen(nullptr, MIDI_MAPPER, 0, 0, 0), MMSYSERR_INVALPARAM);

    // A successful open after the failures shows that a failed open leaves no state behind.
    device->openResult = MMSYSERR_NOERROR;
    const HMIDIOUT handle = OpenOrFail();
    EXPECT_EQ(midiOutShortMsg(handle, kNoteOn), MMSYSERR_NOERROR);
}

// Handles only grow, even across an InstallDevice that replaces the device, so a stale handle can
// never equal a later one.
TEST_F(Mapper, HandlesAreNeverGivenTwice) {
    std::vector<HMIDIOUT> given;
    for (int i = 0; i < 3; ++i) {
        given.push_back(OpenOrFail());
        midiOutClose(given.back());
    }
    InstallDevice(std::make_shared<ScriptedDevice>());
    given.push_back(OpenOrFail());
    for (std::size_t i = 1; i < given.size(); ++i) EXPECT_GT(given[i], given[i - 1]);
}

// Installing a device closes the live output on the old device and makes its handle refused;
// nothing is forwarded to the replacement.
TEST_F(Mapper, InstallingADeviceClosesTheLiveOutputAndDropsItsHandle) {
    const HMIDIOUT old = OpenOrFail();
    auto replacement = std::make_shared<ScriptedDevice>();
    InstallDevice(replacement);

    EXPECT_EQ(device->closes, 1);
    EXPECT_EQ(midiOutShortMsg(old, kNoteOn), MMSYSERR_INVALHANDLE);
    EXPECT_TRUE(replacement->sent.empty());
}

// A scripted device that says why it failed.
class ExplainingDevice : public ScriptedDevice {
  public:
    // Returned as the reason for a failed open; left empty, the generic text with the result
    // number is printed instead.
    std::string why;
    std::string OpenFailure() const override { return why; }
};

// A reason is printed only when it differs from the last one printed. A successful open forgets
// the last reason, so the same reason prints again after it. Reasons also come from an unwritable
// record file and from a setting that names no output.
TEST(MapperFailure, TheTerminalGetsOneLineForEachNewReasonAnOpenFailed) {
    auto device = std::make_shared<ExplainingDevice>();
    device->openResult = MIDIERR_NODEVICE;
    InstallDevice(device);
    // Runs the step's setup, captures stderr over one open, and closes a successful open so the
    // next step starts with nothing open.
    const auto terminalAfterOpen = [](const std::function<void()>& setUp) {
        setUp();
        ::testing::internal::CaptureStderr();
        HMIDIOUT handle = kUntouched;
        if (midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0) == MMSYSERR_NOERROR) midiOutClose(handle);
        return ::testing::internal::GetCapturedStderr();
    };
    const std::string prefix = "velunka: MIDI output not opened: ";
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::string expected;
    } steps[] = {
        {"first failure", [&] { device->why = "no soundfont at /a.sf2, /b.sf2"; },
         prefix + "no soundfont at /a.sf2, /b.sf2\n"},
        {"the same failure again", [] {}, ""},
        {"another reason", [&] { device->why = "no sound server"; }, prefix + "no sound server\n"},
        {"an open that works", [&] { device->openResult = MMSYSERR_NOERROR; }, ""},
        {"the same reason after it worked", [&] { device->openResult = MMSYSERR_ALLOCATED; },
         prefix + "no sound server\n"},
        {"a device that does not say why", [&] { device->why.clear(); },
         prefix + "the device refused it with result 4\n"},
        {"an unwritable record file",
         [] { InstallDevice(ChooseDevice("record:/nonexistent/velunka/midi.log").device); },
         prefix + "cannot write the record file /nonexistent/velunka/midi.log\n"},
        {"a setting that names no output",
         [] {
             setenv("VELUNKA_MIDI_OUT", "speakers", 1);
             // A null device leaves the choice to VELUNKA_MIDI_OUT at the next open.
             InstallDevice(nullptr);
         },
         prefix + "VELUNKA_MIDI_OUT=\"speakers\" names no output\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(terminalAfterOpen(step.setUp), step.expected);
    }
    // Clears the setting and installs a plain device so later tests neither read the variable nor
    // use this device.
    unsetenv("VELUNKA_MIDI_OUT");
    InstallDevice(std::make_shared<ScriptedDevice>());
}

// After InstallDevice(nullptr), the first open reads the setting. A name that matches no output
// fails with MMSYSERR_BADDEVICEID and leaves the handle untouched.
TEST(MapperChoice, TheEnvironmentChoosesTheDeviceAtTheFirstOpen) {
    setenv("VELUNKA_MIDI_OUT", "speakers", 1);
    InstallDevice(nullptr);
    HMIDIOUT handle = kUntouched;
    EXPECT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(handle, kUntouched);

    // Chosen once: a later change of the variable is not seen.
    setenv("VELUNKA_MIDI_OUT", "record:/dev/null", 1);
    EXPECT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MMSYSERR_BADDEVICEID);

    // A new InstallDevice(nullptr) makes the next open read the variable again, now
    // "record:/dev/null", which opens.
    InstallDevice(nullptr);
    EXPECT_EQ(midiOutOpen(&handle, MIDI_MAPPER, 0, 0, 0), MMSYSERR_NOERROR);
    midiOutClose(handle);
    unsetenv("VELUNKA_MIDI_OUT");
    InstallDevice(std::make_shared<ScriptedDevice>());
}

// Unset or empty means the synth. Names are case-sensitive, "port" needs its ":" argument, and a
// "+" must be followed by a part. A log exists only when a record part is present.
TEST(MapperChoice, DevicesByName) {
    const struct {
        const char* setting;
        bool device;
        bool log;
    } cases[] = {
        {nullptr, true, false},
        {"", true, false},
        {"synth", true, false},
        {"record:/dev/null", true, true},
        {"synth+record:/dev/null", true, true},
        {"Synth", false, false},
        {"record", false, false},
        {"synth+", false, false},
        {"port:1", true, false},
        {"port+record:fluid:in:/dev/null", true, true},
        {"port+record:fluid", false, false},  // no path
        {"port", false, false},
    };
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.setting ? choice.setting : "(unset)");
        const DeviceChoice chosen = ChooseDevice(choice.setting);
        EXPECT_EQ(chosen.device != nullptr, choice.device);
        EXPECT_EQ(chosen.log != nullptr, choice.log);
    }
}

}  // namespace
}  // namespace winmm
