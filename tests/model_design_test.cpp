// The table of a design's fields, the forms of their values, and the design as a value taken
// from and given back to the form.

#include <gtest/gtest.h>

#include <QSet>

#include "model/design_fields.h"
#include "model/form.h"
#include "model/form_fields.h"
#include "model/headless_platform.h"
#include "support/field_values.h"

using namespace tessaro;
using tessaro::test::otherValue;

// Holds the table of design fields to its own rules, then follows values through it: from written
// text into a Design and out again as text, template record and JSON, and from a Design through
// applyField into a form and back through takeDesign. The table's own rows drive the first and the
// form test, so a new row is checked there without being named. Fixed totals, 29 records and 3
// rows without a control, have to be kept in step with the table. Refusals are compared by their
// whole reason, so rewording a message fails here too.
TEST(DesignFields, OneRowPerRecordAndEveryNameOnce) {
    QSet<QString> keys, labels;
    int record = 0;
    for (const DesignField& f : designFields()) {
        // Record 0 marks a row outside the numbered records. For the others the counter moves with
        // each row, so a gap, a repeat or two rows swapped fails at the first number out of step.
        if (f.record > 0) {
            EXPECT_EQ(f.record, ++record) << f.key << ": records in order, none missing";
        }
        EXPECT_FALSE(keys.contains(QLatin1String(f.key))) << f.key;
        keys.insert(QLatin1String(f.key));
        // An off key goes into the same set as the plain keys, so it may not repeat a key or off
        // key of another row either.
        if (f.offKey) {
            EXPECT_EQ(f.kind, FieldKind::Switch) << f.key;
            EXPECT_FALSE(keys.contains(QLatin1String(f.offKey))) << f.offKey;
            keys.insert(QLatin1String(f.offKey));
        }
        // The looks, from the corner radius on, are records after the 29 named by their
        // labels; the other fields past the 29 have none.
        const bool look = f.id >= Field::CornerRadius;
        // What counts as a look rests on the order of the Field enum: a field declared at or after
        // CornerRadius is expected to be one, so a field of another sort has to be declared before
        // it.
        EXPECT_EQ(isLookRecord(f), look) << f.key;
        if (look) {
            EXPECT_EQ(f.record, 0) << f.key;
            // Addresses are compared, not contents: the lookup must return the table's own row,
            // not a copy of it.
            EXPECT_EQ(findLookRecord(QLatin1String(f.label)), &f) << f.key;
            EXPECT_EQ(findLookRecord(QStringLiteral(" %1 ").arg(QLatin1String(f.label)).toLower()),
                      &f)
                << f.key << ": told apart regardless of case and blanks";
        }
        // Records 16 and 17 are numbered but carry no label, so an empty label alone does not show
        // that a row lies outside the 29.
        const bool unlabelled = f.record == 16 || f.record == 17 || (f.record == 0 && !look);
        EXPECT_EQ(QLatin1String(f.label).isEmpty(), unlabelled) << f.key;
        if (!unlabelled) {
            EXPECT_TRUE(QLatin1String(f.label).startsWith(u',')) << f.key;
            EXPECT_FALSE(labels.contains(QLatin1String(f.label))) << f.label;
            labels.insert(QLatin1String(f.label));
        }
        EXPECT_EQ(&designField(f.id), &f);
        EXPECT_EQ(findDesignField(QLatin1String(f.key)), &f);
    }
    // Together with the step-by-step check in the loop, this total means that the numbers 1 to 29
    // each occur once.
    EXPECT_EQ(record, 29);
    // The gradient's row also answers to the word "flat", while a word no row knows gives null,
    // which callers have to expect.
    EXPECT_EQ(findDesignField(QStringLiteral("flat")), &designField(Field::Gradient));
    EXPECT_EQ(findDesignField(QStringLiteral("colour")), nullptr);
    EXPECT_EQ(findLookRecord(QStringLiteral(",BUTTON NAME")), nullptr) << "one of the 29";
    EXPECT_EQ(findLookRecord(QStringLiteral(",BUTTON SPARKLE")), nullptr);
}

TEST(DesignFields, ColoursAsPeopleWriteThem) {
    struct Case {
        const char* text;
        bool ok;
        RgbColor expected;
    } cases[] = {
        {"#00FFFF", true, makeRgb(0, 255, 255)},
        {"#0ff", true, makeRgb(0, 255, 255)},
        {"#123456", true, makeRgb(0x12, 0x34, 0x56)},
        {"navy", true, makeRgb(0, 0, 128)},
        {"Gold", true, makeRgb(255, 215, 0)},
        {"rebeccapurple", true, makeRgb(0x66, 0x33, 0x99)},
        {" white ", true, makeRgb(255, 255, 255)},
        {"#12", false, 0},
        {"#1234", false, 0},
        {"#12345678", false, 0},
        {"123456", false, 0},
        {"transparent", false, 0},
        {"nosuchcolour", false, 0},
        {"#GG0000", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // The starting value equals none of the expected colours, so a parser that reports success
        // without storing a colour is caught. After a refusal the value is not looked at.
        RgbColor got = 0xABCDEF;
        EXPECT_EQ(parseColourText(QLatin1String(c.text), got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
    // A blue of 15 must come out as 0F: each part takes two capital digits, and leading zeros
    // stay.
    EXPECT_EQ(colourText(makeRgb(0, 0, 15)), QStringLiteral("#00000F"));
    EXPECT_EQ(colourText(makeRgb(255, 128, 0)), QStringLiteral("#FF8000"));
}

TEST(DesignFields, CaptionEscapesGoBothWays) {
    struct Case {
        const char* written;
        const char* caption;
    } cases[] = {
        {"Home\\nPage", "Home\r\nPage"},
        {"a\\\\nb", "a\\nb"},    // an escaped backslash is not a line break
        {"c:\\dir", "c:\\dir"},  // a lone backslash stands
        {"end\\", "end\\"},
        {"", ""},
    };
    // The table's strings are C++ literals, so each doubled backslash is one character:
    // "Home\\nPage" holds a backslash and an n, and is read as a CR LF pair.
    for (const Case& c : cases) {
        EXPECT_EQ(unescapeCaption(QString::fromUtf8(c.written)), QString::fromUtf8(c.caption))
            << c.written;
        // Only this direction gives back what went in. Written text need not survive: "end\" with
        // its lone backslash is read as it stands, but a backslash is written back doubled.
        EXPECT_EQ(unescapeCaption(escapeCaption(QString::fromUtf8(c.caption))),
                  QString::fromUtf8(c.caption));
    }
    EXPECT_EQ(escapeCaption(QStringLiteral("a\nb\\")), QStringLiteral("a\\nb\\\\"))
        << "a lone LF is a break too";
}

TEST(DesignFields, ValuesAsPeopleWriteThemAndAsTemplatesWriteThem) {
    struct Case {
        Field field;
        const char* text;    // as given to the option
        const char* shown;   // fieldText afterwards
        // Choices are recorded by their place counted from 0, so rounded-corners, third in the
        // list, is 2. Colours are one decimal number with red in the lowest byte: #00FFFF is 255 *
        // 256 + 255 * 65536 = 16776960. Switches do not share one form: gradient off is 0, but
        // italic on is True.
        const char* record;  // templateValue afterwards
    } cases[] = {
        {Field::Width, "090", "90", "90"},
        {Field::Bevel, "2.50", "2.5", "2.5"},
        {Field::Shape, "Rounded-Corners", "rounded-corners", "2"},
        {Field::ShadowKind, "left-above", "left-above", "2"},
        {Field::Gradient, "off", "off", "0"},
        {Field::Italic, "on", "on", "True"},
        {Field::InlayColour, "#0ff", "#00FFFF", "16776960"},
        {Field::TextColour, "white", "#FFFFFF", "16777215"},
        {Field::FontSize, "9.75", "9.75", "9.75"},
        {Field::TextTop, "-3.5", "-3.5", "-3.5"},
        {Field::Caption, "A\\nB", "A\\nB", "A\r\nB"},
        {Field::Font, "DejaVu Serif", "DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        Design d;
        ASSERT_TRUE(parseFieldText(d, c.field, QLatin1String(c.text)).ok()) << c.text;
        EXPECT_EQ(fieldText(d, c.field), QLatin1String(c.shown)) << c.text;
        EXPECT_EQ(templateValue(d, c.field), QLatin1String(c.record)) << c.text;
        // The template's form reads back to the same value (the caption is read by length).
        if (c.field != Field::Caption) {
            Design back;
            ASSERT_TRUE(parseTemplateValue(back, c.field, templateValue(d, c.field)).ok());
            EXPECT_EQ(fieldText(back, c.field), fieldText(d, c.field));
        }
        // And so does JSON.
        Design viaJson;
        ASSERT_TRUE(parseFieldJson(viaJson, c.field, fieldJson(d, c.field)).ok()) << c.text;
        // Compared as a value, not as text, so a difference that fieldText would not show still
        // counts.
        EXPECT_TRUE(sameFieldValue(viaJson, d, c.field)) << c.text;
    }
    struct Bad {
        Field field;
        const char* text;
        const char* accepted;
    } bad[] = {
        {Field::Width, "0", "a whole number from 1 to 16384"},
        {Field::Width, "16385", "a whole number from 1 to 16384"},
        {Field::Height, "1.5", "a whole number from 1 to 16384"},
        {Field::Bevel, "-1", "a number from 0 to 16384"},
        {Field::ShadowDepth, "x", "a number from -16384 to 16384"},
        {Field::Gradient, "maybe", "on or off"},
        {Field::Shape, "oval",
         "one of rectangle, rounded-ends, rounded-corners, rounded-rect, rectangle-gradient"},
        {Field::FontSize, "1001", "a number of points from 1 to 1000"},
        {Field::Name, "a,b", "a text without commas or line breaks"},
        {Field::Font, "a\nb", "a text without commas or line breaks"},
        {Field::CaptionLength, "3", "worked out from the caption, not set"},
    };
    for (const Bad& b : bad) {
        Design d;
        // The whole design is kept for comparison, so a parser that changes some other field
        // before refusing is caught as well.
        const Design before = d;
        EXPECT_EQ(parseFieldText(d, b.field, QString::fromUtf8(b.text)).reason(),
                  QLatin1String(b.accepted))
            << b.text;
        EXPECT_EQ(d, before) << "a refused value changes nothing";
    }
}

namespace {

// Turns fields into their keys, in the same order, so that a failed comparison prints names a
// reader can look up.
std::vector<std::string> keysOf(const std::vector<Field>& fields) {
    std::vector<std::string> keys;
    for (Field f : fields) keys.emplace_back(designField(f).key);
    return keys;
}

}  // namespace

// Each row's design accessor and form accessor reach the same field: a value set in a design
// through the row, written into the bare form (no handlers) and taken back, comes back in that
// field and in no other, and the row's watch hears the control change.
TEST(DesignSnapshot, EveryRowReachesItsOwnControl) {
    // The watch handlers hold a reference to these counters, so they are declared before the form
    // and outlive it.
    std::array<int, kFieldCount> heard{};
    HeadlessPlatform platform;
    frmTessaro form{platform};
    int noControl = 0;
    for (const DesignField& f : designFields()) {
        SCOPED_TRACE(f.key);
        const FormAccess& a = formAccess(f.id);
        if (!a.write) {
            // The worked-out length and how the button is drawn have no control; the window
            // shows the anti-aliased drawing as its View setting, which no design writes back.
            EXPECT_EQ(a.read != nullptr, f.id == Field::Antialias);
            EXPECT_EQ(a.watch, nullptr);
            EXPECT_TRUE(f.kind == FieldKind::CaptionLength || f.option == FieldOption::Drawing)
                << "only the worked-out length and the drawing settings have no control";
            // The three are the caption's length, the anti-aliasing and the padding; a new row
            // without a control changes the total checked after the loop.
            ++noControl;
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(f.id);
        // The index is captured by value because it belongs to this pass of the loop, while the
        // handler stays on the form through the later passes.
        a.watch(form, [&heard, i] { ++heard[i]; });

        // The form is not reset between rows, so this holds what earlier rows wrote, and each row
        // is compared with the state just before its own change.
        const Design before = takeDesign(form);
        Design wanted = before;
        const FieldValue value = otherValue(f, f.design.get(before));
        // Were the new value equal to the old one, the checks below could pass without anything
        // being written.
        ASSERT_NE(value, f.design.get(before));
        f.design.set(wanted, value);
        ASSERT_EQ(f.design.get(wanted), value) << "the design keeps what its accessor is given";
        // A negative slot means that the colour has no place in the colors array. A colour with a
        // slot must land at exactly that index.
        if (f.kind == FieldKind::Colour && fieldColourSlot(f.id) >= 0) {
            EXPECT_EQ(wanted.colors[static_cast<std::size_t>(fieldColourSlot(f.id))],
                      std::get<RgbColor>(value));
        }

        // Writing an earlier row may already have set off this watch, so only a rise from here on
        // counts. One write may be heard more than once.
        const int heardBefore = heard[i];
        applyField(form, wanted, f.id);
        const Design after = takeDesign(form);
        EXPECT_EQ(f.design.get(after), value) << fieldText(after, f.id).toStdString();
        std::vector<Field> moved{f.id};
        // The length follows the caption and is reported ahead of it, so it goes in front for the
        // lists to match in order.
        if (f.id == Field::Caption) moved.insert(moved.begin(), Field::CaptionLength);
        EXPECT_EQ(keysOf(changedFields(before, after)), keysOf(moved));
        EXPECT_GT(heard[i], heardBefore) << "the watched control tells of the change";
    }
    EXPECT_EQ(noControl, 3);
}

TEST(DesignSnapshot, OptionsForADesignLeaveOutWhatTheProgramWorksOut) {
    // Only the fields set here differ from a default Design; the height expectation below relies
    // on auto height being on in that default.
    Design d;
    d.caption = QStringLiteral("A\r\nB");
    d.autoWidth = 0;
    d.width = QStringLiteral("80");
    d.shape = 4;
    const QStringList o = designOptions(d);
    EXPECT_TRUE(o.contains(QStringLiteral("--width")))
        << "auto width off: the width is the design's";
    EXPECT_FALSE(o.contains(QStringLiteral("--height"))) << "auto height on: worked out";
    EXPECT_TRUE(o.contains(QStringLiteral("--bevel")))
        << "gradient bevel follows the width only with auto width";
    EXPECT_FALSE(o.contains(QStringLiteral("--text-top")));
    EXPECT_FALSE(o.contains(QStringLiteral("--caption-length")));
    // Options and values stand in one flat list, the value right after its option. If the option
    // were absent, indexOf would give -1 and this would compare the list's first word.
    EXPECT_EQ(o.value(o.indexOf(QStringLiteral("--caption")) + 1), QStringLiteral("A\\nB"));
    EXPECT_EQ(o.value(o.indexOf(QStringLiteral("--shape")) + 1),
              QStringLiteral("rectangle-gradient"));
    EXPECT_TRUE(o.contains(QStringLiteral("--no-auto-width")));
    // The earlier check that --width is present matters here: a missing one has index -1, which
    // would pass this comparison.
    EXPECT_TRUE(o.indexOf(QStringLiteral("--width")) < o.indexOf(QStringLiteral("--shape")))
        << "in record order, so the shape sees the width";
}
