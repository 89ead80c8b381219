// The design as a value taken from a started window's form and given back to it as control
// changes.

#include <gtest/gtest.h>

#include "model/design.h"
#include "model/design_fields.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::StartedForm;

TEST(DesignSnapshot, TakeCompareAndApply) {
    StartedForm s;
    const Design start = takeDesign(s.form);
    EXPECT_EQ(start.caption, QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(start.colors[kInlaySlot], s.form.slotColor(kInlaySlot));
    EXPECT_TRUE(changedFields(start, start).empty());

    // Changes made in the window show up as exactly those fields.
    s.form.Check7.setValue(1);
    s.form.SelectedColor[kTextSlot].setColor(0x0000FF);
    s.form.ShapeOpt.select(kRoundedEnds);
    s.form.TextOnButton.setText(QStringLiteral("Other"));
    s.form.IncTxt.setText(QStringLiteral("5"));
    const Design changed = takeDesign(s.form);
    const std::vector<Field> expected{Field::Shape,      Field::CaptionLength, Field::Caption,
                                      Field::TextColour, Field::Reverse,       Field::NudgeStep};
    std::vector<Field> got = changedFields(start, changed);
    // Sizing may move the fitted width and the centred caption with the new caption and shape.
    std::erase_if(got, [&](Field f) { return fieldIsDerived(changed, f); });
    std::vector<Field> want = expected;
    std::erase_if(want, [&](Field f) { return fieldIsDerived(changed, f); });
    EXPECT_EQ(got, want);

    // A greyed box differs from a ticked one.
    Design greyed = start;
    greyed.gradient = 2;
    EXPECT_EQ(changedFields(start, greyed), std::vector<Field>{Field::Gradient});

    // Giving the first design back, drawn once at the end, restores every field.
    s.form.renderSuspended = true;
    applyDesign(s.form, start);
    s.form.renderSuspended = false;
    EXPECT_TRUE(changedFields(start, takeDesign(s.form)).empty());
    EXPECT_EQ(takeDesign(s.form), start);
    EXPECT_EQ(s.form.Picture1.backColor(), start.colors[kBackingSlot]);
}
