/*
 * Decodes a dump by hand: a header of big-endian 32-bit words, a colour table that is skipped,
 * then rows of 32-bit pixels. Input it cannot handle gives a null QImage, which callers can test
 * with isNull().
 */
#pragma once
// Screenshots of real windows: xwd's output read into a QImage.

#include <QByteArray>
#include <QImage>

namespace tessaro::test {

// Reads an XWD screenshot of a 24-bit TrueColor window into a QImage.
inline QImage readXwd(const QByteArray& d) {
    // The index counts words, not bytes: be32(19) reads bytes 76 to 79, inside the 100 that the
    // size check demands before the first call.
    auto be32 = [&](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + 4 * i;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    };
    if (d.size() < 100) return {};
    const quint32 headerSize = be32(0), format = be32(2), width = be32(4), height = be32(5);
    const quint32 byteOrder = be32(7), bpp = be32(11), bytesPerLine = be32(12);
    const quint32 redMask = be32(14), greenMask = be32(15), blueMask = be32(16), ncolors = be32(19);
    if (format != 2 || bpp != 32 || width == 0 || height == 0 || width > 8192 || height > 8192) return {};
    const qint64 start = qint64(headerSize) + 12 * qint64(ncolors);
    if (d.size() < start + qint64(bytesPerLine) * height) return {};
    // Counts the zero bits below the mask, so 0xFF00 gives 8; a zero mask gives 0 instead of
    // looping forever.
    auto shiftOf = [](quint32 mask) { int s = 0; while (mask && !(mask & 1)) { mask >>= 1; ++s; } return s; };
    QImage img(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        for (quint32 x = 0; x < width; ++x) {
            // Rows advance by bytesPerLine because they may be longer than 4 * width.
            const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + start + y * bytesPerLine + 4 * x;
            const quint32 v = byteOrder == 0 ? (quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0])
                                             : (quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]);
            img.setPixel(int(x), int(y), qRgb(int((v & redMask) >> shiftOf(redMask)), int((v & greenMask) >> shiftOf(greenMask)),
                                              int((v & blueMask) >> shiftOf(blueMask))));
        }
    }
    return img;
}

}  // namespace tessaro::test
