/*
 * Checks the model's building blocks alone, from number reading and writing to text boxes, check
 * boxes and option groups, then the values a newly built form starts with. The control tests
 * connect a counting or recording lambda to a signal, drive the control, and compare what was
 * heard with the state left behind. Each test builds its own objects, so none depends on another
 * having run first.
 */
#include <gtest/gtest.h>

#include "model/check_box.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "model/number_text.h"
#include "model/option_group.h"
#include "model/text_box.h"

using namespace tessaro;

// The longest prefix that makes a number counts and the rest is ignored: "  12abc" gives 12, and
// "1e" falls back to 1 because no exponent digits follow. With no number at the start the result
// is 0, as for "- 5", where a blank parts the sign from the digit.
TEST(NumberReader, ReadsTheLeadingDecimalNumber) {
    struct Case { const char* text; double value; } cases[] = {
        {"8", 8}, {"2.5", 2.5}, {"  12abc", 12}, {"-3", -3}, {"+4", 4}, {".5", 0.5}, {"5.", 5},
        {"1e2", 100}, {"1e", 1}, {"1.5E-1x", 0.15}, {"abc", 0}, {"", 0}, {"-", 0}, {".", 0},
        {"- 5", 0}, {"56.5", 56.5}, {"99999999", 99999999}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(readNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberWriter, WritesTheShortestPlainDecimal) {
    struct Case { double v; const char* text; } cases[] = {
        {137, "137"}, {68.5, "68.5"}, {0, "0"}, {-2, "-2"}, {56.5, "56.5"}, {1e7, "10000000"}, {0.25, "0.25"}};
    for (auto c : cases) EXPECT_EQ(writeNumber(c.v), QString::fromLatin1(c.text));
    // Both values are exact in binary, so a float holds them without rounding and no stray digits
    // can appear.
    EXPECT_EQ(writeNumber(9.75f), QStringLiteral("9.75"));
    EXPECT_EQ(writeNumber(8.5f), QStringLiteral("8.5"));
}

TEST(TextBox, ChangeFollowsTheValueNotTheUser) {
    TextBox box(QStringLiteral("8"), 3);
    int changes = 0;
    box.change.connect([&] { ++changes; });
    box.setText(QStringLiteral("8"));  // same text: nothing runs
    EXPECT_EQ(changes, 0);
    box.setText(QStringLiteral("56.5"));  // program text is never cut to the limit
    EXPECT_EQ(box.text(), QStringLiteral("56.5"));
    EXPECT_EQ(changes, 1);
    // Refusal is all or nothing: the box does not take "123", but keeps its old text and stays
    // silent.
    EXPECT_FALSE(box.typeText(QStringLiteral("1234")));  // typing a fourth character is refused
    EXPECT_EQ(box.text(), QStringLiteral("56.5"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(box.typeText(QStringLiteral("12")));
    EXPECT_EQ(changes, 2);
}

TEST(CheckBoxAndOptions, ClickRunsOnlyOnARealChange) {
    CheckBox check(QStringLiteral("x"), 1);
    int clicks = 0;
    check.click.connect([&] { ++clicks; });
    check.setValue(1);
    EXPECT_EQ(clicks, 0);
    check.setValue(0);
    check.setValue(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(check.ticked()) << "greyed counts as ticked";

    OptionGroup shapes({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    std::vector<int> selected;
    shapes.click.connect([&](int i) { selected.push_back(i); });
    shapes.select(0);
    shapes.select(2);
    shapes.select(2);
    // With three options, 7 is out of range and leaves the selection alone. Together with the
    // repeated 2 and the already selected 0, that leaves one report.
    shapes.select(7);
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_TRUE(shapes.value(2));
    EXPECT_FALSE(shapes.value(0));
}

TEST(Form, HoldsTheDesignValues) {
    HeadlessPlatform platform;
    frmTessaro form(platform);
    EXPECT_EQ(form.shape(), kRectangle);
    EXPECT_EQ(form.ShapeOpt.caption(0), QStringLiteral("Rectangle\\Square"));
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_EQ(form.Check2.value(), 0);
    EXPECT_EQ(form.Check4.value(), 1);
    EXPECT_EQ(form.Check5.value(), 1);
    EXPECT_EQ(form.Check6.value(), 1);
    EXPECT_EQ(form.Check7.value(), 0);
    EXPECT_EQ(form.WidthText.text(), QStringLiteral("128"));
    EXPECT_FALSE(form.WidthText.enabled());
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("8"));
    EXPECT_EQ(form.BevelSize.maxLength(), 3);
    EXPECT_EQ(form.IncTxt.maxLength(), 2);
    EXPECT_EQ(form.DropShadText.text(), QStringLiteral("1"));
    EXPECT_EQ(form.ButtonTempLabel.caption(), QStringLiteral("Welome.but"));
    EXPECT_EQ(form.TextLabel[1].caption(), QStringLiteral("Ariel"));
    // Red is the low byte, so 0x00FFFF00 is cyan, not yellow.
    const RgbColor colours[7] = {0x00FFFF00, 0x00C000C0, 0x00004000, 0, 0x00FFFF00, 0, 0x00FFFFFF};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form.slotColor(i), colours[i]) << i;
    EXPECT_EQ(form.Label1[3].caption(), QStringLiteral("Backing Colour"));
    EXPECT_EQ(form.Label1[6].caption(), QStringLiteral("Shadow Colour"));
    EXPECT_TRUE(form.Shape1.visible());
    EXPECT_FALSE(form.Shape3.visible());
    EXPECT_EQ(form.Picture1.width(), 617);
    EXPECT_EQ(form.Picture1.height(), 200);
    EXPECT_FALSE(form.renderSuspended);
    EXPECT_EQ(form.currentSlot, 0);
    EXPECT_FALSE(form.templateSmoothing);
}
