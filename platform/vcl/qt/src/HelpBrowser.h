// The help window's browser: a help file may show pictures and follow links, but only to
// regular files in its own folder.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace vcl::qt {

class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    void SetFolder(const QString& folder);
    // Empty for a name outside the folder or one that is no regular file (a device such as
    // /dev/zero would be read without end).
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    QString folder_;  // canonical
};

}  // namespace vcl::qt
