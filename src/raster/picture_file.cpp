// Loading imported pictures so that every pixel drawn from them is defined: the file is read
// whole, with the memory budget as its limit while reading (a pipe or device included), an uncompressed bitmap that ends early is completed with
// zero bytes, an icon decodes only its largest entry, and the result is converted to 32-bit
// pixels with no colour table left to index past.

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdint>

#include "base/bounded_read.h"
#include "raster/canvas.h"
#include "raster/memory_budget.h"

namespace tessaro {

namespace {

// Decoded picture, its 32-bit copy and the surface that adopts it.
constexpr qint64 kPictureBytesPerPixel = 12;

// Callers check the length first. GCC, building with the sanitizers, cannot see that check and
// takes an empty array's shared byte for the data; its bounds warning is off for these reads.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
std::uint32_t u16At(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return p[0] | (std::uint32_t{p[1]} << 8);
}
std::uint32_t u32At(const QByteArray& b, qsizetype at) { return u16At(b, at) | (u16At(b, at + 2) << 16); }
std::uint32_t u32BigAt(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

void completeShortBitmap(QByteArray& bytes, qint64 budget) {
    if (bytes.size() < 26 || !bytes.startsWith("BM")) return;
    const std::uint32_t headerSize = u32At(bytes, 14);
    qint64 width = 0, height = 0, colours = 0;
    std::uint32_t bits = 0, compression = 0;
    qint64 entryBytes = 4;
    if (headerSize == 12) {  // the old core header with 16-bit fields and 3-byte colours
        width = u16At(bytes, 18);
        height = u16At(bytes, 20);
        bits = u16At(bytes, 24);
        entryBytes = 3;
    } else if (headerSize >= 40 && bytes.size() >= 54) {
        width = static_cast<std::int32_t>(u32At(bytes, 18));
        height = static_cast<std::int32_t>(u32At(bytes, 22));
        bits = u16At(bytes, 28);
        compression = u32At(bytes, 30);
        colours = u32At(bytes, 46);
    } else {
        return;
    }
    // Compressed rows have no length to complete to.
    if (compression != 0 && compression != 3) return;
    if (width <= 0 || height == 0) return;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return;
    height = height < 0 ? -height : height;
    qint64 pixelsAt = 14 + qint64{headerSize};
    if (compression == 3 && headerSize == 40) pixelsAt += 12;  // the three colour masks
    if (bits <= 8) {
        if (colours == 0) colours = qint64{1} << bits;
        if (colours > 256) return;
        pixelsAt += colours * entryBytes;
    }
    pixelsAt = std::max<qint64>(pixelsAt, u32At(bytes, 10));
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    if (rowBytes > budget || height > budget / rowBytes) return;
    const qint64 need = pixelsAt + rowBytes * height;
    if (need > bytes.size() && need - bytes.size() <= budget) bytes.append(need - bytes.size(), '\0');
}

int largestIconEntry(const QByteArray& bytes) {
    if (bytes.size() < 6 || u16At(bytes, 0) != 0) return -1;
    const std::uint32_t type = u16At(bytes, 2);
    const qsizetype count = u16At(bytes, 4);
    if ((type != 1 && type != 2) || count == 0 || count > kMaxIconEntries) return -1;
    if (bytes.size() < 6 + 16 * count) return -1;
    int best = -1;
    qint64 bestArea = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        // The size the directory gives (0 stands for 256), unless the entry's own header,
        // which is what gets decoded, says otherwise.
        qint64 w = static_cast<unsigned char>(bytes[entry]), h = static_cast<unsigned char>(bytes[entry + 1]);
        if (w == 0) w = 256;
        if (h == 0) h = 256;
        const qint64 at = u32At(bytes, entry + 12);
        if (at >= 0 && at + 24 <= bytes.size()) {
            if (bytes.mid(at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
                w = u32BigAt(bytes, at + 16);
                h = u32BigAt(bytes, at + 20);
            } else if (u32At(bytes, at) >= 40 && at + 12 <= bytes.size()) {
                w = static_cast<std::int32_t>(u32At(bytes, at + 4));
                h = static_cast<std::int32_t>(u32At(bytes, at + 8)) / 2;  // the colours, then the mask
            }
        }
        if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) continue;
        if (w * h > bestArea) {
            bestArea = w * h;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QImage withDefinedPixels(QImage picture) {
    if (picture.isNull()) return picture;
    const QImage::Format f = picture.format();
    if (f == QImage::Format_Indexed8 || f == QImage::Format_Mono || f == QImage::Format_MonoLSB) {
        // Every index a pixel can hold gets a colour; those the file left out are black.
        const int entries = f == QImage::Format_Indexed8 ? 256 : 2;
        QList<QRgb> table = picture.colorTable();
        if (table.size() < entries) {
            table.resize(entries, qRgb(0, 0, 0));
            picture.setColorTable(table);
        }
    }
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}

Result<QImage> loadPictureFile(const QString& path) {
    if (path.isEmpty()) return Status::failure(QStringLiteral("no file was named"), Status::kNotFound);
    const Result<QByteArray> bytes = readBounded(path, memoryBudget());
    if (!bytes) return bytes.status();
    QImage picture = loadPicture(*bytes);
    if (picture.isNull()) return Status::failure(QStringLiteral("it is not a picture that can be read"));
    return picture;
}

QImage loadPicture(const QString& path) { return loadPictureFile(path).valueOr(QImage()); }

QImage loadPicture(const QByteArray& fileBytes) {
    const qint64 budget = memoryBudget();
    if (fileBytes.isEmpty() || fileBytes.size() > budget) return {};
    QByteArray bytes = fileBytes;
    completeShortBitmap(bytes, budget);

    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(static_cast<int>(std::min<qint64>(budget >> 20, 1 << 30)) + 1);
    if (!reader.canRead()) return {};
    // An icon can hold several sizes: only the largest is decoded. Other formats give their
    // first frame.
    if (reader.format() == "ico" || reader.format() == "cur") {
        const int entry = largestIconEntry(bytes);
        if (entry < 0 || (entry > 0 && !reader.jumpToImage(entry))) return {};
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64{size.width()} * size.height() > budget / kPictureBytesPerPixel) return {};
    QImage picture = reader.read();
    if (picture.isNull() || qint64{picture.width()} * picture.height() > budget / kPictureBytesPerPixel) return {};
    return withDefinedPixels(std::move(picture));
}

}  // namespace tessaro
