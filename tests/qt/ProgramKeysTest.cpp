// The real main window on the Qt backend: real mouse presses on its key panels reach the program,
// and the score details window shows its figures.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "QtTestSupport.h"
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "details/KeyboardPicture.h"
#include "vcl/qt/QtBackend.h"
#include "winmm/MidiOut.h"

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
    EXPECT_EQ(image.size(), QSize(640, 452));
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
