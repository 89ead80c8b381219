#pragma once
// base: reading a whole file with a limit on its length that holds whatever the file is (a
// regular file, a pipe, a FIFO, a device such as /dev/zero): the limit is checked while reading,
// never by the size the file claims, so at most the limit and one byte more are ever read or
// held. Reads a file; thread-safe.

#include <QByteArray>
#include <QString>
#include <functional>

#include "base/status.h"

namespace tessaro {

// The bytes of the file at `path`, when it holds at most maxBytes of them. A longer file is
// refused (kRefused) with the limit named, after reading maxBytes + 1 bytes; a file that
// cannot be opened (kNotFound when it is not there), a folder, or a read that fails gives the
// system's reason. Blocks while a pipe or FIFO waits for its writer.
Result<QByteArray> readBounded(const QString& path, qint64 maxBytes);

// The same from a descriptor already open for reading (left open): the bytes up to its end,
// refused with the limit named once more than maxBytes are read.
Result<QByteArray> readBoundedFrom(int fd, qint64 maxBytes);

// The same read of the file at `path`, its bytes handed to `take` a block at a time as they
// come (blocks of about `block` bytes, the last one shorter), so that a large file is never
// held whole: success once the end is reached, or the failure readBounded would give (a file
// over the limit is refused after maxBytes + 1 bytes, of which the blocks handed over hold at
// most maxBytes).
Status readBoundedBlocks(const QString& path, qint64 maxBytes, qint64 block,
                         const std::function<void(const char* bytes, qsizetype size)>& take);

// "4 MiB (4194304 bytes)", "1000 bytes": a read limit as a refusal names it.
QString describeReadLimit(qint64 maxBytes);

}  // namespace tessaro
