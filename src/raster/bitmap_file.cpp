// Writing a surface as a Windows bitmap: always 24 bits per pixel, uncompressed, with the
// 14-byte file header and the 40-byte info header, rows stored bottom-up and padded to a
// multiple of 4 bytes. The smoothing reader relies on exactly this layout.

#include <QFile>
#include <QSaveFile>
#include <cstdint>
#include <algorithm>

#include "raster/canvas.h"

namespace tessaro {

namespace {

void put16(unsigned char* b, std::size_t at, std::uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void put32(unsigned char* b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

QByteArray Canvas::bitmapFileBytes() const { return tessaro::bitmapFileBytes(image_); }

QByteArray bitmapFileBytes(const QImage& source) {
    const QImage image_ = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                              ? source
                              : source.convertToFormat(QImage::Format_RGB32);
    const int w = image_.width(), h = image_.height();
    const std::size_t rowBytes = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
    const std::size_t dataSize = rowBytes * static_cast<std::size_t>(h);
    // The file is built in one buffer of its final size; only the headers and the row padding
    // are set apart from the pixels.
    QByteArray bytes(static_cast<qsizetype>(54 + dataSize), Qt::Uninitialized);
    unsigned char* buf = reinterpret_cast<unsigned char*>(bytes.data());
    std::fill(buf, buf + 54, 0);
    buf[0] = 'B';
    buf[1] = 'M';
    put32(buf, 2, static_cast<std::uint32_t>(bytes.size()));
    put32(buf, 10, 54);
    put32(buf, 14, 40);
    put32(buf, 18, static_cast<std::uint32_t>(w));
    put32(buf, 22, static_cast<std::uint32_t>(h));
    put16(buf, 26, 1);
    put16(buf, 28, 24);
    put32(buf, 30, 0);
    put32(buf, 34, static_cast<std::uint32_t>(dataSize));
    put32(buf, 38, 3780);  // 96 dots per inch
    put32(buf, 42, 3780);
    std::size_t at = 54;
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        unsigned char* out = buf + at;
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            out[3 * x] = p & 0xFF;              // blue
            out[3 * x + 1] = (p >> 8) & 0xFF;   // green
            out[3 * x + 2] = (p >> 16) & 0xFF;  // red
        }
        std::fill(out + 3 * static_cast<std::size_t>(w), out + rowBytes, 0);
        at += rowBytes;
    }
    return bytes;
}

bool Canvas::saveBitmap(const QString& path) const {
    const QByteArray bytes = bitmapFileBytes();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qint64 written = file.write(bytes);
    file.close();
    return written == bytes.size() && file.error() == QFile::NoError;
}

}  // namespace tessaro
