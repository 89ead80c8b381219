/*
 * Finds the data shipped with the program and sets up the folder where the user's templates,
 * scripts and buttons are kept. The shipped data is looked for in a list of candidate folders, and
 * the first that really holds it wins. The user's folder is chosen, made and filled with samples
 * on the first call of applicationFolder or applicationFolderStatus, and the outcome, good or bad,
 * is kept for the rest of the run. The QCoreApplication must exist before that call, since the
 * program's own path comes from it.
 */
#include "io/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "io/safe_save.h"

namespace tessaro {

namespace {

// Copies the files lying directly in the folder, not those in its subfolders. A file already
// present at the destination stays as it is.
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
    // A relative path is refused because it would depend on the folder the program was started
    // from.
    if (line.isEmpty() || !QDir::isAbsolutePath(line)) return {};
    return QDir::cleanPath(line);
}

QString installedName(ShippedData kind) {
    switch (kind) {
        case ShippedData::Samples: return QStringLiteral("tessaro/samples");
        case ShippedData::Help: return QStringLiteral("tessaro/help");
        case ShippedData::Presets: break;
    }
    return QStringLiteral("tessaro/samples/Presets");
}

// Where the sources keep a kind of data, from their top folder.
QString sourceName(ShippedData kind) {
    switch (kind) {
        case ShippedData::Samples: return QStringLiteral("/data");
        case ShippedData::Help: return QStringLiteral("/docs/help");
        case ShippedData::Presets: break;
    }
    return QStringLiteral("/data/Presets");
}

// Looks for one telling entry per kind instead of the folder alone, so that an empty or unrelated
// folder of the right name is passed over and the search goes on to the next candidate.
bool holdsData(ShippedData kind, const QString& folder) {
    switch (kind) {
        case ShippedData::Samples: return QFileInfo(folder + u'/' + QLatin1String(kTemplateFolder)).isDir();
        case ShippedData::Help: return QFileInfo(folder + QStringLiteral("/tessaro.html")).isFile();
        case ShippedData::Presets: break;
    }
    return QFileInfo(folder + u'/' + QLatin1String(kPresetIndexFile)).isFile();
}

}  // namespace

QString chooseApplicationFolder(const QString& homeVariable, const QString& userDataFolder) {
    // The variable wins over the user data folder. A relative value is resolved against the
    // current working folder: started in /srv with "a/../b", the result is /srv/b.
    if (!homeVariable.isEmpty()) return QDir::cleanPath(QDir(homeVariable).absolutePath());
    return QDir::cleanPath(userDataFolder);
}

// One variable that is set is enough. An empty one counts as not set.
Status checkDataHome(const QString& homeVariable, const QString& home, const QString& dataHome) {
    if (!homeVariable.isEmpty() || !home.isEmpty() || !dataHome.isEmpty()) return {};
    return Status::failure(QStringLiteral(
        "neither HOME nor XDG_DATA_HOME is set, so there is no folder to keep the templates, "
        "scripts and buttons in; set one of them, or TESSARO_HOME to the folder to use"));
}

// Makes every missing folder on the way to `folder`, one by one, so that a failure names the
// folder it happened in and why.
Status makeFolderPath(const QString& folder) {
    // Made absolute and cleaned first, so that the parts contain no ".." and the path can be built
    // up from the root: "/a/b/../c" makes /a and /a/c, never /a/b.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QString at;
    for (const QString& part : clean.split(u'/', Qt::SkipEmptyParts)) {
        const QString parent = at.isEmpty() ? QStringLiteral("/") : at;
        at += u'/' + part;
        const QByteArray name = QFile::encodeName(at);
        // Tries to make the folder without asking first whether it exists, so another process
        // making it at the same moment does no harm. The umask still narrows the mode.
        if (::mkdir(name.constData(), 0777) == 0) continue;
        // Kept at once, because the stat call below may overwrite errno.
        const int err = errno;
        struct stat st {};
        // EEXIST is also what mkdir gives for a plain file of that name. Since stat follows links,
        // a link to a folder is accepted as a folder.
        if (err == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        return Status::failure(err == EEXIST ? QStringLiteral("\"%1\" is not a folder").arg(at)
                                             : QStringLiteral("\"%1\" cannot be made: %2")
                                                   .arg(at, folderWriteReason(err, parent)));
    }
    return {};
}

// Only a failure on the way to the main folder is reported; a subfolder that cannot be made is
// skipped and the status remains a success. Samples go only into a subfolder made by this very
// call, so a sample the user has deleted does not come back at the next start, unless the whole
// subfolder was deleted.
Status prepareApplicationFolder(const QString& folder, const QString& sampleFolder) {
    QDir dir(folder);
    if (Status made = makeFolderPath(folder); !made) return made;
    for (const char* sub : {kTemplateFolder, kScriptFolder, kBatchFolder}) {
        const QString name = QString::fromLatin1(sub);
        if (dir.exists(name)) continue;
        if (!dir.mkdir(name)) continue;
        // Without the check, an empty sample folder would turn into a path at the root of the file
        // system.
        if (!sampleFolder.isEmpty()) copySamples(sampleFolder + u'/' + name, dir.filePath(name));
    }
    return {};
}

// The order is the order of preference: the share folder beside the program's folder, then the
// source tree, then the data folders. A program in /usr/bin gives /usr/share/tessaro/samples for
// the samples. The candidates are not checked for existence here.
QStringList shippedDataCandidates(ShippedData kind, const QString& programFolder,
                                  const QStringList& dataFolders) {
    QStringList candidates;
    if (!programFolder.isEmpty())
        candidates << QDir::cleanPath(programFolder + QStringLiteral("/../share/") + installedName(kind));
    const QString sources = programFolder.isEmpty() ? QString() : sourceFolderBeside(programFolder);
    if (!sources.isEmpty())
        candidates << sources + sourceName(kind);
    for (const QString& data : dataFolders)
        if (!data.isEmpty()) candidates << QDir::cleanPath(data + u'/' + installedName(kind));
    // Keeps the first of equal paths, so the preference holds. The paths have to be cleaned for
    // this: "/usr/bin/../share" would not match "/usr/share" as text.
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

QString presetDataFolder() {
    return findShippedData(ShippedData::Presets, QCoreApplication::applicationDirPath(),
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

namespace {

// The application's folder of this run and why it is missing (empty when it is there),
// worked out once.
struct ChosenFolder {
    // Both are set when the folder was chosen but could not be made; the folder is empty when the
    // environment gave no place for it.
    QString folder, problem;
};

const ChosenFolder& chosenFolder() {
    // A local static is initialised once, even when threads arrive together. Changes to the
    // environment after that have no effect.
    static const ChosenFolder chosen = [] {
        ChosenFolder c;
        const QString variable = qEnvironmentVariable("TESSARO_HOME");
        const Status home = checkDataHome(variable, qEnvironmentVariable("HOME"),
                                          qEnvironmentVariable("XDG_DATA_HOME"));
        if (!home.ok()) {
            c.problem = home.reason();
            return c;
        }
        c.folder = chooseApplicationFolder(variable, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // When no samples are found, the folder given is empty and the subfolders are simply made
        // without any files.
        if (const Status made = prepareApplicationFolder(c.folder, sampleDataFolder()); !made)
            c.problem =
                QStringLiteral(
                    "the folder for the templates, scripts and buttons, \"%1\", cannot be made: %2")
                    .arg(c.folder, made.reason());
        return c;
    }();
    return chosen;
}

}  // namespace

// Gives the chosen path even when making it failed, so applicationFolderStatus has to be asked
// before relying on it.
QString applicationFolder() { return chosenFolder().folder; }

Status applicationFolderStatus() {
    const QString& problem = chosenFolder().problem;
    return problem.isEmpty() ? Status::success() : Status::failure(problem);
}

QString subfolderForDialog(const QString& applicationFolder, const char* subfolder) {
    // Only joins the text, ending in a slash; nothing is looked up or made on disk.
    return applicationFolder + u'/' + QLatin1String(subfolder) + u'/';
}

}  // namespace tessaro
