#pragma once
// The scratch files "Temp.txt" (the caption split into lines) and "Temp2.bmp" (the bitmap that
// smoothing reads back) belong to one running program: each Platform keeps them in a folder of
// its own, made on first use inside the application's folder, readable by its owner only, and
// removed with the Platform. Two windows, or commands run side by side, never read each other's
// scratch files, and nothing planted in the application's folder is written through.
//
// The folder is held open from the moment it is made (O_DIRECTORY | O_NOFOLLOW), and its files
// are made, read and removed relative to that descriptor: a folder moved away or swapped for a
// link afterwards never leads a write or a removal anywhere else.

#include <QByteArray>
#include <QString>

#include "base/status.h"

namespace tessaro {

// One scratch file: the descriptor of the folder that holds it and its name there. `path` is
// where the folder was made, for messages; the file is never opened through it.
struct ScratchFile {
    int folder = -1;
    QString name;
    QString path;
    bool isNull() const { return folder < 0; }
};

class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The private folder inside `parent`, made when first asked for (or when the parent
    // changes, or, when `recheck` is set, when it is no longer there); the failure, with its
    // reason, when it cannot be made.
    Result<QString> folder(const QString& parent, bool recheck = false);

    // The scratch file `name` in that folder; the failure, with its reason, when the folder
    // cannot be made.
    Result<ScratchFile> file(const QString& parent, const QString& name, bool recheck = false);

    // Removes the scratch files and the folder now rather than at the end: the files through
    // the descriptor, the folder only while its path still leads to the folder made.
    void remove();

private:
    QString parent_;
    QString folder_;
    int fd_ = -1;
};

// Removes from `folder` what runs of this program that no longer run left behind: their
// scratch folders (".scratch-PID-...") and their half-written files (".NAME.tessaro-PID-...").
// Whatever belongs to a process still running is left alone, and no link is followed. Returns
// how many were removed.
int removeLeftovers(const QString& folder);
// The same in the folder open as `folder`, every entry reached through that descriptor.
int removeLeftoversAt(int folder);

// Writes `bytes` as the whole content of the scratch file: the file is written over in place
// and then cut to its new length (emptying it first would make the file system flush the
// previous content at every use). A symbolic link or anything but a regular file under its
// name is refused. The failure, with its reason, when any step fails.
Status writeScratchFile(const ScratchFile& file, const QByteArray& bytes);

// Writes `bytes` as the whole content of the scratch file as writeScratchFile does, then reads
// the file back from its start, all through one opening of the file: the bytes read back, or
// the failure, with its reason, when a step fails or the file holds more than maxBytes
// (kRefused).
Result<QByteArray> roundTripScratchFile(const ScratchFile& file, const QByteArray& bytes,
                                        qint64 maxBytes);

// The whole scratch file's bytes; the failure, with its reason, when it cannot be opened or
// read, is not a regular file, or holds more than maxBytes (kRefused).
Result<QByteArray> readScratchFile(const ScratchFile& file, qint64 maxBytes);

}  // namespace tessaro
