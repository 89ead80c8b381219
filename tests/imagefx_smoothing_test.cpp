// Edge smoothing: the darkened margin, the filter's settled values, the plane order and the
// corner fills per shape (the window's smoothing through its renders: ui_smoothing_test.cpp).

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "imagefx/bitmap_reader.h"
#include "imagefx/color_parts.h"
#include "imagefx/smoothing.h"
#include "support/bmp_bytes.h"
#include "support/fake_platform.h"
#include "support/form_effects.h"
#include "support/grid.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

const QString kBitmapTooLarge =
    QStringLiteral("Image too large. Maximum of Width-1000, Height-1000");
const QString kButtonTooLarge =
    QStringLiteral("Image too large for Smoothing Maximum > Width-1000, Height-1000");

// Built with QString: "(" + std::string, at -O3, trips g++ 12's false -Wrestrict warning.
std::string rgb(RgbColor c) {
    return QStringLiteral("(%1,%2,%3)").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)).toStdString();
}

// A form without handlers: the test sets the preview and calls SmoothEdges itself.
class SmoothTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        platform.folder = tmp.path();
    }
    // A preview of one colour on a backing colour.
    void uniformPreview(int w, int h, RgbColor face, RgbColor backing) {
        form.Picture1.setBackColor(backing);
        Canvas& pic = form.ButtonPic.canvas;
        pic.resize(w, h);
        pic.setBackColor(face);
    }

    QTemporaryDir tmp;
    FakePlatform platform;
    EffectsForm form{platform};
};

}  // namespace

TEST(DarkenedBacking, DividesEachComponentBy112RoundingHalvesToEven) {
    struct Case {
        RgbColor backing, dark;
    };
    const Case cases[] = {
        {makeRgb(64, 128, 255), makeRgb(57, 114, 228)},
        {makeRgb(0, 0, 0), makeRgb(0, 0, 0)},
        {makeRgb(200, 100, 50), makeRgb(179, 89, 45)},
        {makeRgb(154, 14, 1), makeRgb(138, 12, 1)},  // 137.5 goes up to even; 12.4999.. down
    };
    for (const Case& c : cases)
        EXPECT_EQ(rgb(darkenedBacking(c.backing)), rgb(c.dark)) << rgb(c.backing);
}

TEST_F(SmoothTest, AUniformAreaSettlesAtNineEighthsClampedTo255) {
    struct Case {
        RgbColor in, out;
    };
    const Case cases[] = {
        {makeRgb(100, 50, 192), makeRgb(112, 56, 216)},
        {makeRgb(200, 227, 0), makeRgb(225, 255, 0)},
        {makeRgb(255, 240, 228), makeRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        uniformPreview(40, 40, c.in, 0);
        smoothEdges(form);
        const Canvas& pic = form.ButtonPic.canvas;
        ASSERT_EQ(pic.width(), 40);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                ASSERT_EQ(rgb(pic.point(x, y)), rgb(c.out)) << rgb(c.in) << " at " << x << "," << y;
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SmoothTest, TheBackingColourGoesOutDarkenedAndComesBackWhole) {
    const RgbColor backing = makeRgb(64, 128, 255);
    uniformPreview(60, 30, backing, backing);
    smoothEdges(form);
    // The margin of the source buffer holds D; the backing area comes back as B.
    EXPECT_EQ(rgb(effectsOf(form).buffer.point(1, 1)), rgb(makeRgb(57, 114, 228)));
    const Canvas& pic = form.ButtonPic.canvas;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(pic.point(x, y), backing) << x << "," << y << "\n"
                                                << dumpRegion(pic, 0, 0, 8, 4);
    // The scratch bitmap was written where the reader looks for it.
    EXPECT_TRUE(QFile::exists(platform.scratchFile(QStringLiteral("Temp2.bmp")).valueOr({}).path));
}

TEST_F(SmoothTest, RedAndBlueAreTakenFromThePlanesAsTheBitDepthSays) {
    // The same colour read from an 8-bit and from a 24-bit bitmap filters to the same result.
    const int r = 200, g = 50, b = 192;
    for (int bits : {8, 24}) {
        SCOPED_TRACE(bits);
        BmpLayout l;
        l.width = 20;
        l.height = 20;
        l.bitCount = bits;
        if (bits == 8) {
            l.paletteEntries = 256;
            l.entry = [](int i) {
                return i == 7 ? std::array<std::uint8_t, 4>{b, g, r, 0}
                              : std::array<std::uint8_t, 4>{};
            };
            l.pixel = [](int, int) { return std::vector<std::uint8_t>{7}; };
        } else {
            l.pixel = [](int, int) { return std::vector<std::uint8_t>{b, g, r}; };
        }
        ASSERT_TRUE(writeBytes(scratchBitmapFile(effectsOf(form)).valueOr({}).path, bmpBytes(l)));
        ASSERT_TRUE(readBitmapPixels(form));
        Canvas out(20, 20, 0);
        effectsOf(form).state().channelSums = {0, 0, 0, 0};
        filterPixelGrid(effectsOf(form), out, 20, 20);
        EXPECT_EQ(rgb(out.point(10, 10)), rgb(makeRgb(225, 56, 216)));
        // The outermost rows and columns are not filtered.
        EXPECT_EQ(out.point(0, 10), 0u);
        EXPECT_EQ(out.point(10, 19), 0u);
    }
}

TEST_F(SmoothTest, TheRunningSumsCarryFromPixelToPixelAndRunToRun) {
    // A 3 x 3 grid has one filtered pixel: its sums are round((carried + nine cells) / 9).
    BmpLayout l;
    l.width = 3;
    l.height = 3;
    l.pixel = [](int, int) { return std::vector<std::uint8_t>{10, 20, 30}; };
    ASSERT_TRUE(writeBytes(scratchBitmapFile(effectsOf(form)).valueOr({}).path, bmpBytes(l)));
    ASSERT_TRUE(readBitmapPixels(form));
    ImageFxState& fx = effectsOf(form).state();
    fx.channelSums = {0, 0, 0, 0};
    Canvas out(3, 3, 0);
    filterPixelGrid(effectsOf(form), out, 3, 3);
    EXPECT_EQ(fx.channelSums[0], 10);  // 90 / 9
    EXPECT_EQ(fx.channelSums[1], 20);  // 180 / 9
    EXPECT_EQ(fx.channelSums[2], 30);  // 270 / 9
    filterPixelGrid(effectsOf(form), out, 3, 3);
    EXPECT_EQ(fx.channelSums[0], 11);  // 100 / 9 = 11.1
    EXPECT_EQ(fx.channelSums[1], 22);  // 200 / 9 = 22.2
    EXPECT_EQ(fx.channelSums[2], 33);  // 300 / 9 = 33.3
    fx.channelSums = {400, 0, 0, 0};
    filterPixelGrid(effectsOf(form), out, 3, 3);
    EXPECT_EQ(fx.channelSums[0], 54);  // 490 / 9 = 54.4: kept whole, written as 54
    fx.channelSums = {2200, 0, 0, 0};
    filterPixelGrid(effectsOf(form), out, 3, 3);
    EXPECT_EQ(fx.channelSums[0], 254);  // 2290 / 9 = 254.4
    fx.channelSums = {2300, 0, 0, 0};
    filterPixelGrid(effectsOf(form), out, 3, 3);
    EXPECT_EQ(fx.channelSums[0], 266);        // 2390 / 9 = 265.6: the sum keeps it ...
    EXPECT_EQ(BlueOf(out.point(1, 1)), 255);  // ... the pixel is written as 255
}

TEST_F(SmoothTest, CornersAreFilledBackPerShape) {
    // A face that reaches every edge except an 8 x 8 square of backing colour in each corner,
    // so that each corner is an area of its own. The backing colour chosen comes out of the
    // filter one off in red and blue, so only a fill makes a corner exactly B again.
    const RgbColor backing = makeRgb(200, 100, 50), face = makeRgb(40, 160, 90);
    const int w = 60, h = 30;
    auto paint = [&] {
        uniformPreview(w, h, face, backing);
        Canvas& pic = form.ButtonPic.canvas;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (auto [cx, cy] : {std::pair{x, y}, std::pair{w - 1 - x, y},
                                      std::pair{x, h - 1 - y}, std::pair{w - 1 - x, h - 1 - y}})
                    pic.setPixel(cx, cy, backing);
    };
    // Without a fill (Rectangle) the result is the filter's alone.
    form.ShapeOpt.select(kRectangle);
    paint();
    smoothEdges(form);
    const Canvas plain = form.ButtonPic.canvas;

    const int seeds[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (int i = 0; i < 4; ++i) ASSERT_NE(plain.point(seeds[i][0], seeds[i][1]), backing);

    struct Case {
        int shape;
        bool filled[4];
    };
    const Case cases[] = {
        {kRectangle, {false, false, false, false}},
        {kRoundedEnds, {true, true, true, true}},
        {kRoundedCorners, {true, true, true, true}},
        {kRoundedRect, {true, false, true, false}},
        {kRectangleGradient, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        form.ShapeOpt.select(c.shape);
        paint();
        smoothEdges(form);
        const Canvas& pic = form.ButtonPic.canvas;
        // Expected: the filter's result with the corner areas of the seeds filled with B.
        Canvas want = plain;
        want.setFillColor(backing);
        for (int i = 0; i < 4; ++i) {
            const int x = seeds[i][0], y = seeds[i][1];
            EXPECT_EQ(pic.point(x, y) == backing, c.filled[i]) << "seed " << x << "," << y;
            if (c.filled[i]) want.floodFill(x, y, want.point(x, y));
        }
        ASSERT_EQ(pic.image(), want.image()) << dumpRegion(pic, w - 10, 0, 10, 10);
        // The fill reached past the seed into the settled inside of the corner.
        if (c.filled[0]) {
            EXPECT_EQ(pic.point(3, 3), backing);
        }
    }
}
