// The bitmap pixel reader on bitmap files written byte by byte here: row padding, plane order,
// palettes, the size limits and their messages, and what a refused file leaves behind.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "imagefx/bitmap_reader.h"
#include "imagefx/color_parts.h"
#include "support/bmp_bytes.h"
#include "support/fake_platform.h"
#include "support/form_effects.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Lays out bitmap files field by field, writes them to the form's scratch file and runs the pixel
// reader on them. The expected grid is worked out from the same pattern functions that fill the
// pixels, so a byte that lands in the wrong column, row or plane shows. One form lives through a
// whole test, and grid, buffer and messages carry over from one read to the next. The tests of
// refused files use this: they read a good bitmap first and then look at what the refusal left of
// it.
const QString kCaption = QStringLiteral("Rastrix Error");
// This text answers a button canvas over the limit, the next one a bitmap file over it, so the
// message tells which check refused.
const QString kButtonTooLarge =
    QStringLiteral("Image too large for Smoothing Maximum > Width-1000, Height-1000");
const QString kBitmapTooLarge =
    QStringLiteral("Image too large. Maximum of Width-1000, Height-1000");
const QString kNotColor = QStringLiteral("Not a Color Image");

// A byte that differs from pixel to pixel, row to row and plane to plane.
std::uint8_t pattern(int x, int r, int k) {
    // The cast keeps the sum modulo 256: x 6, r 3, k 2 gives 42 + 93 + 202 + 1 = 338, stored as
    // 82. As 7 is odd, a row repeats in a plane only after 256 columns.
    return static_cast<std::uint8_t>(x * 7 + r * 31 + k * 101 + 1);
}

std::vector<std::uint8_t> patternPixel24(int x, int r) {
    return {pattern(x, r, 0), pattern(x, r, 1), pattern(x, r, 2)};
}
// Palette entry i stored as blue, green, red: blue i, green 255 - i, red 3i.
std::array<std::uint8_t, 4> patternEntry(int i) {
    // Red wraps past entry 85: entry 100 is stored as 100, 155, 44. The fourth byte belongs to no
    // plane and is not zero, so taking it for a colour would show.
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
            static_cast<std::uint8_t>(3 * i), 0x77};
}
std::uint8_t patternIndex(int x, int r) {
    // Wraps at 256 as well, so an index always falls within a full palette, though not within a
    // shorter one.
    return static_cast<std::uint8_t>(x * 13 + r * 7 + 2);
}

BmpLayout layout24(int w, int h) {
    BmpLayout l;
    l.width = w;
    // A negative height makes the file top-down; r then still counts rows in the order they are
    // stored.
    l.height = h;
    l.pixel = patternPixel24;
    return l;
}
BmpLayout layout8(int w, int h, int entries = 256) {
    BmpLayout l;
    l.width = w;
    l.height = h;
    l.bitCount = 8;
    l.paletteEntries = entries;
    l.entry = patternEntry;
    l.pixel = [](int x, int r) { return std::vector<std::uint8_t>{patternIndex(x, r)}; };
    return l;
}

class ReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        platform.folder = tmp.path();
    }
    bool read(const BmpLayout& l) {
        // The file goes to the path the reader itself will open, so writing and reading cannot
        // drift apart. A failed write is recorded, and the read still runs.
        EXPECT_TRUE(writeBytes(scratchBitmapFile(effectsOf(form)).valueOr({}).path, bmpBytes(l)));
        return readBitmapPixels(form);
    }
    void expectMessage(const QString& text) {
        // Exactly one message since the list was last cleared, so a test that reads several bad
        // files clears it between them. The size comes first because the lines below index the
        // list.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, text);
        EXPECT_EQ(platform.messages[0].caption, kCaption);
        EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Question);
    }
    // The grid holds the 24-bit pattern of a w x h bitmap stored bottom-up.
    void expectPattern24(int w, int h) {
        // In a bottom-up file the first stored row is the bottom one, which is also grid row 0, so
        // y serves as the stored row without turning.
        const ImageFxState& fx = effectsOf(form).state();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(fx.cell(x, y, k), pattern(x, y, k))
                        << "cell " << x << "," << y << "," << k;
    }

    // Declared first and so destroyed last: the folder with the scratch file outlives the platform
    // and the form that use it.
    QTemporaryDir tmp;
    FakePlatform platform;
    EffectsForm form{platform};
};

}  // namespace

TEST_F(ReaderTest, RowsArePaddedToFourBytes) {
    struct Case {
        int bitCount, width, padding;
    };
    // 24 bits: 12 bytes and no padding, 15 + 1, 18 + 2; 8 bits: 5 + 3, 8 + 0.
    const Case cases[] = {{24, 4, 0}, {24, 5, 1}, {24, 6, 2}, {8, 5, 3}, {8, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitCount << " bits, width " << c.width);
        BmpLayout l = c.bitCount == 24 ? layout24(c.width, 3) : layout8(c.width, 3);
        // Without skipping the padding, each row after the first would start too early. At width 5
        // and 24 bits the second row begins at byte 16 of the pixels, not 15.
        l.rowPad = c.padding;
        ASSERT_TRUE(read(l));
        const ImageFxState& fx = effectsOf(form).state();
        EXPECT_EQ(fx.gridWidth, c.width);
        EXPECT_EQ(fx.gridHeight, 3);
        EXPECT_EQ(fx.bitmapInfoHeader.biBitCount, c.bitCount);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    // A palette entry is stored blue first but goes into the grid red first, so
                    // plane k takes byte 2 - k; a 24-bit pixel keeps its stored order.
                    const int want =
                        c.bitCount == 24
                            ? pattern(x, y, k)
                            : patternEntry(patternIndex(x, y))[static_cast<std::size_t>(2 - k)];
                    ASSERT_EQ(fx.cell(x, y, k), want) << "cell " << x << "," << y << "," << k;
                }
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReaderTest, PlanesFollowTheBitDepth) {
    // 24 bits: the stored bytes in their order, so blue, green, red.
    BmpLayout l24 = layout24(1, 1);
    l24.pixel = [](int, int) { return std::vector<std::uint8_t>{10, 20, 30}; };
    ASSERT_TRUE(read(l24));
    EXPECT_EQ(effectsOf(form).state().cell(0, 0, 0), 10);
    EXPECT_EQ(effectsOf(form).state().cell(0, 0, 1), 20);
    EXPECT_EQ(effectsOf(form).state().cell(0, 0, 2), 30);

    // 8 bits: red, green, blue of the palette entry; entry 255 is used like any other.
    BmpLayout l8 = layout8(2, 1);
    // Only entry 255 has a colour, so a reader that stopped short of the last entry would give
    // black here.
    l8.entry = [](int i) {
        return i == 255 ? std::array<std::uint8_t, 4>{11, 22, 33, 44}
                        : std::array<std::uint8_t, 4>{0, 0, 0, 0};
    };
    l8.pixel = [](int x, int) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(x == 1 ? 255 : 0)};
    };
    ASSERT_TRUE(read(l8));
    const ImageFxState& fx = effectsOf(form).state();
    // The palette table is already turned to red, green, blue, so the stored 11, 22, 33 is held as
    // 33, 22, 11.
    EXPECT_EQ(fx.bitmapPalette[255][0], 33);
    EXPECT_EQ(fx.bitmapPalette[255][1], 22);
    EXPECT_EQ(fx.bitmapPalette[255][2], 11);
    EXPECT_EQ(fx.cell(1, 0, 0), 33);
    EXPECT_EQ(fx.cell(1, 0, 1), 22);
    EXPECT_EQ(fx.cell(1, 0, 2), 11);
    EXPECT_EQ(fx.cell(0, 0, 0), 0);
}

TEST_F(ReaderTest, GridRowZeroIsTheBottomRowEitherWayTheFileStoresIt) {
    ASSERT_TRUE(read(layout24(5, 4)));
    expectPattern24(5, 4);
    // The same image stored top-down: stored row r is image row r from the top.
    BmpLayout top = layout24(5, -4);
    // Stored row 0 is now the top of the image and takes pattern row 3, so both files show the
    // same picture and must fill the grid alike.
    top.pixel = [](int x, int r) { return patternPixel24(x, 3 - r); };
    ASSERT_TRUE(read(top));
    // The header holds -4; the grid keeps the number of rows without the sign.
    EXPECT_EQ(effectsOf(form).state().gridHeight, 4);
    expectPattern24(5, 4);
    // The buffer shows the image the right way up: its top row is the last row of the grid.
    const RgbColor topLeft = effectsOf(form).buffer.point(0, 0);
    EXPECT_EQ(BlueOf(topLeft), pattern(0, 3, 0));
    EXPECT_EQ(RedOf(topLeft), pattern(0, 3, 2));
}

TEST_F(ReaderTest, LoadsTheFileIntoTheSourceBufferAtItsSize) {
    ASSERT_TRUE(read(layout24(7, 3)));
    EXPECT_EQ(effectsOf(form).buffer.width(), 7);
    EXPECT_EQ(effectsOf(form).buffer.height(), 3);
    // The buffer counts rows from the top, so its row 2 of 3 is stored row 0. makeRgb takes red
    // first, hence planes 2, 1, 0.
    EXPECT_EQ(effectsOf(form).buffer.point(6, 2),
              makeRgb(pattern(6, 0, 2), pattern(6, 0, 1), pattern(6, 0, 0)));
    EXPECT_EQ(platform.eventsProcessed, 1);
}

TEST_F(ReaderTest, HonoursThePixelOffsetAndAShortPalette) {
    // 24 bits with 100 bytes between the headers and the pixels.
    BmpLayout gap = layout24(3, 2);
    // The headers end at byte 54, so the pixels start at 154. A reader that ignored the offset in
    // the file would take the filler for pixels.
    gap.gap = 100;
    ASSERT_TRUE(read(gap));
    expectPattern24(3, 2);

    // 8 bits with two palette entries; an index beyond them reads as black.
    BmpLayout shortPal = layout8(3, 1, 2);
    // Blue starts at 1, so neither of the two entries can be mistaken for the black expected of a
    // missing one.
    shortPal.entry = [](int i) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(i + 1), 2, 3, 0};
    };
    // Pixels 0 and 1 use the two entries present, and pixel 2 asks for entry 9.
    shortPal.pixel = [](int x, int) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(x == 2 ? 9 : x)};
    };
    ASSERT_TRUE(read(shortPal));
    const ImageFxState& fx = effectsOf(form).state();
    // Plane 2 is blue in an 8-bit file: 1 for entry 0 and 2 for entry 1. The stored red, 3, is in
    // plane 0.
    EXPECT_EQ(fx.cell(0, 0, 2), 1);
    EXPECT_EQ(fx.cell(1, 0, 2), 2);
    EXPECT_EQ(fx.cell(1, 0, 0), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(fx.cell(2, 0, k), 0);
}

TEST_F(ReaderTest, BitmapsUpTo1000PixelsAreReadWhole) {
    // 1000 is the last size accepted; the next test starts at 1001.
    BmpLayout l = layout24(1000, 1000);
    ASSERT_TRUE(read(l));
    EXPECT_EQ(effectsOf(form).state().gridWidth, 1000);
    EXPECT_EQ(effectsOf(form).state().gridHeight, 1000);
    expectPattern24(1000, 1000);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReaderTest, ABitmapOver1000PixelsIsRefusedWithBothSizesZero) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1001, 10}, Case{10, 1001}, Case{1001, -10}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // A good read first gives the grid sizes and cells that are not zero, so the zeros and the
        // unchanged cell below are due to the refusal.
        ASSERT_TRUE(read(layout24(3, 3)));
        platform.messages.clear();
        const std::int16_t before = effectsOf(form).state().cell(1, 1, 1);
        EXPECT_FALSE(read(layout24(c.w, c.h)));
        expectMessage(kBitmapTooLarge);
        EXPECT_EQ(effectsOf(form).state().gridWidth, 0);
        EXPECT_EQ(effectsOf(form).state().gridHeight, 0);
        EXPECT_EQ(effectsOf(form).state().cell(1, 1, 1), before);
        // The buffer holds the bitmap all the same.
        EXPECT_EQ(effectsOf(form).buffer.width(), c.w);
        // For the top-down case of height -10 the buffer is 10 rows high.
        EXPECT_EQ(effectsOf(form).buffer.height(), c.h < 0 ? -c.h : c.h);
    }
}

TEST_F(ReaderTest, AButtonOver1000PixelsIsRefusedBeforeAnythingIsLoaded) {
    for (auto [w, h] : {std::pair{1001, 30}, std::pair{30, 1001}}) {
        platform.messages.clear();
        // The limit is tested on the button's canvas, so even a file of 2 x 2 pixels is refused.
        form.ButtonPic.canvas.resize(w, h);
        EXPECT_FALSE(read(layout24(2, 2)));
        expectMessage(kButtonTooLarge);
        EXPECT_EQ(effectsOf(form).buffer.width(), 1);  // as the form made it
        // The count is still 0 on the second pass too: the refusal comes before the one round of
        // events that a full read makes.
        EXPECT_EQ(platform.eventsProcessed, 0);
    }
}

TEST_F(ReaderTest, OtherBitDepthsAreNotAColorImage) {
    for (int bits : {16, 32}) {
        SCOPED_TRACE(bits);
        platform.messages.clear();
        BmpLayout l;
        l.width = 4;
        l.height = 3;
        l.bitCount = bits;
        l.pixel = [](int x, int r) { return std::vector<std::uint8_t>{pattern(x, r, 0), 1, 2, 3}; };
        EXPECT_FALSE(read(l));
        expectMessage(kNotColor);
        // The sizes are those of the file.
        EXPECT_EQ(effectsOf(form).state().gridWidth, 4);
        EXPECT_EQ(effectsOf(form).state().gridHeight, 3);
    }
}

TEST_F(ReaderTest, CellsOutsideASmallerBitmapKeepWhatTheLargerOneLeft) {
    ASSERT_TRUE(read(layout24(200, 80)));
    BmpLayout small = layout24(100, 40);
    small.pixel = [](int, int) { return std::vector<std::uint8_t>{1, 2, 3}; };
    ASSERT_TRUE(read(small));
    const ImageFxState& fx = effectsOf(form).state();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            for (int k = 0; k < 3; ++k) {
                // Inside the new 100 x 40 corner the planes hold 1, 2 and 3; beyond it the pattern
                // of the larger bitmap remains. Code that uses the grid has to stop at gridWidth
                // and gridHeight, since the cells past them are old pixels.
                const int want = (x < 100 && y < 40) ? k + 1 : pattern(x, y, k);
                ASSERT_EQ(fx.cell(x, y, k), want) << "cell " << x << "," << y << "," << k;
            }
}

TEST_F(ReaderTest, FilesItCannotReadExactlyAreRefusedSilently) {
    struct Case {
        const char* what;
        // A change alters the layout before the bytes are made, a damage the finished bytes. The
        // one a case does not need is null, and the loop passes over it.
        std::function<void(BmpLayout&)> change;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"compressed", [](BmpLayout& l) { l.compression = 1; }, nullptr},
        {"a 124-byte info header", [](BmpLayout& l) { l.headerSize = 124; }, nullptr},
        {"pixel offset inside the palette", [](BmpLayout& l) { l.offBits = 54; }, nullptr},
        {"pixel offset past the end", [](BmpLayout& l) { l.offBits = 5000; }, nullptr},
        {"more than 256 palette entries", [](BmpLayout& l) { l.paletteEntries = 300; }, nullptr},
        {"last row cut short", nullptr, [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
        {"headers cut short", nullptr, [](std::vector<std::uint8_t>& b) { b.resize(40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(read(layout24(3, 3)));
        const std::int16_t before = effectsOf(form).state().cell(2, 2, 2);
        // Each case starts from the same 8-bit layout with a full palette, whose pixels begin at
        // 54 + 256 * 4 = 1078. An offset of 54 therefore points at the first palette entry.
        BmpLayout l = layout8(6, 4);
        if (c.change) c.change(l);
        auto bytes = bmpBytes(l);
        // The single byte cut from the last row is padding, as 6 index bytes take 2 more to fill
        // the row. A file short by that much is still refused.
        if (c.damage) c.damage(bytes);
        ASSERT_TRUE(writeBytes(scratchBitmapFile(effectsOf(form)).valueOr({}).path, bytes));
        EXPECT_FALSE(readBitmapPixels(form));
        EXPECT_EQ(effectsOf(form).state().cell(2, 2, 2), before);
    }
    // Last case: no scratch file at all, which is refused like the others.
    QFile::remove(scratchBitmapFile(effectsOf(form)).valueOr({}).path);
    EXPECT_FALSE(readBitmapPixels(form));
    // The list is not cleared in this test, so this one check covers every case above and the
    // missing file.
    EXPECT_TRUE(platform.messages.empty());
}
