#include "imagefx/bitmap_reader.h"

#include "model/scratch_files.h"

#include <cstdint>
#include <limits>

namespace tessaro {

namespace {

constexpr int kMaxBitmapSide = 1000;
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
constexpr int kPaletteEntries = 256;
// More than the largest bitmap the grid can hold (about 3 MB) plus any sane gap before its
// pixel data; a file that would need more is refused rather than read.
constexpr std::uint64_t kMaxFileBytes = 16u * 1024u * 1024u;

const QString kCaption = QStringLiteral("Rastrix Error");
const QString kButtonTooLarge =
    QStringLiteral("Image too large for Smoothing Maximum > Width-1000, Height-1000");
const QString kBitmapTooLarge =
    QStringLiteral("Image too large. Maximum of Width-1000, Height-1000");
const QString kNotColor = QStringLiteral("Not a Color Image");

void report(EffectsContext& fx, const QString& text) {
    fx.notices.push_back({text, kCaption});
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void parseHeaders(const unsigned char* h, BitmapFileHeader& file, BitmapInfoHeader& info) {
    file.bfType = le16(h);
    file.bfSize = le32(h + 2);
    file.bfReserved1 = le16(h + 6);
    file.bfReserved2 = le16(h + 8);
    file.bfOffBits = le32(h + 10);
    const unsigned char* i = h + kFileHeaderBytes;
    info.biSize = le32(i);
    info.biWidth = static_cast<std::int32_t>(le32(i + 4));
    info.biHeight = static_cast<std::int32_t>(le32(i + 8));
    info.biPlanes = le16(i + 12);
    info.biBitCount = le16(i + 14);
    info.biCompression = le32(i + 16);
    info.biSizeImage = le32(i + 20);
    info.biXPelsPerMeter = static_cast<std::int32_t>(le32(i + 24));
    info.biYPelsPerMeter = static_cast<std::int32_t>(le32(i + 28));
    info.biClrUsed = le32(i + 32);
    info.biClrImportant = le32(i + 36);
}

// A size as the grid keeps it, a 16-bit number; false when it does not fit.
bool toGridSize(std::int64_t v, std::int16_t& out) {
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

// dst[i] = src[i] for i < n, in fixed blocks that the compiler turns into vector code.
void widen(const unsigned char* __restrict src, std::int16_t* __restrict dst, int n) {
    constexpr int kBlock = 16;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j) dst[i + j] = src[i + j];
    for (; i < n; ++i) dst[i] = src[i];
}

}  // namespace

Result<ScratchFile> scratchBitmapFile(EffectsContext& fx, bool recheck) {
    if (!fx.scratchFile)
        return Status::failure(QStringLiteral("there is no scratch folder"), Status::kNotFound);
    return fx.scratchFile(QLatin1String(kSmoothingScratchFile), recheck);
}

bool smoothingRefusesSize(EffectsContext& context, const Canvas& pic, int margin) {
    if (pic.width() > kMaxBitmapSide || pic.height() > kMaxBitmapSide) {
        report(context, kButtonTooLarge);
        return true;
    }
    if (pic.width() + 2 * margin > kMaxBitmapSide || pic.height() + 2 * margin > kMaxBitmapSide) {
        report(context, kBitmapTooLarge);
        ImageFxState& fx = context.state();
        fx.gridWidth = 0;
        fx.gridHeight = 0;
        return true;
    }
    return false;
}

bool ReadBitmapPixels(EffectsContext& context, const Canvas& pic, const QByteArray* bufferBytes) {
    ImageFxState& fx = context.state();

    if (pic.width() > kMaxBitmapSide || pic.height() > kMaxBitmapSide) {
        report(context, kButtonTooLarge);
        return false;
    }

    // The file is read once; the picture is loaded from its bytes and they are parsed below.
    const Result<ScratchFile> scratch = scratchBitmapFile(context);
    if (!scratch) return false;
    const Result<QByteArray> read = readScratchFile(*scratch, kMaxFileBytes);
    if (!read) return false;
    const QByteArray& file = *read;
    // A file that holds exactly the bitmap of ButtonBuffer as it stands would load as the
    // picture the buffer already holds: it is not decoded and drawn again.
    if (!(bufferBytes && file == *bufferBytes)) {
        const QImage picture = loadPicture(file);
        if (picture.isNull()) return false;
        // The buffer takes the picture's size; when it has that size already, the picture is
        // drawn over it as it stands, which leaves the same image without making a new one.
        Canvas& buffer = context.buffer;
        const bool sameSize = buffer.width() == picture.width() && buffer.height() == picture.height();
        buffer.setPicture(picture, !sameSize);
    }

    if (file.size() < kHeaderBytes) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    parseHeaders(bytes, fx.bitmapFileHeader, fx.bitmapInfoHeader);
    const BitmapInfoHeader& info = fx.bitmapInfoHeader;

    // Width, height and bit count sit where we read them only in the 40-byte info header.
    if (info.biSize != kInfoHeaderBytes) return false;

    // A negative height means rows stored top-down; the grid counts rows either way.
    const bool topDown = info.biHeight < 0;
    std::int16_t width = 0, height = 0;
    if (!toGridSize(info.biWidth, width)) return false;
    if (!toGridSize(topDown ? -static_cast<std::int64_t>(info.biHeight) : info.biHeight, height))
        return false;
    fx.gridWidth = width;
    fx.gridHeight = height;
    if (fx.gridWidth > kMaxBitmapSide || fx.gridHeight > kMaxBitmapSide) {
        report(context, kBitmapTooLarge);
        fx.gridWidth = 0;
        fx.gridHeight = 0;
        return false;
    }

    const int bitCount = info.biBitCount;
    if (bitCount != 8 && bitCount != 24) {
        report(context, kNotColor);
        return false;
    }

    // Only plain uncompressed rows are understood, and only if the file really holds them.
    if (info.biCompression != 0 || width <= 0 || height <= 0) return false;
    std::uint64_t paletteEntries = 0;
    if (bitCount == 8) {
        paletteEntries = info.biClrUsed == 0 ? kPaletteEntries : info.biClrUsed;
        if (paletteEntries > kPaletteEntries) return false;
    }
    const std::uint64_t paletteEnd = kHeaderBytes + 4 * paletteEntries;
    const std::uint64_t dataStart = fx.bitmapFileHeader.bfOffBits;
    if (dataStart < paletteEnd) return false;
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(width) * (bitCount / 8) + 3) & ~std::uint64_t{3};
    const std::uint64_t dataEnd = dataStart + rowBytes * static_cast<std::uint64_t>(height);
    if (dataEnd > kMaxFileBytes || dataEnd > static_cast<std::uint64_t>(file.size())) return false;

    if (context.pendingEvents) context.pendingEvents();

    const unsigned char* pixels = bytes + dataStart;
    if (bitCount == 8) {
        // Entries the file does not hold are black.
        for (std::uint64_t i = 0; i < kPaletteEntries; ++i) {
            auto& entry = fx.bitmapPalette[i];
            if (i < paletteEntries) {
                const unsigned char* e = bytes + kHeaderBytes + 4 * i;
                entry = {e[2], e[1], e[0]};
            } else {
                entry = {0, 0, 0};
            }
        }
        for (int r = 0; r < height; ++r) {
            const unsigned char* src = pixels + rowBytes * static_cast<std::uint64_t>(r);
            std::int16_t* dst = fx.row(topDown ? height - 1 - r : r);
            for (int x = 0; x < width; ++x) {
                const auto& entry = fx.bitmapPalette[src[x]];
                dst[3 * x] = entry[0];
                dst[3 * x + 1] = entry[1];
                dst[3 * x + 2] = entry[2];
            }
        }
    } else {
        const int rowCells = 3 * width;
        for (int r = 0; r < height; ++r) {
            const unsigned char* src = pixels + rowBytes * static_cast<std::uint64_t>(r);
            std::int16_t* dst = fx.row(topDown ? height - 1 - r : r);
            widen(src, dst, rowCells);
        }
    }
    return true;
}

}  // namespace tessaro
