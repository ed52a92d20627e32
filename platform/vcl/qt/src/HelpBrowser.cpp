#include "HelpBrowser.h"

#include <QDir>
#include <QFileInfo>

namespace vcl::qt {

void HelpBrowser::SetFolder(const QString& folder) {
    folder_ = QFileInfo(folder).canonicalFilePath();
    setSearchPaths({folder_});
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Refused with empty content rather than nothing: on nothing, the document would read the
    // name itself.
    const QVariant refused = QByteArray("");
    if (folder_.isEmpty() || !(name.isLocalFile() || name.isRelative())) return refused;
    const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    const QFileInfo file(QDir(folder_).filePath(path));
    if (!file.isFile() || !file.canonicalFilePath().startsWith(folder_ + QDir::separator())) {
        return refused;
    }
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(file.canonicalFilePath()));
}

}  // namespace vcl::qt
