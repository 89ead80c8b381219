// The looks in the window: kept in the form, written into the template it saves and read back
// from one it opens, undone as other fields are; a template with records this version does not
// know opens with a message that names them.

#include <gtest/gtest.h>

#include "io/template_file.h"
#include "model/design_fields.h"
#include "model/text_codec.h"
#include "support/look_design.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"
#include "ui/undo.h"
#include "ui/unsaved.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::withEveryLook;
using tessaro::test::writeBytes;

namespace {

void saveAs(StartedForm& s, const QString& path) {
    s.platform.fileAnswers.push_back(path);
    s.form.Command1.press();
}

void openFile(StartedForm& s, const QString& path) {
    s.platform.fileAnswers.push_back(path);
    s.form.Command4.press();
}

std::vector<const DesignField*> looks() { return tessaro::test::lookFields(); }

}  // namespace

TEST(WindowLooks, SavedAndOpenedWithEveryLook) {
    StartedForm a;
    const Design every = withEveryLook(takeDesign(a.form));
    applyDesign(a.form, every);
    // Drawn as the window draws a change: the fitted size takes the outline and the shadow.
    RenderButton(a.form);
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(takeDesign(a.form), every, f->id))
            << f->key << " is kept in the form";
    EXPECT_EQ(a.form.looks.cornerRadius.value(), 6);
    EXPECT_EQ(
        a.form.looks.stateColours[static_cast<std::size_t>(StateColour::DisabledText)].value(),
        makeRgb(0x37, 0x41, 0x51));
    EXPECT_TRUE(designChanged(a.form)) << "a look counts as a change of the design";
    const QString path = a.file(QStringLiteral("looks.but"));
    saveAs(a, path);
    const QByteArray bytes = readBytes(path);
    EXPECT_EQ(bytes, encodeText(templateText(takeDesign(a.form))));
    for (const DesignField* f : looks())
        EXPECT_TRUE(bytes.contains(QByteArray(f->label) + "\r\n")) << f->key << " is in the file";
    EXPECT_FALSE(designChanged(a.form));

    StartedForm b;
    openFile(b, path);
    EXPECT_TRUE(b.platform.messages.empty());
    const Design opened = takeDesign(b.form);
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(opened, every, f->id))
            << f->key << ": " << fieldText(opened, f->id).toStdString();
    EXPECT_FALSE(designChanged(b.form)) << "the design is the template's";
    // Written back, the file is the same.
    const QString again = b.file(QStringLiteral("looks.but"));
    saveAs(b, again);
    const QByteArray rewritten = readBytes(again);
    EXPECT_EQ(rewritten.mid(rewritten.indexOf("\r\n")), bytes.mid(bytes.indexOf("\r\n")))
        << "the same but for the name, now the file's";

    // A template of 29 records gives every look its default.
    StartedForm plain;
    const QString classic = plain.file(QStringLiteral("classic.but"));
    saveAs(plain, classic);
    openFile(b, classic);
    for (const DesignField* f : looks())
        EXPECT_TRUE(sameFieldValue(takeDesign(b.form), Design{}, f->id)) << f->key;
    EXPECT_EQ(readBytes(classic).count("\r\n"), kTemplateRecords) << "the 29 records alone";
}

TEST(WindowLooks, UnknownRecordsAreToldThroughThePlatformAndTheRestIsKept) {
    StartedForm s;
    const QString path = s.file(QStringLiteral("later.but"));
    const QString text =
        templateText(takeDesign(s.form)) +
        QStringLiteral("5,BUTTON CORNER RADIUS\r\n1,BUTTON SPARKLE\r\n2,BUTTON OUTLINE WIDTH\r\n");
    ASSERT_TRUE(writeBytes(path, encodeText(text)));
    openFile(s, path);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    const auto& m = s.platform.messages[0];
    EXPECT_EQ(m.caption, QStringLiteral("OPEN BUTTON TEMPLATE"));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.text, QStringLiteral(
                          "\"%1\" was read, with these warnings:\nrecord 31: \"1,BUTTON "
                          "SPARKLE\" is not a record this version of Tessaro knows; it is left out")
                          .arg(path));
    EXPECT_EQ(s.form.looks.cornerRadius.value(), 5);
    EXPECT_EQ(s.form.looks.outline.value(), 2);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("later.but")) << "opened as a whole";
}

TEST(WindowLooks, ALookIsUndoneAndRedoneAsOtherFields) {
    StartedForm s;
    DesignHistory history(s.form);
    const Design start = takeDesign(s.form);
    // Each change drawn before it is committed, as the window does: the fitted size follows.
    s.form.looks.outline.setValue(3);
    RenderButton(s.form);
    ASSERT_TRUE(history.commit());
    s.form.looks.boxShadow.setValue(withEveryLook(start).boxShadow);
    s.form.looks.stateColours[static_cast<std::size_t>(StateColour::HoverFace)].setValue(
        makeRgb(1, 2, 3));
    RenderButton(s.form);
    ASSERT_TRUE(history.commit());
    const Design end = takeDesign(s.form);
    EXPECT_EQ(history.stepCount(), 2u);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(s.form.looks.outline.value(), 3);
    EXPECT_EQ(s.form.looks.boxShadow.value(), BoxShadow{});
    EXPECT_EQ(stateColour(takeDesign(s.form), StateColour::HoverFace), kNoColor);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(takeDesign(s.form), start);
    while (history.redo()) {
    }
    EXPECT_EQ(takeDesign(s.form), end);
    EXPECT_FALSE(history.commit()) << "writing a value the form holds is no change";
    s.form.looks.outline.setValue(3);
    EXPECT_FALSE(history.commit());
}

// The window reads the 29 records as it always has: a caption length that does not fit its
// caption is taken silently (only the commands warn of it); records after them are told.
TEST(WindowLooks, OnlyRecordsAfterTheTwentyNinthAreToldOf) {
    StartedForm s;
    QStringList lines = templateText(takeDesign(s.form)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 17);
    lines[15] = QString::number(lines[16].size() + 5);  // record 16 claims more than record 17 holds
    const QString path = s.file(QStringLiteral("long.but"));
    ASSERT_TRUE(writeBytes(path, encodeText(lines.join(QStringLiteral("\r\n")))));
    openFile(s, path);
    EXPECT_TRUE(s.platform.messages.empty()) << s.platform.messages.front().text.toStdString();
    ASSERT_TRUE(writeBytes(path, encodeText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("1,BUTTON SPARKLE\r\n"))));
    openFile(s, path);
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_FALSE(s.platform.messages[0].text.contains(QStringLiteral("record 16")));
}
