/*
 * Keeps the files of a new set under temporary names in one folder until a commit. Staging takes a
 * number, writes the file while hashing it, and only then, under the mutex, enters the record that
 * lookups and listings read; threads can therefore write at the same time. Records stand in order
 * of first staging, with a hash table of their positions beside them, while files staged aside
 * have a number but no record.
 */
#include "export/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <optional>

namespace tessaro {

// The descriptor is borrowed: the set never closes it, so it must stay open as long as the set is
// used.
StagedSet::StagedSet(int folder)
    : folder_(folder),
      prefix_(QStringLiteral("%1%2-").arg(QLatin1String(kStagePrefix)).arg(::getpid())) {}

StagedFile StagedSet::fileOf(const Record& r) const {
    return {r.name, stagedName(r.number), {r.bytes, r.sha256.hex()}};
}

Result<FileStamp> StagedSet::stage(const QString& name, const QByteArray& bytes) {
    bool given = false;
    return stage(name, [&](QByteArray& piece) {
        if (given) return false;
        given = true;
        piece = bytes;
        return true;
    });
}

Result<FileStamp> StagedSet::stage(const QString& name, const FilePieces& pieces) {
    // A file replaced keeps its permissions; a folder under the name is never replaced.
    mode_t mode = 0666;
    struct stat there {};
    // A symbolic link is not followed, so it counts as neither folder nor regular file and the
    // mode stays 0666.
    if (::fstatat(folder_, QFile::encodeName(name).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(there.st_mode)) return Status::failure(QStringLiteral("it is a folder"));
        if (S_ISREG(there.st_mode)) mode = there.st_mode & 07777;
    }
    const std::uint32_t number = next_++;
    const QString staged = stagedName(number);
    // The size and hash taken as the pieces go by.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 size = 0;
    const FilePieces counted = [&](QByteArray& piece) {
        if (!pieces(piece)) return false;
        hash.addData(piece);
        size += piece.size();
        return true;
    };
    if (Status written = writeNewFileAt(folder_, staged, counted, mode); !written) return written;
    // The zeroed stat makes this false when nothing had the name. The mode is set again because
    // the umask can take bits from one given at creation.
    if (S_ISREG(there.st_mode))
        (void)::fchmodat(folder_, QFile::encodeName(staged).constData(), mode, 0);
    const QByteArray digest = hash.result();
    Record file{name, number, size, {}};
    std::copy(digest.begin(), digest.end(), file.sha256.bytes.begin());
    std::optional<std::uint32_t> replaced;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (const std::optional<std::size_t> at = recordOf(name)) {
            // The new record takes the old one's position, so the order holds and the index needs
            // no change.
            replaced = files_[*at].number;
            files_[*at] = file;
        } else {
            files_.push_back(file);
            indexLast();
        }
    }
    // The old file goes only once the record names the new one.
    if (replaced) (void)removeAt(folder_, stagedName(*replaced));
    return FileStamp{size, digest.toHex()};
}

Result<QString> StagedSet::stageAside(const QByteArray& bytes) {
    bool given = false;
    return stageAside([&](QByteArray& piece) {
        if (given) return false;
        given = true;
        piece = bytes;
        return true;
    });
}

Result<QString> StagedSet::stageAside(const FilePieces& pieces) {
    const std::uint32_t number = next_++;
    const QString staged = stagedName(number);
    if (Status written = writeNewFileAt(folder_, staged, pieces); !written) return written;
    const std::lock_guard<std::mutex> hold(mutex_);
    aside_.push_back(number);
    return staged;
}

std::size_t StagedSet::slotOf(const QString& name) const {
    // The table's size is a power of two, so the mask serves as the remainder. At least half the
    // slots stay empty, so the probe ends at the name or at a free slot.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = qHash(name, QHashSeed::globalSeed()) & mask;; slot = (slot + 1) & mask)
        if (index_[slot] == 0 || files_[index_[slot] - 1].name == name) return slot;
}

std::optional<std::size_t> StagedSet::recordOf(const QString& name) const {
    // Without slots, slotOf would have a mask of all ones and nothing to read.
    if (index_.empty()) return std::nullopt;
    const std::uint32_t at = index_[slotOf(name)];
    if (at == 0) return std::nullopt;
    return at - 1;
}

void StagedSet::indexLast() {
    // The new record is already counted: the 1st makes 64 slots, the 33rd (66 > 64) makes 128. A
    // slot depends on the mask, so older records are placed afresh, and the last one after the
    // loop.
    if (files_.size() * 2 > index_.size()) {
        index_.assign(std::max<std::size_t>(64, index_.size() * 2), 0);
        for (std::size_t i = 0; i + 1 < files_.size(); ++i)
            index_[slotOf(files_[i].name)] = static_cast<std::uint32_t>(i + 1);
    }
    index_[slotOf(files_.back().name)] = static_cast<std::uint32_t>(files_.size());
}

Result<QByteArray> StagedSet::readBack(const QString& name, qint64 maxBytes) const {
    QString staged;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        const std::optional<std::size_t> at = recordOf(name);
        if (!at) return Status::failure(QStringLiteral("it was not written"), Status::kNotFound);
        staged = stagedName(files_[*at].number);
    }
    return readFileAt(folder_, staged, maxBytes);
}

void StagedSet::eachFile(const std::function<void(const StagedFile&)>& take) const {
    const std::lock_guard<std::mutex> hold(mutex_);
    // The mutex is held while take runs, so take must not call a method that locks it, such as has
    // or stage.
    for (const Record& r : files_) take(fileOf(r));
}

void StagedSet::eachStaged(
    const std::function<void(const QString& name, std::uint32_t number)>& take) const {
    const std::lock_guard<std::mutex> hold(mutex_);
    for (const Record& r : files_) take(r.name, r.number);
}

std::size_t StagedSet::size() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return files_.size();
}

bool StagedSet::has(const QString& name) const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return recordOf(name).has_value();
}

std::vector<StagedFile> StagedSet::files() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    std::vector<StagedFile> out;
    out.reserve(files_.size());
    for (const Record& r : files_) out.push_back(fileOf(r));
    return out;
}

void StagedSet::discard() {
    // A file still being written is in neither list, so staging must have ended before this.
    const std::lock_guard<std::mutex> hold(mutex_);
    for (const Record& r : files_) (void)removeAt(folder_, stagedName(r.number));
    for (std::uint32_t number : aside_) (void)removeAt(folder_, stagedName(number));
    files_.clear();
    index_.clear();
    aside_.clear();
}

int removeStagedLeftovers(int folder) {
    int removed = 0;
    // This prefix has no process id, so it matches the staged files of every run, one still going
    // on included.
    for (const QString& name : namesAt(folder, QLatin1String(kStagePrefix)))
        if (removeAt(folder, name).ok()) ++removed;
    return removed;
}

}  // namespace tessaro
