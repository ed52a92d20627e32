// Every text of every window fits its control, measured with the fonts and metrics the Qt backend
// draws with, in Japanese and in English.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Convert.h"
#include "MidiOutDoubles.h"
#include "QtTestSupport.h"
#include "app/AboutBox.h"
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "settings/FormMidiSetting.h"
#include "settings/FormPracticeSetting.h"
#include "settings/FormSettingQuestion.h"
#include "vcl/qt/Translations.h"
#include "winmm/MidiOut.h"

namespace vcl::qt::test {
namespace {

// Room a control keeps beside its text: a button's frame, a check box's box, a group's inset.
constexpr int kButtonFrame = 4;
// A check box's box and gap come before its caption; radio items reuse the same width.
constexpr int kIndicator = 19;
constexpr int kGroupTitleInset = 16;
// A radio group's items sit 8 px in, in a column 10 px narrower than the group, less 8 px.
constexpr int kRadioItemFrame = 18 + kIndicator;
// A combo box's drop-down button takes this much of its width from the item text.
constexpr int kComboArrow = 24;
// A line may stand out below its label by as much as the Japanese face's does at 19 px.
constexpr int kLineBelow = 2;

// Drops each accelerator '&' and keeps the character after it, so "&File" shows "File" and "A&&B"
// shows "A&B"; a trailing '&' stays.
std::string Shown(const std::string& caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Measures with the font the control actually draws with, which EffectiveFont gives even when the
// control sets none itself.
int TextWidth(const TControl& control, const std::string& text) {
    return QFontMetrics(ToQFont(control.EffectiveFont())).horizontalAdvance(ToQString(Shown(text)));
}

// Rows overlap when their vertical spans intersect; spans that only touch do not count, e.g. Top
// 10 Height 20 against Top 30.
bool SameRow(const TControl& a, const TControl& b) {
    return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

// An auto-sized label grows to its text; it may grow up to the next visible control on its row,
// or to the edge of its parent.
int RoomOfAutoSizedLabel(const TForm& form, const TLabel& label) {
    // The form offers its client width, without the frame, while a panel or group offers its full
    // Width.
    const int parentWidth = label.Parent() == &form ? form.ClientWidth() : label.Parent()->Width;
    int room = parentWidth - label.Left;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const auto* other = dynamic_cast<const TControl*>(form.Components(i));
        if (other == nullptr || other == &label || other->Parent() != label.Parent()) continue;
        // Only controls starting at or beyond the label's current right edge limit it. With Left
        // 8, Width 40 and a button at Left 100, room becomes at most 92.
        if (!SameRow(label, *other) || other->Left < label.Left + label.Width) continue;
        room = std::min<int>(room, other->Left - label.Left);
    }
    return room;
}

// A text that does not fit: the width it needs against the room its control gives.
struct Cut {
    std::string where;
    std::string text;
    int width;
    int room;
};

// An empty text is never a cut. The frame is added to the measured width, so an 85 px caption in a
// 100 px check box needs 104 and is reported.
void Check(std::vector<Cut>& cuts, const std::string& where, const TControl& control,
           const std::string& text, int room, int frame) {
    if (text.empty()) return;
    const int width = TextWidth(control, text) + frame;
    if (width > room) cuts.push_back({where, text, width, room});
}

// Only the form's own components are walked, and each control is checked by the first type test it
// matches.
std::vector<Cut> CutTexts(const TForm& form) {
    std::vector<Cut> cuts;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const auto* control = dynamic_cast<const TControl*>(form.Components(i));
        if (control == nullptr) continue;
        const std::string where = form.Name + "." + control->Name;
        if (const auto* label = dynamic_cast<const TLabel*>(control)) {
            // Only a left-aligned auto-sized label grows rightward; any other label is held to its
            // set Width.
            const bool grows = label->AutoSize && label->Alignment == taLeftJustify;
            Check(cuts, where, *label, label->Caption,
                  grows ? RoomOfAutoSizedLabel(form, *label) : label->Width, 0);
            const int line = QFontMetrics(ToQFont(label->EffectiveFont())).height();
            // With a 17 px high label, a 19 px line still fits and a 20 px line is a cut.
            if (!label->Caption().empty() && line > label->Height + kLineBelow) {
                cuts.push_back(
                    {where + " (height)", label->Caption, line, label->Height + kLineBelow});
            }
        } else if (dynamic_cast<const TCheckBox*>(control) != nullptr) {
            Check(cuts, where, *control, control->Caption, control->Width, kIndicator);
        } else if (dynamic_cast<const TButton*>(control) != nullptr) {
            Check(cuts, where, *control, control->Caption, control->Width, kButtonFrame);
        } else if (const auto* radio = dynamic_cast<const TRadioGroup*>(control)) {
            Check(cuts, where, *radio, radio->Caption, radio->Width, kGroupTitleInset);
            // Each radio item is measured against the whole group's width plus the item frame.
            for (int item = 0; item < radio->Items->Count(); ++item) {
                Check(cuts, where, *radio, radio->Items->Get(item), radio->Width, kRadioItemFrame);
            }
        } else if (dynamic_cast<const TGroupBox*>(control) != nullptr) {
            Check(cuts, where, *control, control->Caption, control->Width, kGroupTitleInset);
        } else if (dynamic_cast<const TPanel*>(control) != nullptr) {
            // A panel's caption is measured with no frame added.
            Check(cuts, where, *control, control->Caption, control->Width, 0);
        } else if (const auto* combo = dynamic_cast<const TComboBox*>(control)) {
            // Only a combo's items are checked, each against the box width less the arrow.
            for (int item = 0; item < combo->Items->Count(); ++item) {
                Check(cuts, where, *combo, combo->Items->Get(item), combo->Width, kComboArrow);
            }
        }
    }
    return cuts;
}

class FitQt : public ::testing::TestWithParam<Language> {
  protected:
    // The language and font substitutions must be in place before the form is created, so its
    // captions and metrics are the ones under test. The scripted device means no real MIDI output
    // is opened.
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(GetParam()));
        InstallFontSubstitutions(GetParam());
        winmm::InstallDevice(std::make_shared<winmm::ScriptedDevice>());
        // The start-up check's box is answered at once.
        QObject::connect(&boxAnswerer_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->accept();
            }
        });
        // Polling every 10 ms, started before CreateForm, so the box shown while the form is
        // created gets answered by this timer.
        boxAnswerer_.start(10);
        Application->CreateForm(FormMain);
    }
    void TearDown() override {
        // Deletes the main window while the scripted device is still installed, then restores
        // Japanese for whatever runs next.
        std::unique_ptr<TFormMain> mainWindow(FormMain);
        mainWindow.reset();
        boxAnswerer_.stop();
        winmm::InstallDevice(nullptr);
        UseLanguage(Language::Japanese);
        InstallFontSubstitutions(Language::Japanese);
    }

    static void ExpectFits(const TForm& form) {
        // Reports every cut as a separate non-fatal failure, so one run lists all texts that
        // overflow.
        for (const Cut& cut : CutTexts(form)) {
            ADD_FAILURE() << cut.where << ": \"" << cut.text << "\" needs " << cut.width
                          << " px, has " << cut.room;
        }
    }

    QTimer boxAnswerer_;
};

TEST_P(FitQt, EveryTextOfEveryWindowFitsItsControl) {
    ExpectFits(*FormMain);
    // Each dialog is built as a temporary owned by the main form and measured without being shown.
    ExpectFits(TFormMidiSetting(FormMain));
    ExpectFits(TFormSettingQuestion(FormMain));
    ExpectFits(TFormPracticeSetting(FormMain));
    ExpectFits(TAboutBox(FormMain));
    ExpectFits(TFormScoreDetails(FormMain, FormMain->Details, FormMain->Journal,
                                 *FormMain->NoteMemo->Lines));
}

// The texts set while the program runs, in the controls that show them.
TEST_P(FitQt, TextsSetWhileRunningFitTheirControls) {
    for (const std::string& mode : {Tr("FormMain", "単音モード"), Tr("FormMain", "連続音モード"),
                                    Tr("FormMain", "同時音モード"), Tr("FormMain", "参照モード")}) {
        // Each caption set at run time is checked by measuring the whole main form again with that
        // text in place.
        FormMain->LabelMode->Caption = mode;
        ExpectFits(*FormMain);
    }
    for (const std::string& keys : {Tr("FormMain", "白鍵＋黒鍵"), Tr("FormMain", "白鍵のみ")}) {
        FormMain->LabelKeyType->Caption = keys;
        ExpectFits(*FormMain);
    }
    const TFormMidiSetting dialog(FormMain);
    // The instrument label is tried with every name the MIDI dialog's list can put there.
    for (const std::string& instrument : dialog.ComboBoxInst->Items->Lines()) {
        FormMain->LabelInst->Caption = instrument;
        ExpectFits(*FormMain);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FitQt,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                             // Names the instances FitQt…/Japanese and /English, so a failure
                             // shows its language.
                             return info.param == Language::Japanese ? "Japanese" : "English";
                         });

}  // namespace
}  // namespace vcl::qt::test
