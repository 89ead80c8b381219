// Batch All Buttons runs the batch the `batch` command runs: its files are, byte for byte, those
// of the same batch made row after row on one form; it reports the same failures in row order
// and leaves the form as the last row leaves it. Made on threads, the batch writes the same
// files, tells its progress up to the last row, leaves the form alone and leaves no scratch
// folder behind. (tests/ui_batch_cmd_test.cpp holds it to the command's own files.)

#include "support/window_batch.h"

using namespace tessaro;
using namespace tessaro::test;

TEST(WindowBatch, WritesTheBytesOfTheFormRowAfterRowAndOfThePoolForEveryDesign) {
    for (const BatchLook& d : kDesigns) {
        SCOPED_TRACE(d.name);
        // The batch row after row on one form.
        StartedForm rows;
        prepare(rows, d);
        const BatchOutcome reference = rowAfterRow(rows, rows.file(QStringLiteral("Rows")));

        // The batch as the window runs it.
        StartedForm one;
        prepare(one, d);
        const Design design = takeDesign(one.form);
        one.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
        const BatchOutcome expected = BatchAllButtons(one.form);
        const QString oneFolder = one.file(QStringLiteral("Batched_Bmps"));
        ASSERT_GT(expected.written, 20);
        ASSERT_EQ(expected.failures.size(), 2u) << "the refused name and the empty one";
        EXPECT_EQ(expected.written, reference.written);
        expectSameFailures(expected, reference);
        expectSameFiles(oneFolder, reference.folder);
        expectLastRowShown(one);
        EXPECT_EQ(one.form.ButtonPic.canvas.bitmapFileBytes(),
                  rows.form.ButtonPic.canvas.bitmapFileBytes())
            << "the button as the last row left it, its caption burnt in";
        ASSERT_EQ(one.platform.messages.size(), 3u)
            << "confirmation, the failed row, the template offer";
        EXPECT_TRUE(
            one.platform.messages[1].text.startsWith(QLatin1String("2 buttons could not be saved")));

        for (int threads : {1, 2, 3}) {
            SCOPED_TRACE(threads);
            StartedForm many;
            prepare(many, d);
            const Design before = takeDesign(many.form);
            const int count = many.form.List1.count();
            const QStringList scratchesBefore = scratchFolders(many.dir.path());
            std::vector<int> told;
            RowThreads pool;
            pool.threads = threads;
            pool.applicationFolder = many.dir.path();
            const QString manyFolder = many.file(QStringLiteral("Batched_Bmps"));
            const BatchOutcome got =
                batchOnThreads(design, ScriptRows(many.form.List1.items(), many.form.List2.items()), manyFolder,
                               pool, [&](int done, int total) {
                                   EXPECT_EQ(total, count);
                                   told.push_back(done);
                               });

            EXPECT_EQ(got.rows, count);
            EXPECT_EQ(got.written, expected.written);
            expectSameFailures(got, expected);
            expectSameFiles(manyFolder, oneFolder);

            ASSERT_FALSE(told.empty());
            EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
            EXPECT_EQ(told.back(), count);
            EXPECT_TRUE(takeDesign(many.form) == before) << "the form keeps its design";
            ASSERT_EQ(got.warnings.size(), 1u) << "the rows saving to one file are named";
            EXPECT_EQ(got.warnings[0].row, 29);
            EXPECT_EQ(got.warnings[0].fileName, QStringLiteral("dup.bmp"));
            EXPECT_TRUE(got.warnings[0].reason.contains(
                QLatin1String("rows 25, 27 and 29 save to this file")))
                << got.warnings[0].reason.toStdString();
            EXPECT_TRUE(many.platform.messages.empty()) << "nobody is asked anything";
            EXPECT_EQ(scratchFolders(many.dir.path()), scratchesBefore)
                << "the threads' scratch folders go with them";
        }
    }
}
