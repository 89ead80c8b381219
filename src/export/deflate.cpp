/*
 * Appends bytes to an array as one zlib stream, using a compressor that each thread makes at a
 * level's first use and keeps. The level is clamped before compressorAt indexes its array with it,
 * so a new caller must clamp too.
 */
#include "export/deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tessaro {

namespace {

struct FreeCompressor {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, FreeCompressor>;

// This thread's compressor at a level, made on first use.
libdeflate_compressor* compressorAt(int level) {
    // The level is the index itself, hence 13 places for levels up to 12; place 0 stays empty.
    thread_local std::array<Compressor, kStrongestDeflate + 1> compressors;
    Compressor& c = compressors[size_t(level)];
    if (!c) c.reset(libdeflate_alloc_compressor(level));
    return c.get();
}

}  // namespace

bool appendZlibStream(QByteArray& out, const char* data, qsizetype size, int level) {
    level = std::clamp(level, kFastestDeflate, kStrongestDeflate);
    libdeflate_compressor* c = compressorAt(level);
    if (!c) return false;
    const qsizetype start = out.size();
    const size_t bound = libdeflate_zlib_compress_bound(c, size_t(size));
    out.resize(start + qsizetype(bound));
    const size_t made = libdeflate_zlib_compress(c, data, size_t(size), out.data() + start, bound);
    // The bound always holds the stream; nothing is left out.
    out.resize(start + qsizetype(made));
    // When libdeflate makes nothing it returns 0, and the resize above has then cut `out` back to
    // `start`.
    return made > 0;
}

QByteArray zlibStream(const QByteArray& data, int level) {
    QByteArray out;
    if (!appendZlibStream(out, data.constData(), data.size(), level)) return {};
    return out;
}

}  // namespace tessaro
