#pragma once
// Bytes into a zlib stream (a deflate stream with zlib's header and Adler-32 check), for the
// PNG writer's rows: zlib's own deflate at its fastest or its strongest settings, or this
// program's own encoder made for image rows, which tries the distances an image repeats at (the
// pixel to the left, the row above) before a short hash chain.
//
// Hazards: safe to call from any number of threads at once. Each thread keeps scratch from one
// call to the next, so that many small images do not ask the system for memory every time: the
// row encoder's hash heads, hash chains and a block's symbols (up to about 320 KB), and one
// block for zlib's working memory at the strongest efforts (the most any call asked for, a few
// hundred KB). It grows to the largest call's needs and is freed only when the thread ends.
// Nothing of the input is kept after a call.

#include <QByteArray>

namespace tessaro {

enum class DeflateEffort {
    // zlib's fastest level, its full 32 KB window and its own memory.
    Fastest,
    // The row encoder. On exported buttons its streams are about as small as zlib's level 5
    // makes, in about the time of zlib's level 1.
    Rows,
    // zlib's strongest level and memory level, the window no larger than the data need (every
    // earlier byte still in reach, so the same stream as with the full window).
    Strongest,
    // Strongest, with zlib's strategy for filtered rows.
    StrongestFiltered,
};

// Where the rows of an image repeat: the bytes of one pixel and of one row (its PNG filter byte
// included). Only the row encoder uses them; zero where the data are not rows.
struct RowShape {
    int pixelBytes = 0;
    qsizetype rowBytes = 0;
};

// The data as one zlib stream. Empty only when zlib refuses to start (out of memory).
QByteArray zlibStream(const QByteArray& data, DeflateEffort effort, RowShape rows = {});

}  // namespace tessaro
