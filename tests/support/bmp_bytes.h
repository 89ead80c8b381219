#pragma once
// Writes small Windows bitmap files byte by byte, laid out exactly as a test asks (row
// padding, palette size, a gap before the pixels, top-down rows), so that a reader can be
// checked against files it did not write itself.

#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tessaro::test {

struct BmpLayout {
    int width = 1;
    int height = 1;  // negative: rows stored top-down
    int bitCount = 24;
    std::uint32_t headerSize = 40;
    std::uint32_t compression = 0;
    // Bytes of padding written after each row; -1 pads to the next multiple of 4.
    int rowPad = -1;
    std::uint8_t padByte = 0xEE;
    // Palette entries written (8 bits and less); biClrUsed says this many unless it is 256.
    int paletteEntries = 0;
    // Extra bytes between the palette and the pixels; the pixel-data offset points past them.
    int gap = 0;
    // Overrides the pixel-data offset written in the file header when not negative.
    long long offBits = -1;
    // The stored bytes of pixel x of stored row r (the first row in the file is r = 0).
    std::function<std::vector<std::uint8_t>(int x, int r)> pixel;
    // Palette entry i as stored: blue, green, red, reserved.
    std::function<std::array<std::uint8_t, 4>(int i)> entry;
};

inline void putLe(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::vector<std::uint8_t> bmpBytes(const BmpLayout& l) {
    const int rows = l.height < 0 ? -l.height : l.height;
    const int bytesPerPixel = l.bitCount / 8;
    const int rowData = l.width * bytesPerPixel;
    const int pad = l.rowPad >= 0 ? l.rowPad : (4 - rowData % 4) % 4;
    const std::size_t header = 14 + l.headerSize;
    const std::size_t paletteBytes = 4 * static_cast<std::size_t>(l.paletteEntries);
    const std::size_t start = header + paletteBytes + static_cast<std::size_t>(l.gap);
    const std::size_t total =
        start + static_cast<std::size_t>(rows) * static_cast<std::size_t>(rowData + pad);
    std::vector<std::uint8_t> b(total, 0);
    b[0] = 'B';
    b[1] = 'M';
    putLe(b, 2, total, 4);
    putLe(b, 10, l.offBits >= 0 ? static_cast<std::uint64_t>(l.offBits) : start, 4);
    putLe(b, 14, l.headerSize, 4);
    putLe(b, 18, static_cast<std::uint32_t>(l.width), 4);
    putLe(b, 22, static_cast<std::uint32_t>(l.height), 4);
    putLe(b, 26, 1, 2);
    putLe(b, 28, static_cast<std::uint32_t>(l.bitCount), 2);
    putLe(b, 30, l.compression, 4);
    putLe(b, 46, l.paletteEntries == 256 ? 0 : static_cast<std::uint32_t>(l.paletteEntries), 4);
    for (int i = 0; i < l.paletteEntries; ++i) {
        const auto e = l.entry(i);
        for (int k = 0; k < 4; ++k)
            b[header + 4 * static_cast<std::size_t>(i) + static_cast<std::size_t>(k)] =
                e[static_cast<std::size_t>(k)];
    }
    std::size_t at = start;
    for (int r = 0; r < rows; ++r) {
        for (int x = 0; x < l.width; ++x) {
            const auto px = l.pixel(x, r);
            for (int k = 0; k < bytesPerPixel; ++k) b[at++] = px[static_cast<std::size_t>(k)];
        }
        for (int k = 0; k < pad; ++k) b[at++] = l.padByte;
    }
    return b;
}

inline bool writeBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace tessaro::test
