// The computer keyboard as a piano: keys by their place press the key panels, as the mouse does.
#include "TrainingFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// X11 keycodes.
constexpr vcl::TScanCode kZ = 52;
constexpr vcl::TScanCode kS = 39;
constexpr vcl::TScanCode kQ = 24;
constexpr vcl::TScanCode kP = 33;
constexpr vcl::TScanCode kPageUp = 112;
constexpr vcl::TScanCode kPageDown = 117;
constexpr vcl::TScanCode kSpace = 65;
constexpr vcl::TScanCode kReturn = 36;
constexpr vcl::TScanCode kTab = 23;
constexpr vcl::TScanCode kLeft = 113;

class ComputerKeyboardTest : public TrainingTest {
  protected:
    void Down(vcl::TScanCode key, vcl::TShiftState shift = {}) { FormMain->KeyDown(key, shift); }
    void Up(vcl::TScanCode key) { FormMain->KeyUp(key); }
    // The key index a tap of `key` plays, or -1.
    int Played(vcl::TScanCode key) {
        recorder->Clear();
        Down(key);
        Up(key);
        for (const auto& entry : recorder->Entries()) {
            const std::uint32_t message = entry.call.message;
            if (entry.call.kind == winmm::MidiCall::Message && (message & 0xFF) == 0x90) {
                return static_cast<int>((message >> 8) & 0xFF) - 12;
            }
        }
        return -1;
    }
};

TEST_F(ComputerKeyboardTest, AKeyHeldIsAKeyPanelHeldAndItsRepeatsPlayNothingMore) {
    Down(kS);
    EXPECT_EQ(PanelOf(37)->Color(), vcl::clWhite);  // c+3, a black key, shows held
    Down(kS);
    Down(kS);
    EXPECT_THAT(Timeline(), ElementsAre("0 open", "0 off 0C", "0 on 31"));
    Up(kS);
    EXPECT_EQ(PanelOf(37)->Color(), vcl::clBlack);
    EXPECT_EQ(Played(kS), 37) << "a new press after the release plays again";
}

TEST_F(ComputerKeyboardTest, PageKeysMoveBothRowsAnOctaveWhileBothCsStayOnTheScreen) {
    struct Step {
        vcl::TScanCode move;
        int z, q, p;  // what Z, Q and P play then; -1: P lies past b5
    };
    const Step steps[] = {
        {0, 36, 48, 64},         {kPageUp, 48, 60, -1},   {kPageUp, 48, 60, -1},
        {kPageDown, 36, 48, 64}, {kPageDown, 24, 36, 52}, {kPageDown, 24, 36, 52},
    };
    for (const Step& step : steps) {
        if (step.move != 0) Played(step.move);
        EXPECT_EQ(Played(kZ), step.z);
        EXPECT_EQ(Played(kQ), step.q);
        EXPECT_EQ(Played(kP), step.p);
    }
}

TEST_F(ComputerKeyboardTest, KeysOfTheWindowAndTheMenuPlayNothing) {
    for (vcl::TScanCode key : {kSpace, kReturn, kTab, kLeft}) EXPECT_EQ(Played(key), -1) << key;
    Down(kS, {vcl::ssAlt});
    Down(kZ, {vcl::ssCtrl});
    EXPECT_THAT(Timeline(), IsEmpty());
    EXPECT_EQ(PanelOf(36)->Color(), vcl::clWhite);
}

TEST_F(ComputerKeyboardTest, AQuestionAnsweredByTypingCountsInTheScore) {
    UsePattern(0);
    UseRange(48, 48);  // c3: the Z key
    Click(FormMain->ButtonStart);
    Advance(1800);
    Down(kZ);
    Up(kZ);
    EXPECT_TRUE(FormMain->LabelOk->Visible());
    EXPECT_EQ(FormMain->LabelSingle->Caption(), "1");
    EXPECT_EQ(FormMain->LabelSinglePar->Caption(), "100");
}

// While a dialog is open the main window takes no key; one held when it opened is released
// when it closes.
TEST_F(ComputerKeyboardTest, ADialogTakesTheKeysAndKeysHeldAreReleasedWhenItCloses) {
    FormMain->NoteLength = 0;  // the note sounds until the next press
    Down(kZ);
    backend->OnModal = [&](vcl::TForm& dialog) {
        Up(kZ);
        Down(kQ);
        EXPECT_EQ(PanelOf(36)->Color(), vcl::clBlack);
        EXPECT_EQ(PanelOf(48)->Color(), vcl::clWhite);
        dialog.CloseRequested();
    };
    FormMain->MenuSettingPractice->Click();
    EXPECT_EQ(PanelOf(36)->Color(), vcl::clWhite);
    EXPECT_THAT(Timeline(), ElementsAre("0 open", "0 off 0C", "0 on 30"));
    EXPECT_EQ(Played(kZ), 36) << "the key is free again";
}

}  // namespace
