/*
 * Makes, reads, hashes, renames and removes files by name relative to an open folder descriptor,
 * so a folder moved or swapped at its path meanwhile does not redirect the work. Reading and
 * stamping go through openRegular, which admits regular files alone. Writing makes new files and
 * does not replace one, so replacing is a write under another name followed by renameAt. The
 * folder descriptor stays the caller's to close.
 */
#include "export/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "base/bounded_read.h"
#include "io/safe_save.h"

namespace tessaro {

namespace {

QByteArray nameOf(const QString& name) {
    return QFile::encodeName(name);
}

// Opens the regular file `name` for reading, never through a link; the descriptor and its
// size, or the failure (kNotFound when nothing regular is there).
Result<int> openRegular(int folder, const QString& name, qint64* size) {
    // O_NONBLOCK keeps the open from hanging on a named pipe with no writer. A link fails with
    // ELOOP, which counts as nothing regular being there, like ENOENT.
    const int fd =
        ::openat(folder, nameOf(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Status::failure(systemReason(errno), errno == ENOENT || errno == ELOOP
                                                        ? Status::kNotFound
                                                        : Status::kFailed);
    struct stat st {};
    // Checked on the open descriptor rather than by name, so the file tested is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::failure(QStringLiteral("it is not a regular file"), Status::kNotFound);
    }
    *size = st.st_size;
    return fd;
}

}  // namespace

// A slash or ".." would reach outside the folder, and a null character would cut the name short
// once passed as a C string.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

QByteArray Sha256Digest::hex() const {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()))
        .toHex();
}

Sha256Digest Sha256Digest::fromHex(const QByteArray& hex) {
    Sha256Digest out;
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() != 2 * static_cast<qsizetype>(out.bytes.size())) return out;
    for (std::size_t i = 0; i < out.bytes.size(); ++i) {
        const int high = digit(hex[static_cast<qsizetype>(2 * i)]),
                  low = digit(hex[static_cast<qsizetype>(2 * i + 1)]);
        // Returns a fresh digest rather than out, which may be partly filled by now. For a good
        // pair such as "a7" the byte is 10 * 16 + 7 = 167.
        if (high < 0 || low < 0) return {};
        out.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

QByteArray sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

Result<QByteArray> readFileAt(int folder, const QString& name, qint64 maxBytes) {
    qint64 size = 0;
    const Result<int> fd = openRegular(folder, name, &size);
    if (!fd) return fd.status();
    Result<QByteArray> bytes = readBoundedFrom(*fd, maxBytes);
    ::close(*fd);
    return bytes;
}

Result<int> openFileAt(int folder, const QString& name) {
    qint64 size = 0;
    return openRegular(folder, name, &size);
}

Result<FileStamp> stampAt(int folder, const QString& name) {
    qint64 size = 0;
    const Result<int> fd = openRegular(folder, name, &size);
    if (!fd) return fd.status();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 16, Qt::Uninitialized);
    FileStamp stamp;
    int err = 0;
    for (;;) {
        const ssize_t n = ::read(*fd, block.data(), static_cast<size_t>(block.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        hash.addData(QByteArrayView(block.constData(), n));
        // Counted from what was read, not from the size at opening, so bytes and hash describe the
        // same content if the file grows meanwhile.
        stamp.bytes += n;
    }
    ::close(*fd);
    if (err) return Status::failure(systemReason(err));
    stamp.sha256 = hash.result().toHex();
    return stamp;
}

bool existsAt(int folder, const QString& name) {
    struct stat st {};
    return ::fstatat(folder, nameOf(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

Status writeNewFileAt(int folder, const QString& name, const QByteArray& bytes, mode_t mode) {
    bool given = false;
    return writeNewFileAt(
        folder, name,
        [&](QByteArray& piece) {
            // The other overload asks for pieces until it gets false, so the second call ends the
            // file.
            if (given) return false;
            given = true;
            piece = bytes;
            return true;
        },
        mode);
}

Status writeNewFileAt(int folder, const QString& name, const FilePieces& pieces, mode_t mode) {
    const QByteArray file = nameOf(name);
    const int fd = ::openat(folder, file.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // O_EXCL makes an existing name fail here, before the cleanup below could remove a file this
    // call did not make.
    if (fd < 0) return Status::failure(systemReason(errno));
    int err = 0;
    QByteArray piece;
    while (!err && pieces(piece)) err = writeAllBytes(fd, piece);
    // Some file systems report a failed write at close, so its error counts unless an earlier one
    // is already held.
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        ::unlinkat(folder, file.constData(), 0);
        return Status::failure(systemReason(err));
    }
    return {};
}

Status renameAt(int folder, const QString& from, const QString& to) {
    if (::renameat(folder, nameOf(from).constData(), folder, nameOf(to).constData()) != 0)
        return Status::failure(systemReason(errno));
    return {};
}

Status removeAt(int folder, const QString& name) {
    // A name already gone counts as removed, so a repeated removal succeeds.
    if (::unlinkat(folder, nameOf(name).constData(), 0) != 0 && errno != ENOENT)
        return Status::failure(systemReason(errno));
    return {};
}

QStringList namesAt(int folder, const QString& prefix) {
    QStringList out;
    // A new open of "." rather than a dup, which would share its read position with folder;
    // closedir closes this one.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return out;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return out;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(prefix)) out << name;
    }
    ::closedir(dir);
    return out;
}

void syncFolderAt(int folder) {
    (void)::fsync(folder);
}

}  // namespace tessaro
