// Templates keep the looks after their 29 records: one record per look that is not at its
// default, named by its label; a design with every look at its default writes the 29 records
// alone, byte for byte as before; records this version does not know are left out with a
// warning that names them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "io/template_file.h"
#include "model/design_fields.h"
#include "model/design_rules.h"
#include "model/text_codec.h"
#include "support/look_design.h"

using namespace tessaro;
using tessaro::test::withEveryLook;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList sampleTemplates() {
    const QDir dir(QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates"));
    QStringList out;
    for (const QString& n : dir.entryList({QStringLiteral("*.but")}, QDir::Files, QDir::Name))
        out << dir.filePath(n);
    return out;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// The lines of a template after its 29 records (the caption of one line).
QStringList linesAfterTheRecords(const QString& text) {
    QStringList lines = text.split(kCrLf);
    lines.removeLast();
    return lines.mid(kTemplateRecords);
}

std::vector<const DesignField*> looks() { return tessaro::test::lookFields(); }

}  // namespace

// The shipped samples were written by the writer of 29 records: read and written again they
// come back byte for byte, as does every design whose looks are at their defaults.
TEST(TemplateLooks, DefaultsWriteTheTwentyNineRecordsByteForByte) {
    const QStringList samples = sampleTemplates();
    ASSERT_GE(samples.size(), 3);
    for (const QString& path : samples) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = fileBytes(path);
        const TemplateParse parsed = parseTemplateText(decodeText(bytes));
        ASSERT_TRUE(parsed.read.complete) << parsed.read.reason.toStdString();
        EXPECT_TRUE(parsed.looks.empty());
        EXPECT_TRUE(parsed.warnings.empty());
        EXPECT_EQ(encodeText(templateText(parsed.design)), bytes);
    }
    for (const Design& d : {Design{}, startupDesign()}) {
        const QString text = templateText(d);
        EXPECT_TRUE(linesAfterTheRecords(text).isEmpty()) << text.toStdString();
        for (const DesignField* f : looks()) EXPECT_FALSE(text.contains(QLatin1String(f->label)));
    }
}

// Each look away from its default adds exactly one record after the 29, and reads back.
TEST(TemplateLooks, EachLookIsOneRecordAfterTheTwentyNine) {
    const Design start = startupDesign();
    const Design every = withEveryLook(start);
    const QString plain = templateText(start);
    for (const DesignField* f : looks()) {
        SCOPED_TRACE(f->key);
        Design d = start;
        copyField(d, every, f->id);
        ASSERT_FALSE(sameFieldValue(d, start, f->id));
        const QString text = templateText(d);
        EXPECT_EQ(text, plain + templateValue(d, f->id) + QLatin1String(f->label) + kCrLf);
        const TemplateParse parsed = parseTemplateText(text);
        ASSERT_TRUE(parsed.read.complete);
        EXPECT_EQ(parsed.records, kTemplateRecords);
        ASSERT_EQ(parsed.looks.size(), 1u);
        EXPECT_EQ(parsed.looks[0].record, 30);
        EXPECT_EQ(parsed.looks[0].field, f->id);
        EXPECT_TRUE(parsed.warnings.empty());
        EXPECT_TRUE(sameFieldValue(parsed.design, d, f->id))
            << fieldText(parsed.design, f->id).toStdString();
        EXPECT_EQ(f->design.get(parsed.design), f->design.get(d));
    }
}

// Every look at once: records 30 to 41 in field order; read back, every field a template keeps
// is as written, and the first 29 records are those of the same design without its looks, so
// a reader of 29 records reads the same design and never reaches the looks.
TEST(TemplateLooks, EveryLookRoundTripsAndTheFirstTwentyNineStayAsTheyWere) {
    const Design start = startupDesign();
    const Design every = withEveryLook(start);
    const QString text = templateText(every);
    const QStringList after = linesAfterTheRecords(text);
    ASSERT_EQ(after.size(), static_cast<qsizetype>(looks().size()));
    for (std::size_t i = 0; i < looks().size(); ++i)
        EXPECT_TRUE(after[static_cast<qsizetype>(i)].endsWith(QLatin1String(looks()[i]->label)))
            << i;
    EXPECT_TRUE(text.startsWith(templateText(start)));

    const TemplateParse parsed = parseTemplateText(text);
    ASSERT_TRUE(parsed.read.complete);
    EXPECT_TRUE(parsed.warnings.empty());
    ASSERT_EQ(parsed.looks.size(), looks().size());
    for (std::size_t i = 0; i < looks().size(); ++i) {
        EXPECT_EQ(parsed.looks[i].record, 30 + static_cast<int>(i));
        EXPECT_EQ(parsed.looks[i].field, looks()[i]->id);
    }
    for (const DesignField& f : designFields())
        if (f.record > 0 || isLookRecord(f)) {
            EXPECT_TRUE(sameFieldValue(parsed.design, every, f.id)) << f.key;
        }
    EXPECT_EQ(templateText(parsed.design), text);
    // A template read whole gives every look: a design with looks that opens a template of 29
    // records takes the defaults, and one that opens these records takes theirs.
    const Design opened = withTemplateRecords(every, parseTemplateText(templateText(start)).design,
                                              kTemplateRecords, QStringLiteral("a.but"));
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(opened, Design{}, f->id)) << f->key;
    const Design reopened =
        withTemplateRecords(start, parsed.design, parsed.records, QStringLiteral("b.but"));
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(reopened, every, f->id)) << f->key;
    // A read that stops before the end gives no look, and leaves the design's as they were.
    const Design partly = withTemplateRecords(every, parsed.design, 20, QStringLiteral("c.but"));
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(partly, every, f->id)) << f->key;
}

TEST(TemplateLooks, RecordsThisVersionDoesNotKnowAreLeftOutWithAWarning) {
    const Design start = startupDesign();
    const QString plain = templateText(start);
    struct Warned {
        int record;
        const char* text;
    };
    struct Case {
        const char* what;
        QString after;                  // what follows the 29 records
        std::vector<Warned> warnings;   // each warning's record and the start of its text
        std::vector<LookRecord> looks;  // the look records read
        int cornerRadius;               // as read
    };
    const Case cases[] = {
        {"a record of a later version",
         QStringLiteral("7,BUTTON SPARKLE\r\n6,BUTTON CORNER RADIUS\r\n"),
         {{30,
           "\"7,BUTTON SPARKLE\" is not a record this version of Tessaro knows; it is left out"}},
         {{31, Field::CornerRadius}},
         6},
        {"a line without a comma",
         QStringLiteral("6,BUTTON CORNER RADIUS\r\nsparkle\r\n"),
         {{31, "\"sparkle\" is not a record this version of Tessaro knows"}},
         {{30, Field::CornerRadius}},
         6},
        {"a value that does not convert",
         QStringLiteral("six,BUTTON CORNER RADIUS\r\n2,BUTTON OUTLINE WIDTH\r\n"),
         {{30,
           "corner-radius: 'six' is not a whole number of pixels from 0 to 16384; the record is "
           "left out"}},
         {{31, Field::Outline}},
         kBevelRadius},
        {"blank lines hold no record but count",
         QStringLiteral("\r\n  \r\n5,button corner radius \r\n"),
         {},
         {{32, Field::CornerRadius}},
         5},
        {"the last of a record given twice stands",
         QStringLiteral("5,BUTTON CORNER RADIUS\r\n9,BUTTON CORNER RADIUS\r\n"),
         {},
         {{30, Field::CornerRadius}, {31, Field::CornerRadius}},
         9},
        {"no line end after the last record",
         QStringLiteral("4,BUTTON CORNER RADIUS"),
         {},
         {{30, Field::CornerRadius}},
         4},
        {"a long line is quoted short",
         QStringLiteral("%1,X\r\n").arg(QString(100, u'a')),
         {{30,
           "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\" is not a record"}},
         {},
         kBevelRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateParse parsed = parseTemplateText(plain + c.after);
        EXPECT_TRUE(parsed.read.complete) << "what was read is kept";
        EXPECT_EQ(parsed.records, kTemplateRecords);
        ASSERT_EQ(parsed.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(parsed.warnings[i].record, c.warnings[i].record);
            EXPECT_TRUE(parsed.warnings[i].text.startsWith(QString::fromUtf8(c.warnings[i].text)))
                << parsed.warnings[i].text.toStdString();
        }
        ASSERT_EQ(parsed.looks.size(), c.looks.size());
        for (std::size_t i = 0; i < c.looks.size(); ++i) {
            EXPECT_EQ(parsed.looks[i].record, c.looks[i].record);
            EXPECT_EQ(parsed.looks[i].field, c.looks[i].field);
        }
        EXPECT_EQ(parsed.design.cornerRadius, c.cornerRadius);
        EXPECT_EQ(parsed.design.caption, start.caption) << "the 29 records are read as ever";
    }

    // Many unknown records: the first ten each warned of, the rest in one warning.
    QString many;
    for (int i = 0; i < 25; ++i) many += QStringLiteral("%1,BUTTON SPARKLE %1\r\n").arg(i);
    const TemplateParse parsed =
        parseTemplateText(plain + many + QStringLiteral("3,BUTTON OUTLINE WIDTH\r\n"));
    ASSERT_EQ(parsed.warnings.size(), 11u);
    EXPECT_EQ(parsed.warnings[9].record, 39);
    EXPECT_EQ(parsed.warnings[10].record, 55);
    EXPECT_EQ(parsed.warnings[10].text,
              QStringLiteral("15 more records up to this one are left out as well"));
    EXPECT_EQ(parsed.design.outline, 3) << "a known record after them is still read";

    // A template that stops in its 29 records never reaches the looks.
    QString broken = plain + QStringLiteral("6,BUTTON CORNER RADIUS\r\n7,BUTTON SPARKLE\r\n");
    broken.replace(QStringLiteral("0,BUTTON SHAPE"), QStringLiteral("9,BUTTON SHAPE"));
    const TemplateParse stopped = parseTemplateText(broken);
    EXPECT_FALSE(stopped.read.complete);
    EXPECT_EQ(stopped.read.record, 4);
    EXPECT_TRUE(stopped.looks.empty());
    EXPECT_TRUE(stopped.warnings.empty());
    EXPECT_EQ(stopped.design.cornerRadius, kBevelRadius);
}

TEST(TemplateLooks, TheWarningsMessageNamesFileAndRecords) {
    EXPECT_EQ(templateWarningsText(QStringLiteral("/t/a.but"),
                                   {{30, QStringLiteral("one")}, {32, QStringLiteral("two")}}),
              QStringLiteral(
                  "\"/t/a.but\" was read, with these warnings:\nrecord 30: one\nrecord 32: two"));
}
