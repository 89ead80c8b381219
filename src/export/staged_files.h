#pragma once
// export: the files of a new set, written into the export's folder under hidden names
// (".tessaro-stage-PID-N") until the commit gives each its own (set_commit.h). Each keeps its
// size and SHA-256 for the manifest. Staging may be done from several threads at once; the
// staged files are read back (for the sprite sheets) through the folder's descriptor, never
// by path. Writes files; holds one small record a file: its name (the text the row's own list
// shares), its staged name as a number, its size and its SHA-256 as 32 bytes.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "base/status.h"
#include "export/folder_files.h"

namespace tessaro {

// The prefix of every staged file's name.
inline constexpr char kStagePrefix[] = ".tessaro-stage-";

struct StagedFile {
    QString name;    // the name it takes
    QString staged;  // the name it has until then
    FileStamp stamp;
};

class StagedSet {
  public:
    explicit StagedSet(int folder);
    StagedSet(const StagedSet&) = delete;
    StagedSet& operator=(const StagedSet&) = delete;

    // Writes `bytes` as the file that takes `name` at the commit (a second staging of one name
    // replaces the first). Its size and SHA-256, or the failure: a folder under that name, or
    // the write's. Thread-safe.
    Result<FileStamp> stage(const QString& name, const QByteArray& bytes);
    // As above, the bytes written piece by piece as `pieces` gives them (never held whole).
    Result<FileStamp> stage(const QString& name, const FilePieces& pieces);
    // Writes `bytes` under a staged name of their own, not one of the set's files (a manifest
    // the commit places itself); that name, or the failure.
    Result<QString> stageAside(const QByteArray& bytes);
    // As above, the bytes written piece by piece as `pieces` gives them.
    Result<QString> stageAside(const FilePieces& pieces);

    // The bytes staged for `name`, read back from the folder.
    Result<QByteArray> readBack(const QString& name, qint64 maxBytes) const;

    // The set's files in the order first staged.
    std::vector<StagedFile> files() const;
    // Each of them in that order, without a copy of the list.
    void eachFile(const std::function<void(const StagedFile&)>& take) const;
    // Each file's name and the number of its staged name, in that order, making no text.
    void eachStaged(
        const std::function<void(const QString& name, std::uint32_t number)>& take) const;
    // How many of the set's files are staged.
    std::size_t size() const;
    // Whether `name` is one of them.
    bool has(const QString& name) const;
    // The staged name numbered `number`: the prefix every staged name of this set starts with,
    // then the number.
    QString stagedName(std::uint32_t number) const { return prefix_ + QString::number(number); }
    const QString& stagedPrefix() const { return prefix_; }
    int folder() const { return folder_; }

    // Removes every staged file (those staged aside too): nothing was committed.
    void discard();

  private:
    // What the set keeps of a staged file.
    struct Record {
        QString name;
        std::uint32_t number;
        qint64 bytes;
        Sha256Digest sha256;
    };
    StagedFile fileOf(const Record& r) const;
    // The record of `name`, found in index_; none when it was not staged. Under mutex_.
    std::optional<std::size_t> recordOf(const QString& name) const;
    // The slot of index_ that holds `name`'s record, or the empty one it would take.
    std::size_t slotOf(const QString& name) const;
    // Puts the last record into index_, the table made larger first when it is half full.
    void indexLast();

    int folder_;
    QString prefix_;  // ".tessaro-stage-PID-"
    std::atomic<std::uint32_t> next_{0};
    mutable std::mutex mutex_;
    std::deque<Record> files_;  // grows a block at a time, never copied whole
    // The records by name: an open table of record numbers plus one (0: an empty slot), a few
    // bytes a file where the names are kept once, in the records.
    std::vector<std::uint32_t> index_;
    std::vector<std::uint32_t> aside_;
};

// Removes staged files that no run will commit: those of runs that ended before writing their
// journal. For the holder of the folder's lock only, after any journal was finished.
int removeStagedLeftovers(int folder);

}  // namespace tessaro
