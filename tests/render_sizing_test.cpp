// Sizing, text placement and the face, rendered by the engine from the design the window starts
// with (what the window's render writes back into its form: ui_render_button_test.cpp).

#include <gtest/gtest.h>

#include "model/design_kinds.h"
#include "model/number_text.h"
#include "raster/rounding.h"
#include "render/face_context.h"
#include "support/design_fixture.h"
#include "support/grid.h"

using namespace tessaro;
using tessaro::test::dumpRegion;

using DesignRender = tessaro::test::DesignFixture;

// With a caption of 96 by 16 and the starting bevel of 8, the width is 96 + 8 + 2 * 8 = 120 and
// the height 16 + 2 + 2 * 8 = 34. The computed sizes are also written back into the design as
// text.
TEST_F(DesignRender, SizingWorkedExampleRectangle) {
    setCaptionExtent(96, 16);
    EXPECT_EQ(pic().width(), 120);
    EXPECT_EQ(pic().height(), 34);
    EXPECT_EQ(result.previewWidth, 617);
    EXPECT_EQ(result.previewHeight, 200);
    // The button is centred in the preview: 617 / 2 - 120 / 2 = 248.5, and 200 / 2 - 34 / 2 = 83.
    EXPECT_DOUBLE_EQ(result.buttonLeft, 248.5);
    EXPECT_DOUBLE_EQ(result.buttonTop, 83);
    EXPECT_EQ(design.width, QStringLiteral("120"));
    EXPECT_EQ(design.height, QStringLiteral("34"));
}

// For this shape the bevel follows from the width instead of adding to it: 96 + 16 = 112 wide, and
// half of that, 56, is written back as the bevel. The height is 16 + 8 = 24.
TEST_F(DesignRender, SizingWorkedExampleRectangleGradient) {
    setCaptionExtent(96, 16);
    chooseShape(design, kRectangleGradient);
    render();
    EXPECT_EQ(pic().width(), 112);
    EXPECT_EQ(design.bevel, QStringLiteral("56"));
    EXPECT_DOUBLE_EQ(result.bevelPixels, 56);
    EXPECT_EQ(pic().height(), 24);
    EXPECT_DOUBLE_EQ(result.buttonLeft, 252.5);
    EXPECT_DOUBLE_EQ(result.buttonTop, 88);
}

// Up to 600 by 200 the preview keeps its base size of 617 by 200. One pixel more switches that
// side to the button's size plus 20, so 601 gives 621 and 201 gives 221. The last case checks that
// the preview shrinks back after having grown.
TEST_F(DesignRender, PreviewAreaGrowsAboveItsThresholds) {
    // With the automatic sizes on, a render would replace the typed width and height by ones
    // computed from the caption.
    design.autoWidth = 0;
    design.autoHeight = 0;
    struct Case {
        const char* w;
        const char* h;
        double pw, ph;
    } cases[] = {{"600", "200", 617, 200}, {"601", "201", 621, 221}, {"120", "34", 617, 200}};
    for (auto c : cases) {
        design.width = QString::fromLatin1(c.w);
        design.height = QString::fromLatin1(c.h);
        render();
        EXPECT_EQ(result.previewWidth, c.pw) << c.w;
        EXPECT_EQ(result.previewHeight, c.ph) << c.h;
        EXPECT_DOUBLE_EQ(result.buttonLeft, c.pw / 2 - readNumber(QString::fromLatin1(c.w)) / 2);
    }
}

// Only an automatic width derives the bevel from itself. With a fixed width of 90 the typed 30
// stays, and is not turned into 45.
TEST_F(DesignRender, FixedWidthWithGradientShapeLeavesTheBevel) {
    setCaptionExtent(96, 16);
    chooseShape(design, kRectangleGradient);
    design.autoWidth = 0;
    design.bevel = QStringLiteral("30");
    design.width = QStringLiteral("90");
    render();
    EXPECT_EQ(pic().width(), 90);
    EXPECT_EQ(design.bevel, QStringLiteral("30"));
    EXPECT_EQ(pic().height(), 24) << "auto height for this shape ignores the bevel";
}

// The widest line is "About us", 8 characters of 8 pixels, so the width is 64 + 8 + 16 = 88. The
// three lines of 16 pixels give a height of 48 + 2 + 16 = 66.
TEST_F(DesignRender, SeveralCaptionLinesGrowTheHeightAndTheWidestLineSetsTheWidth) {
    design.caption = QStringLiteral("Home\r\nAbout us\r\nX");
    render();
    EXPECT_EQ(pic().width(), 8 * 8 + 8 + 16);
    EXPECT_EQ(pic().height(), 3 * 16 + 2 + 16);
}

TEST_F(DesignRender, RefusedSizesLeaveThePreviousSurfaceSize) {
    design.autoWidth = 0;
    design.autoHeight = 0;
    design.width = QStringLiteral("90");
    design.height = QStringLiteral("40");
    // This valid render sets the 90 by 40 surface that the refused sizes below must leave as it
    // is.
    render();
    for (const char* bad : {"0", "-5", "", "abc", "99999999", "1e300"}) {
        design.width = QString::fromLatin1(bad);
        design.height = QString::fromLatin1(bad);
        render();
        EXPECT_EQ(pic().width(), 90) << bad;
        EXPECT_EQ(pic().height(), 40) << bad;
        EXPECT_FALSE(result.ok()) << "no output takes a refused size: " << bad;
    }
}

TEST_F(DesignRender, PlacementWorkedExamples) {
    setCaptionExtent(96, 16);
    struct Case {
        int kind;
        const char* depth;
        float tl, tt, sl, st;
    } cases[] = {
        {0, "1", 11.5f, 8.5f, 12.5f, 9.5f},
        {2, "1", 12.5f, 9.5f, 11.5f, 8.5f},
        {1, "3", 13.5f, 7.5f, 10.5f, 10.5f},
        {0, "-2", 13, 10, 11, 8},  // a negative depth reverses: shadow left and above
        {3, "abc", 12, 9, 12, 9},  // no number: depth 0, shadow under the caption
    };
    for (auto c : cases) {
        design.shadowType = c.kind;
        design.shadowDepthText = QString::fromLatin1(c.depth);
        const CaptionPlacement p = placeCaption(design, context, pic().width(), pic().height());
        EXPECT_EQ(p.textLeft, c.tl) << c.kind << " " << c.depth;
        EXPECT_EQ(p.textTop, c.tt) << c.kind << " " << c.depth;
        EXPECT_EQ(p.shadowLeft, c.sl) << c.kind << " " << c.depth;
        EXPECT_EQ(p.shadowTop, c.st) << c.kind << " " << c.depth;
        // The render places the caption the same way.
        render();
        EXPECT_EQ(result.caption.textLeft, c.tl) << c.kind << " " << c.depth;
        EXPECT_EQ(result.caption.shadowTop, c.st) << c.kind << " " << c.depth;
    }
}

TEST_F(DesignRender, PlacementWithoutAutoAlignMovesOnlyTheShadowAndBadKindsPlaceNothing) {
    setCaptionExtent(96, 16);
    // Without automatic alignment the text stays at the given (3, 4) and the shadow takes the full
    // depth of 2, giving (5, 6), where an aligned caption would split the depth between them.
    design.autoAlign = 0;
    design.textLeft = 3;
    design.textTop = 4;
    design.shadowDepthText = QStringLiteral("2");
    CaptionPlacement p = placeCaption(design, context, pic().width(), pic().height());
    EXPECT_EQ(p.textLeft, 3);
    EXPECT_EQ(p.shadowLeft, 5);
    EXPECT_EQ(p.shadowTop, 6);
    design.shadowType = 7;
    design.colors[kTextSlot] = 0x0000FF;
    p = placeCaption(design, context, pic().width(), pic().height());
    EXPECT_FALSE(p.placed);
    EXPECT_EQ(p.textColor, 0x0000FFu) << "colours are still applied";
    // A caption larger than a fixed button sticks out equally on both sides.
    design.autoAlign = 1;
    // The kind has to be a valid one again, since kind 7 from above places nothing. Depth 0 keeps
    // the shadow from shifting the centred text, which starts at (50 - 96) / 2 = -23.
    design.shadowType = 0;
    design.shadowDepthText = QStringLiteral("0");
    design.autoWidth = 0;
    design.width = QStringLiteral("50");
    render();
    EXPECT_EQ(result.caption.textLeft, (50 - 96) / 2.0f);
}

// ---- the face ----

TEST_F(DesignRender, DefaultFaceColours) {
    // Ring n runs n pixels in from the edge, and its colour goes n / 8 of the way from the side's
    // colour to the bevel colour. Ring 1 on the lit sides has red 192 - 192 / 8 = 168 and green
    // 255 / 8, rounded to 32.
    setCaptionExtent(96, 16);
    const int W = pic().width(), H = pic().height();
    auto at = [&](int x, int y) { return pic().point(x, y); };
    EXPECT_EQ(at(1, 10), makeRgb(168, 32, 200)) << "left of ring 1";
    EXPECT_EQ(at(10, 1), makeRgb(168, 32, 200)) << "top of ring 1";
    EXPECT_EQ(at(W - 2, 10), makeRgb(0, 88, 32)) << "right of ring 1";
    EXPECT_EQ(at(10, H - 2), makeRgb(0, 88, 32)) << "bottom of ring 1";
    // At ring 8 both gradients arrive at the bevel colour. On the shaded sides the blue step is
    // rounded to 32 first, so 8 * 32 = 256 has to be clamped to 255.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 16}, {16, 8}, {W - 9, 16}, {16, H - 9}})
        EXPECT_EQ(at(x, y), makeRgb(0, 255, 255)) << "ring 8 at " << x << "," << y;
    // The outermost pixels belong to no ring and stay 0, as the rings start one pixel in.
    for (int x = 0; x < W; ++x) {
        EXPECT_EQ(at(x, 0), 0u);
        EXPECT_EQ(at(x, H - 1), 0u);
    }
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(at(0, y), 0u);
        EXPECT_EQ(at(W - 1, y), 0u);
    }
    EXPECT_EQ(at(W / 2, H / 2), slotColor(kInlaySlot));
    // Corners: top-left takes the top's colour, top-right the right side's, bottom ones the
    // bottom's.
    EXPECT_EQ(at(W - 2, 1), makeRgb(0, 88, 32));
    EXPECT_EQ(at(1, H - 2), makeRgb(0, 88, 32));
}

// Without the gradient the top and bottom show their slot's colour unchanged, while the left and
// right add 32 to each component. Red 240 + 32 = 272 is clamped to 255 on the left.
TEST_F(DesignRender, FlatBevelClampsBrightComponents) {
    design.colors[kHiLightSlot] = makeRgb(240, 0, 0);
    design.gradient = 0;
    render();
    EXPECT_EQ(pic().point(1, 10), makeRgb(255, 32, 32));
    EXPECT_EQ(pic().point(10, 1), makeRgb(240, 0, 0));
    EXPECT_EQ(pic().point(1, 10), pic().point(5, 10)) << "every ring alike";
    const int W = pic().width(), H = pic().height();
    EXPECT_EQ(pic().point(W - 2, 10), makeRgb(32, 96, 32)) << "shadow bright";
    EXPECT_EQ(pic().point(10, H - 2), makeRgb(0, 64, 0));
}

// The swap happens while drawing: the top takes the shadow colour, and the right side takes the
// highlight lightened by 32.
TEST_F(DesignRender, ReverseColoursSwapsLitAndShadedSides) {
    design.gradient = 0;
    design.reverse = 1;
    render();
    const int W = pic().width();
    EXPECT_EQ(pic().point(10, 1), slotColor(kShadowSlot));
    EXPECT_EQ(pic().point(W - 2, 10), makeRgb(192 + 32, 32, 192 + 32));
    EXPECT_EQ(slotColor(kHiLightSlot), 0x00C000C0u) << "the slots themselves stay";
}

// With no rings the inlay covers the outermost pixels too, which stay 0 on a button with the
// default bevel.
TEST_F(DesignRender, EmptyZeroOrTextBevelGivesAPlainInlayButton) {
    for (const char* bevel : {"", "0", "abc"}) {
        design.bevel = QString::fromLatin1(bevel);
        render();
        for (int y = 0; y < pic().height(); ++y)
            for (int x = 0; x < pic().width(); ++x)
                ASSERT_EQ(pic().point(x, y), slotColor(kInlaySlot))
                    << "bevel '" << bevel << "' at " << x << "," << y;
        EXPECT_DOUBLE_EQ(result.bevelPixels, 0);
    }
}

TEST_F(DesignRender, BevelTooLargeDrawsOnlyTheRingsThatFit) {
    design.autoWidth = 0;
    design.autoHeight = 0;
    design.width = QStringLiteral("40");
    design.height = QStringLiteral("20");
    design.bevel = QStringLiteral("12");
    render();
    // shortSide 19: rings 1 to 9 drawn. Ring 9 is two rows high (top at y 9, bottom at y 10);
    // a ring 10 would paint its top over row 10.
    ASSERT_EQ(pic().width(), 40);
    ASSERT_EQ(pic().height(), 20);
    const double b = 12;
    // The gradient is still divided by the requested 12 rings, not by the 9 that fit, so ring 9 is
    // three quarters of the way to the bevel colour. The shaded blue multiplies an already rounded
    // step: 255 / 12 = 21.25 becomes 21, and 9 * 21 = 189.
    const auto lit9 =
        makeRingColor(192 + 9 * (0 - 192) / b, 0 + 9 * (255 - 0) / b, 192 + 9 * (255 - 192) / b);
    const auto shaded9 = makeRingColor(0, 64 + 9 * (255 - 64) / b, 0 + 9 * roundHalfEven(255 / b));
    EXPECT_EQ(pic().point(15, 9), lit9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
    EXPECT_EQ(pic().point(15, 10), shaded9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
    // This is the bottom-left corner of ring 9, which goes to the bottom's colour and not to the
    // left side's.
    EXPECT_EQ(pic().point(9, 10), shaded9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
}

TEST_F(DesignRender, NegativeShadowComponentSkipsThatElement) {
    // Shadow blue 255, bevel blue 0, 8 rings: the blue step is -32 and ring 8 would need -1.
    design.colors[kShadowSlot] = makeRgb(0, 0, 255);
    design.colors[kBevelSlot] = makeRgb(0, 0, 0);
    render();
    const int W = pic().width();
    EXPECT_EQ(pic().point(W - 9, 15), slotColor(kInlaySlot))
        << "ring 8's right side is not drawn: the inlay reaches it\n"
        << dumpRegion(pic(), W - 12, 10, 12, 8);
    // Ring 7 is the last whose blue is not negative, 255 - 7 * 32 = 31, so it is still drawn.
    EXPECT_EQ(pic().point(W - 8, 15), makeRgb(0, 0, 255 - 7 * 32));
}

TEST_F(DesignRender, RingInTheBackingColourLetsTheInlayThrough) {
    // The flat bevel is needed here, because it leaves the top side in exactly the slot's colour.
    // Row 0 lies outside the rings, so finding the inlay there shows that a top side in the
    // backing colour does not hold it back.
    design.gradient = 0;
    design.colors[kHiLightSlot] = 0;  // the top side is black like the backing
    design.colors[kShadowSlot] = 0;
    design.colors[kBackingSlot] = 0;
    render();
    EXPECT_EQ(pic().point(5, 0), slotColor(kInlaySlot)) << dumpRegion(pic(), 0, 0, 10, 4);
}
