#include "export/png_writer.h"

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

// A zlib stream of the rows at the fastest level.
QByteArray deflated(const QByteArray& raw) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(raw.size()))),
                   Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int done = deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return done == Z_STREAM_END ? out : QByteArray();
}

}  // namespace

QByteArray quickPngBytes(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage image =
        source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = image.width(), h = image.height(), channels = alpha ? 4 : 3;
    if (w <= 0 || h <= 0) return {};
    const qsizetype stride = 1 + static_cast<qsizetype>(w) * channels;

    // Each row unfiltered: a button's long runs of one colour are what deflate finds anyway.
    QByteArray raw(stride * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* row = raw.data() + stride * y;
        row[0] = 0;  // no filter
        char* p = row + 1;
        for (int x = 0; x < w; ++x) {
            *p++ = static_cast<char>(qRed(px[x]));
            *p++ = static_cast<char>(qGreen(px[x]));
            *p++ = static_cast<char>(qBlue(px[x]));
            if (alpha) *p++ = static_cast<char>(qAlpha(px[x]));
        }
    }

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, static_cast<quint32>(w));
    put32(header, static_cast<quint32>(h));
    header.append(char(8));              // bits per channel
    header.append(char(alpha ? 6 : 2));  // RGBA or RGB
    header.append(3, '\0');              // deflate, adaptive filtering, no interlace
    chunk(out, "IHDR", header);
    const QByteArray data = deflated(raw);
    if (data.isEmpty()) return {};
    chunk(out, "IDAT", data);
    chunk(out, "IEND", QByteArray());
    return out;
}

}  // namespace tessaro
