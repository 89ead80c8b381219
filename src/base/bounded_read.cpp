#include "base/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tessaro {

namespace {

// What one read asks for when the file's length is not known beforehand.
constexpr qint64 kBlock = 64 * 1024;

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

QString describeReadLimit(qint64 maxBytes) {
    constexpr qint64 kKiB = 1024, kMiB = kKiB * 1024, kGiB = kMiB * 1024;
    const auto exact = [maxBytes](qint64 unit, const char* name) {
        return QStringLiteral("%1 %2 (%3 bytes)")
            .arg(maxBytes / unit)
            .arg(QLatin1String(name))
            .arg(maxBytes);
    };
    if (maxBytes >= kGiB && maxBytes % kGiB == 0) return exact(kGiB, "GiB");
    if (maxBytes >= kMiB && maxBytes % kMiB == 0) return exact(kMiB, "MiB");
    if (maxBytes >= kKiB && maxBytes % kKiB == 0) return exact(kKiB, "KiB");
    return QStringLiteral("%1 bytes").arg(maxBytes);
}

namespace {

// Opens the file at path for reading; the descriptor, or why it cannot be opened.
Result<int> openForReading(const QString& path) {
    if (path.isEmpty())
        return Status::failure(QStringLiteral("no file was named"), Status::kNotFound);
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do fd = ::open(name.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        return Status::failure(systemReason(err),
                               err == ENOENT ? Status::kNotFound : Status::kFailed);
    }
    return fd;
}

Status overTheLimit(qint64 maxBytes) {
    return Status::failure(
        QStringLiteral("the file is larger than the limit of %1").arg(describeReadLimit(maxBytes)),
        Status::kRefused);
}

}  // namespace

Result<QByteArray> readBounded(const QString& path, qint64 maxBytes) {
    const Result<int> fd = openForReading(path);
    if (!fd) return fd.status();
    const Descriptor file(*fd);
    return readBoundedFrom(*fd, maxBytes);
}

Status readBoundedBlocks(const QString& path, qint64 maxBytes, qint64 block,
                         const std::function<void(const char* bytes, qsizetype size)>& take) {
    maxBytes = std::clamp<qint64>(maxBytes, 0, qint64{1} << 40);
    const Result<int> fd = openForReading(path);
    if (!fd) return fd.status();
    const Descriptor file(*fd);
    struct stat st {};
    if (::fstat(*fd, &st) != 0) return Status::failure(systemReason(errno));
    if (S_ISDIR(st.st_mode)) return Status::failure(systemReason(EISDIR));
    QByteArray buffer;
    buffer.resize(static_cast<qsizetype>(std::max<qint64>(block, 1)));
    qint64 total = 0;
    for (;;) {
        // A block is filled before it is handed over, whatever a pipe gives at a time; never
        // more is read than one byte past the limit.
        qsizetype have = 0;
        bool end = false;
        for (;;) {
            const qint64 room = std::min<qint64>(buffer.size() - have, maxBytes + 1 - total - have);
            if (room <= 0) break;
            const ssize_t n = ::read(*fd, buffer.data() + have, static_cast<size_t>(room));
            if (n < 0) {
                if (errno == EINTR) continue;
                return Status::failure(systemReason(errno));
            }
            if (n == 0) {
                end = true;
                break;
            }
            have += n;
        }
        total += have;
        if (total > maxBytes) return overTheLimit(maxBytes);
        if (have > 0) take(buffer.constData(), have);
        if (end) return {};
    }
}

Result<QByteArray> readBoundedFrom(int fd, qint64 maxBytes) {
    maxBytes = std::clamp<qint64>(maxBytes, 0, qint64{1} << 40);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Status::failure(systemReason(errno));
    if (S_ISDIR(st.st_mode)) return Status::failure(systemReason(EISDIR));

    // The buffer grows to at most one byte past the limit: that byte, once read, is the proof
    // that the file is longer. A regular file's size is only the first guess (it can grow while
    // it is read); a pipe or device says nothing of its length.
    const qint64 most = maxBytes + 1;
    const qint64 first = S_ISREG(st.st_mode) && st.st_size > 0
                             ? std::min<qint64>(st.st_size + 1, most)
                             : std::min(kBlock, most);
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(first));
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min(std::max(have * 2, kBlock), most)));
        const ssize_t n = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::failure(systemReason(errno));
        }
        if (n == 0) break;
        have += n;
        if (have > maxBytes) return overTheLimit(maxBytes);
    }
    bytes.resize(static_cast<qsizetype>(have));
    return bytes;
}

}  // namespace tessaro
