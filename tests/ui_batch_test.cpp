// Batch All Buttons runs the batch the `batch` command runs: its files are, byte for byte, those
// of the command for the same script and design, and those of the same batch made row after
// row on one form; it reports the same failures in row order and leaves the form as the last
// row leaves it. Made on threads, the batch writes the same files, tells its progress up to the
// last row, leaves the form alone and leaves no scratch folder behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>

#include "export/design_batch.h"
#include "io/files.h"
#include "model/text_codec.h"
#include "support/command_run.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::CommandTest;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::Result;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Rows with captions of every length, three rows saving to the same file (the last must win),
// a save name the batch refuses and an empty save name.
QByteArray script() {
    QByteArray s;
    const char* captions[] = {"Home", "About Us, Ltd", "W", "Contact", "A much longer caption here", "Mixed  Blanks",
                              "123", "Caf\xe9"};
    for (int i = 0; i < 24; ++i) s += "row" + QByteArray::number(i) + "," + captions[i % 8] + "\r\n";
    s += "dup,First\r\n../bad,Refused\r\ndup,Second\r\n,Empty name\r\ndup,Third and last\r\nrow3.png,As PNG\r\n";
    return s;
}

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
    d.apply(s.form);
    const QString path = s.file(QStringLiteral("script.txt"));
    ASSERT_TRUE(writeBytes(path, script()));
    s.platform.fileAnswers.push_back(path);
    s.form.Command2.press();
    ASSERT_GT(s.form.List1.count(), 25);
}

// The batch made row after row on the form, as a window without a pool would make it: each
// row's caption put on the button, rendered, burnt in and saved into `folder`. The reference
// the window's batch and the pool's are held to.
BatchOutcome rowAfterRow(StartedForm& s, const QString& folder) {
    BatchOutcome outcome;
    outcome.folder = folder;
    EXPECT_TRUE(QDir().mkpath(folder));
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    outcome.rows = s.form.List1.count();
    for (int row = 0; row < outcome.rows; ++row) {
        s.form.TextOnButton.setText(QString());
        s.form.TextOnButton.setText(s.form.List2.items()[row]);
        RenderButton(s.form);
        const bool burned = BurnInText(s.form) && s.form.renderFailure().isEmpty();
        const QString saveName = s.form.List1.items()[row];
        const QString fileName = batchFileName(saveName);
        s.form.ButtonNameLabel.setCaption(fileName);
        QString why = batchSaveNameProblem(saveName);
        if (why.isEmpty() && !burned) why = s.form.renderFailure();
        if (why.isEmpty() && !saveButtonImage(s.form.ButtonPic.canvas, folder + u'/' + fileName, quick, &why) &&
            why.isEmpty())
            why = QStringLiteral("the file cannot be written");
        ++outcome.made;
        if (why.isEmpty()) {
            ++outcome.written;
        } else {
            outcome.failures.push_back({row + 1, fileName, why});
        }
    }
    return outcome;
}

void expectSameFailures(const BatchOutcome& got, const BatchOutcome& expected) {
    ASSERT_EQ(got.failures.size(), expected.failures.size());
    for (std::size_t i = 0; i < got.failures.size(); ++i) {
        EXPECT_EQ(got.failures[i].row, expected.failures[i].row);
        EXPECT_EQ(got.failures[i].fileName, expected.failures[i].fileName);
        EXPECT_EQ(got.failures[i].reason, expected.failures[i].reason);
    }
}

void expectSameFiles(const QString& folder, const QString& expected) {
    const QStringList names = folderEntries(expected);
    ASSERT_FALSE(names.isEmpty());
    ASSERT_EQ(folderEntries(folder), names);
    for (const QString& name : names)
        EXPECT_EQ(readBytes(folder + u'/' + name), readBytes(expected + u'/' + name)) << name.toStdString();
}

// The form as the last row of the script leaves it.
void expectLastRowShown(const StartedForm& s) {
    const qsizetype last = s.form.List1.count() - 1;
    EXPECT_EQ(s.form.TextOnButton.text(), s.form.List2.items()[last]);
    EXPECT_EQ(s.form.ButtonNameLabel.caption(), batchFileName(s.form.List1.items()[last]));
}

QStringList scratchFolders(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".scratch-*")}, QDir::AllEntries | QDir::Hidden);
}

}  // namespace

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
        ASSERT_EQ(expected.failures.size(), 1u);
        EXPECT_EQ(expected.written, reference.written);
        expectSameFailures(expected, reference);
        expectSameFiles(oneFolder, reference.folder);
        expectLastRowShown(one);
        EXPECT_EQ(one.form.ButtonPic.canvas.bitmapFileBytes(), rows.form.ButtonPic.canvas.bitmapFileBytes())
            << "the button as the last row left it, its caption burnt in";
        ASSERT_EQ(one.platform.messages.size(), 3u) << "confirmation, the failed row, the template offer";
        EXPECT_TRUE(one.platform.messages[1].text.startsWith(QLatin1String("1 button could not be saved")));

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
            const BatchOutcome got = batchOnThreads(design, many.form.List1.items(), many.form.List2.items(),
                                                    manyFolder, pool, [&](int done, int total) {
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
            EXPECT_TRUE(got.warnings[0].reason.contains(QLatin1String("rows 25, 27 and 29 save to this file")))
                << got.warnings[0].reason.toStdString();
            EXPECT_TRUE(many.platform.messages.empty()) << "nobody is asked anything";
            EXPECT_EQ(scratchFolders(many.dir.path()), scratchesBefore)
                << "the threads' scratch folders go with them";
        }
    }
}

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
        QStringList args{QStringLiteral("batch"), QStringLiteral("-t"), templ, script, QStringLiteral("-o"),
                         work(QStringLiteral("cli"))};
        if (takeDesign(w.form).reverse) args << QStringLiteral("--reverse");
        QDir(work(QStringLiteral("cli"))).removeRecursively();
        const Result r = run(args);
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
            EXPECT_EQ(w.platform.progress[static_cast<std::size_t>(i)], std::make_pair(i + 1, rows));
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
