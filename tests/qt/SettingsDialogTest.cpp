// The two settings dialogs of the real program on the Qt backend: how they look, and the keys
// a user works them with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "MidiOutDoubles.h"
#include "QtTestSupport.h"
#include "app/VelunkaMain.h"
#include "settings/FormMidiSetting.h"
#include "settings/FormPracticeSetting.h"
#include "settings/FormSettingQuestion.h"
#include "vcl/qt/QtBackend.h"

namespace vcl::qt::test {
namespace {

// Each test runs the real main window with a scripted MIDI device. A repeating timer answers
// message boxes and records their texts.
class SettingsDialogQt : public ::testing::Test {
  protected:
    void SetUp() override {
        winmm::InstallDevice(std::make_shared<winmm::ScriptedDevice>());
        // Message boxes (the start-up check's, the range message) are read and answered.
        QObject::connect(&boxAnswerer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes_.push_back(box->text().toStdString());
                box->accept();
            }
        });
        boxAnswerer_.start(10);
        Application->CreateForm(FormMain);
        ShowAndWait(*FormMain);
        // The texts recorded during start-up are dropped, so each test sees only the boxes its own
        // steps raised.
        boxes_.clear();
    }
    void TearDown() override {
        // Deletes the main form through a unique_ptr before the answering timer stops and the
        // device is removed.
        std::unique_ptr<TFormMain> mainWindow(FormMain);
        mainWindow.reset();
        boxAnswerer_.stop();
        winmm::InstallDevice(nullptr);
    }

    // Chooses the menu item; once the dialog is on screen and has its focus, `act` works it.
    // A dialog that `act` left open is cancelled, so that a fault fails instead of hanging.
    template <class Dialog>
    void WhileOpen(TMenuItem* item, const std::function<void(Dialog&)>& act) {
        // Set only once act has run, and checked after Click returns, so a callback that bailed
        // out shows up as a failure.
        bool acted = false;
        // A timer rather than a posted call: it comes after the dialog's own queued work.
        QTimer::singleShot(1, [&] {
            // Fails if the active modal form is missing or is of a different dialog type.
            auto* dialog = dynamic_cast<Dialog*>(Application->ActiveModalForm());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog open";
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(*dialog)));
            // Lets the focus and any pending work of the dialog settle before the keys arrive.
            QCoreApplication::processEvents();
            act(*dialog);
            acted = true;
            // Gives the key handling a chance to set ModalResult. If it is still mrNone, the
            // dialog is cancelled so that the modal loop ends and Click returns.
            QCoreApplication::processEvents();
            if (dialog->ModalResult == mrNone) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->ModalResult = mrCancel;
            }
        });
        item->Click();
        EXPECT_TRUE(acted);
    }
    void WhileMidiSettingOpen(const std::function<void(TFormMidiSetting&)>& act) {
        WhileOpen(FormMain->MenuSettingMidi, act);
    }
    void WhileSettingQuestionOpen(const std::function<void(TFormSettingQuestion&)>& act) {
        WhileOpen(FormMain->MenuSettingQuestion, act);
    }

    static void Keys(const TControl& control, Qt::Key key, int times = 1) {
        // Each click goes straight to the control's widget, whichever widget has the focus.
        for (int i = 0; i < times; ++i) QTest::keyClick(&WidgetFor(control), key);
    }
    static void Type(const TEdit& edit, const char* text) {
        // Selecting everything first makes the typed text replace the old value. For example, "90"
        // replaces "127" instead of being appended to it.
        WidgetFor<QLineEdit>(edit).selectAll();
        QTest::keyClicks(&WidgetFor(edit), QString::fromUtf8(text));
    }
    // The control whose widget holds the keyboard focus.
    static std::string FocusedControl(const TForm& form) {
        // Walks up from the focus widget through its parents and, at each level, looks for a form
        // component whose widget is that one. This way a focused inner widget, such as the edit
        // inside a spin box, reports the control that contains it. Returns "(none)" when nothing
        // has focus or nothing matches.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            for (int i = 0; i < form.ComponentCount(); ++i) {
                auto* control = dynamic_cast<TControl*>(form.Components(i));
                if (control != nullptr && WidgetOf(*control) == w) return control->Name;
            }
        }
        return "(none)";
    }
    // The controls the focus visits from the start, pressing Tab after each.
    static std::vector<std::string> TabWalk(const TForm& form, int stops) {
        std::vector<std::string> visited;
        for (int i = 0; i < stops; ++i) {
            // The focus is recorded before each Tab, so the first entry is the dialog's initial
            // focus. After the last entry one more Tab has still been pressed.
            visited.push_back(FocusedControl(form));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    }

    QTimer boxAnswerer_;
    std::vector<std::string> boxes_;
};

TEST_F(SettingsDialogQt, ScreenshotsShowTheDesignedColours) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Spot {
        QPoint at;
        QColor color;
    };
    // Saves a screenshot, compares its size with the client size and each spot's colour, then
    // cancels the dialog. If an ASSERT fails, only this lambda returns, and WhileOpen then closes
    // the dialog and reports it as still open.
    auto check = [&](TForm& dialog, QSize client, std::vector<Spot> spots) {
        const QString file =
            QDir(dir.path()).filePath(QString::fromStdString(dialog.Name) + ".png");
        ASSERT_TRUE(SaveScreenshot(dialog, file.toStdString()));
        const QImage image(file);
        EXPECT_EQ(image.size(), client);
        for (const Spot& spot : spots) {
            EXPECT_EQ(image.pixelColor(spot.at), spot.color)
                << dialog.Name << " at " << spot.at.x() << "," << spot.at.y();
        }
        dialog.ModalResult = mrCancel;
    };
    const QColor green(0, 128, 0), aqua(0, 255, 255), labelColor(244, 222, 189),
        panelColor(208, 223, 238);
    WhileMidiSettingOpen([&](TFormMidiSetting& dialog) {
        EXPECT_EQ(WindowOf(dialog).windowTitle().toStdString(), "Midi設定");
        check(dialog, {268, 144}, {{{5, 5}, green}, {{30, 20}, labelColor}, {{250, 130}, green}});
    });
    WhileSettingQuestionOpen([&](TFormSettingQuestion& dialog) {
        EXPECT_EQ(WindowOf(dialog).windowTitle().toStdString(), "出題設定");
        check(dialog, {247, 248},
              {{{5, 5}, aqua},
               {{50, 25}, panelColor},
               {{234, 40}, panelColor},
               {{200, 115}, panelColor},
               {{100, 240}, aqua}});
    });
}

// Enter presses Set wherever the focus is but on Cancel; the values typed or stepped apply.
TEST_F(SettingsDialogQt, EnterAppliesTheMidiSettings) {
    WhileMidiSettingOpen([&](TFormMidiSetting& dialog) {
        // Down moves the instrument combo one entry, to "E. ピアノ".
        Keys(*dialog.ComboBoxInst, Qt::Key_Down);
        EXPECT_EQ(WidgetFor<QComboBox>(*dialog.ComboBoxInst).currentText().toStdString(),
                  "E. ピアノ");
        // Two Down presses take the volume from its initial 127 to 125.
        Keys(*dialog.EditVolume, Qt::Key_Down, 2);
        EXPECT_EQ(WidgetFor<QLineEdit>(*dialog.EditVolume).text().toStdString(), "125");
        // Return in the volume edit presses Set.
        Keys(*dialog.EditVolume, Qt::Key_Return);
    });
    EXPECT_EQ(FormMain->Instrument, 5);
    EXPECT_EQ(FormMain->LabelInst->Caption(), "E. ピアノ");
    EXPECT_EQ(FormMain->Volume, 125);
    EXPECT_EQ(FormMain->LabelVolume->Caption(), "125");

    WhileMidiSettingOpen([&](TFormMidiSetting& dialog) {
        Type(*dialog.EditVolume, "90");
        // The keypad Enter key, sent to the combo, presses Set too. A volume of 90 raises no range
        // message.
        Keys(*dialog.ComboBoxInst, Qt::Key_Enter);
    });
    EXPECT_EQ(FormMain->Volume, 90);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SettingsDialogQt, ArrowKeysAndArrowButtonsStepTheQuestionSettings) {
    WhileSettingQuestionOpen([&](TFormSettingQuestion& dialog) {
        // One Up step takes the note length from 1000 to 1500.
        Keys(*dialog.EditNoteLength, Qt::Key_Up);
        Keys(*dialog.EditRepeat, Qt::Key_Up, 2);
        WidgetFor(*dialog.UpDownNoteLow).setFocus();
        // The focus is set by hand because Keys sends to the widget but does not focus it.
        Keys(*dialog.UpDownNoteLow, Qt::Key_Up);
        QList<QToolButton*> arrows = WidgetFor(*dialog.UpDownNoteHigh).findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        // One step down on the high note takes it from c5 to b4.
        QTest::mouseClick(arrows[1], Qt::LeftButton);  // the lower arrow
        EXPECT_EQ(WidgetFor<QLineEdit>(*dialog.EditNoteLength).text().toStdString(), "1500");
        EXPECT_EQ(WidgetFor<QLineEdit>(*dialog.EditRepeat).text().toStdString(), "3");
        EXPECT_EQ(WidgetFor<QLineEdit>(*dialog.EditNoteLow).text().toStdString(), "c+3");
        EXPECT_EQ(WidgetFor<QLineEdit>(*dialog.EditNoteHigh).text().toStdString(), "b4");
        QList<QRadioButton*> keySets =
            WidgetFor(*dialog.RadioGroupSelectKeyType).findChildren<QRadioButton*>();
        ASSERT_EQ(keySets.size(), 2);
        keySets[1]->setFocus();
        // Up on the second radio button moves both the choice and the focus to the first.
        QTest::keyClick(keySets[1], Qt::Key_Up);
        EXPECT_EQ(dialog.RadioGroupSelectKeyType->ItemIndex, 0);
        EXPECT_TRUE(keySets[0]->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), keySets[0]);
        // Return on a radio button presses Set as well.
        QTest::keyClick(keySets[0], Qt::Key_Return);
    });
    EXPECT_EQ(FormMain->NoteLength, 1500);
    EXPECT_EQ(FormMain->NoteCount, 3);
    EXPECT_EQ(FormMain->RadioGroupPattern->ItemIndex, 1);
    EXPECT_EQ(FormMain->NoteLow, 49);
    // b4 is stored as 71, one below c5's 72.
    EXPECT_EQ(FormMain->NoteHigh, 71);
    EXPECT_EQ(FormMain->LabelLowNote->Caption(), "c+3");
    EXPECT_EQ(FormMain->LabelHighNote->Caption(), "b4");
    EXPECT_EQ(FormMain->KeyType, 0);
    EXPECT_EQ(FormMain->LabelKeyType->Caption(), "白鍵＋黒鍵");

    WhileSettingQuestionOpen([&](TFormSettingQuestion& dialog) {
        Type(*dialog.EditNoteLength, "3000");
        // The name "h3" is refused with the range message, yet the length typed in the same dialog
        // still applies.
        Type(*dialog.EditNoteLow, "h3");
        Keys(*dialog.EditNoteLow, Qt::Key_Return);
    });
    EXPECT_EQ(FormMain->NoteLength, 3000);
    EXPECT_EQ(FormMain->LabelNoteLength->Caption(), "3000");
    EXPECT_EQ(FormMain->NoteLow, 49) << "refused";
    EXPECT_EQ(boxes_, std::vector<std::string>{"データが正常な範囲を超えています"});
}

// Escape, Enter on the focused Cancel button and the close box all leave everything as it was.
TEST_F(SettingsDialogQt, EscapeCancelAndTheCloseBoxApplyNothing) {
    // Three ways to cancel: Escape on the window, Return on the focused Cancel button, and closing
    // the window.
    const std::vector<std::function<void(TForm&, TButton&)>> cancels = {
        [](TForm& dialog, TButton&) { QTest::keyClick(&WindowOf(dialog), Qt::Key_Escape); },
        [](TForm&, TButton& cancel) {
            WidgetFor(cancel).setFocus();
            QTest::keyClick(&WidgetFor(cancel), Qt::Key_Return);
        },
        [](TForm& dialog, TButton&) { WindowOf(dialog).close(); },
    };
    for (size_t i = 0; i < cancels.size(); ++i) {
        // Tags any failure with the index of the cancel way being tried.
        SCOPED_TRACE(i);
        WhileMidiSettingOpen([&](TFormMidiSetting& dialog) {
            Keys(*dialog.ComboBoxInst, Qt::Key_Down);
            Keys(*dialog.EditVolume, Qt::Key_Down);
            cancels[i](dialog, *dialog.ButtonCancel);
        });
        WhileSettingQuestionOpen([&](TFormSettingQuestion& dialog) {
            Keys(*dialog.EditNoteLength, Qt::Key_Up);
            Type(*dialog.EditNoteHigh, "g5");
            cancels[i](dialog, *dialog.ButtonCancel);
        });
        // After every cancel way, and for both dialogs, the start-up values must stand.
        EXPECT_EQ(FormMain->Instrument, 0);
        EXPECT_EQ(FormMain->Volume, 127);
        EXPECT_EQ(FormMain->LabelInst->Caption(), "ピアノ");
        EXPECT_EQ(FormMain->NoteLength, 1000);
        EXPECT_EQ(FormMain->NoteHigh, 72);
        EXPECT_EQ(FormMain->LabelHighNote->Caption(), "c5");
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SettingsDialogQt, TabOrderIsAsDesigned) {
    WhileMidiSettingOpen([&](TFormMidiSetting& dialog) {
        // The walk starts and ends on ButtonSet, showing that the order wraps around. It follows
        // the tab order, not the position on screen.
        EXPECT_EQ(TabWalk(dialog, 6),
                  (std::vector<std::string>{"ButtonSet", "ComboBoxInst", "EditVolume",
                                            "ButtonCancel", "UpDownVolume", "ButtonSet"}));
        dialog.ModalResult = mrCancel;
    });
    // The hidden edits under the name edits take no focus.
    WhileSettingQuestionOpen([&](TFormSettingQuestion& dialog) {
        EXPECT_EQ(
            TabWalk(dialog, 12),
            (std::vector<std::string>{"ButtonSet", "EditRepeat", "EditNoteLength", "UpDownNoteLow",
                                      "UpDownNoteHigh", "RadioGroupSelectKeyType", "ButtonCancel",
                                      "UpDownNoteLength", "UpDownRepeat", "EditNoteLow",
                                      "EditNoteHigh", "ButtonSet"}));
        dialog.ModalResult = mrCancel;
    });
}

// The practice settings dialog: its look, its tab order, and its keys.
TEST_F(SettingsDialogQt, PracticeSettingLooksAsDesignedAndIsWorkedByKeys) {
    const QColor teal(0, 128, 128), panelColor(208, 223, 238);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WhileOpen<TFormPracticeSetting>(
        FormMain->MenuSettingPractice, [&](TFormPracticeSetting& dialog) {
            EXPECT_EQ(WindowOf(dialog).windowTitle().toStdString(), "練習設定");
            const QString file = QDir(dir.path()).filePath("practice-setting.png");
            ASSERT_TRUE(SaveScreenshot(dialog, file.toStdString()));
            const QImage image(file);
            EXPECT_EQ(image.size(), QSize(292, 195));
            for (QPoint at : {QPoint(5, 5), QPoint(280, 185)})
                EXPECT_EQ(image.pixelColor(at), teal);
            for (QPoint at : {QPoint(175, 22), QPoint(35, 120), QPoint(255, 120)}) {
                EXPECT_EQ(image.pixelColor(at), panelColor) << at.x() << "," << at.y();
            }
            // Six stops take six Tab presses, and the sixth moves the focus from ButtonSet on to
            // the check box, which the ASSERT below relies on.
            EXPECT_EQ(TabWalk(dialog, 6),
                      (std::vector<std::string>{"ButtonSet", "CheckBoxSoundAnswerKeys",
                                                "RadioGroupLeadIn", "RadioGroupNoteNaming",
                                                "ButtonCancel", "ButtonSet"}));
            // From the check box: Space ticks it, Down moves the lead-in's choice, Enter sets.
            ASSERT_EQ(FocusedControl(dialog), "CheckBoxSoundAnswerKeys");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    EXPECT_TRUE(FormMain->Practice.SoundAnswerKeys);
    // The single Down press moved the lead-in to MiddleC.
    EXPECT_EQ(FormMain->Practice.LeadIn, velunka::QuestionLeadIn::MiddleC);
    EXPECT_EQ(FormMain->Practice.Naming, velunka::NoteNaming::Letters);
}

}  // namespace
}  // namespace vcl::qt::test
