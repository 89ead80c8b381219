#include "export/png_chunks.h"

#include <zlib.h>

#include <QtEndian>

namespace tessaro {

namespace {

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void chunk(QByteArray& out, const char type[4], const QByteArray& data) {
    put32(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    put32(out,
          static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                     static_cast<uInt>(out.size() - start))));
}

}  // namespace

QByteArray pngFile(int w, int h, int colourType, int depth, const QByteArray& palette,
                   const QByteArray& alphas, const QByteArray& data) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, static_cast<quint32>(w));
    put32(header, static_cast<quint32>(h));
    header.append(char(depth));       // bits per sample (per index for a palette)
    header.append(char(colourType));  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    header.append(3, '\0');           // deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", header);
    if (!palette.isEmpty()) chunk(out, "PLTE", palette);
    if (!alphas.isEmpty()) chunk(out, "tRNS", alphas);
    chunk(out, "IDAT", data);
    chunk(out, "IEND", QByteArray());
    return out;
}

}  // namespace tessaro
