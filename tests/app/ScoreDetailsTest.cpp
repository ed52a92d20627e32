// The score details window of the real program: what it counts from the judged presses, how it
// shows them, and that it changes nothing of the training.
#include <cstdlib>
#include <optional>

#include "TrainingFixture.h"
#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "notes/Keyboard.h"

namespace {

using vcl::TColor;

constexpr int kC4 = 48, kCs4 = 49, kD4 = 50, kE4 = 52, kF4 = 53, kG4 = 55, kA3 = 45;

class ScoreDetailsTest : public TrainingTest {
  protected:
    TFormScoreDetails* OpenDetails() {
        FormMain->MenuViewScoreDetails->Click();
        return FormMain->FormScoreDetails;
    }

    // Each question is asked with Start and waits for its answer when this returns.
    void AskSingle(int key) {
        UsePattern(0);
        UseRange(key + 12, key + 12);
        Click(FormMain->ButtonStart);
        Advance(800 + 1000);
    }
    void AskSequence(int key, int count) {
        UsePattern(1);
        UseRange(key + 12, key + 12);
        FormMain->NoteCount = count;
        Click(FormMain->ButtonStart);
        Advance(800 + 1000 * count);
    }
    // The chord drawn is replaced by `notes` while it sounds.
    void AskChord(std::vector<std::uint8_t> notes) {
        UsePattern(2);
        Click(FormMain->ButtonStart);
        Advance(800);
        for (size_t i = 0; i < notes.size(); ++i) FormMain->Notes[i] = notes[i];
        FormMain->NoteCount = static_cast<std::int32_t>(notes.size());
        Advance(1000);
    }
    // After a wrong press: the replay of a question of `notes` notes, up to its answer phase.
    void AwaitReplay(int notes) { Advance(800 + 1000 * notes); }

    // The fill of a key in the picture, where no other key covers it.
    static TColor KeyShown(TFormScoreDetails& window, int keyIndex) {
        for (const velunka::KeyboardKey& key : velunka::KeyboardKeys()) {
            if (key.keyIndex != keyIndex) continue;
            const vcl::TRect r = velunka::PictureKeyRect(key);
            TColor color = 0x123456;
            EXPECT_TRUE(window.Canvas()->PixelAt(r.Left + 10,
                                                 key.black ? r.Top + 25 : r.Bottom - 10, color));
            return color;
        }
        ADD_FAILURE() << "no key " << keyIndex;
        return 0;
    }
    static void HoverOver(TFormScoreDetails& window, int keyIndex) {
        for (const velunka::KeyboardKey& key : velunka::KeyboardKeys()) {
            if (key.keyIndex != keyIndex) continue;
            const vcl::TRect r = velunka::PictureKeyRect(key);
            window.MouseMove({}, r.Left + 10, key.black ? r.Top + 25 : r.Bottom - 10);
        }
    }
};

// Singles of e4, a sequence of three c4, a c4 major triad missed once and an a3 minor triad
// answered at once; presses that are not judged in between.
TEST_F(ScoreDetailsTest, AScriptedSessionGivesTheFiguresOfEveryCell) {
    TFormScoreDetails& window = *OpenDetails();
    PressKey(kG4);  // reference mode
    AskSingle(kE4);
    PressKey(kF4);
    PressKey(kE4);
    PressKey(kF4);  // between questions
    AskSingle(kE4);
    PressKey(kF4);
    PressKey(kG4);
    AwaitReplay(1);
    PressKey(kE4);

    AskSequence(kC4, 3);
    PressKey(kC4);
    PressKey(kD4);
    AwaitReplay(3);
    PressKey(kC4);
    PressKey(kC4);
    PressKey(kC4);

    UsePattern(2);
    Click(FormMain->ButtonStart);
    Advance(800);
    PressKey(kC4);  // while the chord sounds
    Advance(1000);
    Click(FormMain->ButtonStop);
    AskChord({60, 64, 67});
    PressKey(kC4);
    PressKey(kCs4);
    AwaitReplay(1);
    PressKey(kG4);
    PressKey(kE4);
    PressKey(kC4);
    AskChord({57, 60, 64});
    PressKey(kC4);
    PressKey(kA3);
    PressKey(kE4);

    struct Cell {
        vcl::TLabel* label;
        const char* caption;
        std::optional<TColor> color;
    };
    const TColor red = vcl::clRed, lime = vcl::clLime, grey = vcl::clSilver;
    const Cell cells[] = {
        {window.LabelConfused[0], "e4 → f4", {}}, {window.LabelConfusedCount[0], "2回", {}},
        {window.LabelConfused[1], "c4 → d4", {}}, {window.LabelConfusedCount[1], "1回", {}},
        {window.LabelConfused[2], "e4 → g4", {}}, {window.LabelConfusedCount[2], "1回", {}},
        {window.LabelConfused[3], "", {}},        {window.LabelConfusedCount[3], "", {}},
        {window.LabelChordCount[0], "1回", {}},   {window.LabelChordShare[0], "0%", red},
        {window.LabelChordCount[1], "1回", {}},   {window.LabelChordShare[1], "100%", lime},
        {window.LabelChordCount[2], "0回", {}},   {window.LabelChordShare[2], "－", grey},
        {window.LabelPlaceCount[0], "2回", {}},   {window.LabelPlaceShare[0], "100%", lime},
        {window.LabelPlaceCount[1], "2回", {}},   {window.LabelPlaceShare[1], "50%", vcl::clYellow},
        {window.LabelPlaceCount[2], "1回", {}},   {window.LabelPlaceShare[2], "100%", lime},
        {window.LabelPlaceCount[3], "0回", {}},   {window.LabelPlaceShare[3], "－", grey},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.label->Name);
        EXPECT_EQ(cell.label->Caption(), cell.caption);
        if (cell.color) {
            EXPECT_EQ(cell.label->Color(), *cell.color);
        }
    }

    // e4 2 of 5 right, c4 4 of 5; d4 and c+4 never due (a chord's notes count for its type).
    EXPECT_EQ(KeyShown(window, kE4), vcl::RGB(255, 204, 0));
    EXPECT_EQ(KeyShown(window, kC4), vcl::RGB(102, 255, 0));
    EXPECT_EQ(KeyShown(window, kD4), vcl::clSilver);
    EXPECT_EQ(KeyShown(window, kCs4), vcl::clGray);
    EXPECT_EQ(KeyShown(window, kG4), vcl::clSilver);

    EXPECT_EQ(FormMain->SingleOk + FormMain->SingleNg, 5);
    EXPECT_EQ(FormMain->SameOk, 2);
    EXPECT_EQ(FormMain->SameNg, 1);
}

TEST_F(ScoreDetailsTest, TheLineUnderTheKeyboardDescribesTheKeyUnderThePointer) {
    AskSingle(kE4);
    PressKey(kF4);
    for (int i = 0; i < 11; ++i) {
        AwaitReplay(1);
        PressKey(i < 9 ? kE4 : kD4);
        if (FormMain->Phase == "") AskSingle(kE4);
    }
    TFormScoreDetails& window = *OpenDetails();
    const std::string hint = window.LabelKey->Caption();
    HoverOver(window, kE4);
    EXPECT_EQ(window.LabelKey->Caption(), "e4: 12回中 9回正解 (75%)");
    HoverOver(window, kCs4);
    EXPECT_EQ(window.LabelKey->Caption(), "c+4: まだ出題されていません");
    window.MouseMove({}, 5, 5);
    EXPECT_EQ(window.LabelKey->Caption(), hint);
    HoverOver(window, kE4);
    PressKey(kE4);  // judged while the pointer rests on e4
    EXPECT_EQ(window.LabelKey->Caption(), "e4: 13回中 10回正解 (76%)");
    window.MouseLeave();
    EXPECT_EQ(window.LabelKey->Caption(), hint);
}

// Presses count from the start of the session; the window shows each one at once, keeps
// counting while closed, and is one window however often it is opened.
TEST_F(ScoreDetailsTest, FollowsPressesWhileOpenKeepsTheFiguresWhenClosedAndOpensOnce) {
    AskSingle(kE4);
    PressKey(kE4);
    TFormScoreDetails* window = OpenDetails();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_FALSE(window->Modal());
    EXPECT_EQ(KeyShown(*window, kE4), vcl::clLime);

    AskSingle(kE4);
    PressKey(kF4);
    EXPECT_EQ(KeyShown(*window, kE4), vcl::clYellow);
    EXPECT_EQ(window->LabelConfused[0]->Caption(), "e4 → f4");

    window->CloseRequested();
    EXPECT_FALSE(window->Visible());
    EXPECT_TRUE(FormMain->Visible());
    PressKey(kF4);
    PressKey(kF4);
    EXPECT_EQ(OpenDetails(), window);
    EXPECT_EQ(OpenDetails(), window);
    int windows = 0;
    for (int i = 0; i < FormMain->ComponentCount(); ++i) {
        windows += dynamic_cast<TFormScoreDetails*>(FormMain->Components(i)) != nullptr;
    }
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->LabelConfusedCount[0]->Caption(), "3回");
    EXPECT_EQ(KeyShown(*window, kE4), vcl::RGB(255, 127, 0));  // 1 of 4
}

// The window may be open or not during a run: the bytes sent, their times and the score are the
// same.
TEST_F(ScoreDetailsTest, AnOpenWindowChangesNothingOfTheTraining) {
    for (int pattern : {0, 1, 2}) {
        SCOPED_TRACE(pattern);
        std::vector<std::string> timelines[2];
        std::vector<std::int32_t> scores[2];
        for (bool open : {false, true}) {
            Restart();
            if (open) OpenDetails();
            std::srand(7);
            UsePattern(pattern);
            FormMain->NoteCount = 3;
            FormMain->CheckBoxSeq->Checked = true;
            Click(FormMain->ButtonStart);
            for (int question = 0; question < 4; ++question) {
                Advance(4000);
                PressKey(WrongKey());
                Advance(4000);
                AnswerRight();
            }
            Advance(1000);
            Click(FormMain->ButtonStop);
            timelines[open] = Timeline(true);
            scores[open] = {FormMain->SingleOk, FormMain->SingleNg, FormMain->SeqOk,
                            FormMain->SeqNg,    FormMain->SameOk,   FormMain->SameNg};
        }
        EXPECT_EQ(timelines[0], timelines[1]);
        EXPECT_EQ(scores[0], scores[1]);
        EXPECT_GT(scores[1][static_cast<size_t>(2 * pattern)], 0);
    }
}

}  // namespace
