/*
 * Checks how a text file of "name,caption" lines is read into the two script lists, and how the
 * lists then drive the form. Most tests go through openScript, which writes the bytes and opens
 * the file twice, once by the button and once by a direct call that returns the outcome. The
 * dialog's answers are queued beforehand, one for each opening, and with none queued the dialog
 * counts as cancelled. Reading stops at an empty line or at a line without a comma, and in both
 * cases the rows before it stay in the lists.
 */
#include <gtest/gtest.h>

#include "io/files.h"
#include "model/text_codec.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Because the file is read twice into the same form, the tests that compare whole lists also show
// that a new reading replaces the old rows and does not add to them.
FileOutcome openScript(StartedForm& s, const QByteArray& bytes) {
    const QString path = s.file(QStringLiteral("script.txt"));
    EXPECT_TRUE(writeBytes(path, bytes));
    s.platform.fileAnswers.push_back(path);
    s.form.Command2.press();
    s.platform.fileAnswers.push_back(path);
    return OpenScriptFile(s.form);  // the same again, to see the outcome
}

}  // namespace

TEST(ScriptFile, AnEmptyLineThatLeavesLinesUnreadIsToldWithTheRowsRead) {
    StartedForm s;
    const FileOutcome o = openScript(s, "a,A\r\nb,B\r\n\r\nc,C\r\nd,D\r\ne,E\r\n");
    EXPECT_TRUE(o.done) << "the rows before the empty line are read as before";
    EXPECT_EQ(s.form.List1.items(), QStringList({"a", "b"}));
    ASSERT_FALSE(s.platform.messages.empty());
    const auto& m = s.platform.messages.back();
    EXPECT_EQ(m.caption, QStringLiteral("OPEN SCRIPT FILE"));
    EXPECT_TRUE(m.text.contains(QLatin1String("2 rows were read"))) << m.text.toStdString();
    EXPECT_TRUE(
        m.text.contains(QLatin1String("line 3 is empty: the 3 lines after it were not read")))
        << m.text.toStdString();
}

TEST(ScriptFile, OpenFillsTheListsAndSetsTheSizeBoxes) {
    StartedForm s;
    // Both boxes are unticked first, so that the ticks expected after the reading can only come
    // from it.
    s.form.Check4.setValue(0);
    s.form.Check6.setValue(0);
    const QString caption = s.form.TextOnButton.text();
    // Only the first comma splits a line, so the second row's caption keeps its own comma as
    // "About, Us". The empty line ends the reading, which leaves "lost" out.
    const FileOutcome o =
        openScript(s, "home,Home\r\nabout,About, Us\r\nend,The End\r\n\r\nlost,Lost\r\n");
    EXPECT_TRUE(o.done);
    EXPECT_EQ(s.form.List1.items(), QStringList({"home", "about", "end"}));
    EXPECT_EQ(s.form.List2.items(), QStringList({"Home", "About, Us", "The End"}));
    EXPECT_EQ(s.form.scriptLineCount, QStringLiteral("3"));
    EXPECT_EQ(s.form.List1.selected(), -1);
    EXPECT_EQ(s.form.List2.selected(), -1);
    EXPECT_EQ(s.form.Check4.value(), 1);
    EXPECT_EQ(s.form.Check5.value(), 0);
    EXPECT_EQ(s.form.Check6.value(), 1);
    EXPECT_EQ(s.form.TextOnButton.text(), caption) << "the caption is not changed";

    const FileRequest& r = s.platform.fileRequests.front();
    EXPECT_EQ(r.filter, QStringLiteral("Script Files|*.txt"));
    EXPECT_EQ(r.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(r.fileName, QString());
    EXPECT_EQ(r.initDir, s.dir.path() + QStringLiteral("/Script_Files/"));
}

// Unlike an empty line, a missing comma makes the outcome a failure. The size boxes are set only
// by a reading that succeeds, so automatic height stays ticked here.
TEST(ScriptFile, ALineWithoutACommaKeepsTheRowsBeforeItAndLeavesTheBoxes) {
    StartedForm s;
    const FileOutcome o = openScript(s, "a,A\r\nb,B\r\nno comma here\r\nc,C\r\n");
    EXPECT_FALSE(o.done);
    EXPECT_TRUE(o.reason.contains(QLatin1String("line 3")));
    EXPECT_EQ(s.form.List1.count(), 2);
    EXPECT_EQ(s.form.scriptLineCount, QStringLiteral("2"));
    EXPECT_EQ(s.form.Check5.value(), 1) << "auto height is left as it was";

    // An empty first line ends the reading before any row, and the count is then the text "0", not
    // an empty string.
    StartedForm empty;
    openScript(empty, "\r\nx,X\r\n");
    EXPECT_EQ(empty.form.List1.count(), 0);
    EXPECT_EQ(empty.form.scriptLineCount, QStringLiteral("0"));
}

TEST(ScriptFile, CancelOrAnUnreadableFileChangesNothing) {
    StartedForm s;
    openScript(s, "a,A\r\n");
    s.form.Command2.press();  // cancelled
    // This file was never written, so the open fails after a path was chosen. The lists must not
    // be cleared before the file has been read.
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("missing.txt")));
    s.form.Command2.press();
    EXPECT_EQ(s.form.List1.items(), QStringList({"a"}));
    EXPECT_EQ(s.form.scriptLineCount, QStringLiteral("1"));
}

TEST(ScriptFile, ClickingACaptionRowShowsItAndScrollingFollows) {
    StartedForm s;
    openScript(s, encodeText(QStringLiteral("home,Home\r\nlogo.bmp,Caf\u00e9\r\nc,C\r\nd,D\r\n")));
    // Selection runs one way, from the caption list to the name list, and the label shows the name
    // without its extension: "logo.bmp" becomes "logo".
    s.form.List2.select(1);
    EXPECT_EQ(s.form.List1.selected(), 1);
    EXPECT_EQ(s.form.ButtonNameLabel.caption(), QStringLiteral("logo"));
    EXPECT_EQ(s.form.TextOnButton.text(), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(s.form.ButtonText[0].caption(), QStringLiteral("Caf\u00e9")) << "rendered";

    // A click in List1 changes neither List2, nor the caption, nor the label.
    s.form.List1.select(0);
    EXPECT_EQ(s.form.List2.selected(), 1);
    EXPECT_EQ(s.form.TextOnButton.text(), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(s.form.ButtonNameLabel.caption(), QStringLiteral("logo"));

    s.form.List2.setTopIndex(2);
    EXPECT_EQ(s.form.List1.topIndex(), 2);
    s.form.List1.setTopIndex(3);
    EXPECT_EQ(s.form.List2.topIndex(), 2) << "scrolling List1 leaves List2";
}

TEST(ScriptFile, AReadThatStopsIsToldWithTheFileAndWhy) {
    struct Case {
        const char* what;
        QByteArray bytes;  // empty: no such file
        const char* said;
    } cases[] = {
        {"a line without a comma", "a,A\r\nno comma\r\nc,C\r\n",
         "1 row was read; line 2 has no comma"},
        {"no such file", {}, "the file cannot be read"},
    };
    for (const Case& c : cases) {
        StartedForm s;
        const QString path = s.file(QStringLiteral("script.txt"));
        // For the case without bytes no file is written, but its path is still given as the
        // dialog's answer.
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }
        s.platform.fileAnswers.push_back(path);
        // Pressed directly and not through openScript, whose second opening would bring a second
        // message.
        s.form.Command2.press();
        ASSERT_EQ(s.platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(s.platform.messages[0].caption, QStringLiteral("OPEN SCRIPT FILE"));
        EXPECT_TRUE(s.platform.messages[0].text.contains(path)) << c.what;
        EXPECT_TRUE(s.platform.messages[0].text.contains(QLatin1String(c.said)))
            << c.what << ": " << s.platform.messages[0].text.toStdString();
    }
}
