#include "io/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {

namespace {

bool writableFolder(const QString& folder) {
    if (folder.isEmpty()) return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

void copySamples(const QString& from, const QString& to) {
    if (from.isEmpty()) return;
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString dest = to + u'/' + it.fileName();
        if (!QFileInfo::exists(dest)) QFile::copy(it.filePath(), dest);  // copy never overwrites
    }
}

}  // namespace

QString chooseApplicationFolder(const QString& homeVariable, const QString& programFolder,
                                const QString& userDataFolder) {
    if (!homeVariable.isEmpty()) return QDir::cleanPath(QDir(homeVariable).absolutePath());
    if (writableFolder(programFolder)) return QDir::cleanPath(programFolder);
    return QDir::cleanPath(userDataFolder);
}

bool prepareApplicationFolder(const QString& folder, const QString& sampleFolder) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) return false;
    for (const char* sub : {kTemplateFolder, kScriptFolder, kBatchFolder}) {
        const QString name = QString::fromLatin1(sub);
        if (dir.exists(name)) continue;
        if (!dir.mkdir(name)) continue;
        if (!sampleFolder.isEmpty()) copySamples(sampleFolder + u'/' + name, dir.filePath(name));
    }
    return true;
}

QString sampleDataFolder() {
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessaro");
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
#ifdef TESSARO_SOURCE_DATA
    const QString source = QStringLiteral(TESSARO_SOURCE_DATA);
    if (QFileInfo(source).isDir()) return source;
#endif
    return {};
}

QString applicationFolder() {
    static const QString folder = [] {
        const QString userData =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessaro");
        const QString chosen = chooseApplicationFolder(qEnvironmentVariable("TESSARO_HOME"),
                                                       QCoreApplication::applicationDirPath(), userData);
        prepareApplicationFolder(chosen, sampleDataFolder());
        return chosen;
    }();
    return folder;
}

QString subfolderForDialog(const QString& applicationFolder, const char* subfolder) {
    return applicationFolder + u'/' + QLatin1String(subfolder) + u'/';
}

}  // namespace tessaro
