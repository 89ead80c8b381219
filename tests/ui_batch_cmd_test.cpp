// The window's batch and `tessaro batch` of the same design and script write the same files.

#include "model/text_codec.h"
#include "support/command_run.h"
#include "support/window_batch.h"

using namespace tessaro;
using namespace tessaro::test;
using tessaro::test::RunResult;

// The window's batch and `tessaro batch` of the same template (with the switch a template does
// not keep given as an option) and script write the same files; the window ends on the last
// row, as it did when it made the rows one after the other.
TEST_F(CommandTest, WindowBatchWritesTheBytesOfTheBatchCommand) {
    for (const BatchLook& d : kDesigns) {
        SCOPED_TRACE(d.name);
        StartedForm w;
        prepare(w, d);
        const QString script = w.file(QStringLiteral("script.txt"));
        const QString templ = w.file(QStringLiteral("design.but"));
        ASSERT_TRUE(writeBytes(templ, encodeText(templateText(w.form))));
        QStringList args{QStringLiteral("batch"), QStringLiteral("-t"),       templ, script,
                         QStringLiteral("-o"),    work(QStringLiteral("cli"))};
        if (takeDesign(w.form).reverse) args << QStringLiteral("--reverse");
        QDir(work(QStringLiteral("cli"))).removeRecursively();
        const RunResult r = run(args);
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.err.toStdString();

        w.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
        const int shownBefore = w.platform.busyShown;
        w.form.Command3.press();
        const QString winFolder = w.file(QStringLiteral("Batched_Bmps"));
        expectSameFiles(winFolder, work(QStringLiteral("cli")));
        EXPECT_GT(w.platform.busyShown, shownBefore) << "the busy notice while it runs";
        const int rows = w.form.List1.count();
        ASSERT_EQ(w.platform.progress.size(), static_cast<std::size_t>(rows) + 1);
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(w.platform.progress[static_cast<std::size_t>(i)],
                      std::make_pair(i + 1, rows));
        EXPECT_EQ(w.platform.progress.back(), std::make_pair(0, 0));

        expectLastRowShown(w);
        EXPECT_EQ(w.form.ButtonNameLabel.caption(), QStringLiteral("row3.png"));
        const QImage last(winFolder + QStringLiteral("/row3.png"));
        ASSERT_FALSE(last.isNull());
        EXPECT_EQ(w.form.ButtonPic.canvas.image().convertToFormat(QImage::Format_RGB32),
                  last.convertToFormat(QImage::Format_RGB32))
            << "the button holds the last row's image, its caption burnt in";
        ASSERT_EQ(w.platform.messages.size(), 3u);
        EXPECT_EQ(w.platform.messages[0].text, batchConfirmationText(QString::number(rows)));
        EXPECT_TRUE(w.platform.messages[1].text.contains(QLatin1String("row 26, \"../bad.bmp\"")))
            << w.platform.messages[1].text.toStdString();
        EXPECT_EQ(w.platform.messages[2].caption, QStringLiteral("SAVE BUTTON TEMPLATE"));
    }
}
