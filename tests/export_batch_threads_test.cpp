// A batch made from the design on threads writes, file for file and byte for byte, what the
// window's batch writes row after row on one form, for a table of designs; it reports the same
// failures in row order, tells its progress up to the last row, leaves the form alone and
// leaves no scratch folder behind.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "export/design_batch.h"
#include "io/files.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Rows with captions of every length, three rows saving to the same file (the last must win),
// a save name the batch refuses and an empty save name.
QByteArray script() {
    QByteArray s;
    // The last caption ends in the lone byte E9, not valid UTF-8 by itself, so the table also
    // takes a non-ASCII byte through both batches.
    const char* captions[] = {"Home", "About Us, Ltd", "W", "Contact", "A much longer caption here", "Mixed  Blanks",
                              "123", "Caf\xe9"};
    // The eight captions come round three times: row0, row8 and row16 all say Home. Counted from
    // 1, these are rows 1 to 24.
    for (int i = 0; i < 24; ++i) s += "row" + QByteArray::number(i) + "," + captions[i % 8] + "\r\n";
    // Order matters here: the three dup lines land on rows 25, 27 and 29, with the refused name on
    // 26 and the empty one on 28. The warning checks below rely on these numbers.
    s += "dup,First\r\n../bad,Refused\r\ndup,Second\r\n,Empty name\r\ndup,Third and last\r\nrow3.png,As PNG\r\n";
    return s;
}

// A named change to a freshly started form. It runs anew on each form a design is tried on, so it
// must give the same result every time.
struct BatchLook {
    const char* name;
    std::function<void(frmTessaro&)> apply;
};

const BatchLook kDesigns[] = {
    {"start-up", [](frmTessaro&) {}},
    {"rounded corners, smoothed",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedCorners);
         f.Check2.setValue(1);
     }},
    {"rounded ends, smoothed, coloured backing, shadow down-left",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedEnds);
         f.SelectedColor[kBackingSlot].setColor(makeRgb(64, 128, 255));
         f.shadowType = 2;
         f.DropShadText.setText(QStringLiteral("3"));
         f.Check2.setValue(1);
     }},
    {"rounded + rect, italic, reversed",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedRect);
         // The font is copied, changed and set back, so the fields not named here keep their
         // start-up values.
         FontSpec font = f.ButtonText[0].font();
         font.size = 13.5f;
         font.italic = true;
         f.ButtonText[0].setFont(font);
         f.Check7.setValue(1);
         f.Check2.setValue(1);
     }},
    {"rectangle gradient, auto width", [](frmTessaro& f) { f.ShapeOpt.select(kRectangleGradient); }},
    {"rectangle of a fixed size, flat bevel, smoothed, no auto align",
     [](frmTessaro& f) {
         // No shape is selected here, so this design keeps the one the form starts with.
         f.Check4.setValue(0);
         f.Check5.setValue(0);
         f.Check6.setValue(0);
         f.WidthText.setText(QStringLiteral("140"));
         f.HeightText.setText(QStringLiteral("45"));
         f.Check1.setValue(0);
         f.Check2.setValue(1);
     }},
};

// A started form with the design and the script in place.
void prepare(StartedForm& s, const BatchLook& d) {
    // Returns void because gtest's ASSERT macros leave the function with a plain return. The file
    // answer is queued before the press that loads the script.
    d.apply(s.form);
    const QString path = s.file(QStringLiteral("script.txt"));
    ASSERT_TRUE(writeBytes(path, script()));
    s.platform.fileAnswers.push_back(path);
    s.form.Command2.press();
    // More than 25 rows means the list reaches past the 24 numbered ones into the special cases.
    ASSERT_GT(s.form.List1.count(), 25);
}

QStringList scratchFolders(const QString& folder) {
    // Hidden is needed because Unix treats names with a leading dot as hidden, and the listing
    // would otherwise leave them out.
    return QDir(folder).entryList({QStringLiteral(".scratch-*")}, QDir::AllEntries | QDir::Hidden);
}

}  // namespace

TEST(BatchOnThreads, WritesTheBytesOfTheWindowsBatchForEveryDesign) {
    for (const BatchLook& d : kDesigns) {
        SCOPED_TRACE(d.name);
        // The batch as the window runs it, row after row on its form.
        StartedForm one;
        prepare(one, d);
        // Taken before the window's batch runs, so the threads start from the same design that
        // batch starts from.
        const Design design = takeDesign(one.form);
        one.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
        const BatchOutcome expected = BatchAllButtons(one.form);
        const QString oneFolder = one.file(QStringLiteral("Batched_Bmps"));
        // Guards the comparison: two batches that both wrote next to nothing would also match.
        ASSERT_GT(expected.written, 20);
        ASSERT_EQ(expected.failures.size(), 1u);

        for (int threads : {1, 2, 3}) {
            SCOPED_TRACE(threads);
            // A fresh form and folder for each thread count, so files from an earlier run can't
            // satisfy the comparison.
            StartedForm many;
            prepare(many, d);
            const Design before = takeDesign(many.form);
            const int rows = many.form.List1.count();
            // Compared with the listing after the batch instead of with an empty one, so a scratch
            // folder already present doesn't count against the threads.
            const QStringList scratchesBefore = scratchFolders(many.dir.path());
            std::vector<int> told;
            RowThreads pool;
            pool.threads = threads;
            pool.applicationFolder = many.dir.path();
            const QString manyFolder = many.file(QStringLiteral("Batched_Bmps"));
            // The batch gets a design and two lists, never the form. The callback fills told
            // without a lock, so it counts on progress calls not overlapping.
            const BatchOutcome got = batchOnThreads(design, many.form.List1.items(), many.form.List2.items(),
                                                    manyFolder, pool, [&](int done, int total) {
                                                        EXPECT_EQ(total, rows);
                                                        told.push_back(done);
                                                    });

            EXPECT_EQ(got.rows, rows);
            EXPECT_EQ(got.written, expected.written);
            ASSERT_EQ(got.failures.size(), expected.failures.size());
            // Comparing by index makes the order of failures count, not just their content.
            for (std::size_t i = 0; i < got.failures.size(); ++i) {
                EXPECT_EQ(got.failures[i].row, expected.failures[i].row);
                EXPECT_EQ(got.failures[i].fileName, expected.failures[i].fileName);
                EXPECT_EQ(got.failures[i].reason, expected.failures[i].reason);
            }

            const QStringList names = folderEntries(oneFolder);
            // Equal listings rule out missing and extra files, so going through one folder's names
            // covers both.
            ASSERT_EQ(folderEntries(manyFolder), names);
            for (const QString& name : names)
                EXPECT_EQ(readBytes(manyFolder + u'/' + name), readBytes(oneFolder + u'/' + name)) << name.toStdString();

            ASSERT_FALSE(told.empty());
            // Sorted still allows the same count to be told twice; only a step backwards fails.
            EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
            EXPECT_EQ(told.back(), rows);
            EXPECT_TRUE(takeDesign(many.form) == before) << "the form keeps its design";
            // One warning covers all three dup rows and sits on the last, 29, whose content must
            // win. Its being the only one also shows that row3 and row3.png aren't taken as a
            // clash.
            ASSERT_EQ(got.warnings.size(), 1u) << "the rows saving to one file are named";
            EXPECT_EQ(got.warnings[0].row, 29);
            EXPECT_EQ(got.warnings[0].fileName, QStringLiteral("dup.bmp"));
            EXPECT_TRUE(got.warnings[0].reason.contains(QLatin1String("rows 25, 27 and 29 save to this file")))
                << got.warnings[0].reason.toStdString();
            // No answers were queued for this form, unlike the window's, which had three.
            EXPECT_TRUE(many.platform.messages.empty()) << "nobody is asked anything";
            EXPECT_EQ(scratchFolders(many.dir.path()), scratchesBefore)
                << "the threads' scratch folders go with them";
        }
    }
}
