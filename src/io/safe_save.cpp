#include "io/safe_save.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

// Writes, flushes when asked and closes; 0 or the first error number.
int fillAndClose(int fd, const QByteArray& bytes, bool durable) {
    int err = writeAllBytes(fd, bytes);
    if (!err && durable && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    return err;
}

// Writes into a target that is not a regular file (a terminal, /dev/null, /dev/full, a named
// pipe, /dev/stdout): such a thing is never replaced, its bytes go straight into it. A pipe
// that nobody reads refuses at once instead of waiting for a reader that may never come;
// once open, the writes wait for the reader as usual.
int writeIntoSpecialFile(const QByteArray& name, const QByteArray& bytes) {
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // No flush: a device or pipe has nothing to flush to a disk.
    return fillAndClose(fd, bytes, false);
}

}  // namespace

QString folderWriteReason(int err, const QString& folder) {
    if (err == EACCES || err == EPERM || err == EROFS)
        return QStringLiteral("the folder \"%1\" is read-only (%2)").arg(folder, systemReason(err));
    return systemReason(err);
}

int writeAllBytes(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

Status saveFileSafely(const QString& path, const QByteArray& bytes, const SaveOptions& options) {
    const auto fail = [](const QString& reason) { return Status::failure(reason); };
    if (path.isEmpty()) return fail(QStringLiteral("no file name"));

    QString target = path;
    QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    bool exists = !options.knownAbsent && ::lstat(targetName.constData(), &existing) == 0;
    if (exists && S_ISLNK(existing.st_mode) && options.followLink) {
        // A link the user named stands for what it finally points to.
        struct stat pointed {};
        if (::stat(targetName.constData(), &pointed) == 0) {
            existing = pointed;
            if (S_ISREG(pointed.st_mode)) {
                target = QFileInfo(path).canonicalFilePath();
                targetName = QFile::encodeName(target);
            }
        } else {
            // A link to nothing yet: the file is made where it points.
            const QString resolved = QFileInfo(path).symLinkTarget();
            if (!resolved.isEmpty()) {
                target = resolved;
                targetName = QFile::encodeName(target);
                exists = ::lstat(targetName.constData(), &existing) == 0;
            }
        }
    }
    if (exists && S_ISDIR(existing.st_mode)) return fail(QStringLiteral("it is a folder"));
    // Only a regular file is ever replaced. Anything else that is there (a device, a named pipe,
    // a socket, or for a name the user chose, a link to one of them) is written into; a link
    // that is not followed is replaced like a file.
    if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        const int err = writeIntoSpecialFile(targetName, bytes);
        return err ? fail(systemReason(err)) : Status();
    }
    const bool replaces = exists && S_ISREG(existing.st_mode);

    // A new hidden file beside the target, made with the permissions a new file gets
    // or those of the file it replaces, takes the target's name when it is complete.
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray base = QFile::encodeName(info.fileName());
    // A random part makes the name one that no other thread or program is writing.
    // The process's number, asked for once: the program never forks.
    static const QByteArray pid = QByteArray::number(::getpid());
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = folder + "/." + base.left(100) + ".tessaro-" + pid + "-" +
                   QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(folderWriteReason(errno, info.absolutePath()));
    }
    if (fd < 0) return fail(QStringLiteral("no free name for a new file in the folder"));
    if (replaces) (void)::fchmod(fd, existing.st_mode & 07777);  // best effort

    int err = fillAndClose(fd, bytes, options.durable);
    if (!err && std::rename(tempName.constData(), targetName.constData()) != 0) err = errno;
    if (err) {
        ::unlink(tempName.constData());
        return fail(systemReason(err));
    }
    return {};
}

bool syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // The folder's entries, the names of the files just written into it, reach the disk.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace tessaro
