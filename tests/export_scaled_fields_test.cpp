// A design drawn at a larger scale: every field the table marks as scaling grows with the
// image, every other field stays as it was.

#include <gtest/gtest.h>

#include "export/variants.h"
#include "model/design_fields.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "render/engine.h"

using namespace tessaro;

// The field table drives the checks: a field not marked as scaling must compare equal, and a
// marked one must follow the rule for its kind. A field added to the table is therefore covered
// here without being named, once the design below gives it a value of its own.
TEST(ScaledFields, EveryScalingFieldGrowsAndNoOtherChanges) {
    // Every field away from its start-up value, the size and the caption's place set by hand.
    Design d = startupDesign();
    d.name = QStringLiteral("Scaled.but");
    d.width = QStringLiteral("100");
    d.height = QStringLiteral("40");
    d.shape = 2;
    d.gradient = 0;
    d.smoothing = 1;
    d.autoWidth = 0;
    d.autoHeight = 0;
    d.autoAlign = 0;
    d.bevel = QStringLiteral("3");
    // XOR with a mask that is not zero changes every colour, whatever it was at start-up.
    for (RgbColor& c : d.colors) c ^= 0x102030u;
    d.caption = QStringLiteral("Two\r\nlines");
    d.font.name = QStringLiteral("DejaVu Sans");
    d.font.size = 12.5f;
    d.font.bold = false;
    d.font.italic = d.font.strikeout = d.font.underline = true;
    d.shadowType = 2;
    d.shadowDepthText = QStringLiteral("-2");
    d.textTop = 4.5f;
    d.textLeft = 7;
    d.reverse = 1;
    d.nudgeStep = QStringLiteral("5");
    d.antialias = true;
    d.paddingX = 3;
    d.paddingY = 4;
    d.cornerRadius = 6;
    d.outline = 1;
    d.outlineColour = 0x405060u;
    d.faceGradient = 0x102030u;
    // The negative offset and spread show that signs survive scaling: at 2x, y goes from -3 to -6
    // and spread from -2 to -4.
    d.boxShadow = BoxShadow{
        .on = true, .x = 1, .y = -3, .blur = 5, .spread = -2, .colour = 0x010203u, .alpha = 77};
    d.textShadowBlur = 2;
    for (RgbColor& c : d.stateColours) c = 0x0A0B0Cu;
    const Design start = startupDesign();
    // Guards the set-up above: a field left at 0 would still be 0 after scaling, so a missed
    // multiplication would not show.
    for (const DesignField& f : designFields()) {
        if (f.kind != FieldKind::CaptionLength) {
            EXPECT_FALSE(sameFieldValue(d, start, f.id)) << f.key;
        }
    }

    RenderContext context;
    // Sizes come from a formula and not from installed fonts, so results are the same everywhere.
    // The caption's ten characters, line break included, at size 12.5 give 75 by 18.75.
    context.measurer = [](const FontSpec& font, const QString& text) {
        return QSizeF(static_cast<double>(font.size) * static_cast<double>(text.size()) * 0.6,
                      static_cast<double>(font.size) * 1.5);
    };
    const QSizeF one = context.measure(d.font, d.caption);
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        // The size given is the design's own 100 by 40, before scaling.
        const Design s = scaledDesign(d, QSize(100, 40), scale, context);
        const QSizeF many = context.measure(s.font, s.caption);
        for (const DesignField& f : designFields()) {
            SCOPED_TRACE(f.key);
            if (!f.scales) {
                EXPECT_TRUE(sameFieldValue(s, d, f.id)) << fieldText(s, f.id).toStdString();
                continue;
            }
            const FieldValue was = f.design.get(d), now = f.design.get(s);
            switch (f.kind) {
                case FieldKind::Size:
                case FieldKind::Number:
                    // These values are kept as text, so they are compared as numbers: "100" at 3x
                    // must read as 300, however it is spelt.
                    EXPECT_EQ(readNumber(std::get<QString>(now)),
                              readNumber(std::get<QString>(was)) * scale);
                    break;
                case FieldKind::FontSize:
                    EXPECT_EQ(std::get<float>(now),
                              std::get<float>(was) * static_cast<float>(scale));
                    break;
                case FieldKind::PixelPair:
                    EXPECT_EQ(std::get<QPoint>(now), std::get<QPoint>(was) * scale);
                    break;
                case FieldKind::Pixels:
                    EXPECT_EQ(std::get<int>(now), std::get<int>(was) * scale);
                    break;
                // Only the lengths grow; the switch, colour and alpha must come through as they
                // were.
                case FieldKind::SoftShadow: {
                    const BoxShadow a = std::get<BoxShadow>(was), b = std::get<BoxShadow>(now);
                    EXPECT_EQ(QPoint(b.x, b.y), QPoint(a.x, a.y) * scale);
                    EXPECT_EQ(b.blur, a.blur * scale);
                    EXPECT_EQ(b.spread, a.spread * scale);
                    EXPECT_TRUE(b.on);
                    EXPECT_EQ(b.colour, a.colour) << "the colour does not scale";
                    EXPECT_EQ(b.alpha, a.alpha);
                    break;
                }
                case FieldKind::Position: {
                    // The caption keeps its centre, scaled.
                    const bool across = f.detail.axis == Axis::Across;
                    // The stored value is the caption's edge, so half its extent is added to reach
                    // the centre, and half the scaled extent is taken off again. With left 7 and
                    // width 75 the centre is 44.5; at 2x it is 89, and less half of 150 the edge
                    // is 14.
                    const double centre = (static_cast<double>(std::get<float>(was)) +
                                           (across ? one.width() : one.height()) / 2) *
                                          scale;
                    EXPECT_FLOAT_EQ(
                        std::get<float>(now),
                        static_cast<float>(centre - (across ? many.width() : many.height()) / 2));
                    break;
                }
                default:
                    // A field marked as scaling whose kind has no case above fails here, so it
                    // cannot pass unchecked.
                    ADD_FAILURE() << "a field of this kind does not scale";
            }
        }
    }
    // Whole designs are compared, so at scale 1 even the number texts must not be rewritten in
    // another form.
    EXPECT_EQ(scaledDesign(d, QSize(100, 40), 1, context), d) << "at 1x the design is as it was";
}

// A corner radius that follows the bevel keeps following it: the bevel scales, the radius
// stays "the bevel size"; a shadow that is off stays off.
TEST(ScaledFields, LooksAtTheirDefaultsStayThere) {
    Design d = startupDesign();
    d.autoAlign = 1;
    RenderContext context;
    const Design s = scaledDesign(d, QSize(100, 40), 2, context);
    // This value marks a radius that follows the bevel; it is not a length, so it must come
    // through without being multiplied.
    EXPECT_EQ(s.cornerRadius, kBevelRadius);
    EXPECT_EQ(readNumber(s.bevel), readNumber(d.bevel) * 2);
    EXPECT_EQ(s.outline, 0);
    EXPECT_EQ(s.textShadowBlur, 0);
    EXPECT_EQ(fieldText(s, Field::BoxShadow), QStringLiteral("none"));
    for (const DesignField& f : designFields())
        if (isLookRecord(f)) {
            // The comparison is with a plain Design{}, not with d, so these fields must hold the
            // type's own defaults after scaling.
            EXPECT_TRUE(sameFieldValue(s, Design{}, f.id)) << f.key;
        }
}
