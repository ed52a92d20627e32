/*
 * A top-level help window with a HelpBrowser filling it edge to edge, 640 by 480 at first; Show
 * puts a document or its error text in it and brings it to the front.
 */
#include "HelpWindow.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "Convert.h"

namespace vcl::qt {

HelpWindow::HelpWindow(const std::string& title) : browser_(new HelpBrowser(this)) {
    setObjectName(kObjectName);
    setWindowTitle(ToQString(title));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

void HelpWindow::Show(const HelpDocument& document) {
    if (document.Readable()) {
        // Set before setHtml, which loads the pictures: only files in the help file's folder are
        // read.
        browser_->SetFolder(QFileInfo(ToQString(document.File)).absolutePath());
        browser_->setHtml(ToQString(document.Content));
    } else {
        browser_->setPlainText(ToQString(document.ErrorText()));
    }
    browser_->moveCursor(QTextCursor::Start);
    browser_->ensureCursorVisible();
    show();
    raise();
    activateWindow();
}

}  // namespace vcl::qt
