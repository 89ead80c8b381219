#pragma once
// A form with every handler attached and started up as the window starts, on a recording
// platform whose application folder is a fresh temporary folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/form.h"
#include "support/fake_platform.h"
#include "ui/handlers.h"

namespace tessaro::test {

struct StartedForm {
    QTemporaryDir dir;
    FakePlatform platform;
    frmTessaro form{platform};

    StartedForm() {
        platform.folder = dir.path();
        attachHandlers(form);
        StartUp(form);
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

// The names in a folder, hidden ones included.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace tessaro::test
