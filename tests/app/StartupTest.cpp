/*
 * Runs the program's entry with the scripted MIDI device reporting each open result in turn. For
 * each result it checks the title, the help file, the shown main window, the one information
 * message and whether the application terminates. It also checks that the MIDI check opens and
 * then closes the output. A second test shows that the journal's file opens only when the loop's
 * posted work runs, after the main window is shown.
 */
#include "ProgramFixture.h"
#include "app/Entry.h"

namespace {

constexpr const char* kWorking = "MIDIは正常に動作しています。";
constexpr const char* kInUse =
    "MIDIは使われています。\nMIDIを使っているソフトを終了してからvelunkaを再起動して下さい。";
constexpr const char* kOpenError = "MIDIオープンエラー\nMIDIデバイスの設定を確認して下さい。";

// An open result, the message it must give, and whether the application must end.
struct CheckCase {
    MMRESULT openResult;
    const char* message;
    bool terminates;
};

// Lets gtest print a case by its open result.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << "open result " << c.openResult;
}

class StartupTest : public ProgramTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(StartupTest, ReportsTheMidiCheckClosesTheOutputAndReturnsZero) {
    const CheckCase& c = GetParam();
    device->openResult = c.openResult;

    // The entry returns 0 in every case, also in those that terminate.
    EXPECT_EQ(VelunkaEntry(*application, {}), 0);

    EXPECT_EQ(application->Title, "Velunka V0.8");
    EXPECT_EQ(application->HelpFile, VELUNKA_HELP_FILE);
    EXPECT_TRUE(std::string(VELUNKA_HELP_FILE).starts_with("/"));
    EXPECT_TRUE(std::string(VELUNKA_HELP_FILE).ends_with("/VELUNKAHELP.HLP"));
    ASSERT_NE(FormMain, nullptr);
    EXPECT_EQ(application->MainForm(), FormMain);
    EXPECT_TRUE(FormMain->IsShowing()) << "shown by Run, also when the loop is to end at once";
    // The caption has a full-width space where the title has an ASCII one.
    EXPECT_EQ(FormMain->Caption(), "Velunka　V0.8");

    ASSERT_EQ(backend->Messages().size(), 1u);
    EXPECT_EQ(backend->Messages()[0].Title, "Velunka V0.8");
    EXPECT_EQ(backend->Messages()[0].Text, c.message);
    EXPECT_EQ(backend->Messages()[0].Kind, vcl::TMessageKind::Information);
    EXPECT_EQ(application->Terminated(), c.terminates);

    std::vector<winmm::MidiCall> calls = Calls();
    // A close follows the open even when the open failed. It closes the same handle, which is the
    // one FormMain keeps.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, winmm::MidiCall::Open);
    EXPECT_EQ(calls[0].result, c.openResult);
    EXPECT_EQ(calls[1].kind, winmm::MidiCall::Close);
    EXPECT_EQ(calls[1].handle, FormMain->hMidiOut);
    EXPECT_EQ(calls[1].handle, calls[0].handle);
    EXPECT_FALSE(device->open);
}

// The journal's file is opened from the loop, once the main window has been shown.
TEST_F(ProgramTest, TheJournalOpensFromTheLoopAfterTheMainWindowShows) {
    EXPECT_EQ(VelunkaEntry(*application, {}), 0);
    ASSERT_NE(FormMain, nullptr);
    EXPECT_TRUE(FormMain->IsShowing());
    EXPECT_FALSE(FormMain->Journal.Opened());

    // Only running the posted work opens the journal's file.
    backend->RunPosted();
    EXPECT_TRUE(FormMain->Journal.Opened());
    EXPECT_EQ(FormMain->Journal.Fault(), velunka::JournalFault::None);
}

// Only MMSYSERR_NOERROR keeps the program running. MMSYSERR_ALLOCATED gets the in-use message, and
// each other failure gets the open-error message. The tests are named by the numeric open result.
INSTANTIATE_TEST_SUITE_P(OpenResults, StartupTest,
                         ::testing::Values(CheckCase{MMSYSERR_NOERROR, kWorking, false},
                                           CheckCase{MMSYSERR_ALLOCATED, kInUse, true},
                                           CheckCase{MMSYSERR_BADDEVICEID, kOpenError, true},
                                           CheckCase{MMSYSERR_NOMEM, kOpenError, true},
                                           CheckCase{MIDIERR_NOMAP, kOpenError, true},
                                           CheckCase{MIDIERR_NODEVICE, kOpenError, true},
                                           CheckCase{MMSYSERR_INVALPARAM, kOpenError, true}),
                         [](const auto& info) { return std::to_string(info.param.openResult); });

}  // namespace
