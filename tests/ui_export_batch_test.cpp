/*
 * Presses the window's save, script and batch buttons on a started form and checks the files,
 * prompts and form state that follow. The platform is a fake: a test queues the answers to the
 * coming file and message dialogs in the order they will be asked, presses a button, then reads
 * back the recorded requests. A save burns the caption into the button, writes the canvas and then
 * offers to save the template. The batch writes one button per script row, with a confirmation
 * before the rows, and a report and the same template offer after them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "io/files.h"
#include "io/safe_save.h"
#include "model/scratch_files.h"
#include "render/burn_in.h"
#include "ui/file_actions.h"
#include "support/started_form.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

const QString kTemplatePrompt = QStringLiteral("Do you want to SAVE the Button Template.");

// Converts each pixel with fromQRgb first, so that both sides of the comparison use the same
// colour layout. An image that failed to load is null, has no rows and counts 0.
int countColor(const QImage& img, RgbColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += fromQRgb(img.pixel(x, y)) == c;
    return n;
}

// The path is queued behind any file answers still waiting, and the press takes it as the dialog's
// answer. A failed ASSERT here leaves this helper, not the test that called it.
void loadScript(StartedForm& s, const QByteArray& bytes) {
    const QString path = s.file(QStringLiteral("script.txt"));
    ASSERT_TRUE(writeBytes(path, bytes));
    s.platform.fileAnswers.push_back(path);
    s.form.Command2.press();
}

QString batchFolder(const StartedForm& s) { return s.file(QStringLiteral("Batched_Bmps")); }

}  // namespace

TEST(BitmapExport, SavesTheButtonWithItsCaptionThenOffersTheTemplate) {
    StartedForm s;
    s.form.SelectedColor[kTextSlot].setColor(0x0000FF);
    RenderButton(s.form);
    // The label's caption becomes the file name that the save dialog proposes.
    s.form.ButtonNameLabel.setCaption(QStringLiteral("offered"));
    const QString path = s.file(QStringLiteral("button.bmp"));
    s.platform.fileAnswers.push_back(path);
    s.platform.messageAnswers.push_back(MsgResult::Cancel);
    s.form.Command5.press();

    ASSERT_EQ(s.platform.fileRequests.size(), 1u);
    const FileRequest& r = s.platform.fileRequests[0];
    EXPECT_EQ(r.filter, QStringLiteral("Button Bitmap Files|*.bmp"));
    EXPECT_EQ(r.defaultExt, QStringLiteral("bmp"));
    EXPECT_EQ(r.flags, 2);
    EXPECT_EQ(r.fileName, QStringLiteral("offered"));
    EXPECT_EQ(r.initDir, s.dir.path()) << "no folder of its own: the one the dialog last had";

    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), s.form.ButtonPic.canvas.image().size());
    EXPECT_GT(countColor(saved, 0x0000FF), 10) << "the caption is burnt in";
    EXPECT_EQ(countColor(s.form.ButtonPic.canvas.image(), 0x0000FF), 0) << "the preview is rendered again";
    // Renders and burns the form once more, which puts the caption back into the canvas; the check
    // above that the preview is free of it therefore has to come first.
    EXPECT_EQ(readBytes(path), [&] {
        RenderButton(s.form);
        BurnInText(s.form);
        return s.form.ButtonPic.canvas.bitmapFileBytes();
    }()) << "exactly the burnt-in surface";

    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.platform.messages[0].text, kTemplatePrompt);
    EXPECT_EQ(s.platform.messages[0].caption, QStringLiteral("SAVE BUTTON TEMPLATE"));
    EXPECT_EQ(s.platform.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(s.platform.fileRequests.size(), 1u) << "Cancel: no template dialog";
}

TEST(BitmapExport, OkToThePromptRunsSaveTemplate) {
    StartedForm s;
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("b.bmp")));
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("t.but")));
    // No message answer is queued, and the prompt then counts as Ok, so the second file request is
    // the template dialog.
    s.form.Command5.press();
    ASSERT_EQ(s.platform.fileRequests.size(), 2u);
    // Compared letter for letter, so the spelling has to match what the window offers.
    EXPECT_EQ(s.platform.fileRequests[1].fileName, QStringLiteral("Welome.but"));
    EXPECT_EQ(s.platform.fileRequests[1].filter, QStringLiteral("Button Templates|*.but"));
    EXPECT_TRUE(QFileInfo::exists(s.file(QStringLiteral("t.but"))));
}

TEST(BitmapExport, CancelOrAFailedSaveRendersAndOffersNothing) {
    StartedForm s;
    s.form.SelectedColor[kTextSlot].setColor(0x0000FF);
    RenderButton(s.form);
    // busyShown rises by one with a render here, so it serves as a count of renders.
    const int renders = s.platform.busyShown;
    s.form.Command5.press();  // cancelled
    EXPECT_EQ(s.platform.busyShown, renders + 1) << "rendered again";
    EXPECT_TRUE(s.platform.messages.empty());

    // The folder "missing" is not made anywhere in this test, so the file cannot be created in it.
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("missing/b.bmp")));
    s.form.Command5.press();
    ASSERT_EQ(s.platform.messages.size(), 1u) << "the failure is told, and no template prompt follows";
    EXPECT_NE(s.platform.messages[0].text, kTemplatePrompt);
    EXPECT_TRUE(s.platform.messages[0].text.contains(QLatin1String("missing/b.bmp")));
    EXPECT_EQ(countColor(s.form.ButtonPic.canvas.image(), 0x0000FF), 0) << "rendered again after the failure";
}

TEST(BitmapExport, AButtonMissingItsCaptionOrSmoothingIsNeverSaved) {
    // The scratch file of each step made unusable in turn (a folder where the file should be):
    // the window tells why, names the file, and leaves no button behind.
    struct Case { const char* blocked; bool smooth; } cases[] = {{"Temp.txt", false}, {"Temp2.bmp", true}};
    for (const Case& c : cases) {
        StartedForm s;
        const QString scratch = s.platform.scratchFile(QLatin1String(c.blocked)).valueOr({}).path;
        ASSERT_TRUE(QDir().mkpath(scratch));
        // Temp.txt stands in the way of the caption itself, while Temp2.bmp matters to smoothing,
        // so that case ticks Check2 first.
        if (c.smooth) s.form.Check2.setValue(1);
        const QString out = s.file(QStringLiteral("b.bmp"));
        s.platform.fileAnswers.push_back(out);
        s.form.Command5.press();
        EXPECT_FALSE(QFileInfo::exists(out)) << c.blocked;
        ASSERT_EQ(s.platform.messages.size(), 1u) << c.blocked;
        EXPECT_TRUE(s.platform.messages[0].text.contains(QLatin1String(c.blocked))) << s.platform.messages[0].text.toStdString();

        // The batch reports every row instead of writing it.
        QDir(scratch).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(scratch));
        loadScript(s, "one,One\r\ntwo,Two\r\n");
        s.platform.messages.clear();
        // In order: the confirmation, the report of the failed rows, the template offer.
        s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
        s.form.Command3.press();
        EXPECT_TRUE(folderEntries(batchFolder(s)).isEmpty()) << c.blocked;
        ASSERT_GE(s.platform.messages.size(), 2u);
        EXPECT_TRUE(s.platform.messages[1].text.contains(QLatin1String("2 buttons could not be saved"))) << s.platform.messages[1].text.toStdString();
    }
}

TEST(BitmapExport, PngNameWritesThePixelsAsPng) {
    StartedForm s;
    s.platform.messageAnswers.push_back(MsgResult::Cancel);
    s.platform.messageAnswers.push_back(MsgResult::Cancel);
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("b.bmp")));
    s.form.Command5.press();
    // The same button under another extension: the chosen name decides the format.
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("b.png")));
    s.form.Command5.press();
    EXPECT_TRUE(readBytes(s.file(QStringLiteral("b.png"))).startsWith("\x89PNG"));
    const QImage bmp(s.file(QStringLiteral("b.bmp"))), png(s.file(QStringLiteral("b.png")));
    ASSERT_FALSE(png.isNull());
    // BMP and PNG may load in different pixel formats, so both are brought to one format before
    // the pixels are compared.
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
}

TEST(Batch, ConfirmationTextAndCancel) {
    StartedForm s;
    loadScript(s, "a,A\r\nb,B\r\n");
    s.platform.messageAnswers.push_back(MsgResult::Cancel);
    s.form.Command3.press();
    ASSERT_EQ(s.platform.messages.size(), 1u) << "Cancel shows no second prompt";
    EXPECT_EQ(s.platform.messages[0].caption, QStringLiteral("BATCH BUTTONS"));
    EXPECT_EQ(s.platform.messages[0].buttons, MsgButtons::OkCancel);
    // The whole text is compared, including its spelling, its double spaces and the two blanks at
    // the end; the 2 is the script's row count.
    EXPECT_EQ(s.platform.messages[0].text,
              QStringLiteral("This wiil create 2 buttons using the SCRIPT FILE currently opened and Save them as BMP's. "
                             "Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  "
                             "Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! "
                             "Thankyou  "));
    // The folder is not made before the confirmation, so Cancel leaves no trace of it.
    EXPECT_FALSE(QFileInfo::exists(batchFolder(s))) << "nothing written";
}

TEST(Batch, WithoutAScriptTheCountIsEmptyAndNothingIsWritten) {
    StartedForm s;
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    s.form.Command3.press();
    ASSERT_EQ(s.platform.messages.size(), 2u);
    // Without a script the count is an empty text, not 0, which leaves two blanks between "create"
    // and "buttons".
    EXPECT_TRUE(s.platform.messages[0].text.startsWith(QLatin1String("This wiil create  buttons using")));
    EXPECT_EQ(s.platform.messages[1].text, kTemplatePrompt);
    EXPECT_TRUE(folderEntries(batchFolder(s)).isEmpty());
}

TEST(Batch, ThreeRowsWriteThreeBitmapsWhoseWidthsFollowTheirCaptions) {
    StartedForm s;
    // The third caption holds a comma of its own: a row is split at its first comma, and the rest
    // stays whole.
    loadScript(s, "short,Go\r\nmiddle,Middle size\r\nlong,A rather longer caption, with commas\r\n");
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    s.form.Command3.press();
    EXPECT_EQ(folderEntries(batchFolder(s)), QStringList({"long.bmp", "middle.bmp", "short.bmp"}))
        << "the folder is made when missing";
    ASSERT_GE(s.platform.messages.size(), 2u);
    EXPECT_EQ(s.platform.messages[1].text, QStringLiteral("3 buttons were saved in \"%1\".").arg(batchFolder(s)))
        << "the batch ends saying what was written where";
    // With auto width the button grows with its caption, so the widths must rise in script order
    // while the height stays the same.
    const int w1 = QImage(batchFolder(s) + QStringLiteral("/short.bmp")).width();
    const int w2 = QImage(batchFolder(s) + QStringLiteral("/middle.bmp")).width();
    const int w3 = QImage(batchFolder(s) + QStringLiteral("/long.bmp")).width();
    EXPECT_EQ(s.platform.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {0, 0}}))
        << "the busy notice tells how far the batch has got, then clears";
    EXPECT_LT(w1, w2);
    EXPECT_LT(w2, w3);
    EXPECT_EQ(QImage(batchFolder(s) + QStringLiteral("/long.bmp")).height(),
              QImage(batchFolder(s) + QStringLiteral("/short.bmp")).height()) << "auto height off after the script";

    // The design stays as the last row left it; the next bitmap save offers its name.
    EXPECT_EQ(s.form.TextOnButton.text(), QStringLiteral("A rather longer caption, with commas"));
    EXPECT_EQ(s.form.ButtonNameLabel.caption(), QStringLiteral("long.bmp"));
    // Has to run before the next press: Command5 renders again after its save, and the canvas
    // would lose the caption.
    EXPECT_EQ(readBytes(batchFolder(s) + QStringLiteral("/long.bmp")), s.form.ButtonPic.canvas.bitmapFileBytes())
        << "the image still carries the burnt-in caption of the last row";
    s.form.Command5.press();
    EXPECT_EQ(s.platform.fileRequests.back().fileName, QStringLiteral("long.bmp"));
}

TEST(Batch, NamesThatWouldLeaveTheFolderAreReportedNotWritten) {
    StartedForm s;
    // Made beforehand so that "Batched_Bmps/../escape.bmp" is a path that leads somewhere: a row
    // written there would show up beside script.txt below.
    QDir(s.dir.path()).mkpath(QStringLiteral("Batched_Bmps"));
    // Rows count from 1 and ".bmp" is added to the name, so "." becomes "..bmp", ".." becomes
    // "...bmp" and an empty name ".bmp". Rows 2 to 8 are refused, 7 in all; rows 1, 9 and 10 are
    // written, the last two to one file.
    loadScript(s,
               "ok,Fine\r\n../escape,Up\r\nsub/dir,Down\r\nback\\slash,Back\r\nC:drive,Drive\r\n.,Dot\r\n..,Dots\r\n"
               ",Empty name\r\ntwice,First\r\ntwice,Second\r\n");
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
    s.platform.fileAnswers.clear();
    s.form.Command3.press();

    EXPECT_EQ(folderEntries(batchFolder(s)), QStringList({"ok.bmp", "twice.bmp"})) << "no hidden .bmp";
    // The scratch folder's name is asked of the platform, not spelled out; dir().dirName() takes
    // just the last part of the path.
    const QString scratch =
        QFileInfo(s.platform.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path)
            .dir()
            .dirName();
    EXPECT_EQ(folderEntries(s.dir.path()), QStringList({scratch, "Batched_Bmps", "script.txt"}))
        << "nothing beside the batch folder and the program's own scratch folder";
    ASSERT_EQ(s.platform.messages.size(), 3u);
    const QString& report = s.platform.messages[1].text;
    EXPECT_EQ(s.platform.messages[1].caption, QStringLiteral("BATCH BUTTONS"));
    for (const char* row : {"row 2, \"../escape.bmp\"", "row 3, \"sub/dir.bmp\"", "row 4, \"back\\slash.bmp\"",
                            "row 5, \"C:drive.bmp\"", "row 6, \"..bmp\"", "row 7, \"...bmp\"",
                            "row 8, \".bmp\": the save name is empty"})
        EXPECT_TRUE(report.contains(QLatin1String(row))) << row << " in\n" << report.toStdString();
    // The comma keeps "row 1" from matching "row 10".
    EXPECT_FALSE(report.contains(QLatin1String("row 1,")));
    EXPECT_TRUE(report.startsWith(QLatin1String("7 buttons could not be saved")));
    EXPECT_EQ(s.platform.messages[2].text, kTemplatePrompt) << "the report comes before the template prompt";

    // The last of two rows with the same name wins.
    s.form.TextOnButton.setText(QStringLiteral("Second"));
    // Auto width makes the button follow its caption, so the width of a freshly rendered "Second"
    // tells whether the file holds the later row.
    RenderButton(s.form);
    EXPECT_EQ(QImage(batchFolder(s) + QStringLiteral("/twice.bmp")).width(), s.form.ButtonPic.canvas.width());
}

TEST(Batch, ALinkInTheFolderIsReplacedNotWrittenThrough) {
    StartedForm s;
    QDir(s.dir.path()).mkpath(QStringLiteral("Batched_Bmps"));
    const QString outside = s.file(QStringLiteral("outside.txt"));
    ASSERT_TRUE(writeBytes(outside, "keep"));
    // The link bears the very name the row will be saved under. Written through, the row would
    // land in outside.txt; replaced, the link makes way for an ordinary file and "keep" survives.
    ASSERT_TRUE(QFile::link(outside, batchFolder(s) + QStringLiteral("/link.bmp")));
    loadScript(s, "link,Linked\r\n");
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    s.form.Command3.press();
    EXPECT_EQ(readBytes(outside), QByteArray("keep"));
    const QFileInfo written(batchFolder(s) + QStringLiteral("/link.bmp"));
    EXPECT_FALSE(written.isSymLink());
    EXPECT_FALSE(QImage(written.filePath()).isNull());
}

// A caption that needs a button larger than the largest is drawn by the window as it can, cut
// off, and Save Current Button As BMP writes that button (the commands refuse it). Batch All
// Buttons writes that row's button the same way, as the window always has, beside the others.
TEST(BitmapExport, TheWindowStillDrawsAndSavesACaptionTooLargeForTheLargestButton) {
    StartedForm s;
    // At 2500 characters the caption passes 16384 pixels as soon as a W takes 7 of them (2500 x 7
    // = 17500).
    s.form.TextOnButton.setText(QString(2500, u'W'));
    RenderButton(s.form);
    EXPECT_TRUE(s.form.renderStatus.ok()) << s.form.renderStatus.reason().toStdString();
    EXPECT_LE(s.form.ButtonPic.canvas.width(), 16384);
    const QString path = s.file(QStringLiteral("cut.bmp"));
    s.platform.fileAnswers.push_back(path);
    s.platform.messageAnswers.push_back(MsgResult::Cancel);
    s.form.Command5.press();
    EXPECT_EQ(QImage(path).size(), QSize(s.form.ButtonPic.canvas.width(), s.form.ButtonPic.canvas.height()));

    // The order matters: the short row comes first and gives the surface the size that the wide
    // one then keeps.
    loadScript(s, "fine,Fine\r\nwide," + QByteArray(2500, 'W') + "\r\n");
    s.platform.messages.clear();
    s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
    s.form.Command3.press();
    EXPECT_EQ(folderEntries(batchFolder(s)), QStringList({"fine.bmp", "wide.bmp"}));
    // Drawn as the window draws such a caption: the side that cannot grow keeps the size the
    // surface had (here the row before's), the caption cut off at its edge.
    const QImage wide(batchFolder(s) + QStringLiteral("/wide.bmp"));
    const QImage fine(batchFolder(s) + QStringLiteral("/fine.bmp"));
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.size(), fine.size());
    // Equal sizes alone could also mean that the first row's image was written twice, so the
    // pixels have to differ.
    EXPECT_NE(wide.convertToFormat(QImage::Format_RGB32), fine.convertToFormat(QImage::Format_RGB32));
    ASSERT_GE(s.platform.messages.size(), 2u);
    // The cut-off row counts as saved, not as failed.
    EXPECT_TRUE(s.platform.messages[1].text.contains(QLatin1String("2 buttons were saved")))
        << s.platform.messages[1].text.toStdString();
}
