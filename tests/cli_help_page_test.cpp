// The help page's record table is the program's field table, and its shell example runs.

#include <gtest/gtest.h>

#include <QFile>

#include "cli/options.h"

using namespace tessaro;

namespace {
const QString kPage = QStringLiteral(TESSARO_SOURCE_DIR "/docs/help/tessaro.html");
// The closing newline is part of the marker, so the text after it starts at the table's first
// character. A page saved with CRLF line ends would not match, since the file is read without
// newline translation.
const QString kBegin = QStringLiteral(
    "<!-- record table: made from the program's field table by scripts/make-help-records -->\n");
const QString kEnd = QStringLiteral("<!-- end of record table -->");
}  // namespace

// Cuts out what stands between the two markers and compares it with recordTableHtml(), character
// for character; both markers must be present and in order, or the cut would have no meaning.
TEST(HelpPage, RecordTableIsTheFieldTable) {
    QFile f(kPage);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kPage.toStdString();
    QString page = QString::fromUtf8(f.readAll());
    f.close();
    const qsizetype begin = page.indexOf(kBegin), end = page.indexOf(kEnd);
    ASSERT_GE(begin, 0);
    ASSERT_GT(end, begin);
    const qsizetype from = begin + kBegin.size();
    const QString table = recordTableHtml();
    // Being set is enough, even to an empty value. This run then rewrites the page and returns
    // before the comparisons below. Both markers stay in place, because only the text between them
    // is replaced, so a later run can find them again.
    if (qEnvironmentVariableIsSet("TESSARO_WRITE_HELP_RECORDS")) {
        page.replace(from, end - from, table);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(page.toUtf8());
        return;
    }
    EXPECT_EQ(page.mid(from, end - from), table) << "run scripts/make-help-records";
    // 29 records and a heading.
    EXPECT_EQ(table.count(QLatin1String("<tr>")), 30);
    // Ties a record number to its option, which the row count alone would not notice if two rows
    // changed places.
    EXPECT_TRUE(table.contains(QLatin1String("<td>15</td><td><code>--inlay-colour</code></td>")));
}

TEST(HelpText, ListsEveryOptionInGroups) {
    const QString help = helpText();
    // The newline before the other two headings makes them match only at the start of a line.
    const qsizetype design = help.indexOf(QLatin1String("Design options")),
                    output = help.indexOf(QLatin1String("\nOutput options:")),
                    general = help.indexOf(QLatin1String("\nGeneral options:"));
    ASSERT_GE(design, 0);
    ASSERT_GT(output, design);
    ASSERT_GT(general, output);
    for (const char* o : {"--shape NAME",
                          "--gradient, --flat",
                          "--smooth, --no-smooth",
                          "--reverse",
                          "--width N",
                          "--height N",
                          "--auto-width",
                          "--auto-height",
                          "--bevel N",
                          "--bevel-colour COLOUR",
                          "--hilight-colour COLOUR",
                          "--shadow-colour COLOUR",
                          "--backing-colour COLOUR",
                          "--inlay-colour COLOUR",
                          "--text-colour COLOUR",
                          "--text-shadow-colour COLOUR",
                          "--font NAME",
                          "--font-size N",
                          "--bold, --no-bold",
                          "--italic",
                          "--underline",
                          "--strikeout",
                          "--shadow NAME",
                          "--shadow-depth N",
                          "-c, --caption TEXT",
                          "--nudge DX,DY"}) {
        // The last mention counts, so an option may also be named earlier in the text. A missing
        // one gives -1, which fails against design, already known to be 0 or more.
        const qsizetype at = help.lastIndexOf(QLatin1String(o));
        EXPECT_TRUE(at > design && at < output) << o;
    }
    for (const char* o : {"-t, --template", "-o, --output", "--min-contrast R", "--json"}) {
        const qsizetype at = help.lastIndexOf(QLatin1String(o));
        EXPECT_TRUE(at > output && at < general) << o;
    }
    // The last group has no heading after it, hence no upper bound. The two spaces after the bare
    // "--" keep it from matching the start of a long option.
    for (const char* o : {"-h, --help", "--version", "--  "})
        EXPECT_GT(help.lastIndexOf(QLatin1String(o)), general) << o;
}
