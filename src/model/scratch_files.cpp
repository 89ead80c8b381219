#include "model/scratch_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

ScratchFolder::~ScratchFolder() { remove(); }

void ScratchFolder::remove() {
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    folder_.clear();
    parent_.clear();
}

void ScratchFolder::forget() {
    folder_.clear();
    parent_.clear();
}

QString ScratchFolder::folder(const QString& parent, QString* why) {
    if (!folder_.isEmpty() && parent == parent_ && QFileInfo::exists(folder_)) return folder_;
    remove();
    if (parent.isEmpty()) {
        if (why) *why = QStringLiteral("there is no application folder");
        return {};
    }
    // mkdtemp makes a new folder with a name nobody else has, readable by its owner only.
    QByteArray name = QFile::encodeName(parent + QStringLiteral("/.scratch-XXXXXX"));
    if (::mkdtemp(name.data()) == nullptr) {
        if (why) *why = systemReason(errno);
        return {};
    }
    parent_ = parent;
    folder_ = QFile::decodeName(name);
    return folder_;
}

bool writeScratchFile(const QString& path, const QByteArray& bytes, QString* why) {
    auto fail = [why](int err) {
        if (why) *why = systemReason(err);
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0 && errno == ELOOP) {
        if (why) *why = QStringLiteral("it is a symbolic link, which is never written through");
        return false;
    }
    if (fd < 0) return fail(errno);
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why) *why = QStringLiteral("it is not a regular file");
        return false;
    } else {
        const char* p = bytes.constData();
        qint64 left = bytes.size();
        off_t at = 0;
        while (left > 0 && !err) {
            const ssize_t n = ::pwrite(fd, p, static_cast<size_t>(left), at);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            else if (n == 0) err = EIO;
            else {
                p += n;
                left -= n;
                at += n;
            }
        }
        if (!err && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    }
    if (::close(fd) != 0 && !err) err = errno;
    return err ? fail(err) : true;
}

}  // namespace tessaro
