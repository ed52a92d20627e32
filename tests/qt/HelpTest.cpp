// The help window shows a help file, or says why it cannot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <fstream>

#include "HelpWindow.h"
#include "vcl/Backend.h"
#include "vcl/Forms.h"
#include "vcl/Help.h"

namespace vcl::qt::test {
namespace {

// Only a visible help window counts, so a hidden one reads as no window.
QWidget* HelpWindowOnScreen() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == HelpWindow::kObjectName && window->isVisible()) return window;
    }
    return nullptr;
}

std::string ShownText() {
    QWidget* window = HelpWindowOnScreen();
    // Empty when no help window is on screen, so the checks below fail on the text rather than
    // crash.
    if (window == nullptr) return {};
    return window->findChild<QTextBrowser*>()->toPlainText().toStdString();
}

TEST(Help, ShowsTheFileAtItsContentsAndSaysWhyAMissingOneIsNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string present = QDir(dir.path()).filePath("VELUNKAHELP.HLP").toStdString();
    std::ofstream(present)
        << "<html><body><h1>目次</h1><p>鍵盤をクリックします。</p></body></html>";
    const std::string missing = QDir(dir.path()).filePath("NOHELP.HLP").toStdString();

    Application->HelpFile = present;
    // HELP_CONTENTS opens the file set in HelpFile; the call returns whether it could be shown.
    EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    ASSERT_NE(HelpWindowOnScreen(), nullptr);
    EXPECT_EQ(HelpWindowOnScreen()->windowTitle().toStdString(), "Velunka V0.8 ヘルプ");
    EXPECT_NE(ShownText().find("鍵盤をクリックします。"), std::string::npos);
    // Following a link to a topic stays in the document.
    HelpWindowOnScreen()->findChild<QTextBrowser*>()->setSource(QUrl("#keys"));
    EXPECT_NE(ShownText().find("鍵盤をクリックします。"), std::string::npos);

    Application->HelpFile = missing;
    // A missing file makes the call return false, and the same window then names the path and the
    // reason.
    EXPECT_FALSE(Application->HelpCommand(HELP_CONTENTS, 0));
    const std::string error = ShownText();
    EXPECT_NE(error.find("ヘルプファイルを開けません"), std::string::npos) << error;
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_NE(error.find("見つかりません"), std::string::npos) << error;

    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        helpWindows += window->objectName() == HelpWindow::kObjectName;
    }
    // The error reuses the window that was open, so there is exactly one help window, not two.
    EXPECT_EQ(helpWindows, 1);
}

// A help file is anyone's text: it reaches no device and nothing outside its folder.
TEST(Help, APictureOrLinkIsReadOnlyFromARegularFileInTheHelpsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("help"));
    const QString help = root.filePath("help/VELUNKAHELP.HLP");
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(root.filePath("help/keys.png")));
    ASSERT_TRUE(picture.save(root.filePath("outside.png")));
    // A link inside the help folder that leads to a picture outside it.
    ASSERT_TRUE(QFile::link(root.filePath("outside.png"), root.filePath("help/link.png")));
    // The page's own picture points at /dev/zero; Show must still return and show the page text.
    std::ofstream(help.toStdString())
        << "<html><body><img src=\"/dev/zero\"><p>目次</p></body></html>";

    // Built directly rather than through HelpCommand, so the browser's resource loading can be
    // probed.
    HelpWindow window("ヘルプ");
    window.Show(ReadHelpFile(help.toStdString()));
    auto* browser = window.findChild<QTextBrowser*>();
    EXPECT_NE(browser->toPlainText().toStdString().find("目次"), std::string::npos);

    struct Case {
        QString name;
        bool read;
    };
    const Case cases[] = {
        {"keys.png", true},
        {QUrl::fromLocalFile(root.filePath("help/keys.png")).toString(), true},
        {"/dev/zero", false},
        {"file:///dev/zero", false},
        {"../outside.png", false},
        {"link.png", false},  // a link that leads out of the folder
        {"missing.png", false},
        {"https://example.org/keys.png", false},
    };
    for (const Case& c : cases) {
        // A resource counts as read only when its bytes are not empty. Absolute paths, parent
        // steps, the outward link, missing files and web addresses must all come back empty.
        const QVariant resource = browser->loadResource(QTextDocument::ImageResource, QUrl(c.name));
        EXPECT_EQ(!resource.toByteArray().isEmpty(), c.read) << c.name.toStdString();
    }
}

}  // namespace
}  // namespace vcl::qt::test
