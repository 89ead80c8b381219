/*
 * Drives the form the way a user does, by setting boxes and options, and checks what sizing,
 * caption placement and face drawing make of it. A changed box runs its handler, which resizes the
 * surface, places the two caption labels or renders; fields set directly are followed by a call of
 * RenderButton or PlaceButtonText. Results are read back from the surface's pixels, the form's
 * controls and the fake platform's counters. The expected numbers build on the start-up state,
 * above all its bevel of 8 and its colours, so a changed default breaks many of these tests at
 * once.
 */
#include <gtest/gtest.h>

#include "model/form.h"
#include "model/number_text.h"
#include "raster/rounding.h"
#include "render/face_context.h"
#include "support/fake_platform.h"
#include "support/form_fixture.h"
#include "support/grid.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::dumpRegion;
using tessaro::test::FakePlatform;

using FormTest = tessaro::test::FormFixture;

// Auto size adds the caption, a margin and the bevel on both sides: 96 + 8 + 2 * 8 = 120 wide and
// 16 + 2 + 2 * 8 = 34 high. The button is centred in the preview, so left is 617 / 2 - 120 / 2 =
// 248.5 and top is 200 / 2 - 34 / 2 = 83.
TEST_F(FormTest, SizingWorkedExampleRectangle) {
    setCaptionExtent(96, 16);
    EXPECT_EQ(pic().width(), 120);
    EXPECT_EQ(pic().height(), 34);
    EXPECT_EQ(form.Picture1.width(), 617);
    EXPECT_EQ(form.Picture1.height(), 200);
    EXPECT_DOUBLE_EQ(form.ButtonPic.left(), 248.5);
    EXPECT_DOUBLE_EQ(form.ButtonPic.top(), 83);
    EXPECT_EQ(form.WidthText.text(), QStringLiteral("120"));
    EXPECT_EQ(form.HeightText.text(), QStringLiteral("34"));
}

TEST_F(FormTest, SizingWorkedExampleRectangleGradient) {
    setCaptionExtent(96, 16);
    form.ShapeOpt.select(kRectangleGradient);
    EXPECT_EQ(pic().width(), 112);
    // For this shape the auto width also writes the bevel box: half of 112 is 56, so the bands
    // from both sides meet in the middle.
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("56"));
    EXPECT_DOUBLE_EQ(form.bevelPixels, 56);
    EXPECT_EQ(pic().height(), 24);
    EXPECT_DOUBLE_EQ(form.ButtonPic.left(), 252.5);
    EXPECT_DOUBLE_EQ(form.ButtonPic.top(), 88);
}

TEST_F(FormTest, PreviewAreaGrowsAboveItsThresholds) {
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    // Up to 600 by 200 the preview keeps its 617 by 200; beyond that it is the button's size plus
    // 20, so 601 gives 621 and 201 gives 221. The last case returns to a small button to show that
    // the area shrinks again.
    struct Case { const char* w; const char* h; double pw, ph; } cases[] = {
        {"600", "200", 617, 200}, {"601", "201", 621, 221}, {"120", "34", 617, 200}};
    for (auto c : cases) {
        form.WidthText.setText(QString::fromLatin1(c.w));
        form.HeightText.setText(QString::fromLatin1(c.h));
        EXPECT_EQ(form.Picture1.width(), c.pw) << c.w;
        EXPECT_EQ(form.Picture1.height(), c.ph) << c.h;
        EXPECT_DOUBLE_EQ(form.ButtonPic.left(), c.pw / 2 - readNumber(QString::fromLatin1(c.w)) / 2);
    }
}

TEST_F(FormTest, FixedWidthWithGradientShapeLeavesTheBevelBox) {
    setCaptionExtent(96, 16);
    form.ShapeOpt.select(kRectangleGradient);
    form.Check4.setValue(0);
    form.BevelSize.setText(QStringLiteral("30"));
    form.WidthText.setText(QStringLiteral("90"));
    EXPECT_EQ(pic().width(), 90);
    // Half of the new width would be 45, so 30 shows that a fixed width does not overwrite the
    // box.
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("30"));
    EXPECT_EQ(pic().height(), 24) << "auto height for this shape ignores the bevel";
}

TEST_F(FormTest, SeveralCaptionLinesGrowTheHeightAndTheWidestLineSetsTheWidth) {
    form.TextOnButton.setText(QStringLiteral("Home\r\nAbout us\r\nX"));
    // The widest line, "About us", has 8 characters of 8 pixels each, giving 64 + 8 + 16 = 88;
    // three lines of 16 pixels give 48 + 2 + 16 = 66.
    EXPECT_EQ(pic().width(), 8 * 8 + 8 + 16);
    EXPECT_EQ(pic().height(), 3 * 16 + 2 + 16);
}

TEST_F(FormTest, RefusedSizesLeaveThePreviousSurfaceSize) {
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    form.WidthText.setText(QStringLiteral("90"));
    form.HeightText.setText(QStringLiteral("40"));
    for (const char* bad : {"0", "-5", "", "abc", "99999999", "1e300"}) {
        form.WidthText.setText(QString::fromLatin1(bad));
        form.HeightText.setText(QString::fromLatin1(bad));
        EXPECT_EQ(pic().width(), 90) << bad;
        EXPECT_EQ(pic().height(), 40) << bad;
    }
    // A refused size must not leave the busy notice on the screen.
    EXPECT_FALSE(platform.busyVisible);
}

TEST_F(FormTest, SuspendedSizingAndPlacementChangeNothing) {
    setCaptionExtent(96, 16);
    // Suspended only after the caption extent has been applied, so the values checked below are
    // those of a finished 120 by 34 layout.
    form.renderSuspended = true;
    form.TextOnButton.setText(QStringLiteral("A much longer caption"));
    form.BevelSize.setText(QStringLiteral("3"));
    form.DropShadText.setText(QStringLiteral("5"));
    // Called directly as well, to show that both functions obey the flag themselves and do not
    // rely on the handlers to hold them back.
    RenderButton(form);
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[0].caption(), QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(pic().width(), 120);
    EXPECT_DOUBLE_EQ(form.bevelPixels, 8);
    EXPECT_DOUBLE_EQ(form.shadowDepth, 1);
    EXPECT_EQ(form.ButtonText[0].left(), 11.5f);
}

TEST_F(FormTest, PlacementWorkedExamples) {
    setCaptionExtent(96, 16);
    // The centred caption lies at (120 - 96) / 2 = 12 and (34 - 16) / 2 = 9. Caption and shadow
    // each move half the depth in opposite directions, so the pair stays centred: depth 1 puts
    // them at 11.5 and 12.5. The kind picks the direction, as in kind 1 with depth 3, where the
    // shadow goes left and down.
    struct Case { int kind; const char* depth; float tl, tt, sl, st; } cases[] = {
        {0, "1", 11.5f, 8.5f, 12.5f, 9.5f},
        {2, "1", 12.5f, 9.5f, 11.5f, 8.5f},
        {1, "3", 13.5f, 7.5f, 10.5f, 10.5f},
        {0, "-2", 13, 10, 11, 8},       // a negative depth reverses: shadow left and above
        {3, "abc", 12, 9, 12, 9},        // no number: depth 0, shadow under the caption
    };
    for (auto c : cases) {
        form.shadowType = c.kind;
        form.DropShadText.setText(QString::fromLatin1(c.depth));
        PlaceButtonText(form);
        EXPECT_EQ(form.ButtonText[0].left(), c.tl) << c.kind << " " << c.depth;
        EXPECT_EQ(form.ButtonText[0].top(), c.tt) << c.kind << " " << c.depth;
        EXPECT_EQ(form.ButtonText[1].left(), c.sl) << c.kind << " " << c.depth;
        EXPECT_EQ(form.ButtonText[1].top(), c.st) << c.kind << " " << c.depth;
    }
}

TEST_F(FormTest, PlacementWithoutAutoAlignMovesOnlyTheShadowAndBadKindsMoveNothing) {
    setCaptionExtent(96, 16);
    form.Check6.setValue(0);
    form.ButtonText[0].setLeft(3);
    form.ButtonText[0].setTop(4);
    form.DropShadText.setText(QStringLiteral("2"));
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[0].left(), 3);
    // With the caption left where it is, the shadow takes the whole depth and not half: 3 + 2 = 5
    // across and 4 + 2 = 6 down.
    EXPECT_EQ(form.ButtonText[1].left(), 5);
    EXPECT_EQ(form.ButtonText[1].top(), 6);
    form.shadowType = 7;
    form.SelectedColor[kTextSlot].setColor(0x0000FF);
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[1].left(), 5);
    EXPECT_EQ(form.ButtonText[0].foreColor(), 0x0000FFu) << "colours are still applied";
    // A caption larger than a fixed button sticks out equally on both sides.
    form.Check6.setValue(1);
    form.shadowType = 0;
    form.DropShadText.setText(QStringLiteral("0"));
    form.Check4.setValue(0);
    form.WidthText.setText(QStringLiteral("50"));
    // This gives -23. No call of PlaceButtonText is needed, as the changed width box places the
    // caption itself.
    EXPECT_EQ(form.ButtonText[0].left(), (50 - 96) / 2.0f);
}

TEST_F(FormTest, ShadowLabelTakesTheCaptionFontSizeAndColours) {
    FontSpec f = form.ButtonText[0].font();
    f.italic = true;
    f.size = 14;
    form.ButtonText[0].setFont(f);
    form.ButtonText[1].setForeColor(0x123456);  // set by other means: does not survive
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[1].font(), f);
    EXPECT_EQ(form.ButtonText[1].width(), form.ButtonText[0].width());
    EXPECT_EQ(form.ButtonText[1].foreColor(), form.slotColor(kTextShadowSlot));
    EXPECT_EQ(form.ButtonText[0].foreColor(), form.slotColor(kTextSlot));
}

TEST_F(FormTest, OneClickOfGradientBevelRendersOnceAndHidesTheNotice) {
    // Start-up may already have shown the notice, so the difference is counted and not the total.
    const int before = platform.busyShown;
    form.Check1.setValue(0);
    EXPECT_EQ(platform.busyShown - before, 1);
    EXPECT_FALSE(platform.busyVisible);
    EXPECT_FALSE(platform.pointerBusy);
    EXPECT_EQ(platform.eventsProcessed, 0) << "no smoothing while it is off";
}

TEST_F(FormTest, SizeBoxesRenderOnlyWhileTheirAutoBoxIsUnticked) {
    int renders = platform.busyShown;
    form.WidthText.setText(QStringLiteral("77"));  // auto width on: sets the size, no render
    EXPECT_EQ(platform.busyShown, renders);
    EXPECT_EQ(pic().width(), 77);
    form.Check4.setValue(0);
    // Counted afresh, so that a render caused by unticking the box is not mixed with those of the
    // two edits.
    renders = platform.busyShown;
    form.WidthText.setText(QStringLiteral("9"));
    form.WidthText.setText(QStringLiteral("90"));
    EXPECT_EQ(platform.busyShown - renders, 2);
    EXPECT_EQ(pic().width(), 90);
}

// ---- the face ----

TEST_F(FormTest, DefaultFaceColours) {
    setCaptionExtent(96, 16);
    const int W = pic().width(), H = pic().height();
    auto at = [&](int x, int y) { return pic().point(x, y); };
    // Ring i takes i of 8 steps from the side's colour to the bevel colour: red 192 - 24 = 168,
    // green 31.875 rounded to 32, blue 199.875 rounded to 200. On the shaded sides green is 64 +
    // 23.875, rounded to 88.
    EXPECT_EQ(at(1, 10), makeRgb(168, 32, 200)) << "left of ring 1";
    EXPECT_EQ(at(10, 1), makeRgb(168, 32, 200)) << "top of ring 1";
    EXPECT_EQ(at(W - 2, 10), makeRgb(0, 88, 32)) << "right of ring 1";
    EXPECT_EQ(at(10, H - 2), makeRgb(0, 88, 32)) << "bottom of ring 1";
    // Ring 8 reaches the bevel colour. On the shaded sides the blue step is rounded to 32 first,
    // so 8 * 32 = 256 has to be clamped to 255.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 16}, {16, 8}, {W - 9, 16}, {16, H - 9}})
        EXPECT_EQ(at(x, y), makeRgb(0, 255, 255)) << "ring 8 at " << x << "," << y;
    // Rings start one pixel in, so the outermost frame keeps the backing colour; the closed rings
    // keep the inlay fill away from it.
    for (int x = 0; x < W; ++x) {
        EXPECT_EQ(at(x, 0), 0u);
        EXPECT_EQ(at(x, H - 1), 0u);
    }
    for (int y = 0; y < H; ++y) {
        EXPECT_EQ(at(0, y), 0u);
        EXPECT_EQ(at(W - 1, y), 0u);
    }
    EXPECT_EQ(at(W / 2, H / 2), form.slotColor(kInlaySlot));
    // Corners: top-left takes the top's colour, top-right the right side's, bottom ones the bottom's.
    EXPECT_EQ(at(W - 2, 1), makeRgb(0, 88, 32));
    EXPECT_EQ(at(1, H - 2), makeRgb(0, 88, 32));
}

TEST_F(FormTest, FlatBevelClampsBrightComponents) {
    form.SelectedColor[kHiLightSlot].setColor(makeRgb(240, 0, 0));
    // Changing this box renders, so the colour has to be set before it. In a flat bevel the left
    // and right sides are 32 brighter than the top and bottom: 240 + 32 = 272 is clamped to 255.
    form.Check1.setValue(0);
    EXPECT_EQ(pic().point(1, 10), makeRgb(255, 32, 32));
    EXPECT_EQ(pic().point(10, 1), makeRgb(240, 0, 0));
    EXPECT_EQ(pic().point(1, 10), pic().point(5, 10)) << "every ring alike";
    const int W = pic().width(), H = pic().height();
    EXPECT_EQ(pic().point(W - 2, 10), makeRgb(32, 96, 32)) << "shadow bright";
    EXPECT_EQ(pic().point(10, H - 2), makeRgb(0, 64, 0));
}

TEST_F(FormTest, ReverseColoursSwapsLitAndShadedSides) {
    form.Check1.setValue(0);
    form.Check7.setValue(1);
    const int W = pic().width();
    EXPECT_EQ(pic().point(10, 1), form.slotColor(kShadowSlot));
    // The right side now takes the highlight colour and still gets the 32 of a flat side, so
    // brightening belongs to the side and not to the colour.
    EXPECT_EQ(pic().point(W - 2, 10), makeRgb(192 + 32, 32, 192 + 32));
    EXPECT_EQ(form.slotColor(kHiLightSlot), 0x00C000C0u) << "the slots themselves stay";
}

TEST_F(FormTest, EmptyZeroOrTextBevelGivesAPlainInlayButton) {
    for (const char* bevel : {"", "0", "abc"}) {
        form.BevelSize.setText(QString::fromLatin1(bevel));
        // With no ring to stop it, the inlay fill reaches the outermost pixels too, unlike on the
        // default face.
        for (int y = 0; y < pic().height(); ++y)
            for (int x = 0; x < pic().width(); ++x)
                ASSERT_EQ(pic().point(x, y), form.slotColor(kInlaySlot))
                    << "bevel '" << bevel << "' at " << x << "," << y;
        EXPECT_DOUBLE_EQ(form.bevelPixels, 0);
    }
}

TEST_F(FormTest, BevelTooLargeDrawsOnlyTheRingsThatFit) {
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    form.WidthText.setText(QStringLiteral("40"));
    form.HeightText.setText(QStringLiteral("20"));
    form.BevelSize.setText(QStringLiteral("12"));
    // shortSide 19: rings 1 to 9 drawn. Ring 9 is two rows high (top at y 9, bottom at y 10);
    // a ring 10 would paint its top over row 10.
    ASSERT_EQ(pic().width(), 40);
    ASSERT_EQ(pic().height(), 20);
    const double b = 12;
    const auto lit9 = makeRingColor(192 + 9 * (0 - 192) / b, 0 + 9 * (255 - 0) / b, 192 + 9 * (255 - 192) / b);
    // The steps divide by the full bevel of 12 although nine rings are drawn. The shaded blue step
    // is rounded before it is multiplied: 21.25 becomes 21, so ring 9 has blue 189 and not 191.
    const auto shaded9 = makeRingColor(0, 64 + 9 * (255 - 64) / b, 0 + 9 * roundHalfEven(255 / b));
    EXPECT_EQ(pic().point(15, 9), lit9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
    EXPECT_EQ(pic().point(15, 10), shaded9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
    // The bottom line owns this corner, as the left line stops short of its end row.
    EXPECT_EQ(pic().point(9, 10), shaded9.value()) << dumpRegion(pic(), 6, 6, 12, 8);
}

TEST_F(FormTest, NegativeShadowComponentSkipsThatElement) {
    // Shadow blue 255, bevel blue 0, 8 rings: the blue step is -32 and ring 8 would need -1.
    form.SelectedColor[kShadowSlot].setColor(makeRgb(0, 0, 255));
    form.SelectedColor[kBevelSlot].setColor(makeRgb(0, 0, 0));
    RenderButton(form);
    const int W = pic().width();
    EXPECT_EQ(pic().point(W - 9, 15), form.slotColor(kInlaySlot))
        << "ring 8's right side is not drawn: the inlay reaches it\n" << dumpRegion(pic(), W - 12, 10, 12, 8);
    // Ring 7 still has blue 255 - 224 = 31 and is drawn, which stops the inlay there. Components
    // above 255 are clamped, but one below 0 drops the whole side.
    EXPECT_EQ(pic().point(W - 8, 15), makeRgb(0, 0, 255 - 7 * 32));
}

TEST_F(FormTest, RingInTheBackingColourLetsTheInlayThrough) {
    // A flat bevel is needed here: with a gradient, ring 1 would already have stepped away from
    // black. The fill tells background by its colour alone, so it passes through the black top
    // side and reaches row 0.
    form.Check1.setValue(0);
    form.SelectedColor[kHiLightSlot].setColor(0);  // the top side is black like the backing
    form.SelectedColor[kShadowSlot].setColor(0);
    form.SelectedColor[kBackingSlot].setColor(0);
    RenderButton(form);
    EXPECT_EQ(pic().point(5, 0), form.slotColor(kInlaySlot)) << dumpRegion(pic(), 0, 0, 10, 4);
}

TEST_F(FormTest, StartUpShowsTheDefaultButton) {
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(form.ButtonText[0].font().name, QStringLiteral("Arial"));
    EXPECT_TRUE(form.ButtonText[0].font().bold);
    EXPECT_EQ(form.ButtonText[0].font().size, 10.0f);
    EXPECT_EQ(form.ButtonText[1].font(), form.ButtonText[0].font());
    EXPECT_EQ(form.Picture1.backColor(), 0u);
    EXPECT_EQ(form.ButtonText[0].foreColor(), 0u);
    EXPECT_EQ(form.ButtonText[1].foreColor(), 0x00FFFFFFu);
    // The sizes and ring colours worked out in the other tests rest on this bevel.
    EXPECT_DOUBLE_EQ(form.bevelPixels, 8);
    EXPECT_EQ(form.ComDlg.InitDir, platform.folder);
}
