// Picture loading from hostile files: every pixel of a loaded picture is defined and comes from
// checked data (colour indices past the file's table are black, rows a short file leaves out
// are zero bytes), icons decode only their largest entry, and pictures beyond the memory
// budget are refused before they are decoded.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <cstdlib>

#include "raster/canvas.h"
#include "raster/memory_budget.h"
#include "support/bmp_bytes.h"
#include "support/budget_env.h"

using namespace tessaro;
using tessaro::test::BmpLayout;
using tessaro::test::bmpBytes;

namespace {

QByteArray asBytes(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// An 8-bit bitmap 4 x 2 whose table holds `entries` colours (entry i is red i*10) and whose
// pixels use the indices given, the first stored row first.
QByteArray palettedBitmap(int entries, std::vector<std::uint8_t> indices) {
    BmpLayout l;
    l.width = 4;
    l.height = 2;
    l.bitCount = 8;
    l.paletteEntries = entries;
    l.entry = [](int i) { return std::array<std::uint8_t, 4>{0, 0, static_cast<std::uint8_t>(i * 10), 0}; };
    l.pixel = [indices](int x, int r) { return std::vector<std::uint8_t>{indices[static_cast<std::size_t>(r * 4 + x)]}; };
    return asBytes(bmpBytes(l));
}

QByteArray icoDirectory(int count) {
    QByteArray b(6, '\0');
    b[2] = 1;
    b[4] = static_cast<char>(count & 0xFF);
    b[5] = static_cast<char>(count >> 8);
    return b;
}

}  // namespace

TEST(PictureLoading, HostilePicturesGiveDefinedPixels) {
    QTemporaryDir dir;
    // Indices 0..3 are in the 4-entry table, 7 and 255 are not: those pixels are black.
    const QByteArray badIndex = palettedBitmap(4, {0, 1, 7, 255, 3, 2, 1, 0});
    // The same bitmap cut after its first stored row (the bottom one): the top row is zeros,
    // which is index 0.
    const QByteArray full = palettedBitmap(4, {1, 2, 3, 1, 3, 2, 1, 3});
    const QByteArray cut = full.left(full.size() - 4);

    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<RgbColor> top, bottom;  // the rows as shown, left to right
    };
    const Case cases[] = {
        {"indices past the table", badIndex, {makeRgb(30, 0, 0), makeRgb(20, 0, 0), makeRgb(10, 0, 0), 0},
         {0, makeRgb(10, 0, 0), 0, 0}},
        {"pixel rows cut short", cut, {0, 0, 0, 0},
         {makeRgb(10, 0, 0), makeRgb(20, 0, 0), makeRgb(30, 0, 0), makeRgb(10, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = loadPicture(writeFile(dir, QStringLiteral("p.bmp"), c.bytes));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(4, 2));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(fromQRgb(img.pixel(x, 0)), c.top[static_cast<std::size_t>(x)]) << "top, x " << x;
            EXPECT_EQ(fromQRgb(img.pixel(x, 1)), c.bottom[static_cast<std::size_t>(x)]) << "bottom, x " << x;
        }
    }
}

TEST(PictureLoading, ShortBitmapsAreCompletedToTheirPromisedLength) {
    const QByteArray full = palettedBitmap(4, {1, 2, 3, 1, 3, 2, 1, 3});
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 budget;
        qsizetype size;  // after completing
    };
    QByteArray rle = full.left(full.size() - 4);
    rle[30] = 1;  // compressed rows have no length to complete to
    const Case cases[] = {
        {"whole", full, kDefaultMemoryBudget, full.size()},
        {"one row short", full.left(full.size() - 4), kDefaultMemoryBudget, full.size()},
        {"no pixels at all", full.left(54 + 16), kDefaultMemoryBudget, full.size()},
        {"compressed", rle, kDefaultMemoryBudget, rle.size()},
        {"beyond the budget", full.left(54 + 16), 4, 54 + 16},
        {"not a bitmap", QByteArray("GIF89a"), kDefaultMemoryBudget, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray b = c.bytes;
        completeShortBitmap(b, c.budget);
        EXPECT_EQ(b.size(), c.size);
        EXPECT_TRUE(b.startsWith(c.bytes));
    }
}

TEST(PictureLoading, IconsDecodeOnlyTheirLargestEntryAndAtMost256Entries) {
    // Entries whose directory sizes are 16, 48 and 32 with nothing behind them: the directory
    // decides. Entry 1 is the largest.
    QByteArray three = icoDirectory(3);
    for (int side : {16, 48, 32}) {
        QByteArray e(16, '\0');
        e[0] = static_cast<char>(side);
        e[1] = static_cast<char>(side);
        e[15] = 0x7F;  // the entry's data lies past the end of the file
        three += e;
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        int entry;
    };
    QByteArray many = icoDirectory(257) + QByteArray(16 * 257, '\x10');
    QByteArray most = icoDirectory(256) + QByteArray(16 * 256, '\x10');
    const Case cases[] = {
        {"three sizes", three, 1},
        {"no entries", icoDirectory(0), -1},
        {"directory cut short", icoDirectory(2) + QByteArray(16, '\x10'), -1},
        {"256 entries", most, 0},
        {"257 entries", many, -1},
        {"65535 entries", icoDirectory(65535) + QByteArray(16 * 65535, '\x10'), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(largestIconEntry(c.bytes), c.entry);
    }
    QTemporaryDir dir;
    EXPECT_TRUE(loadPicture(writeFile(dir, QStringLiteral("many.ico"), many)).isNull());
}

TEST(PictureLoading, PicturesBeyondTheMemoryBudgetAreRefused) {
    QTemporaryDir dir;
    BmpLayout l;
    l.width = 100;
    l.height = 100;
    l.pixel = [](int, int) { return std::vector<std::uint8_t>{1, 2, 3}; };
    const QString path = writeFile(dir, QStringLiteral("big.bmp"), asBytes(bmpBytes(l)));
    struct Case {
        const char* budget;
        bool loads;
    };
    // 10,000 pixels at 12 bytes each (decoded, converted, adopted) need 120,000 bytes.
    for (const Case& c : {Case{"", true}, Case{"120000", true}, Case{"119999", false}, Case{"junk", true}}) {
        SCOPED_TRACE(c.budget);
        qputenv("TESSARO_MAX_MEMORY", c.budget);
        EXPECT_EQ(!loadPicture(path).isNull(), c.loads);
    }
    qunsetenv("TESSARO_MAX_MEMORY");
}

// Every shared test picture loads as 32-bit pixels or not at all, and drawing it onto a
// surface reads only defined memory (the sanitizer and valgrind runs of this test check that).
TEST(PictureLoading, EverySharedTestPictureGivesDefinedPixels) {
    const QString root = QStringLiteral(TESSARO_FIXTURES);
    if (!QDir(root).exists()) GTEST_SKIP() << "shared fixtures not found at " << root.toStdString();
    int loaded = 0, refused = 0;
    QDirIterator it(root, {"*.bmp", "*.ico", "*.cur", "*.gif", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        const QImage img = loadPicture(path);
        if (img.isNull()) {
            ++refused;
            continue;
        }
        ++loaded;
        EXPECT_TRUE(img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32_Premultiplied);
        Canvas surface(1, 1, 0x00FF00FF);
        surface.setPicture(img, true);
        ASSERT_EQ(surface.width(), img.width());
        // A checksum of every pixel drawn, so that each one is read.
        quint64 sum = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) sum += surface.point(x, y);
        RecordProperty(QFileInfo(path).fileName().toStdString(), std::to_string(sum));
    }
    EXPECT_GT(loaded, 40);
    EXPECT_GT(refused, 5);
}

// A picture file is read with the memory budget as its limit while reading, whatever the file
// is: longer than that (an endless device too) it is refused naming the limit, before anything
// is decoded; a file within it that is no picture says so.
TEST(PictureLoading, AFileIsReadWithinTheBudgetAndSaysWhyNothingCame) {
    const tessaro::test::BudgetEnv budget("65536");
    QTemporaryDir dir;
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(qRgb(1, 2, 3));
    const QString fits = dir.filePath(QStringLiteral("fits.bmp"));
    ASSERT_TRUE(small.save(fits));
    const struct {
        QString path;
        Status::Code code;  // kOk: loads
        const char* says;
    } cases[] = {
        {fits, Status::kOk, ""},
        {writeFile(dir, QStringLiteral("long.bmp"), QByteArray(65537, 'B')), Status::kRefused,
         "the file is larger than the limit of 64 KiB (65536 bytes)"},
        {QStringLiteral("/dev/zero"), Status::kRefused, "the file is larger than the limit of 64 KiB (65536 bytes)"},
        {writeFile(dir, QStringLiteral("junk.gif"), "GIF89a broken"), Status::kFailed, "it is not a picture"},
        {dir.filePath(QStringLiteral("none.bmp")), Status::kNotFound, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Result<QImage> loaded = loadPictureFile(c.path);
        EXPECT_EQ(loaded.ok() ? Status::kOk : loaded.status().code(), c.code) << loaded.reason().toStdString();
        if (*c.says) {
            EXPECT_TRUE(loaded.reason().startsWith(QLatin1String(c.says))) << loaded.reason().toStdString();
        }
        EXPECT_EQ(loadPicture(c.path).isNull(), !loaded.ok()) << "the same answer without the reason";
        if (loaded.ok()) {
            EXPECT_EQ(loaded.value().size(), QSize(20, 10));
        }
    }
}
