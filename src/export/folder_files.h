#pragma once
// export: files in a folder held by descriptor (export_folder.h), made, read, hashed, renamed
// and removed relative to it (openat, renameat, unlinkat). A name is one entry of the folder,
// never a path; a symbolic link under a name is never followed.

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "base/status.h"

namespace tessaro {

// A file's size and SHA-256 (64 lower-case hexadecimal digits).
struct FileStamp {
    qint64 bytes = 0;
    QByteArray sha256;
    bool operator==(const FileStamp&) const = default;
};

// A SHA-256 as its 32 bytes: what a set keeps a file, where the hexadecimal text would take
// a block of its own.
struct Sha256Digest {
    std::array<std::uint8_t, 32> bytes{};
    bool operator==(const Sha256Digest&) const = default;
    // The 64 lower-case hexadecimal digits.
    QByteArray hex() const;
    // The digest those digits give; all zero when `hex` is not 64 hexadecimal digits.
    static Sha256Digest fromHex(const QByteArray& hex);
};

// Whether `name` is one entry of a folder: not empty, no '/', not "." or "..".
bool isPlainName(const QString& name);

// The SHA-256 of bytes, in hexadecimal.
QByteArray sha256Hex(const QByteArray& bytes);

// The bytes of the regular file `name`; kNotFound when there is none, kRefused over maxBytes.
Result<QByteArray> readFileAt(int folder, const QString& name, qint64 maxBytes);

// The regular file `name` opened for reading (never through a link), for the caller to
// close; kNotFound when there is none.
Result<int> openFileAt(int folder, const QString& name);

// The size and SHA-256 of the regular file `name`, read in blocks; kNotFound when there is
// none (or it is not a regular file).
Result<FileStamp> stampAt(int folder, const QString& name);

// Whether an entry (of any kind) is there under `name`.
bool existsAt(int folder, const QString& name);

// Makes the new file `name` (refused when anything is there) holding exactly `bytes`, with
// the permission bits `mode` (as umask leaves them); removed again when a write fails.
Status writeNewFileAt(int folder, const QString& name, const QByteArray& bytes, mode_t mode = 0666);
// A file's bytes given piece by piece: each call puts the next piece in `piece` and gives true,
// or gives false when there is no more.
using FilePieces = std::function<bool(QByteArray& piece)>;
// As above, the file written piece after piece as `pieces` gives them (never held whole).
Status writeNewFileAt(int folder, const QString& name, const FilePieces& pieces, mode_t mode = 0666);

// `from` takes the name `to` in one step, replacing what was there (not a folder).
Status renameAt(int folder, const QString& from, const QString& to);

// Removes the file `name` (not a folder); success when it was not there.
Status removeAt(int folder, const QString& name);

// The names in the folder that start with `prefix`.
QStringList namesAt(int folder, const QString& prefix);

// Flushes the folder's entries to the disk (best effort).
void syncFolderAt(int folder);

}  // namespace tessaro
