// The whole program built in English: every window, dialog, menu, message box, range message and
// help page holds no Japanese text. This also catches texts no translation marker reaches.
#include <fstream>
#include <sstream>

#include "TrainingFixture.h"
#include "app/AboutBox.h"
#include "app/HelpLocation.h"
#include "app/MainWindowDesign.h"
#include "details/FigureTexts.h"
#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "notes/Pitch.h"
#include "settings/FormMidiSetting.h"
#include "settings/FormPracticeSetting.h"
#include "settings/FormSettingQuestion.h"
#include "vcl/qt/Translations.h"

namespace {

using namespace vcl;

// Kana, kanji, CJK punctuation and full-width forms; the ideographic space of the main window's
// title, which stays as it is, is the one exception.
bool HoldsJapanese(const std::string& text) {
    // UTF-8 is decoded by hand. The lead byte sets the sequence length and gives its payload bits,
    // and each following byte adds six more bits. For example, the bytes E3 81 82 give 0x3, then
    // (0x3<<6)|0x01 = 0xC1, then (0xC1<<6)|0x02 = 0x3042, which falls in the first range below. A
    // byte under 0xC0 is read as one character of its own value, and that value never reaches a
    // tested range.
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        int length = 1;
        if (byte >= 0xF0) {
            c = byte & 0x07;
            length = 4;
        } else if (byte >= 0xE0) {
            c = byte & 0x0F;
            length = 3;
        } else if (byte >= 0xC0) {
            c = byte & 0x1F;
            length = 2;
        }
        // The i + k bound keeps a sequence cut off by the end of the string from reading past it.
        // The loop then ends, because i moves beyond the size.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        // The ideographic space is skipped before the range test because U+3000 would otherwise
        // match the first range.
        if (c == U'\u3000') continue;
        // One matching character is enough to report the text as Japanese.
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

class EnglishSweep : public TrainingTest {
  protected:
    void SetUp() override {
        // English is switched on before the base set-up, so everything TrainingTest::SetUp creates
        // is created in English. The ASSERT stops the test if the language cannot be loaded.
        ASSERT_TRUE(qt::UseLanguage(Language::English));
        TrainingTest::SetUp();
    }
    void TearDown() override {
        TrainingTest::TearDown();
        // Japanese is switched back on after the base tear-down, so the tests that follow find it
        // in use again.
        qt::UseLanguage(Language::Japanese);
    }

    static void ExpectEnglish(const std::string& where, const std::string& text) {
        // The place and the offending text are printed only when the check fails.
        EXPECT_FALSE(HoldsJapanese(text)) << where << ": " << text;
    }

    // The caption, items and menus of every component of the form.
    static void ExpectFormEnglish(const TForm& form) {
        // The form's own caption is reported under the form's Name.
        ExpectEnglish(form.Name, form.Caption);
        for (int i = 0; i < form.ComponentCount(); ++i) {
            const TComponent* component = form.Components(i);
            const std::string where = form.Name + "." + component->Name;
            // The casts are tested one after another rather than as else-if. A component that is
            // of several of these kinds, such as a combo box that is also a control, has each of
            // its texts checked.
            if (const auto* control = dynamic_cast<const TControl*>(component)) {
                ExpectEnglish(where, control->Caption);
            }
            if (const auto* item = dynamic_cast<const TMenuItem*>(component)) {
                ExpectEnglish(where, item->Caption);
            }
            if (const auto* combo = dynamic_cast<const TComboBox*>(component)) {
                for (const std::string& line : combo->Items->Lines()) ExpectEnglish(where, line);
            }
            if (const auto* radio = dynamic_cast<const TRadioGroup*>(component)) {
                for (const std::string& line : radio->Items->Lines()) ExpectEnglish(where, line);
            }
            if (const auto* memo = dynamic_cast<const TMemo*>(component)) {
                for (const std::string& line : memo->Lines->Lines()) ExpectEnglish(where, line);
            }
        }
    }

    void ExpectMessagesEnglish() {
        // This covers every message box the backend has recorded so far, so one call at the end
        // also checks the refusals raised earlier in the test.
        for (const auto& message : backend->Messages()) {
            ExpectEnglish("message box " + message.Title, message.Text);
        }
    }

    // Opens a dialog from its menu item; `act` works it before it is looked at and closed.
    template <class Dialog>
    void SweepDialog(TMenuItem* item, const std::function<void(Dialog&)>& act = nullptr) {
        bool opened = false;
        // The handler runs from inside item->Click() while the dialog is modal. The texts are
        // checked before `act` changes anything. If `act` has not set a result, mrCancel is set so
        // the dialog closes.
        backend->OnModal = [&](TForm& form) {
            auto& dialog = dynamic_cast<Dialog&>(form);
            opened = true;
            ExpectFormEnglish(dialog);
            if (act) act(dialog);
            if (dialog.ModalResult == mrNone) dialog.ModalResult = mrCancel;
        };
        item->Click();
        // The handler is cleared so that a later modal form is not cast to this Dialog type. That
        // dynamic_cast to a reference would throw std::bad_cast.
        backend->OnModal = nullptr;
        // This fails when the menu item opened no modal form at all.
        EXPECT_TRUE(opened) << item->Name;
    }
};

TEST_F(EnglishSweep, EveryWindowDialogAndMessageIsEnglish) {
    ExpectFormEnglish(*FormMain);
    SweepDialog<TFormMidiSetting>(FormMain->MenuSettingMidi);
    SweepDialog<TFormPracticeSetting>(FormMain->MenuSettingPractice, [](auto& dialog) {
        // Item 1 of the naming group is applied with ButtonSet, so the runs further down show the
        // Do Re Mi names.
        dialog.RadioGroupNoteNaming->ItemIndex = 1;
        dialog.ButtonSet->Click();
    });
    // A value out of range and one that is no integer; then all keys.
    for (const char* length : {"-1", "abc", "1000"}) {
        SweepDialog<TFormSettingQuestion>(FormMain->MenuSettingQuestion, [&](auto& dialog) {
            dialog.EditNoteLength->Text = length;
            dialog.RadioGroupSelectKeyType->ItemIndex = 0;
            dialog.ButtonSet->Click();
        });
    }
    // Three messages are expected: the one from start-up plus the refusals of "-1" and "abc". The
    // count is checked before later steps can add more.
    ASSERT_EQ(backend->Messages().size(), 3u) << "the start-up check's and two refusals";
    SweepDialog<TAboutBox>(FormMain->MenuHelpAbout);

    // A run of each pattern, a wrong and a right answer, with the notes named Do Re Mi.
    for (int pattern : {0, 1, 2}) {
        // Each pattern is started and the main window is checked while a question is shown. Then a
        // wrong key, a wait of the same span, a right answer and another check follow before the
        // run is stopped.
        UsePattern(pattern);
        Click(FormMain->ButtonStart);
        Advance(800 + 1000 * 4);
        ExpectFormEnglish(*FormMain);
        PressKey(WrongKey());
        Advance(800 + 1000 * 4);
        AnswerRight();
        ExpectFormEnglish(*FormMain);
        Click(FormMain->ButtonStop);
    }
    // After the last Stop, the idle window is checked once more.
    ExpectFormEnglish(*FormMain);

    FormMain->MenuViewScoreDetails->Click();
    TFormScoreDetails& details = *FormMain->FormScoreDetails;
    ExpectFormEnglish(details);
    // The mouse is moved over each key of the keyboard picture. The point is 10 px in from the
    // key's left edge, and either 25 px below its top for a black key or 10 px above its bottom
    // for a white key, so the label shows that key's line.
    for (const velunka::KeyboardKey& key : velunka::KeyboardKeys()) {
        const TRect r = velunka::PictureKeyRect(key);
        details.MouseMove({}, r.Left + 10, key.black ? r.Top + 25 : r.Bottom - 10);
        ExpectEnglish("score details key line", details.LabelKey->Caption);
    }
    // Every message raised during the whole sweep is checked last.
    ExpectMessagesEnglish();
}

TEST_F(EnglishSweep, StartupMessagesAndHelpAreEnglish) {
    // First, the messages of a normal start.
    ExpectMessagesEnglish();
    // For each failing open result, the program is ended and started again with the fake device
    // returning that result. Exactly one message box must appear, and it must be in English.
    for (MMRESULT result : {MMSYSERR_ALLOCATED, MIDIERR_NODEVICE}) {
        EndProgram();
        // The ProgramTest set-up is called directly, so the device can be configured before
        // StartProgram opens it.
        ProgramTest::SetUp();
        device->openResult = result;
        StartProgram();
        ASSERT_EQ(backend->Messages().size(), 1u);
        ExpectMessagesEnglish();
    }

    EXPECT_EQ(HelpFileName(Language::English), "VELUNKAHELP_en.HLP");
    // The help file is read from the source folder given by VELUNKA_SOURCE_HELP_DIR, not from an
    // installed copy.
    const std::string helpFile =
        std::string(VELUNKA_SOURCE_HELP_DIR) + "/" + HelpFileName(Language::English);
    std::ifstream file(helpFile);
    ASSERT_TRUE(file) << helpFile;
    std::ostringstream content;
    content << file.rdbuf();
    ExpectEnglish(helpFile, content.str());
    // The error text of a help file that cannot be read must be English too.
    ExpectEnglish("help file error", ReadHelpFile("/no/such/help").ErrorText());
}

// The figures of the score details read as whole English sentences, in the singular and plural.
TEST(EnglishTexts, FiguresNotesAndTermsInEnglish) {
    ASSERT_TRUE(qt::UseLanguage(Language::English));
    // A single judged answer takes "answer" and more take "answers". The percentage is right over
    // judged: 9 of 12 gives 75%.
    EXPECT_EQ(velunka::KeyLine("e4", {.judged = 1, .right = 1}), "e4: 1 of 1 answer right (100%)");
    EXPECT_EQ(velunka::KeyLine("Mi4", {.judged = 12, .right = 9}),
              "Mi4: 9 of 12 answers right (75%)");
    // A default tally with nothing judged gets the "not asked yet" wording.
    EXPECT_EQ(velunka::KeyLine("c4", {}), "c4: not asked yet");
    EXPECT_EQ(velunka::Times(3), "3");
    // An empty tally's share is shown as a dash instead of a percentage.
    EXPECT_EQ(velunka::SharePercent({}), "–");
    std::string names;
    // Keys 48 to 59 form one octave, named Do4 to Si4 with their sharps.
    for (int key = 48; key < 60; ++key) {
        names += velunka::NoteName({key}, velunka::NoteNaming::Solfege) + " ";
    }
    EXPECT_EQ(names, "Do4 Do♯4 Re4 Re♯4 Mi4 Fa4 Fa♯4 Sol4 Sol♯4 La4 La♯4 Si4 ");
    // A hand that knows the menus' access keys works them in either language.
    const auto accessKey = [](const std::string& caption) {
        const size_t at = caption.find('&');
        return at + 1 < caption.size() ? std::toupper(caption[at + 1]) : 0;
    };
    // For each menu item of the design, the Japanese caption must have an access key, and its
    // English translation must keep the same key.
    for (const velunka::ComponentDesign& item : velunka::MainWindowDesign().components) {
        if (item.kind != velunka::ComponentKind::MenuItem) continue;
        // The item's name is passed as a third argument. It can select a different translation for
        // the same source text, as the two Help checks below show.
        const std::string english = Tr("FormMain", item.caption, item.name);
        EXPECT_NE(accessKey(item.caption), 0) << item.caption;
        EXPECT_EQ(accessKey(english), accessKey(item.caption)) << english;
    }
    EXPECT_EQ(Tr("FormMain", "ヘルプ(&H)"), "&Help");
    EXPECT_EQ(Tr("FormMain", "ヘルプ(&H)", "MenuHelpHelp"), "Velunka &Help");
    // There is no fixture here to restore the language, so the test switches back to Japanese
    // itself. It then checks the same kinds of figures in their Japanese form.
    qt::UseLanguage(Language::Japanese);
    EXPECT_EQ(velunka::KeyLine("e4", {.judged = 12, .right = 9}), "e4: 12回中 9回正解 (75%)");
    EXPECT_EQ(velunka::NoteName({49}, velunka::NoteNaming::Solfege), "ド♯4");
}

}  // namespace
