#pragma once
// export: the folder an export writes into, and the export as a transaction on it.
//
// The plan, one job a file:
//   export_folder.h   the output folder, opened once and held by descriptor (O_DIRECTORY |
//                     O_NOFOLLOW, unless the name given is itself the user's link) and locked
//                     for the export by flock on ".tessaro.lock" in it: one export at a time a
//                     folder, the second waiting or refused at once; the kernel lets the lock go
//                     when the process dies. A folder moved away or swapped for a link mid-run
//                     receives nothing: every file is reached through the descriptor.
//   folder_files.h    files made, read, hashed, renamed and removed relative to a descriptor
//                     (openat, renameat, unlinkat), never through a path or a link.
//   staged_files.h    every file of the new set (singles, sheets, pages, the manifest) written
//                     under a hidden name (".tessaro-stage-PID-N") with its size and SHA-256;
//                     nothing under a final name changes while the rows are made.
//   manifest_files.h  what a buttons.json names (file, bytes, sha256): the previous set's, the
//                     manifest without some files, a render's entry added to a set.
//   set_journal.h     the commit's plan, written beside the lock (".tessaro.journal") before
//                     the first rename: the staged file each name takes, the two manifests, the
//                     previous set's files the new one does not write.
//   set_commit.h      the commit, in an order that keeps this at every instant, kills included:
//                     every file buttons.json names exists with the size and SHA-256 it states.
//                       1. the journal;
//                       2. buttons.json replaced by the previous manifest without the files the
//                          new set writes (the files it still names stay untouched until 5);
//                       3. every staged file renamed to its name;
//                       4. buttons.json replaced by the new manifest;
//                       5. the previous files the new set does not write removed where their
//                          hash still matches (a file changed since is kept, and said);
//                       6. the journal removed.
//                     The next export into the folder finishes a commit whose journal it finds,
//                     and removes the staged files of a run that never wrote one. When no row
//                     succeeds nothing is committed: the previous set stays byte for byte.
// Limits of the set (file-name clashes, sheet sizes) are checked before the first image.
// Files are not flushed one by one: a kill leaves a whole set, a power cut may not.

#include <QString>
#include <atomic>
#include <functional>

#include "base/status.h"

namespace tessaro {

// The lock file's and the journal's names in the folder.
inline constexpr char kLockFileName[] = ".tessaro.lock";
inline constexpr char kJournalFileName[] = ".tessaro.journal";

struct FolderLockOptions {
    // Wait for another export into the folder to end; false: refused at once.
    bool wait = true;
    // Set (not zero) when the waiting must stop: the opening then fails with kCancelled.
    const std::atomic<int>* stop = nullptr;
    // Told once when the folder is found locked and the opening starts to wait.
    std::function<void()> waiting;
};

// The export's folder, made when missing, held open and locked while this lives. Not for
// several threads to open or release; its descriptor may be used by any.
class ExportFolder {
  public:
    ExportFolder() = default;
    ExportFolder(ExportFolder&& other) noexcept;
    ExportFolder& operator=(ExportFolder&& other) noexcept;
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;
    ~ExportFolder();

    // The folder at `path` opened and locked. Fails when it cannot be made or opened, when
    // another export holds it and options.wait is false (kRefused, the reason naming the
    // folder), or when options.stop was set while waiting (kCancelled).
    static Result<ExportFolder> open(const QString& path, const FolderLockOptions& options = {});

    int fd() const { return fd_; }
    const QString& path() const { return path_; }
    // Whether `path` still leads to the folder held (false when it was moved or replaced).
    bool stillAtPath() const;
    // Removes the lock file and lets the lock and the folder go.
    void release();

  private:
    int fd_ = -1;
    int lock_ = -1;
    QString path_;
};

}  // namespace tessaro
