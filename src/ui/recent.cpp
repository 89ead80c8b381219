// The list of recent templates.

#include "ui/recent.h"

#include <QFileInfo>

namespace tessaro {

QStringList withRecentFile(const QStringList& recent, const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList out{file};
    for (const QString& p : recent) {
        // The new file already fills one place, so at most seven older ones follow.
        if (out.size() >= kMaxRecentTemplates) break;
        if (QFileInfo(p).absoluteFilePath() != file) out << p;
    }
    return out;
}

QStringList existingRecentFiles(const QStringList& recent) {
    QStringList out;
    // Folders are dropped too, as is a link whose target is gone.
    for (const QString& p : recent)
        if (QFileInfo(p).isFile()) out << p;
    return out;
}

}  // namespace tessaro
