// The looks on the form: a change of any of them draws the button again (but not while a load or
// an undo has rendering suspended), one undo step each, and the caption's contrast readout
// judging a face gradient by the row under the caption it contrasts with least.

#include <gtest/gtest.h>

#include <algorithm>

#include "imagefx/contrast.h"
#include "model/design_fields.h"
#include "model/form_fields.h"
#include "support/started_form.h"
#include "ui/color_readout.h"
#include "ui/render_button.h"
#include "ui/undo.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

struct LookChange {
    Field field;
    FieldValue value;
};

// A change of each look, as the Look window writes it.
std::vector<LookChange> lookChanges() {
    BoxShadow shadow;
    shadow.on = true;
    shadow.y = 2;
    shadow.blur = 4;
    shadow.colour = makeRgb(0, 0, 0);
    shadow.alpha = 96;
    return {
        {Field::CornerRadius, FieldValue(12)},
        {Field::Outline, FieldValue(2)},
        {Field::FaceGradient, FieldValue(makeRgb(0, 60, 120))},
        {Field::BoxShadow, FieldValue(shadow)},
        {Field::TextShadowBlur, FieldValue(3)},
        {Field::HoverColour, FieldValue(makeRgb(10, 20, 30))},
        {Field::PressedTextColour, FieldValue(makeRgb(200, 20, 30))},
    };
}

}  // namespace

TEST(LookValues, EachChangeDrawsTheButtonAgainAndIsOneUndoStep) {
    for (const LookChange& c : lookChanges()) {
        SCOPED_TRACE(designField(c.field).key);
        StartedForm s;
        s.form.ShapeOpt.select(kRoundedCorners);
        DesignHistory history(s.form);
        const Design before = takeDesign(s.form);
        int renders = 0;
        s.form.rendered.connect([&renders] { ++renders; });
        formAccess(c.field).write(s.form, c.value);
        EXPECT_EQ(renders, 1) << "drawn once";
        Design expected = before;
        ASSERT_TRUE(designField(c.field).design.set);
        designField(c.field).design.set(expected, c.value);
        EXPECT_TRUE(sameFieldValue(takeDesign(s.form), expected, c.field));
        // Writing the value it holds draws nothing.
        formAccess(c.field).write(s.form, c.value);
        EXPECT_EQ(renders, 1);

        EXPECT_TRUE(history.commit());
        EXPECT_EQ(history.stepCount(), 1u);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(takeDesign(s.form), before);
        ASSERT_TRUE(history.redo());
        EXPECT_TRUE(sameFieldValue(takeDesign(s.form), expected, c.field));
    }
}

TEST(LookValues, WhileRenderingIsSuspendedAChangeDrawsNothing) {
    StartedForm s;
    int renders = 0;
    s.form.rendered.connect([&renders] { ++renders; });
    s.form.renderSuspended = true;
    for (const LookChange& c : lookChanges()) formAccess(c.field).write(s.form, c.value);
    EXPECT_EQ(renders, 0);
    s.form.renderSuspended = false;
}

TEST(LookValues, TheOutlineGrowsTheFittedButtonAsDrawn) {
    StartedForm s;
    const int width = s.form.ButtonPic.canvas.width(), height = s.form.ButtonPic.canvas.height();
    s.form.looks.outline.setValue(3);
    EXPECT_EQ(s.form.ButtonPic.canvas.width(), width + 6);
    EXPECT_EQ(s.form.ButtonPic.canvas.height(), height + 6);
}

TEST(ContrastReadout, OnAFaceGradientTheWorstRowUnderTheCaptionIsJudged) {
    // White text on a face running from a dark blue to a light one: the lower rows read worse.
    StartedForm s;
    s.form.ShapeOpt.select(kRectangle);
    s.form.Check1.setValue(0);
    s.form.BevelSize.setText(QStringLiteral("2"));
    s.form.SelectedColor[kInlaySlot].setColor(makeRgb(0x1E, 0x3A, 0x8A));
    s.form.SelectedColor[kTextSlot].setColor(makeRgb(255, 255, 255));
    RenderButton(s.form);
    const QString flat = s.form.ContrastLabel.caption();
    EXPECT_EQ(flat, contrastReadout(captionContrast(takeDesign(s.form)))) << "one colour: as set";

    s.form.looks.faceGradient.setValue(makeRgb(0x93, 0xC5, 0xFD));
    // The least contrast of any row the caption's box crosses, read in the drawn button.
    const QImage drawn = s.form.ButtonPic.canvas.image();
    const float top = s.form.ButtonText[0].top(), height = s.form.ButtonText[0].height();
    const float left = s.form.ButtonText[0].left(), width = s.form.ButtonText[0].width();
    const QRect box = QRectF(left, top, width, height).toAlignedRect() & drawn.rect();
    ASSERT_FALSE(box.isEmpty());
    double worst = 21;
    for (int y = box.top(); y <= box.bottom(); ++y)
        worst =
            std::min(worst, contrastRatio(makeRgb(255, 255, 255),
                                          fromQRgb(drawn.pixel(box.left() + box.width() / 2, y))));
    const CaptionContrast set = captionContrast(takeDesign(s.form));
    EXPECT_LT(worst, set.textOnFace - 1) << "the gradient's light rows read worse than the top";
    EXPECT_EQ(s.form.ContrastLabel.caption(), contrastReadout(set, worst));
    EXPECT_TRUE(
        s.form.ContrastLabel.caption().contains(ratioText(worst) + QStringLiteral(" as drawn")))
        << s.form.ContrastLabel.caption().toStdString();
}

TEST(ContrastReadout, EachStateIsNamedWithItsRatioAndMarkedWhenBelowWhatItNeeds) {
    const struct {
        std::vector<StateRatio> states;
        const char* text;
    } cases[] = {
        {{{QStringLiteral("normal"), 5.16},
          {QStringLiteral("hover"), 6.7},
          {QStringLiteral("pressed"), 8.72}},
         "Normal 5.16:1, hover 6.70:1, pressed 8.72:1"},
        {{{QStringLiteral("normal"), 5.16}, {QStringLiteral("hover"), 3.94}},
         "Normal 5.16:1, \u26A0 hover 3.94:1 (4.5:1 needed)"},
        {{{QStringLiteral("normal"), 4.49}}, "\u26A0 Normal 4.49:1 (4.5:1 needed)"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stateContrastReadout(c.states, 4.5), QString::fromUtf8(c.text));
}
