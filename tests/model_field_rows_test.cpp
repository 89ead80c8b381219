// What each row of the field table says about its field: whether it scales with the image,
// that comparing designs field by field and as wholes agree, and the start-up design.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/design_fields.h"
#include "model/design_rules.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "support/field_values.h"

using namespace tessaro;
using tessaro::test::otherValue;

// A field whose kind is a length in pixels (or the font's points) grows with the image; the
// only such field that does not is the nudge arrows' step, a setting of the window that no
// image shows. A field of any other kind never scales.
TEST(FieldRows, EveryLengthScalesWithTheImage) {
    constexpr std::array lengths{FieldKind::Size,      FieldKind::Number,    FieldKind::FontSize,
                                 FieldKind::Position,  FieldKind::PixelPair, FieldKind::Pixels,
                                 FieldKind::SoftShadow};
    for (const DesignField& f : designFields()) {
        SCOPED_TRACE(f.key);
        const bool length =
            std::ranges::find(lengths, f.kind) != lengths.end() && f.id != Field::NudgeStep;
        EXPECT_EQ(f.scales, length);
    }
    EXPECT_TRUE(designField(Field::Padding).scales);
    EXPECT_FALSE(designField(Field::Antialias).scales);
    for (Field id : {Field::CornerRadius, Field::Outline, Field::BoxShadow, Field::TextShadowBlur})
        EXPECT_TRUE(designField(id).scales) << designField(id).key;
    for (Field id : {Field::OutlineColour, Field::FaceGradient, Field::HoverColour})
        EXPECT_FALSE(designField(id).scales) << designField(id).key;
}

// Each field changed alone, and only that field (the caption's length with the caption), is
// what changedFields finds, and it makes the designs unequal; giving the field back makes
// them equal again.
TEST(FieldRows, ChangedFieldsAgreesWithEquality) {
    const Design start = startupDesign();
    EXPECT_TRUE(changedFields(start, start).empty());
    EXPECT_EQ(start, start);
    for (const DesignField& f : designFields()) {
        if (f.kind == FieldKind::CaptionLength) continue;  // worked out from the caption
        SCOPED_TRACE(f.key);
        Design changed = start;
        f.design.set(changed, otherValue(f, f.design.get(start)));
        std::vector<Field> expected{f.id};
        if (f.id == Field::Caption) expected.insert(expected.begin(), Field::CaptionLength);
        EXPECT_EQ(changedFields(start, changed), expected);
        EXPECT_FALSE(changed == start);
        EXPECT_TRUE(changed != start);
        copyField(changed, start, f.id);
        EXPECT_EQ(changed, start);
    }
}

// The drawing settings are the table's, with what their kind leaves open: kept by no
// template record, set by the drawing options only.
TEST(FieldRows, DrawingSettingsAreRowsTemplatesDoNotKeep) {
    for (Field id : {Field::Antialias, Field::Padding}) {
        const DesignField& f = designField(id);
        SCOPED_TRACE(f.key);
        EXPECT_EQ(f.record, 0);
        EXPECT_EQ(f.option, FieldOption::Drawing);
        EXPECT_EQ(f.offKey, nullptr);
    }
    struct Case {
        const char* text;
        int x, y;  // -1: refused
    } cases[] = {
        {"4", 4, 4},    {"12,3", 12, 3}, {" 2 , 5 ", 2, 5}, {"0,1000", 0, 1000}, {"1001", -1, -1},
        {"-1", -1, -1}, {"2.5", -1, -1}, {"1,2,3", -1, -1}, {"x", -1, -1},       {"3,", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Design d;
        const Status taken = parseFieldText(d, Field::Padding, QLatin1String(c.text));
        if (c.x < 0) {
            EXPECT_EQ(taken.reason(),
                      QStringLiteral("H or H,V: whole numbers of pixels from 0 to 1000"));
            EXPECT_EQ(d, Design{}) << "a refused value changes nothing";
            continue;
        }
        ASSERT_TRUE(taken.ok());
        EXPECT_EQ(d.paddingX, c.x);
        EXPECT_EQ(d.paddingY, c.y);
        EXPECT_EQ(fieldText(d, Field::Padding), QStringLiteral("%1,%2").arg(c.x).arg(c.y));
        Design viaJson;
        ASSERT_TRUE(parseFieldJson(viaJson, Field::Padding, fieldJson(d, Field::Padding)).ok());
        EXPECT_EQ(viaJson, d);
    }
    Design d;
    ASSERT_TRUE(parseFieldText(d, Field::Antialias, QStringLiteral("on")).ok());
    EXPECT_TRUE(d.antialias);
    EXPECT_EQ(fieldJson(d, Field::Antialias), QJsonValue(true));
}

// The start-up design is what the window's controls hold when the form is made, with the
// caption, font and shadow start-up gives them.
TEST(FieldRows, StartupDesignIsTheFreshFormsDesign) {
    HeadlessPlatform platform;
    const frmTessaro form(platform);
    Design fresh = takeDesign(form);
    fresh.font = startupFont();
    fresh.caption = startupCaption();
    fresh.shadowType = 0;
    const Design start = startupDesign();
    for (const DesignField& f : designFields())
        EXPECT_EQ(fieldText(start, f.id), fieldText(fresh, f.id)) << f.key;
    EXPECT_EQ(start, fresh);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(form.slotColor(slot), startupColours()[static_cast<std::size_t>(slot)]) << slot;
}
