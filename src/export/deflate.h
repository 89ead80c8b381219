#pragma once
// Bytes into a zlib stream (a deflate stream with zlib's header and Adler-32 check) by
// libdeflate, for the PNG writer's rows.
//
// Hazards: safe to call from any number of threads at once. Each thread keeps one compressor a
// level from one call to the next, so that many small images do not ask the system for memory
// every time (about 200 KB at the fastest level, 650 KB at level 6, 8.8 MB at the strongest:
// the --optimize effort's, on each thread of its export); they are freed when the thread ends.
// Nothing of the input is kept after a call.

#include <QByteArray>

namespace tessaro {

// libdeflate's compression levels: 1 the fastest, 12 the strongest (its near-optimal parsing).
constexpr int kFastestDeflate = 1;
constexpr int kStrongestDeflate = 12;

// The `size` bytes at `data` as one zlib stream at `level` (clamped to 1 to 12), appended to
// `out`. False, with `out` as it was, only when the compressor cannot be made (out of memory).
bool appendZlibStream(QByteArray& out, const char* data, qsizetype size, int level);

// The data as one zlib stream at `level`. Empty only when the compressor cannot be made.
QByteArray zlibStream(const QByteArray& data, int level);

}  // namespace tessaro
