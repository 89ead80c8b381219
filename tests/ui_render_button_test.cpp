// The window's render writes what the engine settled back into the form: the labels' places
// and colours, the boxes, the busy notice once a render; nothing while rendering is suspended;
// the start-up button (the engine's sizing, placement and face: render_sizing_test.cpp).

#include <gtest/gtest.h>

#include "model/form.h"
#include "model/number_text.h"
#include "support/fake_platform.h"
#include "support/form_fixture.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::FakePlatform;

using FormTest = tessaro::test::FormFixture;

// The automatic sizes are switched off first, so that the typed numbers decide the surface. The
// list covers zero, a negative, empty text, a word, a size far too large and a number no int can
// hold. In each pass the bad width is tried beside the height already in its box, then both are
// bad, and the surface must still be 90 x 40.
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
    EXPECT_FALSE(platform.busyVisible);
}

TEST_F(FormTest, SuspendedSizingAndPlacementChangeNothing) {
    setCaptionExtent(96, 16);
    // Set before the boxes are typed in, because typing alone can already run the handlers. The
    // two direct calls afterwards show that the functions respect the flag themselves, not just
    // the handlers.
    form.renderSuspended = true;
    form.TextOnButton.setText(QStringLiteral("A much longer caption"));
    form.BevelSize.setText(QStringLiteral("3"));
    form.DropShadText.setText(QStringLiteral("5"));
    RenderButton(form);
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[0].caption(), QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(pic().width(), 120);
    EXPECT_DOUBLE_EQ(form.bevelPixels, 8);
    EXPECT_DOUBLE_EQ(form.shadowDepth, 1);
    // 11.5 equals (120 - 96 - 1) / 2: the button's width less the caption's width and the shadow
    // depth, halved.
    EXPECT_EQ(form.ButtonText[0].left(), 11.5f);
}

TEST_F(FormTest, PlacementWithoutAutoAlignMovesOnlyTheShadowAndBadKindsMoveNothing) {
    setCaptionExtent(96, 16);
    form.Check6.setValue(0);
    form.ButtonText[0].setLeft(3);
    form.ButtonText[0].setTop(4);
    form.DropShadText.setText(QStringLiteral("2"));
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[0].left(), 3);
    // The shadow's place is the caption's place plus the depth on both axes: 3 + 2 = 5 and 4 + 2 =
    // 6.
    EXPECT_EQ(form.ButtonText[1].left(), 5);
    EXPECT_EQ(form.ButtonText[1].top(), 6);
    // 7 is the kind that moves nothing: the shadow stays at 5 from the call before, yet the same
    // call must still give the caption its new colour.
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
    // This gives -23. A negative position is kept and not raised to zero, which would push the
    // whole overhang to the right.
    EXPECT_EQ(form.ButtonText[0].left(), (50 - 96) / 2.0f);
}

TEST_F(FormTest, ShadowLabelTakesTheCaptionFontSizeAndColours) {
    FontSpec f = form.ButtonText[0].font();
    f.italic = true;
    f.size = 14;
    form.ButtonText[0].setFont(f);
    form.ButtonText[1].setForeColor(0x123456);  // set by other means: does not survive
    // Only the caption's label was given the new font. Placement copies it to the shadow's label
    // and sets both colours from their slots, so a colour written straight to a label lasts only
    // until the next placement.
    PlaceButtonText(form);
    EXPECT_EQ(form.ButtonText[1].font(), f);
    EXPECT_EQ(form.ButtonText[1].width(), form.ButtonText[0].width());
    EXPECT_EQ(form.ButtonText[1].foreColor(), form.slotColor(kTextShadowSlot));
    EXPECT_EQ(form.ButtonText[0].foreColor(), form.slotColor(kTextSlot));
}

TEST_F(FormTest, OneClickOfGradientBevelRendersOnceAndHidesTheNotice) {
    // The count of busy notices stands in for the count of renders, and a difference is taken so
    // that earlier renders do not matter.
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
    // Counted afresh, because unticking the box may draw the button itself. Each of the two edits
    // that follow draws once, so the passing value 9 is rendered as well as the final 90.
    renders = platform.busyShown;
    form.WidthText.setText(QStringLiteral("9"));
    form.WidthText.setText(QStringLiteral("90"));
    EXPECT_EQ(platform.busyShown - renders, 2);
    EXPECT_EQ(pic().width(), 90);
}

// Nothing is changed before these checks, so they read the form just as the fixture hands it over:
// black caption, white shadow, and file dialogs starting in the program's folder.
TEST_F(FormTest, StartUpShowsTheDefaultButton) {
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(form.ButtonText[0].font().name, QStringLiteral("Arial"));
    EXPECT_TRUE(form.ButtonText[0].font().bold);
    EXPECT_EQ(form.ButtonText[0].font().size, 10.0f);
    EXPECT_EQ(form.ButtonText[1].font(), form.ButtonText[0].font());
    EXPECT_EQ(form.Picture1.backColor(), 0u);
    EXPECT_EQ(form.ButtonText[0].foreColor(), 0u);
    EXPECT_EQ(form.ButtonText[1].foreColor(), 0x00FFFFFFu);
    EXPECT_DOUBLE_EQ(form.bevelPixels, 8);
    EXPECT_EQ(form.ComDlg.InitDir, platform.folder);
}
