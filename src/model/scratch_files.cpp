#include "model/scratch_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <csignal>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

constexpr const char* kScratchNames[] = {"Temp.txt", "Temp2.bmp"};

// Removes the scratch files from the folder open as `fd`, then the folder at `path` when it is
// still that folder (a link or another folder put in its place is left alone). True when the
// folder went.
bool removeScratchFolder(int fd, const QByteArray& path) {
    for (const char* file : kScratchNames) ::unlinkat(fd, file, 0);
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0 || ::lstat(path.constData(), &named) != 0) return false;
    if (!S_ISDIR(named.st_mode) || held.st_dev != named.st_dev || held.st_ino != named.st_ino) return false;
    return ::rmdir(path.constData()) == 0;
}

// Opens the folder at `path` itself, never a link in its place; -1 when it cannot.
int openFolder(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

ScratchFolder::~ScratchFolder() { remove(); }

void ScratchFolder::remove() {
    if (fd_ >= 0) {
        removeScratchFolder(fd_, QFile::encodeName(folder_));
        ::close(fd_);
    }
    fd_ = -1;
    folder_.clear();
    parent_.clear();
}

Result<QString> ScratchFolder::folder(const QString& parent, bool recheck) {
    if (fd_ >= 0 && parent == parent_) {
        // Looked for through the descriptor: a folder that was removed has no links left; one
        // that was moved or swapped is still the folder held, and stays in use.
        struct stat st {};
        if (!recheck || (::fstat(fd_, &st) == 0 && st.st_nlink > 0)) return folder_;
    }
    remove();
    if (parent.isEmpty())
        return Status::failure(QStringLiteral("there is no application folder"), Status::kNotFound);
    // What a killed run left here goes first.
    removeLeftovers(parent);
    // mkdtemp makes a new folder with a name nobody else has, readable by its owner only; the
    // process number in it tells a later run whether its owner still runs.
    QByteArray name = QFile::encodeName(parent + QStringLiteral("/.scratch-%1-XXXXXX").arg(::getpid()));
    if (::mkdtemp(name.data()) == nullptr) return Status::failure(systemReason(errno));
    fd_ = openFolder(name);
    if (fd_ < 0) {
        const Status failed = Status::failure(systemReason(errno));
        ::rmdir(name.constData());
        return failed;
    }
    parent_ = parent;
    folder_ = QFile::decodeName(name);
    return folder_;
}

Result<ScratchFile> ScratchFolder::file(const QString& parent, const QString& name, bool recheck) {
    const Result<QString> at = folder(parent, recheck);
    if (!at) return at.status();
    return ScratchFile{fd_, name, *at + u'/' + name};
}

namespace {

// The process number a leftover's name carries after `marker`, or 0.
pid_t ownerOf(const QString& name, const QString& marker) {
    const qsizetype at = name.indexOf(marker);
    if (at < 0) return 0;
    const qsizetype start = at + marker.size();
    const qsizetype end = name.indexOf(u'-', start);
    if (end <= start) return 0;
    bool ok = false;
    const long pid = name.mid(start, end - start).toLong(&ok);
    return ok && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

bool stillRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int removeLeftovers(const QString& folder) {
    // The folder as named (a link the caller named is followed); its entries never are.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int removed = removeLeftoversAt(fd);
    ::close(fd);
    return removed;
}

int removeLeftoversAt(int folder) {
    int removed = 0;
    // The entries, read through a descriptor of their own (readdir moves it).
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return 0;
    }
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(QLatin1String(".scratch-")) ||
            (name.startsWith(u'.') && name.indexOf(QLatin1String(".tessaro-"), 1) > 0))
            names << name;
    }
    ::closedir(dir);
    names.sort();
    for (const QString& name : names) {
        const bool scratch = name.startsWith(QLatin1String(".scratch-"));
        const pid_t owner = ownerOf(name, scratch ? QStringLiteral(".scratch-") : QStringLiteral(".tessaro-"));
        if (owner == 0 || owner == ::getpid() || stillRuns(owner)) continue;
        const QByteArray entry = QFile::encodeName(name);
        struct stat st {};
        if (::fstatat(folder, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode) && scratch) {
            // Only the scratch files themselves, then the folder: nothing else is taken.
            const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) continue;
            for (const char* file : kScratchNames) ::unlinkat(fd, file, 0);
            ::close(fd);
            if (::unlinkat(folder, entry.constData(), AT_REMOVEDIR) == 0) ++removed;
        } else if (!S_ISDIR(st.st_mode) && ::unlinkat(folder, entry.constData(), 0) == 0) {
            ++removed;
        }
    }
    return removed;
}

namespace {

// Opens (making it when missing) the regular scratch file in its folder, never through a link;
// its length before goes to *size. The descriptor, or the failure with its reason when it
// cannot be opened or is not a regular file.
Result<int> openScratch(const ScratchFile& file, int access, off_t* size) {
    if (file.isNull())
        return Status::failure(QStringLiteral("there is no scratch folder"), Status::kNotFound);
    const QByteArray name = QFile::encodeName(file.name);
    const int fd = ::openat(file.folder, name.constData(), access | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0 && errno == ELOOP)
        return Status::failure(
            QStringLiteral("it is a symbolic link, which is never written through"),
            Status::kRefused);
    if (fd < 0) return Status::failure(systemReason(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        const bool regular = S_ISREG(st.st_mode);
        ::close(fd);
        return Status::failure(regular ? systemReason(err)
                                       : QStringLiteral("it is not a regular file"));
    }
    *size = st.st_size;
    return fd;
}

// Writes the whole of `bytes` at the start of fd and cuts the file to their length when it
// was longer (`size` is its length before); 0 or the error number.
int writeInPlace(int fd, const QByteArray& bytes, off_t size) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, static_cast<size_t>(left), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= n;
        at += n;
    }
    if (size > static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return errno;
    return 0;
}

// Reads fd from its start to its end into bytes, expecting about `expected` bytes; 0, the
// error number, or EFBIG when there are more than maxBytes.
int readFromStart(int fd, qint64 expected, qint64 maxBytes, QByteArray& bytes) {
    // One byte more than expected, so that the usual file is read, end included, in one call.
    bytes.resize(static_cast<qsizetype>(std::min(expected, maxBytes) + 1));
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes) return EFBIG;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(have * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t n = ::pread(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have),
                                  static_cast<off_t>(have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        have += n;
        // A regular file gives less than asked only at its end.
        if (have < bytes.size()) break;
    }
    if (have > maxBytes) return EFBIG;
    bytes.resize(static_cast<qsizetype>(have));
    return 0;
}

// The failure for an error number of the steps above.
Status failureOf(int err, qint64 maxBytes) {
    return err == EFBIG
               ? Status::failure(QStringLiteral("the file is larger than %1 bytes").arg(maxBytes),
                                 Status::kRefused)
               : Status::failure(systemReason(err));
}

}  // namespace

Status writeScratchFile(const ScratchFile& file, const QByteArray& bytes) {
    off_t size = 0;
    const Result<int> fd = openScratch(file, O_WRONLY, &size);
    if (!fd) return fd.status();
    int err = writeInPlace(*fd, bytes, size);
    if (::close(*fd) != 0 && !err) err = errno;
    if (err) return Status::failure(systemReason(err));
    return {};
}

Result<QByteArray> roundTripScratchFile(const ScratchFile& file, const QByteArray& bytes,
                                        qint64 maxBytes) {
    off_t size = 0;
    const Result<int> fd = openScratch(file, O_RDWR, &size);
    if (!fd) return fd.status();
    QByteArray back;
    int err = writeInPlace(*fd, bytes, size);
    if (!err) err = readFromStart(*fd, bytes.size(), maxBytes, back);
    if (::close(*fd) != 0 && !err) err = errno;
    if (err) return failureOf(err, maxBytes);
    return back;
}

Result<QByteArray> readScratchFile(const ScratchFile& file, qint64 maxBytes) {
    if (file.isNull())
        return Status::failure(QStringLiteral("there is no scratch folder"), Status::kNotFound);
    const int fd = ::openat(file.folder, QFile::encodeName(file.name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Status::failure(systemReason(errno));
    struct stat st {};
    int err = 0;
    QByteArray bytes;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::failure(QStringLiteral("it is not a regular file"));
    } else {
        err = readFromStart(fd, st.st_size, maxBytes, bytes);
    }
    ::close(fd);
    if (err) return failureOf(err, maxBytes);
    return bytes;
}

}  // namespace tessaro
