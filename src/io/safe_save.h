#pragma once
// Saving a whole file without ever leaving half of it behind: the bytes go to a new file in
// the same folder, which then takes the target's name in one step. Until that step the file
// that was there, if any, is untouched; after a failure the new file is removed. A kill at
// any moment leaves the old file or the new one under the name, never a part of one; the new
// file's name (".NAME.tessaro-PID-...") says which process was writing it, so that what a
// killed run left behind can be told apart and removed. Only regular files are ever replaced: a device, a named
// pipe or (for a name the user chose) a link to one is written into as it stands, so that
// /dev/stdout and pipes receive the bytes and /dev/null stays what it is.

#include <QByteArray>
#include <QString>

#include "base/status.h"

namespace tessaro {

struct SaveOptions {
    // Flush the bytes to the disk before the rename (for the user's own work; a batch of
    // bitmaps that can be made again skips it).
    bool durable = true;
    // When the target is a symbolic link, write the file it points to rather than replace the
    // link (for a name the user chose; a batch replaces the link so as never to write
    // outside its folder).
    bool followLink = true;
    // The caller knows that nothing is under the name (a batch that listed its folder before
    // writing it): the name is not looked at before the new file takes it.
    bool knownAbsent = false;
};

// Success when the file now holds exactly `bytes`; otherwise the failure with its reason.
Status saveFileSafely(const QString& path, const QByteArray& bytes, const SaveOptions& options);

// Writes every byte to the open file `fd`, again after an interrupted or short write; 0, or the
// error number of the write that failed.
int writeAllBytes(int fd, const QByteArray& bytes);

// Why a file or folder could not be made in `folder`, from the error number: a folder that
// may not be written (or a file system mounted read-only) is said to be read-only.
QString folderWriteReason(int err, const QString& folder);

// Makes what was written into the folder durable in one step, for files saved without a flush
// of their own (a batch). False when the folder cannot be opened or the sync fails.
bool syncFolder(const QString& folder);

}  // namespace tessaro
