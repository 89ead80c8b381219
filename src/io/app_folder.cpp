#include "io/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {

namespace {

void copySamples(const QString& from, const QString& to) {
    if (from.isEmpty()) return;
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString dest = to + u'/' + it.fileName();
        if (!QFileInfo::exists(dest)) QFile::copy(it.filePath(), dest);  // copy never overwrites
    }
}

// The source folder named by the build folder's file beside the program; empty when there is
// no such file or it does not name an absolute path. Only its first line is read.
QString sourceFolderBeside(const QString& programFolder) {
    QFile file(programFolder + u'/' + QLatin1String(kSourceFolderFile));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
    if (line.isEmpty() || !QDir::isAbsolutePath(line)) return {};
    return QDir::cleanPath(line);
}

QString installedName(ShippedData kind) {
    return kind == ShippedData::Samples ? QStringLiteral("tessaro/samples") : QStringLiteral("tessaro/help");
}

bool holdsData(ShippedData kind, const QString& folder) {
    return kind == ShippedData::Samples
               ? QFileInfo(folder + u'/' + QLatin1String(kTemplateFolder)).isDir()
               : QFileInfo(folder + QStringLiteral("/tessaro.html")).isFile();
}

}  // namespace

QString chooseApplicationFolder(const QString& homeVariable, const QString& userDataFolder) {
    if (!homeVariable.isEmpty()) return QDir::cleanPath(QDir(homeVariable).absolutePath());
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

QStringList shippedDataCandidates(ShippedData kind, const QString& programFolder,
                                  const QStringList& dataFolders) {
    QStringList candidates;
    if (!programFolder.isEmpty())
        candidates << QDir::cleanPath(programFolder + QStringLiteral("/../share/") + installedName(kind));
    const QString sources = programFolder.isEmpty() ? QString() : sourceFolderBeside(programFolder);
    if (!sources.isEmpty())
        candidates << sources + (kind == ShippedData::Samples ? QStringLiteral("/data") : QStringLiteral("/docs/help"));
    for (const QString& data : dataFolders)
        if (!data.isEmpty()) candidates << QDir::cleanPath(data + u'/' + installedName(kind));
    candidates.removeDuplicates();
    return candidates;
}

QString findShippedData(ShippedData kind, const QString& programFolder, const QStringList& dataFolders) {
    for (const QString& folder : shippedDataCandidates(kind, programFolder, dataFolders))
        if (holdsData(kind, folder)) return folder;
    return {};
}

QString sampleDataFolder() {
    return findShippedData(ShippedData::Samples, QCoreApplication::applicationDirPath(),
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString helpDataFolder() {
    return findShippedData(ShippedData::Help, QCoreApplication::applicationDirPath(),
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString applicationFolder() {
    static const QString folder = [] {
        const QString chosen = chooseApplicationFolder(
            qEnvironmentVariable("TESSARO_HOME"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        prepareApplicationFolder(chosen, sampleDataFolder());
        return chosen;
    }();
    return folder;
}

QString subfolderForDialog(const QString& applicationFolder, const char* subfolder) {
    return applicationFolder + u'/' + QLatin1String(subfolder) + u'/';
}

}  // namespace tessaro
