#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "raster/canvas.h"
#include "raster/rounding.h"
#include "support/grid.h"

using namespace tessaro;
using tessaro::test::dumpRegion;

namespace {
constexpr RgbColor kBack = 0x000000;
constexpr RgbColor kInk = 0x0000FF;  // red

// The set of painted pixels of a surface as (x, y) pairs.
std::vector<std::pair<int, int>> painted(const Canvas& c, RgbColor back = kBack) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.point(x, y) != back) out.emplace_back(x, y);
    return out;
}
}  // namespace

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case { double in, out; } cases[] = {
        {16.5, 16}, {101.5, 102}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (auto c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(CanvasLine, PaintsFirstPointNotLastInEveryDirection) {
    struct Case { int x1, y1, x2, y2; std::vector<std::pair<int, int>> want; } cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},   // right
        {6, 5, 2, 5, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},   // left: from 6 down to 3
        {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},           // down
        {4, 4, 4, 1, {{4, 2}, {4, 3}, {4, 4}}},           // up
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},           // diagonal
        {3, 3, 3, 3, {}},                                 // zero length paints nothing
    };
    for (const auto& c : cases) {
        Canvas cv(10, 10, kBack);
        cv.line(c.x1, c.y1, c.x2, c.y2, kInk);
        auto got = painted(cv);
        std::sort(got.begin(), got.end());
        auto want = c.want;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << "\n"
                             << dumpRegion(cv, 0, 0, 10, 10);
    }
}

TEST(CanvasLine, FractionalEndsRoundHalfToEvenAndLinesClipAtTheEdges) {
    Canvas cv(10, 4, kBack);
    cv.line(15.5, 1, 103.5, 1, kInk);  // 16 .. 103 excluded: entirely right of x 9
    EXPECT_TRUE(painted(cv).empty());
    cv.line(-5, 2, 2.5, 2, kInk);  // clipped on the left, end rounds to 2 (excluded)
    EXPECT_EQ(painted(cv), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    cv.line(9, -100, 9, 100000, kInk);  // crosses the whole height
    for (int y = 0; y < 4; ++y) EXPECT_EQ(cv.point(9, y), kInk);
    cv.line(-1e9, -1e9, 1e9, 1e9, kInk);  // absurd ends: no crash, stays inside
    EXPECT_EQ(cv.width(), 10);
}

TEST(CanvasCircle, SweepsCounterClockwiseWithYUp) {
    const double pi = 3.141592;
    // Upper half: from 0 to pi counter-clockwise paints the top of the circle, not the bottom.
    Canvas cv(21, 21, kBack);
    cv.circle(10, 10, 5, kInk, 0, pi);
    EXPECT_EQ(cv.point(10, 5), kInk);   // top
    EXPECT_EQ(cv.point(15, 10), kInk);  // angle 0
    EXPECT_EQ(cv.point(5, 10), kInk);   // angle pi
    EXPECT_EQ(cv.point(10, 15), kBack);  // bottom not painted
    // From 3pi/2 to pi/2 runs through angle 0: the right half.
    Canvas right(21, 21, kBack);
    right.circle(10, 10, 5, kInk, 3 * pi / 2, pi / 2);
    EXPECT_EQ(right.point(15, 10), kInk);
    EXPECT_EQ(right.point(10, 15), kInk);
    EXPECT_EQ(right.point(10, 5), kInk);
    EXPECT_EQ(right.point(5, 10), kBack);
    // A quarter ending at 2 pi written with the shortened pi still reaches the +x axis.
    Canvas quarter(21, 21, kBack);
    quarter.circle(10, 10, 5, kInk, 3 * pi / 2, 2 * pi);
    EXPECT_EQ(quarter.point(15, 10), kInk);
    EXPECT_EQ(quarter.point(10, 15), kInk);
    EXPECT_EQ(quarter.point(10, 5), kBack);
    // Every painted pixel lies at the rounded radius from the centre.
    for (auto [x, y] : painted(cv)) {
        const double d = std::hypot(x - 10.0, y - 10.0);
        EXPECT_NEAR(d, 5.0, 0.75) << x << "," << y;
    }
}

TEST(CanvasCircle, DegenerateRadiiStayInside) {
    Canvas cv(8, 8, kBack);
    cv.circle(3, 3, 0, kInk, 0, 6.283184);  // radius 0: the centre
    EXPECT_EQ(painted(cv), (std::vector<std::pair<int, int>>{{3, 3}}));
    Canvas neg(8, 8, kBack);
    neg.circle(3, 3, -2, kInk, 0, 6.283184);  // negative: nothing
    EXPECT_TRUE(painted(neg).empty());
    Canvas huge(8, 8, kBack);
    huge.circle(-1e7, 1e7, 1e9, kInk, 0, 6.283184);  // absurd: nothing, quickly
    EXPECT_TRUE(painted(huge).empty());
}

TEST(CanvasColours, SettingTheBackColourRepaintsAndClearUsesIt) {
    Canvas cv(5, 5, kBack);
    cv.setPixel(2, 2, kInk);
    cv.setBackColor(0x00FF00);
    EXPECT_TRUE(painted(cv, 0x00FF00).empty());
    cv.setPixel(1, 1, kInk);
    cv.clear();
    EXPECT_EQ(cv.point(1, 1), 0x00FF00u);
}

TEST(CanvasPixels, OutOfRangeReadsGiveNoColourAndWritesAreIgnored) {
    Canvas cv(4, 3, kBack);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-1, 0}, {4, 0}, {0, 3}, {0, -1}, {1e12, 0}}) {
        EXPECT_EQ(cv.point(x, y), kNoColor);
        cv.setPixel(x, y, kInk);
    }
    EXPECT_TRUE(painted(cv).empty());
    cv.setPixel(3.5, 1.5, kInk);  // rounds to (4, 2): outside
    cv.setPixel(2.5, 1.5, kInk);  // rounds to (2, 2)
    EXPECT_EQ(cv.point(2, 2), kInk);
}

TEST(CanvasResize, RefusesEmptyNegativeAndAbsurdSizes) {
    Canvas cv(30, 20, kBack);
    for (double bad : {0.0, -5.0, 0.4, 99999999.0, double(kMaxSurfaceSide) + 1, std::nan("")}) {
        EXPECT_FALSE(cv.resize(bad, 20)) << bad;
        EXPECT_FALSE(cv.resize(30, bad)) << bad;
        EXPECT_EQ(cv.width(), 30);
        EXPECT_EQ(cv.height(), 20);
    }
    EXPECT_TRUE(cv.resize(108.5, 33.5));  // halves go to even: 108 x 34
    EXPECT_EQ(cv.width(), 108);
    EXPECT_EQ(cv.height(), 34);
}

TEST(CanvasFloodFill, FillsFourConnectedRegionOfExactlyTheSeedColour) {
    Canvas cv = test::canvasFrom({
                                     "........",
                                     ".######.",
                                     ".#....#.",
                                     ".#....#.",
                                     ".######.",
                                     "........",
                                 },
                                 kBack, kInk);
    cv.setFillColor(0x00FF00);
    cv.floodFill(3, 2, kBack);
    EXPECT_EQ(cv.point(2, 2), 0x00FF00u);
    EXPECT_EQ(cv.point(5, 3), 0x00FF00u);
    EXPECT_EQ(cv.point(0, 0), kBack) << dumpRegion(cv, 0, 0, 8, 6);  // outside the ring
    EXPECT_EQ(cv.point(1, 1), kInk);

    // A diagonal gap does not let the fill through; a seed of another colour paints nothing.
    Canvas diag = test::canvasFrom({"..#", ".#.", "#.."}, kBack, kInk);
    diag.setFillColor(0x00FF00);
    diag.floodFill(0, 0, kBack);
    EXPECT_EQ(diag.point(1, 0), 0x00FF00u);
    EXPECT_EQ(diag.point(2, 2), kBack);
    diag.floodFill(2, 2, kInk);  // the seed is background, not ink
    EXPECT_EQ(diag.point(2, 2), kBack);
}

TEST(CanvasFloodFill, LargeSerpentineFillDoesNotOverflow) {
    // A 1000 x 1000 maze of one-pixel corridors: the worst case for a recursive fill.
    Canvas cv(1000, 1000, kBack);
    for (int y = 1; y < 1000; y += 2) {
        const bool gapRight = (y / 2) % 2 == 0;
        cv.line(gapRight ? 0 : 1, y, gapRight ? 999 : 1000, y, kInk);
    }
    cv.setFillColor(0x00FF00);
    cv.floodFill(0, 0, kBack);
    EXPECT_EQ(cv.point(500, 998), 0x00FF00u);
    EXPECT_EQ(cv.point(999, 0), 0x00FF00u);
    EXPECT_EQ(cv.point(500, 1), kInk);
}

TEST(CanvasBlockCopy, CopiesUnchangedAndClipsAtBothImages) {
    Canvas src(4, 4, 0x111111);
    src.setPixel(0, 0, kInk);
    src.setPixel(3, 3, 0x00FF00);
    Canvas dst(5, 5, kBack);
    dst.blockCopy(2, 2, src, 0, 0, 4, 4);  // partly outside the destination
    EXPECT_EQ(dst.point(2, 2), kInk);
    EXPECT_EQ(dst.point(4, 4), 0x111111u);
    EXPECT_EQ(dst.point(1, 1), kBack);
    dst.blockCopy(-3, -3, src, 0, 0, 4, 4);  // only src (3, 3) lands, at (0, 0)
    EXPECT_EQ(dst.point(0, 0), 0x00FF00u);
}

TEST(CanvasBitmap, WritesTwentyFourBitBottomUpRowsPaddedToFourBytes) {
    QTemporaryDir dir;
    for (int w : {4, 5, 6}) {
        Canvas cv(w, 3, kBack);
        cv.setPixel(0, 0, makeRgb(30, 20, 10));  // top-left: last row in the file
        cv.setPixel(w - 1, 2, makeRgb(1, 2, 3));  // bottom-right: first row in the file
        const QString path = dir.filePath(QStringLiteral("b%1.bmp").arg(w));
        ASSERT_TRUE(cv.saveBitmap(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        auto u16 = [&](int at) { return quint8(d[at]) | (quint8(d[at + 1]) << 8); };
        auto u32 = [&](int at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
        const int row = (3 * w + 3) / 4 * 4;
        EXPECT_EQ(d.left(2), QByteArray("BM"));
        EXPECT_EQ(u32(2), quint32(d.size()));
        EXPECT_EQ(u32(10), 54u);
        EXPECT_EQ(u32(14), 40u);
        EXPECT_EQ(u32(18), quint32(w));
        EXPECT_EQ(u32(22), 3u);
        EXPECT_EQ(u16(28), 24);
        EXPECT_EQ(u32(30), 0u);
        EXPECT_EQ(d.size(), 54 + 3 * row);
        // First stored row is the bottom row: its last pixel is blue 3, green 2, red 1.
        EXPECT_EQ(quint8(d[54 + 3 * (w - 1)]), 3);
        EXPECT_EQ(quint8(d[54 + 3 * (w - 1) + 2]), 1);
        // Last stored row is the top row: blue 10, green 20, red 30.
        EXPECT_EQ(quint8(d[54 + 2 * row]), 10);
        EXPECT_EQ(quint8(d[54 + 2 * row + 1]), 20);
        EXPECT_EQ(quint8(d[54 + 2 * row + 2]), 30);
        // The picture loader reads it back pixel for pixel.
        Canvas back(1, 1, kBack);
        back.setPicture(loadPicture(path), true);
        EXPECT_EQ(back.width(), w);
        EXPECT_EQ(back.point(0, 0), makeRgb(30, 20, 10));
        EXPECT_EQ(back.point(w - 1, 2), makeRgb(1, 2, 3));
    }
    Canvas cv(2, 2, kBack);
    EXPECT_FALSE(cv.saveBitmap(dir.filePath(QStringLiteral("missing/x.bmp"))));
}

TEST(CanvasPicture, EmptyPathAndUnreadableFilesGiveNoPicture) {
    EXPECT_TRUE(loadPicture(QString()).isNull());
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM this is not a bitmap");
    junk.close();
    EXPECT_TRUE(loadPicture(junk.fileName()).isNull());
    Canvas cv(3, 3, 0x123456);
    cv.setPixel(1, 1, kInk);
    cv.setPicture(QImage(), false);  // the empty picture discards the kept image
    EXPECT_EQ(cv.point(1, 1), 0x123456u);
}

TEST(CanvasText, PrintsAtTheCurrentPointWithTransparentBackground) {
    Canvas cv(80, 30, 0x00FF00);
    FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = 10;
    f.bold = true;
    cv.setFont(f);
    cv.setForeColor(0x000000);
    cv.setCurrentPoint(40, 5);
    cv.printText(QStringLiteral("WW"));
    int inked = 0, leftOfPoint = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            if (cv.point(x, y) != 0x00FF00u) {
                ++inked;
                if (x < 39 || y < 4) ++leftOfPoint;
            }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(leftOfPoint, 0) << "text starts at the current point";
    EXPECT_EQ(cv.point(0, 29), 0x00FF00u) << "background stays";
}
