// File > Export for Web: the dialog's choices, and the same bytes as the command line for the
// same design and choices.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "gui/export_dialog.h"
#include "render/pipeline.h"
#include "support/command_run.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

class ExportDialogTest : public tessaro::test::CommandTest {
  protected:
    // The window's design saved as a template, for the command line to start from.
    QString saveTemplate(StartedForm& s) {
        const QString path = work(QStringLiteral("design.but"));
        s.platform.fileAnswers.push_back(path);
        s.form.Command1.press();
        return path;
    }
    void expectSameFiles(const QString& a, const QString& b, int count) {
        const QStringList names = QDir(a).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(names.size(), count);
        EXPECT_EQ(names, QDir(b).entryList(QDir::Files, QDir::Name));
        for (const QString& n : names)
            EXPECT_EQ(readBytes(a + u'/' + n), readBytes(b + u'/' + n)) << n.toStdString();
    }
};

void design(StartedForm& s) {
    s.form.ShapeOpt.select(kRoundedCorners);
    s.form.Check2.setValue(1);
    // Colours chosen as the window chooses them: a click on the slot and the colour dialog.
    s.platform.colorAnswers = {makeRgb(30, 90, 160)};
    s.form.SelectedColor[kInlaySlot].click();
    s.platform.colorAnswers = {makeRgb(220, 40, 40)};
    s.form.SelectedColor[kBackingSlot].click();
    EXPECT_EQ(s.form.SelectedColor[kBackingSlot].color(), makeRgb(220, 40, 40));
    s.form.TextOnButton.setText(QStringLiteral("Web"));
    RenderButton(s.form);
}

}  // namespace

TEST_F(ExportDialogTest, ChoicesRoundTripAndTransparencyOnlyForPng) {
    StartedForm s;
    ExportDialog dialog(s.form);
    WebExportRequest r;
    r.choices.formats = {QStringLiteral("png")};
    r.choices.transparent = true;
    r.choices.scales = {1, 3};
    r.choices.states = {ButtonState::Normal, ButtonState::Disabled};
    r.choices.sheet = true;
    r.name = QStringLiteral("home");
    r.folder = work(QStringLiteral("out"));
    dialog.setRequest(r);
    const WebExportRequest back = dialog.request();
    EXPECT_EQ(back.choices.scales, r.choices.scales);
    EXPECT_EQ(back.choices.states, r.choices.states);
    EXPECT_TRUE(back.choices.transparent);
    EXPECT_TRUE(back.choices.sheet);
    EXPECT_EQ(back.name, r.name);
    EXPECT_FALSE(back.everyRow) << "no script is loaded";

    // The same set as images, SVG and CSS buttons, side by side on the page.
    r.choices.formats = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("css")};
    dialog.setRequest(r);
    EXPECT_EQ(dialog.request().choices.formats, r.choices.formats);
    EXPECT_TRUE(dialog.transparent()->isEnabled());
    dialog.format()->setCurrentIndex(dialog.format()->findData(QStringLiteral("css")));
    EXPECT_FALSE(dialog.transparent()->isEnabled()) << "a CSS button is transparent around its shape";

    dialog.format()->setCurrentIndex(dialog.format()->findData(QStringLiteral("jpg")));
    EXPECT_FALSE(dialog.transparent()->isEnabled());
    EXPECT_FALSE(dialog.request().choices.transparent);
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    dialog.findChild<QCheckBox*>(QStringLiteral("exportScale1"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("exportScale3"))->setChecked(false);
    EXPECT_TRUE(dialog.request().choices.scales.empty());
}

TEST_F(ExportDialogTest, WritesWhatTheCommandLineWrites) {
    StartedForm s;
    design(s);
    const Design before = takeDesign(s.form);
    const QString templ = saveTemplate(s);

    // Plain and with anti-aliased edges (the dialog's choice and --antialias).
    for (const bool antialias : {false, true}) {
        SCOPED_TRACE(antialias ? "anti-aliased" : "plain");
        const QString tag = antialias ? QStringLiteral("-aa") : QString();
        WebExportRequest r;
        r.choices.transparent = true;
        r.choices.scales = {1, 2};
        r.choices.states = allStates();
        r.choices.sheet = true;
        r.antialias = antialias;
        r.name = QStringLiteral("web");
        r.folder = work(QStringLiteral("window") + tag);
        const ExportOutcome o = runWebExport(s.form, r, nullptr);
        EXPECT_EQ(o.imagesWritten(), 8);
        EXPECT_EQ(takeDesign(s.form), before) << "the design is left as it was";

        QStringList args{"render", "-t", templ, "--transparent", "--scales", "1,2", "--states",
                         "normal,hover,pressed,disabled", "--sheet", "-o", work(QStringLiteral("command%1/web.png").arg(tag))};
        if (antialias) args << QStringLiteral("--antialias");
        const tessaro::test::Result cli = run(args);
        ASSERT_EQ(cli.status, 0) << cli.err.toStdString();
        expectSameFiles(work(QStringLiteral("window") + tag), work(QStringLiteral("command") + tag), 11);
    }
    EXPECT_NE(readBytes(work(QStringLiteral("window/web@2x.png"))), readBytes(work(QStringLiteral("window-aa/web@2x.png"))))
        << "the anti-aliased images differ";
}

TEST_F(ExportDialogTest, EveryRowWritesWhatTheBatchWrites) {
    StartedForm s;
    design(s);
    const QString templ = saveTemplate(s);
    const QString script = work(QStringLiteral("nav.txt"));
    ASSERT_TRUE(writeBytes(script, "home,Home\r\nabout,About us\r\n"));
    s.platform.fileAnswers.push_back(script);
    s.form.Command2.press();
    ASSERT_EQ(s.form.List1.count(), 2);

    WebExportRequest r;
    r.everyRow = true;
    r.choices.formats = {QStringLiteral("jpg")};
    r.choices.scales = {1, 2};
    r.choices.states = {ButtonState::Normal, ButtonState::Pressed};
    r.folder = work(QStringLiteral("window"));
    EXPECT_EQ(runWebExport(s.form, r, nullptr).imagesWritten(), 8);

    const tessaro::test::Result cli =
        run({"batch", "-t", templ, script, "--format", "jpg", "--scales", "1,2", "--states",
             "normal,pressed", "-o", work(QStringLiteral("command"))});
    ASSERT_EQ(cli.status, 0) << cli.err.toStdString();
    expectSameFiles(work(QStringLiteral("window")), work(QStringLiteral("command")), 9);
}
