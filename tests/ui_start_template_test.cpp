// Starting the window with a template: `tessaro FILE.but`, as a file manager runs it.

#include <gtest/gtest.h>

#include "io/app_folder.h"
#include "support/started_form.h"
#include "ui/handlers.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

// templateArgument returns the path as given for exactly one argument that holds a point or a
// slash and does not begin with a dash; the other cases give an empty string. So -o.bmp is an
// option despite its point, and ./render is a file despite its command name. Whether the file
// exists or is a template is not decided here.
TEST(StartTemplate, OneArgumentThatLooksLikeAFileIsOpenedElseTheArgumentsAreACommand) {
    struct Case { QStringList args; QString expected; } cases[] = {
        {{QStringLiteral("Blue Pill.but")}, QStringLiteral("Blue Pill.but")},
        {{QStringLiteral("/home/me/Button_Templates/Green Corners.but")}, QStringLiteral("/home/me/Button_Templates/Green Corners.but")},
        {{QStringLiteral("notes.txt")}, QStringLiteral("notes.txt")},        // not a template: the window says so
        {{QStringLiteral("./render")}, QStringLiteral("./render")},          // a file named like a command
        {{}, QString()},                                                     // the window alone
        {{QStringLiteral("render")}, QString()},                             // commands hold no point or slash
        {{QStringLiteral("batch")}, QString()},
        {{QStringLiteral("--version")}, QString()},
        {{QStringLiteral("-o.bmp")}, QString()},                             // an option
        {{QStringLiteral("render"), QStringLiteral("-o")}, QString()},
        {{QStringLiteral("a.but"), QStringLiteral("b.but")}, QString()},     // one template at a time
    };
    for (const auto& c : cases)
        EXPECT_EQ(templateArgument(c.args), c.expected) << c.args.join(u' ').toStdString();
}

TEST(StartTemplate, AReadableTemplateLoadsAsOpenTemplateDoesWithoutADialog) {
    // The same file through the dialog and from the command line gives the same window.
    StartedForm viaDialog, viaArgument;
    // Both forms read this one path, so that names and dialog settings can be compared directly.
    const QString path = viaArgument.file(QStringLiteral("Mine.but"));
    // The content is copied under another name, which tells the two sources apart below: the label
    // shows the file name Mine.but, while the caption text Green Corners comes from the records.
    const QByteArray bytes = readBytes(QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/Green Corners.but"));
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(writeBytes(path, bytes));
    viaDialog.platform.fileAnswers.push_back(path);
    viaDialog.form.Command4.press();

    const FileOutcome outcome = OpenStartTemplate(viaArgument.form, path);
    EXPECT_TRUE(outcome.done) << outcome.reason.toStdString();
    EXPECT_TRUE(viaArgument.platform.messages.empty());
    // No file request means the dialog was never opened, although ComDlg is left as if it had
    // been.
    EXPECT_TRUE(viaArgument.platform.fileRequests.empty());
    EXPECT_EQ(viaArgument.form.ButtonTempLabel.caption(), QStringLiteral("Mine.but"));
    EXPECT_EQ(viaArgument.form.TextOnButton.text(), QStringLiteral("Green Corners"));
    EXPECT_EQ(viaArgument.form.ButtonPic.canvas.image(), viaDialog.form.ButtonPic.canvas.image());
    // The dialog's settings are those a choice of that file leaves, so Save Template starts there.
    EXPECT_EQ(viaArgument.form.ComDlg.FileName, viaDialog.form.ComDlg.FileName);
    EXPECT_EQ(viaArgument.form.ComDlg.Filter, viaDialog.form.ComDlg.Filter);
    // InitDir depends on the platform's folder, so each form is checked against its own.
    EXPECT_EQ(viaArgument.form.ComDlg.InitDir, subfolderForDialog(viaArgument.platform.folder, kTemplateFolder));
    EXPECT_EQ(viaDialog.form.ComDlg.InitDir, subfolderForDialog(viaDialog.platform.folder, kTemplateFolder));
}

TEST(StartTemplate, AFileThatIsNotAReadableTemplateIsNamedInAMessageWithTheProblem) {
    // The problem names the first record that could not be read, counted from 1. A file that
    // cannot be opened fails at record 1. The picture's first line still passes as a name, so it
    // fails at record 2, and short.but has two good records and lacks the third.
    struct Case { const char* name; QByteArray bytes; bool write; const char* problem; } cases[] = {
        {"missing.but", {}, false, "record 1: the file cannot be read"},
        {"picture.but", QByteArray("\x89PNG\r\n\x1a\n", 8), true, "record 2"},
        {"short.but", "Short.but,BUTTON NAME\r\n103,BUTTON WIDTH\r\n", true, "record 3"},
    };
    for (const auto& c : cases) {
        // A new form for each case, so the message list starts empty and exactly one message
        // belongs to this file.
        StartedForm s;
        const QString path = s.file(QLatin1String(c.name));
        if (c.write) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }
        const FileOutcome outcome = OpenStartTemplate(s.form, path);
        EXPECT_FALSE(outcome.done) << c.name;
        // Fatal, because calling front() on an empty container is undefined.
        ASSERT_EQ(s.platform.messages.size(), 1u) << c.name;
        const auto& m = s.platform.messages.front();
        EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QLatin1String(c.problem))) << m.text.toStdString();
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        // The window is there all the same, with the file's name as Open Template leaves it.
        EXPECT_EQ(s.form.ButtonTempLabel.caption(), QLatin1String(c.name));
    }
}

TEST(OpenTemplate, ABrokenTemplateIsToldKeepsWhatWasReadAndIsNotOfferedAgain) {
    StartedForm s;
    QStringList used;
    // The signal reports a template that was saved or loaded successfully; here nothing may
    // arrive.
    s.form.templateFileUsed.connect([&used](const QString& p) { used << p; });
    const QString path = s.file(QStringLiteral("bad.but"));
    // Four complete records and then the end, so reading stops at record 5. The shape in record 4
    // has been read by then and stays on the form.
    ASSERT_TRUE(writeBytes(path, "Bad.but,BUTTON NAME\r\n200,BUTTON WIDTH\r\n40,BUTTON HEIGHT\r\n2,BUTTON SHAPE\r\n"));
    s.platform.fileAnswers.push_back(path);
    s.form.Command4.press();
    ASSERT_EQ(s.platform.messages.size(), 1u);
    const auto& m = s.platform.messages.front();
    EXPECT_EQ(m.caption, QStringLiteral("OPEN BUTTON TEMPLATE"));
    EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QLatin1String("record 5"))) << m.text.toStdString();
    EXPECT_EQ(s.form.shape(), kRoundedCorners) << "the records read are kept";
    EXPECT_TRUE(used.isEmpty()) << "a template that did not load is not offered in Open Recent";
}
