#include "export/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>

namespace tessaro {

QString StagedSet::newStagedName() {
    // Made at its own length: a set of a million files keeps a million of these.
    QString name = QStringLiteral("%1%2-%3").arg(QLatin1String(kStagePrefix)).arg(::getpid()).arg(next_++);
    name.squeeze();
    return name;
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
    if (::fstatat(folder_, QFile::encodeName(name).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(there.st_mode)) return Status::failure(QStringLiteral("it is a folder"));
        if (S_ISREG(there.st_mode)) mode = there.st_mode & 07777;
    }
    const QString staged = newStagedName();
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
    if (S_ISREG(there.st_mode))
        (void)::fchmodat(folder_, QFile::encodeName(staged).constData(), mode, 0);
    StagedFile file{name, staged, {size, hash.result().toHex()}};
    QString replaced;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto it = index_.constFind(name);
        if (it == index_.constEnd()) {
            index_.insert(name, files_.size());
            files_.push_back(file);
        } else {
            replaced = files_[it.value()].staged;
            files_[it.value()] = file;
        }
    }
    if (!replaced.isEmpty()) (void)removeAt(folder_, replaced);
    return file.stamp;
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
    const QString staged = newStagedName();
    if (Status written = writeNewFileAt(folder_, staged, pieces); !written) return written;
    const std::lock_guard<std::mutex> hold(mutex_);
    aside_ << staged;
    return staged;
}

Result<QByteArray> StagedSet::readBack(const QString& name, qint64 maxBytes) const {
    QString staged;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto it = index_.constFind(name);
        if (it == index_.constEnd())
            return Status::failure(QStringLiteral("it was not written"), Status::kNotFound);
        staged = files_[it.value()].staged;
    }
    return readFileAt(folder_, staged, maxBytes);
}

void StagedSet::eachFile(const std::function<void(const StagedFile&)>& take) const {
    const std::lock_guard<std::mutex> hold(mutex_);
    for (const StagedFile& f : files_) take(f);
}

std::vector<StagedFile> StagedSet::files() const {
    const std::lock_guard<std::mutex> hold(mutex_);
    return files_;
}

void StagedSet::discard() {
    const std::lock_guard<std::mutex> hold(mutex_);
    for (const StagedFile& f : files_) (void)removeAt(folder_, f.staged);
    for (const QString& staged : aside_) (void)removeAt(folder_, staged);
    files_.clear();
    index_.clear();
    aside_.clear();
}

int removeStagedLeftovers(int folder) {
    int removed = 0;
    for (const QString& name : namesAt(folder, QLatin1String(kStagePrefix)))
        if (removeAt(folder, name).ok()) ++removed;
    return removed;
}

}  // namespace tessaro
