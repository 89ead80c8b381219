#include "export/png_chunks.h"

#include <libdeflate.h>

#include <QtEndian>

#include "export/deflate.h"

namespace tessaro {

namespace {

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

// The chunk's length from `start` (where its type begins) to the end of `out`, and its CRC.
void close(QByteArray& out, qsizetype start) {
    qToBigEndian(static_cast<quint32>(out.size() - start - 4), out.data() + start - 4);
    put32(out, static_cast<quint32>(
                   libdeflate_crc32(0, out.constData() + start, size_t(out.size() - start))));
}

// Opens a chunk of `type`: a length to be filled in by close(), then the type. Where the type
// begins.
qsizetype open(QByteArray& out, const char type[4]) {
    put32(out, 0);
    const qsizetype start = out.size();
    out.append(type, 4);
    return start;
}

void chunk(QByteArray& out, const char type[4], const QByteArray& data) {
    const qsizetype start = open(out, type);
    out.append(data);
    close(out, start);
}

}  // namespace

QByteArray pngFile(int w, int h, int colourType, int depth, const QByteArray& palette,
                   const QByteArray& alphas, const char* rows, qsizetype size, int level) {
    QByteArray out;
    out.reserve(8 + 25 + palette.size() + alphas.size() + 24 + 12 + size / 4 + 64);
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, static_cast<quint32>(w));
    put32(header, static_cast<quint32>(h));
    header.append(char(depth));       // bits per sample (per index for a palette)
    header.append(char(colourType));  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    header.append(3, '\0');           // deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", header);
    if (!palette.isEmpty()) chunk(out, "PLTE", palette);
    if (!alphas.isEmpty()) chunk(out, "tRNS", alphas);
    const qsizetype data = open(out, "IDAT");
    if (!appendZlibStream(out, rows, size, level)) return {};
    close(out, data);
    chunk(out, "IEND", QByteArray());
    return out;
}

}  // namespace tessaro
