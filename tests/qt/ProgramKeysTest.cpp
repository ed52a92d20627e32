// The real main window on the Qt backend: real mouse presses on its key panels, and keys of the
// computer keyboard by their place, reach the program; the score details window shows its figures.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "MidiOutDoubles.h"
#include "QtTestSupport.h"
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "vcl/qt/QtBackend.h"

namespace vcl::qt::test {
namespace {

class ProgramKeys : public testing::Test {
  protected:
    void SetUp() override {
        device = std::make_shared<winmm::ScriptedDevice>();
        winmm::InstallDevice(device);
        // The start-up check's message box is answered as a user would.
        QTimer::singleShot(50, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->accept();
            }
        });
        form = std::make_unique<TFormMain>(nullptr);
        ShowAndWait(*form);
        device->sent.clear();
    }
    void TearDown() override {
        form.reset();
        winmm::InstallDevice(nullptr);
    }
    TPanel* Key(const char* name) const { return form->Find<TPanel>(name); }
    QPoint Middle(const TPanel* key) const {
        return InWindow(*form, {key->Left + key->Width / 2, key->Top + 80});
    }
    QWindow* Window() const { return WindowHandleOf(*form); }
    // A key event as the window system delivers it, to the widget with the focus.
    void SendKey(QEvent::Type type, unsigned scanCode, quint64 timestamp, bool autoRepeat = false) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0, QString(),
                        autoRepeat);
        event.setTimestamp(timestamp);
        QWidget* target = QApplication::focusWidget();
        QApplication::sendEvent(target != nullptr ? target : &WindowOf(*form), &event);
    }
    // The notes started since the last call.
    std::vector<int> NotesOn() {
        std::vector<int> notes;
        for (std::uint32_t word : device->sent) {
            if ((word & 0xFF) == 0x90) notes.push_back(static_cast<int>((word >> 8) & 0xFF));
        }
        device->sent.clear();
        return notes;
    }

    std::shared_ptr<winmm::ScriptedDevice> device;
    std::unique_ptr<TFormMain> form;
};

TEST_F(ProgramKeys, ALeftPressHoldsTheKeyAndSoundsItAReleaseOffTheKeyRestsIt) {
    TPanel* c4 = Key("PanelC4");
    QTest::mousePress(Window(), Qt::LeftButton, {}, Middle(c4));
    EXPECT_EQ(c4->Color(), clBlack);
    EXPECT_EQ(WidgetFor(*c4).palette().color(QPalette::Window), QColor(0, 0, 0));
    ASSERT_EQ(device->sent.size(), 3u);
    EXPECT_EQ(device->sent[2], 0x7F3C90u);  // note-on 60, velocity 127

    QTest::mouseMove(Window(), InWindow(*form, {700, 300}));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(*form, {700, 300}));
    EXPECT_EQ(c4->Color(), clWhite);
}

TEST_F(ProgramKeys, ARightPressNeitherHoldsNorSounds) {
    TPanel* c4 = Key("PanelC4");
    QTest::mousePress(Window(), Qt::RightButton, {}, Middle(c4));
    EXPECT_EQ(c4->Color(), clWhite);
    QTest::mouseRelease(Window(), Qt::RightButton, {}, Middle(c4));
    EXPECT_TRUE(device->sent.empty());
}

TEST_F(ProgramKeys, EveryKeyOfThePianoRowsPlaysItsKeyIndexByItsScanCode) {
    struct Key {
        unsigned scanCode;
        int keyIndex;
    };
    // Z S X D C V G B H N J M , and Q 2 W 3 E R 5 T 6 Y 7 U I 9 O 0 P, at the start.
    const Key keys[] = {
        {52, 36}, {39, 37}, {53, 38}, {40, 39}, {54, 40}, {55, 41}, {42, 42}, {56, 43},
        {43, 44}, {57, 45}, {44, 46}, {58, 47}, {59, 48}, {24, 48}, {11, 49}, {25, 50},
        {12, 51}, {26, 52}, {27, 53}, {14, 54}, {28, 55}, {15, 56}, {29, 57}, {16, 58},
        {30, 59}, {31, 60}, {18, 61}, {32, 62}, {19, 63}, {33, 64},
    };
    quint64 time = 1000;
    for (const Key& key : keys) {
        SendKey(QEvent::KeyPress, key.scanCode, time += 100);
        SendKey(QEvent::KeyRelease, key.scanCode, time += 100);
        EXPECT_EQ(NotesOn(), std::vector<int>{key.keyIndex + 12}) << "scan code " << key.scanCode;
    }
}

// Auto-repeat comes as a release and a press with the same timestamp, marked as a repeat or not.
TEST_F(ProgramKeys, AKeyHeldShowsHeldAndItsAutoRepeatPlaysNothingMore) {
    TPanel* c3 = Key("PanelC3");
    SendKey(QEvent::KeyPress, 52, 1000);  // Z
    EXPECT_EQ(WidgetFor(*c3).palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(NotesOn(), std::vector<int>{48});
    for (quint64 time : {1660, 1700, 1740}) {
        const bool marked = time == 1700;
        SendKey(QEvent::KeyRelease, 52, time, marked);
        SendKey(QEvent::KeyPress, 52, time, marked);
    }
    QTest::qWait(100);
    EXPECT_EQ(WidgetFor(*c3).palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(NotesOn().empty());
    SendKey(QEvent::KeyRelease, 52, 1800);
    QTest::qWait(100);  // a release is held back for a moment, in case a repeat follows
    EXPECT_EQ(WidgetFor(*c3).palette().color(QPalette::Window), QColor(255, 255, 255));
    SendKey(QEvent::KeyPress, 52, 2500);
    EXPECT_EQ(NotesOn(), std::vector<int>{48}) << "a new press plays again";
}

// e4 asked twice and missed once for f4, a sequence's second place missed, a minor triad answered
// at once: each part of the window shows it, in the screenshot and under the pointer.
TEST_F(ProgramKeys, TheScoreDetailsWindowShowsFiguresInEveryPart) {
    velunka::ScoreDetails& details = form->Details;
    details.NotePressed(52, 53, 0);
    details.NotePressed(52, 52, 0);
    details.NotePressed(48, 48, 1);
    details.NotePressed(50, 49, 2);
    details.QuestionStarted();
    details.ChordPressed(1, true, false);
    details.ChordPressed(1, true, false);
    details.ChordPressed(1, true, true);
    form->MenuViewScoreDetails->Click();
    TFormScoreDetails& window = *form->FormScoreDetails;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(window)));
    EXPECT_EQ(WindowOf(window).windowTitle().toStdString(), "成績の詳細");

    const vcl::TRect e4 = velunka::PictureKeyRect(velunka::KeyboardKeys()[26]);
    const QPoint onE4(e4.Left + 10, e4.Bottom - 10);
    QTest::mouseMove(WindowHandleOf(window), InWindow(window, onE4));
    QCoreApplication::processEvents();
    EXPECT_EQ(WidgetFor<QLabel>(*window.LabelKey).text().toStdString(), "e4: 2回中 1回正解 (50%)");
    EXPECT_EQ(WidgetFor<QLabel>(*window.LabelConfused[0]).text().toStdString(), "d4 → c+4");
    EXPECT_EQ(WidgetFor<QLabel>(*window.LabelChordCount[1]).text().toStdString(), "1回");
    EXPECT_EQ(WidgetFor<QLabel>(*window.LabelPlaceCount[1]).text().toStdString(), "1回");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath("score-details.png");
    ASSERT_TRUE(SaveScreenshot(window, file.toStdString()));
    const QImage image(file);
    EXPECT_EQ(image.size(), QSize(640, 684));
    auto middleOf = [](const TControl& c) {
        return QPoint(c.Left + c.Width / 2, c.Top + c.Height - 2);
    };
    EXPECT_EQ(image.pixelColor(onE4), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(e4.Left + 30, e4.Bottom - 10), QColor(192, 192, 192));  // f4
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(middleOf(*window.LabelChordShare[1]) + QPoint(-18, 0)),
              QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(middleOf(*window.LabelPlaceShare[1]) + QPoint(-18, 0)),
              QColor(255, 0, 0));
}

}  // namespace
}  // namespace vcl::qt::test
