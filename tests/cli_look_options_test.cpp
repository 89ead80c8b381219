// The looks' options (--corner-radius, --outline, --outline-colour, --face-gradient,
// --box-shadow, --text-shadow-blur and the six state colours): read from the field table as
// every design option, each value shown, written as JSON and as a template record, and read
// back from each; refused values with what the option accepts.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "cli/options.h"
#include "model/design_fields.h"
#include "model/design_rules.h"

using namespace tessaro;

namespace {

// Checks the looks at two levels: readCommandArgs turns an option and its value into a list of
// changes, and the field functions carry one value between a Design and its text, JSON and record
// forms. Three of the tests are tables of cases with a loop below that does the checking, so a new
// case is usually a new row. No Design is carried from one test to the next. The command kind is
// shared by the tests that read arguments, and the refusals they expect begin with its name.
const CommandKind kTemplate{
    QStringLiteral("template"), true, true, false, 0, QString(), false, false};

// A value as JSON text, compact.
QString jsonText(const QJsonValue& v) {
    // QJsonDocument holds an object or an array, not a bare value, so the value is wrapped as the
    // member v and the wrapping is cut off again.
    const QByteArray a =
        QJsonDocument(QJsonObject{{QStringLiteral("v"), v}}).toJson(QJsonDocument::Compact);
    // The text before the value, {"v":, is 5 bytes and the closing brace is 1, hence 5 and size -
    // 6. For "none" the document is 12 bytes, and the 6 from position 5 are the word with its
    // quotes.
    return QString::fromUtf8(a.mid(5, a.size() - 6));
}

}  // namespace

TEST(LookOptions, AcceptedValuesAsShownAsJsonAndAsRecords) {
    // One row ties what is typed to the three forms it must come out in. The radius rows take both
    // ends of its range, and some rows have mixed case or spaces, which must be gone from the
    // shown form.
    struct Case {
        const char* option;
        const char* value;
        Field field;
        const char* shown;   // fieldText and the value `show` prints
        // QJsonObject keeps its keys sorted, so a shadow's members are expected as blur, colour,
        // spread, x, y and not in the order of the option.
        const char* json;    // fieldJson, as JSON text
        // A colour is a decimal number with red in the lowest byte: #112233 is 0x332211, or
        // 3351057, and navy is 128 times 65536, or 8388608. A shadow is six numbers with spaces
        // between, its alpha last, so #0000003F ends the record as 0 63.
        const char* record;  // templateValue
    } cases[] = {
        {"--corner-radius", "6", Field::CornerRadius, "6", "6", "6"},
        {"--corner-radius", "0", Field::CornerRadius, "0", "0", "0"},
        {"--corner-radius", "16384", Field::CornerRadius, "16384", "16384", "16384"},
        {"--corner-radius", "Bevel", Field::CornerRadius, "bevel", "\"bevel\"", "bevel"},
        {"--outline", "2", Field::Outline, "2", "2", "2"},
        {"--outline", "1000", Field::Outline, "1000", "1000", "1000"},
        {"--outline-colour", "#123", Field::OutlineColour, "#112233", "\"#112233\"", "3351057"},
        {"--face-gradient", "navy", Field::FaceGradient, "#000080", "\"#000080\"", "8388608"},
        {"--face-gradient", "none", Field::FaceGradient, "none", "\"none\"", "none"},
        {"--box-shadow", "0,4,12,#0000003F", Field::BoxShadow, "0,4,12,0,#0000003F",
         "{\"blur\":12,\"colour\":\"#0000003F\",\"spread\":0,\"x\":0,\"y\":4}", "0 4 12 0 0 63"},
        {"--box-shadow", " -2 , 3 , 0 , -1 , red ", Field::BoxShadow, "-2,3,0,-1,#FF0000",
         "{\"blur\":0,\"colour\":\"#FF0000\",\"spread\":-1,\"x\":-2,\"y\":3}", "-2 3 0 -1 255 255"},
        {"--box-shadow", "1000,-1000,1000,1000,#ffffff00", Field::BoxShadow,
         "1000,-1000,1000,1000,#FFFFFF00",
         "{\"blur\":1000,\"colour\":\"#FFFFFF00\",\"spread\":1000,\"x\":1000,\"y\":-1000}",
         "1000 -1000 1000 1000 16777215 0"},
        {"--box-shadow", "NONE", Field::BoxShadow, "none", "\"none\"", "none"},
        {"--text-shadow-blur", "3", Field::TextShadowBlur, "3", "3", "3"},
        {"--hover-colour", "#1D4ED8", Field::HoverColour, "#1D4ED8", "\"#1D4ED8\"", "14175773"},
        {"--hover-colour", "auto", Field::HoverColour, "auto", "\"auto\"", "auto"},
        {"--pressed-colour", "#1e40af", Field::PressedColour, "#1E40AF", "\"#1E40AF\"", "11485214"},
        {"--disabled-colour", "silver", Field::DisabledColour, "#C0C0C0", "\"#C0C0C0\"",
         "12632256"},
        {"--hover-text-colour", "white", Field::HoverTextColour, "#FFFFFF", "\"#FFFFFF\"",
         "16777215"},
        {"--pressed-text-colour", "#000", Field::PressedTextColour, "#000000", "\"#000000\"", "0"},
        {"--disabled-text-colour", "Auto", Field::DisabledTextColour, "auto", "\"auto\"", "auto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        // Reading the arguments touches no design: it gives a list of changes, each a field and
        // its text. The checks on the result and on the size of the list are ASSERTs because the
        // lines after them use a-> and changes[0].
        const auto a =
            readCommandArgs(kTemplate, {QLatin1String(c.option), QLatin1String(c.value)});
        ASSERT_TRUE(a.ok()) << a.reason().toStdString();
        ASSERT_EQ(a->changes.size(), 1u);
        ASSERT_EQ(a->changes[0].field, c.field);
        Design d;
        // The text applied is the one the reader passed on, not c.value, so the whole path from
        // the command line to the design is covered.
        ASSERT_TRUE(changeDesignField(d, c.field, a->changes[0].text).ok());
        EXPECT_EQ(fieldText(d, c.field), QLatin1String(c.shown));
        EXPECT_EQ(jsonText(fieldJson(d, c.field)), QLatin1String(c.json));
        EXPECT_EQ(templateValue(d, c.field), QLatin1String(c.record));
        // Each form reads back to the same value.
        Design fromText, fromJson, fromRecord;
        // Each form is read into a design still at its defaults. A reader that changed nothing
        // would therefore be caught by any row whose value is not the default.
        ASSERT_TRUE(parseFieldText(fromText, c.field, fieldText(d, c.field)).ok());
        ASSERT_TRUE(parseFieldJson(fromJson, c.field, fieldJson(d, c.field)).ok());
        ASSERT_TRUE(parseTemplateValue(fromRecord, c.field, templateValue(d, c.field)).ok());
        for (const Design* back : {&fromText, &fromJson, &fromRecord}) {
            EXPECT_TRUE(sameFieldValue(*back, d, c.field))
                << fieldText(*back, c.field).toStdString();
            // The value is compared a second time through the getter in the field table, so
            // sameFieldValue is not the only judge of equality.
            EXPECT_EQ(designField(c.field).design.get(*back), designField(c.field).design.get(d));
        }
        // The value is the one the design keeps.
        const Design defaults;
        // Walks the whole field table and expects each field but the changed one at its default,
        // which catches a setter that writes to a neighbouring member.
        for (const DesignField& f : designFields())
            if (f.id != c.field) {
                EXPECT_TRUE(sameFieldValue(d, defaults, f.id)) << f.key << " moved too";
            }
    }
}

// What the members of the design hold for a few of the values above.
TEST(LookOptions, TheDesignHoldsWhatTheOptionSays) {
    // The same design takes all the values in turn, so each one must replace what the one before
    // it left.
    Design d;
    ASSERT_TRUE(parseFieldText(d, Field::BoxShadow, QStringLiteral("3,-4,9,2,#10203040")).ok());
    EXPECT_EQ(d.boxShadow, (BoxShadow{.on = true,
                                      .x = 3,
                                      .y = -4,
                                      .blur = 9,
                                      .spread = 2,
                                      .colour = makeRgb(0x10, 0x20, 0x30),
                                      .alpha = 0x40}));
    // The shadow before this had spread 2 and alpha 0x40. Four parts mean the spread was left out,
    // and both members must go back to 0 and 255 instead of keeping the old numbers.
    ASSERT_TRUE(parseFieldText(d, Field::BoxShadow, QStringLiteral("1,1,1,blue")).ok());
    EXPECT_EQ(d.boxShadow.alpha, 255) << "a colour without alpha is opaque";
    EXPECT_EQ(d.boxShadow.spread, 0);
    ASSERT_TRUE(parseFieldText(d, Field::BoxShadow, QStringLiteral("none")).ok());
    EXPECT_EQ(d.boxShadow, BoxShadow{}) << "none is the default, whatever the shadow was";
    ASSERT_TRUE(parseFieldText(d, Field::CornerRadius, QStringLiteral("bevel")).ok());
    EXPECT_EQ(d.cornerRadius, kBevelRadius);
    ASSERT_TRUE(parseFieldText(d, Field::PressedTextColour, QStringLiteral("#010203")).ok());
    EXPECT_EQ(stateColour(d, StateColour::PressedText), makeRgb(1, 2, 3));
    ASSERT_TRUE(parseFieldText(d, Field::PressedTextColour, QStringLiteral("auto")).ok());
    // For a state colour, auto is held as kNoColor, which also has to clear the #010203 set just
    // before.
    EXPECT_EQ(stateColour(d, StateColour::PressedText), kNoColor);
    ASSERT_TRUE(parseFieldJson(d, Field::BoxShadow,
                               QJsonObject{{QStringLiteral("x"), 1},
                                           {QStringLiteral("y"), 2},
                                           {QStringLiteral("blur"), 3},
                                           {QStringLiteral("colour"), QStringLiteral("#000")}})
                    .ok())
        << "the spread may be left out of the JSON too";
    // The missing spread reads as 0 and is written out all the same. The colour is opaque, so it
    // is shown with six digits and no alpha pair.
    EXPECT_EQ(fieldText(d, Field::BoxShadow), QStringLiteral("1,2,3,0,#000000"));
}

TEST(LookOptions, RefusedValuesSayWhatTheOptionTakes) {
    const QString radius = QStringLiteral("a whole number from 0 to 16384, or bevel");
    const QString length = QStringLiteral("a whole number from 0 to 1000");
    const QString colour = QStringLiteral("#RRGGBB, #RGB or a CSS colour name");
    const QString orNone = QStringLiteral("#RRGGBB, #RGB, a CSS colour name or none");
    const QString orAuto = QStringLiteral("#RRGGBB, #RGB, a CSS colour name or auto");
    const QString shadow = QStringLiteral(
        "X,Y,BLUR[,SPREAD],COLOUR or none: whole numbers of pixels (X, Y and SPREAD from -1000 to "
        "1000, BLUR from 0 to 1000) and #RRGGBB, #RRGGBBAA, #RGB or a CSS colour name");
    // The accepted text is held by pointer, so the rows of one kind of option share a single
    // string above. Many rows sit one step outside a limit (16385, 1001, -1001), and others use a
    // word or form that a different option takes, such as bevel for the outline or an alpha pair
    // for a plain colour.
    struct Case {
        const char* option;
        const char* value;
        const QString* accepted;
    } cases[] = {
        {"--corner-radius", "-1", &radius},
        {"--corner-radius", "16385", &radius},
        {"--corner-radius", "2.5", &radius},
        {"--corner-radius", "round", &radius},
        {"--corner-radius", "", &radius},
        {"--outline", "-1", &length},
        {"--outline", "1001", &length},
        {"--outline", "bevel", &length},
        {"--text-shadow-blur", "1001", &length},
        {"--text-shadow-blur", "1.5", &length},
        {"--outline-colour", "none", &colour},
        {"--outline-colour", "#11223344", &colour},
        {"--face-gradient", "auto", &orNone},
        {"--face-gradient", "#12345", &orNone},
        {"--hover-colour", "none", &orAuto},
        {"--disabled-text-colour", "#GGGGGG", &orAuto},
        {"--pressed-colour", "#11223344", &orAuto},
        {"--box-shadow", "0,4,12", &shadow},
        {"--box-shadow", "0,4,12,0,0,#000", &shadow},
        {"--box-shadow", "0,4,-1,#000", &shadow},
        {"--box-shadow", "1001,0,0,#000", &shadow},
        {"--box-shadow", "0,-1001,0,#000", &shadow},
        {"--box-shadow", "0,0,1001,#000", &shadow},
        {"--box-shadow", "0,0,0,-1001,#000", &shadow},
        {"--box-shadow", "0.5,0,0,#000", &shadow},
        {"--box-shadow", "0,0,0,#0000", &shadow},
        {"--box-shadow", "0,0,0,transparent", &shadow},
        {"--box-shadow", "", &shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const auto a =
            readCommandArgs(kTemplate, {QLatin1String(c.option), QLatin1String(c.value)});
        ASSERT_FALSE(a.ok());
        // The message is compared whole, so a change to its wording, to the quoting of the value
        // or to the accepted text has to be made here as well.
        EXPECT_EQ(a.reason(),
                  QStringLiteral("tessaro template: %1: '%2' is not %3")
                      .arg(QLatin1String(c.option), QLatin1String(c.value), *c.accepted));
        // The design is not touched by a refused value.
        Design d;
        const Design before = d;
        // The + 2 skips the two dashes: --corner-radius is looked up as corner-radius.
        const DesignField* f = findDesignField(QLatin1String(c.option + 2));
        ASSERT_NE(f, nullptr);
        // The command reader refused the value before there was a design, so the same value is
        // given to the field parser directly to see that it fails there too and leaves the whole
        // design equal to its copy.
        EXPECT_FALSE(parseFieldText(d, f->id, QLatin1String(c.value)).ok());
        EXPECT_EQ(d, before);
    }
}

// The record form is stricter than the option form. A shadow needs all six numbers, so five are
// refused although the option may omit its spread, and commas or a #RRGGBB colour are refused as
// well. The limits are tried one past the end: 16777216 is 2 to the power 24, and 256 is one more
// than the largest alpha.
TEST(LookOptions, RecordValuesThatDoNotConvert) {
    struct Case {
        Field field;
        const char* value;
        const char* reason;
    } cases[] = {
        {Field::CornerRadius, "-2", "'-2' is not a whole number of pixels from 0 to 16384"},
        {Field::Outline, "x", "'x' is not a whole number of pixels from 0 to 1000"},
        {Field::FaceGradient, "16777216",
         "the colour '16777216' is not a number from 0 to 16777215"},
        {Field::HoverTextColour, "#FFFFFF",
         "the colour '#FFFFFF' is not a number from 0 to 16777215"},
        {Field::BoxShadow, "0 4 12 0 0",
         "'0 4 12 0 0' is not a shadow: X Y BLUR SPREAD COLOUR ALPHA, "
         "whole numbers (the colour 0 to 16777215, the alpha 0 to 255), or none"},
        {Field::BoxShadow, "0 4 12 0 0 256",
         "'0 4 12 0 0 256' is not a shadow: X Y BLUR SPREAD COLOUR "
         "ALPHA, whole numbers (the colour 0 to 16777215, the alpha 0 "
         "to 255), or none"},
        {Field::BoxShadow, "0,4,12,#000",
         "'0,4,12,#000' is not a shadow: X Y BLUR SPREAD COLOUR ALPHA, "
         "whole numbers (the colour 0 to 16777215, the alpha 0 to 255), or none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Design d;
        const Design before = d;
        EXPECT_EQ(parseTemplateValue(d, c.field, QLatin1String(c.value)).reason(),
                  QLatin1String(c.reason));
        EXPECT_EQ(d, before);
    }
}

// Each look is a design option of its own, listed in the help with what it takes.
TEST(LookOptions, EveryLookIsInTheHelp) {
    const QString help = helpText();
    // The looks must be listed above this heading. If the heading were missing, indexOf would give
    // -1, no position could be below it, and each check in the loop would fail.
    const qsizetype output = help.indexOf(QLatin1String("\nOutput options:"));
    // The operand is part of the text searched for, so --outline N cannot be satisfied by the line
    // of --outline-colour.
    for (const char* o :
         {"--corner-radius N", "--outline N", "--outline-colour COLOUR", "--face-gradient COLOUR",
          "--box-shadow X,Y,BLUR[,SPREAD],COLOUR", "--text-shadow-blur N", "--hover-colour COLOUR",
          "--pressed-colour COLOUR", "--disabled-colour COLOUR", "--hover-text-colour COLOUR",
          "--pressed-text-colour COLOUR", "--disabled-text-colour COLOUR"}) {
        const qsizetype at = help.indexOf(QLatin1String(o));
        EXPECT_TRUE(at > 0 && at < output) << o;
    }
    for (const DesignField& f : designFields())
        if (isLookRecord(f)) {
            EXPECT_EQ(f.option, FieldOption::Design) << f.key;
        }
}
