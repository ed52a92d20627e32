// The practice settings in a run: answer keys that sound, the lead-in before each new question,
// ドレミ names; and the dialog that chooses them.
#include "TrainingFixture.h"
#include "notes/Pitch.h"
#include "settings/FormPracticeSetting.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kQuestionKey = 48;  // c4, MIDI 3C: the only note of the range used below
constexpr int kWrongKey = 50;     // d4, MIDI 3E

class PracticeTest : public TrainingTest {
  protected:
    // Chooses in the dialog, as a user does, and presses Set (or Cancel).
    void Choose(bool soundAnswerKeys, int leadIn, int naming, bool set = true) {
        backend->OnModal = [&](vcl::TForm& form) {
            auto& dialog = dynamic_cast<TFormPracticeSetting&>(form);
            if (dialog.CheckBoxSoundAnswerKeys->Checked() != soundAnswerKeys) {
                dialog.CheckBoxSoundAnswerKeys->Click();
            }
            dialog.RadioGroupLeadIn->UserSelect(leadIn);
            dialog.RadioGroupNoteNaming->UserSelect(naming);
            (set ? dialog.ButtonSet : dialog.ButtonCancel)->Click();
        };
        FormMain->MenuSettingPractice->Click();
        backend->OnModal = nullptr;
    }
    // A single-note question on c4, started and sounded to its end.
    void ListenToC4() {
        UsePattern(0);
        UseRange(60, 60);
        Click(FormMain->ButtonStart);
        Advance(800 + FormMain->NoteLength);
        ASSERT_EQ(FormMain->Phase, "answer");
        recorder->Clear();
    }
};

TEST_F(PracticeTest, TheDialogShowsTheChoicesInForceAndCancelKeepsThem) {
    bool opened = false;
    backend->OnModal = [&](vcl::TForm& form) {
        auto& dialog = dynamic_cast<TFormPracticeSetting&>(form);
        opened = true;
        EXPECT_EQ(dialog.Caption(), "練習設定");
        EXPECT_FALSE(dialog.CheckBoxSoundAnswerKeys->Checked());
        EXPECT_EQ(dialog.RadioGroupLeadIn->ItemIndex(), 0);
        EXPECT_EQ(dialog.RadioGroupNoteNaming->ItemIndex(), 0);
        EXPECT_TRUE(dialog.ButtonSet->Default());
        EXPECT_TRUE(dialog.ButtonCancel->Cancel());
        dialog.CloseRequested();
    };
    FormMain->MenuSettingPractice->Click();
    EXPECT_TRUE(opened);

    Choose(true, 2, 1);
    Choose(false, 0, 0, false);
    EXPECT_TRUE(FormMain->Practice.SoundAnswerKeys);
    EXPECT_EQ(FormMain->Practice.LeadIn, velunka::QuestionLeadIn::Cadence);
    EXPECT_EQ(FormMain->Practice.Naming, velunka::NoteNaming::Solfege);
}

// The key sounds from its press until its release or the note length, whichever comes first,
// and is judged as before; the replay cuts a key still held, and Stop ends it.
TEST_F(PracticeTest, AnAnswerKeySoundsUntilReleasedOrTheNoteLengthEnds) {
    Choose(true, 0, 0);
    FormMain->NoteLength = 600;
    ListenToC4();  // the answer is awaited from 1400 ms
    PressKeyWith(kWrongKey, vcl::mbLeft);
    Advance(300);
    ReleaseKey(kWrongKey);
    EXPECT_EQ(FormMain->SingleNg, 1);
    Advance(1100);  // the replay, 800 ms after the wrong key
    EXPECT_THAT(Timeline(), ElementsAre("1400 on 3E", "1700 off 3E", "2200 on 3C", "2800 off 3C"));

    recorder->Clear();
    PressKeyWith(kWrongKey, vcl::mbLeft);  // held past the note length
    Advance(700);
    ReleaseKey(kWrongKey);
    Advance(700);
    EXPECT_THAT(Timeline(), ElementsAre("2800 on 3E", "3400 off 3E", "3600 on 3C", "4200 off 3C"));

    recorder->Clear();
    FormMain->NoteLength = 1000;
    PressKeyWith(kWrongKey, vcl::mbLeft);  // the replay comes while it is held
    Advance(900);
    ReleaseKey(kWrongKey);
    Advance(900);
    PressKey(kQuestionKey);
    EXPECT_EQ(FormMain->SingleOk, 1);
    EXPECT_THAT(Timeline(), ElementsAre("4200 on 3E", "5000 off 3E", "5000 on 3C", "6000 off 3C",
                                        "6000 on 3C", "6000 off 3C"));

    recorder->Clear();
    PressKey(kWrongKey);  // nothing is awaited now: silent
    Click(FormMain->ButtonStart);
    Advance(800 + 1000);
    PressKeyWith(kWrongKey, vcl::mbLeft);
    Click(FormMain->ButtonStop);
    Advance(2000);
    EXPECT_THAT(Timeline(), ElementsAre("6000 open", "6800 off 3C", "6800 on 3C", "7800 off 3C",
                                        "7800 on 3E", "7800 off 3E", "7800 close"));
    EXPECT_THAT(SoundingAfter(recorder->Entries()), IsEmpty());
}

struct LeadInCase {
    const char* name;
    int choice;
    int noteLength;
    std::vector<std::string> leadIn;  // from Start; the question follows 800 ms after the last
    int questionAt;
};

// Each tone or chord lasts the note length, never under 250 ms; the question comes 800 ms after
// the last, as today.
TEST_F(PracticeTest, TheLeadInSoundsBeforeEachNewQuestionAndThePauseFollows) {
    const LeadInCase cases[] = {
        {"c4", 1, 1000, {"800 on 3C", "1800 off 3C"}, 2600},
        {"cadence",
         2,
         1000,
         {"800 on 3C",   "800 on 40",   "800 on 43",  "1800 off 3C", "1800 off 40", "1800 off 43",
          "1800 on 3C",  "1800 on 41",  "1800 on 45", "2800 off 3C", "2800 off 41", "2800 off 45",
          "2800 on 3B",  "2800 on 3E",  "2800 on 41", "2800 on 43",  "3800 off 3B", "3800 off 3E",
          "3800 off 41", "3800 off 43", "3800 on 3C", "3800 on 40",  "3800 on 43",  "4800 off 3C",
          "4800 off 40", "4800 off 43"},
         5600},
        {"short notes", 1, 100, {"800 on 3C", "1050 off 3C"}, 1850},
    };
    for (const LeadInCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Choose(false, c.choice, 0);
        FormMain->NoteLength = c.noteLength;
        UsePattern(0);
        UseRange(62, 62);
        FormMain->CheckBoxSeq->Checked = true;
        Click(FormMain->ButtonStart);
        Advance(c.questionAt - 1);
        std::vector<std::string> expected{"0 open"};
        expected.insert(expected.end(), c.leadIn.begin(), c.leadIn.end());
        EXPECT_EQ(Timeline(), expected);
        EXPECT_EQ(FormMain->Mode, "");
        EXPECT_TRUE(FormMain->ButtonStop->Enabled()) << "the lead-in can be stopped";

        recorder->Clear();
        Advance(1 + c.noteLength);
        const std::string at = std::to_string(c.questionAt);
        const std::string end = std::to_string(c.questionAt + c.noteLength);
        EXPECT_THAT(Timeline(), ElementsAre(at + " off 00", at + " on 3E", end + " off 3E"));

        // Neither the replay after a wrong answer nor Repeat has a lead-in; the next question has.
        recorder->Clear();
        PressKey(48);  // wrong: the question is d4
        Advance(800 + c.noteLength);
        Click(FormMain->ButtonRepeat);
        Advance(c.noteLength);
        EXPECT_EQ(Timeline().size(), 4u);
        PressKey(50);
        recorder->Clear();
        Advance(800);
        EXPECT_EQ(Timeline().front(), std::to_string(backend->Now()) + " on 3C");
    }
}

TEST_F(PracticeTest, PressesDuringTheLeadInAreNotJudgedAndStopSilencesIt) {
    Choose(true, 2, 0);
    UsePattern(0);
    UseRange(60, 60);
    Click(FormMain->ButtonStart);
    Advance(1500);
    recorder->Clear();
    PressKey(kWrongKey);
    PressKey(kQuestionKey);
    EXPECT_THAT(Timeline(), IsEmpty());
    EXPECT_EQ(FormMain->SingleNg + FormMain->SingleOk, 0);

    Advance(1000);  // during the second chord
    Click(FormMain->ButtonStop);
    Advance(10000);
    EXPECT_THAT(Timeline(), ElementsAre("1800 off 3C", "1800 off 40", "1800 off 43", "1800 on 3C",
                                        "1800 on 41", "1800 on 45", "2500 close"));
    EXPECT_EQ(FormMain->Mode, "");
}

TEST_F(PracticeTest, SolfegeNamesListTheNotesSoundedAndChordsAreStillJudgedByTheirNotes) {
    Choose(false, 0, 1);
    ListenToC4();
    EXPECT_THAT(MemoLines(FormMain->MemoNoted), ElementsAre("ド4"));
    Click(FormMain->ButtonStop);

    UsePattern(2);
    Click(FormMain->ButtonStart);
    Advance(1800);
    std::vector<std::string> names;
    for (int note : QuestionNotes()) {
        names.push_back(
            velunka::NoteName(velunka::MidiNote{note}.Key(), velunka::NoteNaming::Solfege));
    }
    EXPECT_EQ(MemoLines(FormMain->MemoNoted), names);
    AnswerRight();
    EXPECT_EQ(FormMain->SameOk, 1);
}

}  // namespace
