/*
 * Works the settings panels of the form as a user would and checks which control changes redraw
 * the button, how often, and what they write into other controls. A typical test sets a control,
 * whose handler updates the form and may render, then compares the render count with one taken
 * just before. The fake platform supplies dialog answers from queues and records requests and
 * messages. The TEST_F cases get their form from the fixture; the gradient coupling test builds
 * its own to listen ahead of the handlers.
 */
#include <gtest/gtest.h>

#include "model/number_text.h"
#include "support/form_fixture.h"
#include "ui/color_readout.h"

using namespace tessaro;
using Panels = tessaro::test::FormFixture;

namespace {
const QString kAdvice = QStringLiteral(
    "To create a Smooth Gradient button set the WIDTH to 2 times the size of the BEVEL!");
}

// ---- "Button Settings" ----

TEST_F(Panels, EachSwitchClickRendersExactlyOnce) {
    for (CheckBox* box : {&form.Check1, &form.Check2, &form.Check7}) {
        const int before = renders();
        // Flips whatever state the box starts in, so that every setValue is a real change.
        box->setValue(box->ticked() ? 0 : 1);
        EXPECT_EQ(renders() - before, 1) << box->caption().toStdString();
    }
}

TEST_F(Panels, UntickingAutoWidthRendersNothingAndAdvisesOnlyForTheGradientShape) {
    for (int shape : {kRectangle, kRoundedCorners, kRectangleGradient}) {
        // The previous shape left the box unticked, so it is ticked again first; otherwise the
        // setValue(0) below would change nothing.
        form.Check4.setValue(1);
        form.ShapeOpt.select(shape);
        platform.messages.clear();
        const int before = renders();
        form.Check4.setValue(0);
        EXPECT_EQ(renders(), before) << shape;
        EXPECT_TRUE(form.WidthText.enabled());
        if (shape == kRectangleGradient) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, kAdvice);
            EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(platform.messages[0].icon, MsgIcon::None);
            EXPECT_TRUE(platform.messages[0].caption.isEmpty());
        } else {
            EXPECT_TRUE(platform.messages.empty()) << shape;
        }
    }
}

TEST_F(Panels, AutoBoxesEnableTheSizeBoxesAndTickingResizesAtOnce) {
    form.Check5.setValue(0);
    EXPECT_TRUE(form.HeightText.enabled());
    EXPECT_EQ(form.HeightText.text(), writeNumber(double(pic().height()))) << "shows the last fitted height";
    form.Check4.setValue(0);
    form.WidthText.setText(QStringLiteral("300"));
    EXPECT_EQ(pic().width(), 300);
    const int before = renders();
    form.Check4.setValue(1);
    EXPECT_FALSE(form.WidthText.enabled());
    EXPECT_EQ(renders() - before, 1);
    // 96 + 8 + 16 = 120, so the 300 typed before is given up.
    EXPECT_EQ(pic().width(), 12 * 8 + 8 + 16) << "fitted to the caption again";
}

TEST_F(Panels, TypingNineThenZeroRendersTwiceAtNineAndNinety) {
    form.Check4.setValue(0);
    std::vector<int> widths;
    form.ButtonPic.changed.connect([&] { widths.push_back(pic().width()); });
    form.WidthText.setText(QString());
    // Drops what emptying the box recorded; typeText then gets the whole text of the box after
    // each key, 9 and then 90.
    widths.clear();
    form.WidthText.typeText(QStringLiteral("9"));
    form.WidthText.typeText(QStringLiteral("90"));
    EXPECT_EQ(widths, (std::vector<int>{9, 90}));
}

TEST(GradientCoupling, TheBevelBoxShowsHalfTheWidthBoxFirst) {
    // The fixture is not used here because the listener has to be connected before attachHandlers:
    // the form's own handler changes the box again, and a later listener would see the final text
    // first.
    test::FakePlatform platform;
    frmTessaro form(platform);
    QStringList bevels;  // connected before the handlers: sees every text in order
    form.BevelSize.change.connect([&] { bevels << form.BevelSize.text(); });
    attachHandlers(form);
    StartUp(form);
    // Auto width is on, so 128 does not set the button's width, but choosing the gradient shape
    // still halves it into the first bevel text, 64.
    form.WidthText.setText(QStringLiteral("128"));
    bevels.clear();
    form.ShapeOpt.select(kRectangleGradient);
    ASSERT_EQ(bevels.size(), 2);
    EXPECT_EQ(bevels[0], QStringLiteral("64")) << "from the width box first";
    EXPECT_EQ(bevels[1], writeNumber(form.ButtonPic.canvas.width() / 2.0)) << "then half the fitted width";
    EXPECT_DOUBLE_EQ(form.bevelPixels, form.ButtonPic.canvas.width() / 2.0);
}

TEST_F(Panels, GradientShapeCouplesTheBevelToTheWidth) {
    setCaptionExtent(96, 16);
    form.ShapeOpt.select(kRectangleGradient);
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("56")) << "half the fitted width";
    EXPECT_EQ(pic().width(), 112);

    // Back to a curved shape: an oversized bevel returns to 8, a small one stays.
    form.ShapeOpt.select(kRoundedEnds);
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("8"));
    form.ShapeOpt.select(kRectangleGradient);
    // Auto width goes off before a bevel is typed, since sizing would write half the width over
    // the 30.
    form.Check4.setValue(0);
    form.BevelSize.setText(QStringLiteral("30"));
    form.ShapeOpt.select(kRoundedCorners);
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("30"));
}

TEST_F(Panels, OddFittedWidthGivesAHalfPixelBevel) {
    // 97 + 16 = 113, and half of it goes into the box unrounded.
    setCaptionExtent(97, 16);
    form.ShapeOpt.select(kRectangleGradient);
    EXPECT_EQ(pic().width(), 113);
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("56.5"));
    EXPECT_DOUBLE_EQ(form.bevelPixels, 56.5);
}

TEST_F(Panels, ShapeChoiceLeavesTheBevelAloneDuringATemplateLoad) {
    form.BevelSize.setText(QStringLiteral("40"));
    // A template load brings its own bevel, so while this flag is set neither shape may reset the
    // 40 or replace it with half the width.
    form.renderSuspended = true;
    form.ShapeOpt.select(kRoundedEnds);
    form.ShapeOpt.select(kRectangleGradient);
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("40"));
}

// ---- "Text Settings" ----

TEST_F(Panels, AnyKeyInTheCaptionUnticksSmoothing) {
    form.Check2.setValue(1);
    const int before = renders();
    form.TextOnButton.pressKey(Qt::Key_Shift);  // changes no text
    EXPECT_EQ(form.Check2.value(), 0);
    EXPECT_EQ(renders() - before, 1) << "rendered once, without smoothing";
    form.TextOnButton.pressKey(Qt::Key_A);
    EXPECT_EQ(renders() - before, 1) << "already unticked: nothing more";
}

TEST_F(Panels, NudgingMovesBothLabelsByTheRoundedStep) {
    form.IncTxt.setText(QStringLiteral("5"));
    const float top0 = form.ButtonText[0].top(), top1 = form.ButtonText[1].top();
    const float left0 = form.ButtonText[0].left();
    const int before = renders();
    for (int i = 0; i < 3; ++i) form.UpDown1.clickUp();
    EXPECT_EQ(form.ButtonText[0].top(), top0 - 15);
    EXPECT_EQ(form.ButtonText[1].top(), top1 - 15);
    form.UpDown2.clickDown();
    EXPECT_EQ(form.ButtonText[0].left(), left0 - 5);
    EXPECT_EQ(renders(), before) << "nudging renders nothing";
    form.DropShadText.setText(QStringLiteral("2"));  // auto-align re-centres
    // The caption is 16 high and the shadow adds 2, so the pair is centred as a block of 18 and
    // the earlier nudge of 15 is gone.
    EXPECT_EQ(form.ButtonText[0].top(), (pic().height() - (16 + 2)) / 2.0f);

    // Halves round to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Text that
    // is no number gives 0, and negative steps are kept.
    struct Case { const char* text; int step; } cases[] = {{"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"-9", -9}, {"ab", 0}, {"99", 99}};
    for (auto c : cases) {
        form.IncTxt.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(form.UpDown1.increment(), c.step) << c.text;
        EXPECT_EQ(form.UpDown2.increment(), c.step) << c.text;
    }
}

TEST_F(Panels, FontDialogCancelChangesNothingAndOkAppliesToBothLabels) {
    const FontSpec before = form.ButtonText[0].font();
    int rendersBefore = renders();
    // A queued nullopt is the dialog's Cancel: the request is still recorded, but font, label and
    // render count must stay as they were.
    platform.fontAnswers.push_back(std::nullopt);
    form.TextFrameFont.press();
    ASSERT_EQ(platform.fontRequests.size(), 1u);
    EXPECT_EQ(platform.fontRequests[0].flags, 259);
    EXPECT_EQ(platform.fontRequests[0].font, before) << "preset from the caption label";
    EXPECT_EQ(form.ButtonText[0].font(), before);
    EXPECT_EQ(form.TextLabel[1].caption(), QStringLiteral("Ariel"));
    EXPECT_EQ(renders(), rendersBefore);
    EXPECT_TRUE(form.ComDlg.CancelError);

    FontSpec chosen{QStringLiteral("Liberation Serif"), 14, false, true, true, false};
    platform.fontAnswers.push_back(chosen);
    form.TextFrameFont.press();
    EXPECT_EQ(form.ButtonText[0].font(), chosen);
    EXPECT_EQ(form.ButtonText[1].font(), chosen);
    EXPECT_EQ(form.TextLabel[1].caption(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(renders() - rendersBefore, 1);
    EXPECT_EQ(form.ButtonText[0].foreColor(), form.slotColor(kTextSlot)) << "colours stay the slots'";
}

TEST_F(Panels, ShadowKindPictureMovesTheMarkerAndTheShadow) {
    setCaptionExtent(96, 16);
    form.DropButton[2].click();
    EXPECT_EQ(form.shadowType, 2);
    EXPECT_EQ(form.Shape2.left(), form.DropButton[2].left() - 2);
    EXPECT_EQ(form.Shape2.top(), form.DropButton[2].top() - 2);
    // Kind 2 throws the shadow up and to the left, so the shadow label, index 1, lies before the
    // caption label in both directions.
    EXPECT_LT(form.ButtonText[1].left(), form.ButtonText[0].left());
    EXPECT_LT(form.ButtonText[1].top(), form.ButtonText[0].top());
    const int before = renders();
    form.Check6.setValue(0);
    form.DropShadText.setText(QStringLiteral("4"));
    EXPECT_EQ(renders(), before) << "placement alone, no whole render";
    EXPECT_EQ(form.ButtonText[1].left(), form.ButtonText[0].left() - 4);
}

// ---- colour slots ----

TEST_F(Panels, SlotClickOpensTheDialogAndRendersTheChosenColour) {
    // Queued before the click, because the click opens the dialog and reads the answer at once;
    // with the queue empty it would count as cancelled.
    platform.colorAnswers.push_back(makeRgb(10, 20, 30));
    const int before = renders();
    form.SelectedColor[kTextSlot].click();
    EXPECT_TRUE(form.Shape3.visible());
    EXPECT_FALSE(form.Shape1.visible());
    // The marker sits 2 pixels outside the slot; the text slot is marked by Shape3, the shadow
    // slot in the next test by Shape1.
    EXPECT_EQ(form.Shape3.left(), form.SelectedColor[kTextSlot].left() - 2);
    ASSERT_EQ(platform.colorRequests.size(), 1u);
    EXPECT_EQ(platform.colorRequests[0].first, 0u) << "opened on the current text colour";
    EXPECT_EQ(platform.colorRequests[0].second, 3);
    EXPECT_EQ(form.slotColor(kTextSlot), makeRgb(10, 20, 30));
    EXPECT_EQ(form.ButtonText[0].foreColor(), makeRgb(10, 20, 30));
    EXPECT_EQ(renders() - before, 1);
    EXPECT_EQ(form.currentSlot, 0) << "unchanged outside picking";
}

TEST_F(Panels, CancelledColourDialogOnlyMovesTheMarker) {
    const int before = renders();
    form.SelectedColor[kShadowSlot].click();  // no answer queued: cancel
    EXPECT_EQ(form.Shape1.top(), form.SelectedColor[kShadowSlot].top() - 2);
    EXPECT_EQ(form.slotColor(kShadowSlot), 0x00004000u);
    EXPECT_EQ(renders(), before);
}

TEST_F(Panels, BackingSlotRepaintsThePreviewBeforeTheRender) {
    platform.colorAnswers.push_back(makeRgb(200, 0, 0));
    form.SelectedColor[kBackingSlot].click();
    EXPECT_EQ(form.Picture1.backColor(), makeRgb(200, 0, 0));
    // Point (0, 0) shows the backing, so it would still have the old colour if the face were drawn
    // before Picture1 was repainted.
    EXPECT_EQ(pic().point(0, 0), makeRgb(200, 0, 0)) << "the face was drawn on the new backing";
}

TEST_F(Panels, PickingModeSelectsTheSlotWithoutDialogOrRender) {
    form.Check3.setValue(1);
    form.SelectedColor[kBackingSlot].setColor(makeRgb(0, 0, 15));
    const int before = renders();
    form.SelectedColor[kBackingSlot].click();
    EXPECT_TRUE(platform.colorRequests.empty());
    EXPECT_EQ(renders(), before);
    EXPECT_EQ(form.currentSlot, kBackingSlot);
    EXPECT_EQ(form.ClientColorLabel.caption(), QStringLiteral("Backing Colour"));
    EXPECT_EQ(form.HEXLabel.caption(), QStringLiteral("HEX (#00000F)"));
    EXPECT_EQ(form.RGBLabel.caption(), QStringLiteral("RGB(0,0,15)"));
    EXPECT_EQ(form.Picture1.backColor(), makeRgb(0, 0, 15));
}

// Hex parts are padded to two digits, so 15 becomes 0F and black keeps six zeros, while the
// decimal parts are not padded. The tooltip is both notations with two spaces between.
TEST(ColourReadouts, Notations) {
    EXPECT_EQ(hexReadout(makeRgb(255, 128, 0)), QStringLiteral("HEX (#FF8000)"));
    EXPECT_EQ(rgbReadout(makeRgb(255, 128, 0)), QStringLiteral("RGB(255,128,0)"));
    EXPECT_EQ(hexReadout(0), QStringLiteral("HEX (#000000)"));
    EXPECT_EQ(colorToolTip(makeRgb(0, 0, 15)), QStringLiteral("HEX (#00000F)  RGB(0,0,15)"));
    EXPECT_EQ(colorToolTip(0x00FFFFFF), QStringLiteral("HEX (#FFFFFF)  RGB(255,255,255)"));
}

TEST_F(Panels, TooltipsShowTheColourUnderTheMouse) {
    form.SelectedColor[kHiLightSlot].mouseMove();
    EXPECT_EQ(form.SelectedColor[kHiLightSlot].toolTip(), colorToolTip(0x00C000C0));
    form.ButtonPic.mouseMove(1, 5);
    // One pixel in, an 8-pixel bevel has gone an eighth of the way from the highlight (192, 0,
    // 192) to the bevel colour (0, 255, 255): 192 - 24 = 168, 0 + 32 = 32 and 192 + 8 = 200.
    EXPECT_EQ(form.ButtonPic.toolTip(), colorToolTip(makeRgb(168, 32, 200)));
    form.Picture1.mouseMove(3, 3);
    EXPECT_EQ(form.Picture1.toolTip(), colorToolTip(0));
}
