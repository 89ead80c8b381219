#include "export/export_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "io/safe_save.h"

namespace tessaro {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// How long a waiting export sleeps between two tries of the lock.
constexpr unsigned long kLockPollMs = 20;

}  // namespace

ExportFolder::ExportFolder(ExportFolder&& other) noexcept
    : fd_(other.fd_), lock_(other.lock_), path_(std::move(other.path_)) {
    other.fd_ = other.lock_ = -1;
}

ExportFolder& ExportFolder::operator=(ExportFolder&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        lock_ = other.lock_;
        path_ = std::move(other.path_);
        other.fd_ = other.lock_ = -1;
    }
    return *this;
}

ExportFolder::~ExportFolder() {
    release();
}

void ExportFolder::release() {
    if (lock_ >= 0) {
        // The name goes while the lock is held: an export that opened the same file meanwhile
        // finds it gone once it has the lock, and takes a new one (see open).
        ::unlinkat(fd_, kLockFileName, 0);
        ::close(lock_);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = lock_ = -1;
}

bool ExportFolder::stillAtPath() const {
    struct stat held {
    }, named{};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 &&
           ::stat(QFile::encodeName(path_).constData(), &named) == 0 && sameFile(held, named);
}

Result<ExportFolder> ExportFolder::open(const QString& path, const FolderLockOptions& options) {
    const QString shown = QDir(path).absolutePath();
    if (!QDir().mkpath(path))
        return Status::failure(QStringLiteral("the folder '%1' cannot be made").arg(path));
    ExportFolder folder;
    folder.path_ = path;
    const QByteArray name = QFile::encodeName(path);
    // A link the user named is the folder they meant; any other is never followed.
    struct stat given {};
    const bool userLink = ::lstat(name.constData(), &given) == 0 && S_ISLNK(given.st_mode);
    folder.fd_ =
        ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (userLink ? 0 : O_NOFOLLOW));
    if (folder.fd_ < 0)
        return Status::failure(
            QStringLiteral("the folder '%1' cannot be opened: %2").arg(path, systemReason(errno)));
    bool toldWaiting = false;
    for (;;) {
        const int lock =
            ::openat(folder.fd_, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (lock < 0)
            return Status::failure(QStringLiteral("the folder '%1' cannot be locked: %2")
                                       .arg(shown, folderWriteReason(errno, shown)));
        while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EINTR) continue;
            if (err != EWOULDBLOCK) {
                ::close(lock);
                return Status::failure(QStringLiteral("the folder '%1' cannot be locked: %2")
                                           .arg(shown, systemReason(err)));
            }
            if (!options.wait) {
                ::close(lock);
                return Status::failure(
                    QStringLiteral("another export is writing into the folder '%1'").arg(shown),
                    Status::kRefused);
            }
            if (options.stop && options.stop->load() != 0) {
                ::close(lock);
                return Status::failure(
                    QStringLiteral("stopped while waiting for another export into the folder '%1'")
                        .arg(shown),
                    Status::kCancelled);
            }
            if (!toldWaiting && options.waiting) options.waiting();
            toldWaiting = true;
            QThread::msleep(kLockPollMs);
        }
        // The lock is on the file that still has the name, or the export before let it go
        // and removed it: then the lock is taken again on a file of its own.
        struct stat held {
        }, named{};
        if (::fstat(lock, &held) == 0 &&
            ::fstatat(folder.fd_, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(held, named)) {
            folder.lock_ = lock;
            return folder;
        }
        ::close(lock);
    }
}

}  // namespace tessaro
