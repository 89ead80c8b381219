// File > Export for Web against the command line: the same bytes as `tessaro render` and
// `tessaro batch` for the same design and choices (the dialog itself: gui_export_dialog_test.cpp).

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "gui/export_dialog.h"
#include "support/command_run.h"
#include "support/export_dialog_form.h"
#include "support/started_form.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::design;
using tessaro::test::keepText;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Exports one design twice, through the window's export function and through the command line, and
// compares the two folders byte for byte. The form is filled first and saved as a template, which
// is what the command starts from, so both sides describe the same button. Each pair of folders
// shares a tag after "window" or "command", which keeps the runs of a loop apart. Choices are
// written down twice, as fields of a request and as command options, and the two must be changed
// together. File names for the form's dialogs are queued before the press that uses them.
class ExportDialogTest : public tessaro::test::CommandTest {
  protected:
    // The window's design saved as a template, for the command line to start from.
    QString saveTemplate(StartedForm& s) {
        const QString path = work(QStringLiteral("design.but"));
        // The answer has to be in the queue before the press, which saves to the path it finds
        // there.
        s.platform.fileAnswers.push_back(path);
        s.form.Command1.press();
        return path;
    }
    void expectSameFiles(const QString& a, const QString& b, int count) {
        const QStringList names = QDir(a).entryList(QDir::Files, QDir::Name);
        // The count is checked as well as the names, since two folders that lack the same file
        // would still agree. Sorting by name makes the two lists comparable, and the expectations
        // go on after a difference so that each differing file is reported.
        EXPECT_EQ(names.size(), count);
        EXPECT_EQ(names, QDir(b).entryList(QDir::Files, QDir::Name));
        for (const QString& n : names)
            EXPECT_EQ(readBytes(a + u'/' + n), readBytes(b + u'/' + n)) << n.toStdString();
    }
};

}  // namespace

TEST_F(ExportDialogTest, WritesWhatTheCommandLineWrites) {
    StartedForm s;
    design(s);
    // Taken before the first export and compared after each one, so a choice that leaks into the
    // design, such as anti-aliasing, shows up.
    const Design before = takeDesign(s.form);
    const QString templ = saveTemplate(s);

    // Plain and with anti-aliased edges (the dialog's choice and --antialias).
    for (const bool antialias : {false, true}) {
        SCOPED_TRACE(antialias ? "anti-aliased" : "plain");
        // The tag is empty for the plain run, giving the folders window and command, and "-aa" for
        // the other. Both sets stay on disk for the comparison after the loop.
        const QString tag = antialias ? QStringLiteral("-aa") : QString();
        WebExportRequest r;
        r.choices.transparent = true;
        r.choices.scales = {1, 2};
        r.choices.states = allStates();
        r.choices.sheet = true;
        r.antialias = antialias;
        r.name = QStringLiteral("web");
        r.folder = work(QStringLiteral("window") + tag);
        QString told;
        const ExportOutcome o = runWebExport(s.form, r, nullptr, keepText(&told));
        // Two scales times four states make 8 images; the style sheet, the page and the two JSON
        // files bring the total to 12.
        EXPECT_EQ(o.imagesWritten(), 8);
        EXPECT_EQ(told,
                  QStringLiteral(
                      "12 files were written in \"%1\": 8 images, with buttons.css, index.html, "
                      "buttons.tokens.json and buttons.json.")
                      .arg(QDir::toNativeSeparators(r.folder)));
        EXPECT_EQ(takeDesign(s.form), before) << "the design is left as it was";

        // These options repeat the request above one by one. The name "web" and the folder are
        // both carried by the path after -o.
        QStringList args{"render",
                         "-t",
                         templ,
                         "--transparent",
                         "--scales",
                         "1,2",
                         "--states",
                         "normal,hover,pressed,disabled",
                         "--sheet",
                         "-o",
                         work(QStringLiteral("command%1/web.png").arg(tag))};
        if (antialias) args << QStringLiteral("--antialias");
        const tessaro::test::RunResult cli = run(args);
        // Stops here if the command failed, since comparing its folder would only hide the error
        // text.
        ASSERT_EQ(cli.status, 0) << cli.err.toStdString();
        expectSameFiles(work(QStringLiteral("window") + tag), work(QStringLiteral("command") + tag),
                        12);
    }
    // If both sides ignored the anti-aliasing choice, their folders would still match, so the two
    // runs are also compared with each other.
    EXPECT_NE(readBytes(work(QStringLiteral("window/web@2x.png"))),
              readBytes(work(QStringLiteral("window-aa/web@2x.png"))))
        << "the anti-aliased images differ";
}

// Every row of a script, with the choices the dialog offers beyond the format: each case writes
// what `tessaro batch` writes with the same options.
TEST_F(ExportDialogTest, EveryRowWritesWhatTheBatchWrites) {
    StartedForm s;
    design(s);
    const QString templ = saveTemplate(s);
    const QString script = work(QStringLiteral("nav.txt"));
    // A row is a name and a caption. The names home and about are what the links file refers to.
    ASSERT_TRUE(writeBytes(script, "home,Home\r\nabout,About us\r\n"));
    const QString links = work(QStringLiteral("links.txt"));
    ASSERT_TRUE(writeBytes(links, "home,index.html\r\nabout,https://example.org/about\r\n"));
    s.platform.fileAnswers.push_back(script);
    s.form.Command2.press();
    ASSERT_EQ(s.form.List1.count(), 2);

    // One case states the same choices twice: as a change to the request and as options for the
    // command. The counts are for both rows together.
    struct Case {
        const char* name;
        std::function<void(WebExportRequest&)> choose;
        QStringList options;
        int images, files;
        bool sameWidth;  // every button as wide as the other
    };
    const Case cases[] = {
        {"jpg",
         [](WebExportRequest& r) {
             // Two rows, two scales and two states give 8 images, and two more files make 10.
             r.choices.formats = {QStringLiteral("jpg")};
             r.choices.scales = {1, 2};
             r.choices.states = {ButtonState::Normal, ButtonState::Pressed};
         },
         {"--format", "jpg", "--scales", "1,2", "--states", "normal,pressed"},
         8,
         10,
         false},
        {"uniform width, links, css buttons, sprites",
         [&links](WebExportRequest& r) {
             // CSS adds no images to the count: two rows, two states and the two formats PNG and
             // SVG give 8 at the default single scale.
             r.choices.formats = {QStringLiteral("png"), QStringLiteral("svg"),
                                  QStringLiteral("css")};
             r.choices.transparent = true;
             r.choices.states = {ButtonState::Normal, ButtonState::Hover};
             r.choices.sheet = true;
             r.choices.sprite = true;
             r.choices.optimize = true;
             r.choices.element = QStringLiteral("button");
             r.choices.lang = QStringLiteral("pt-BR");
             r.uniformWidth = true;
             r.links = links;
         },
         {"--format", "png,svg,css", "--transparent", "--states", "normal,hover", "--sheet",
          "--sprite", "--optimize", "--element", "button", "--lang", "pt-BR", "--uniform-width",
          "--links", links},
         8,
         14,
         true},
        {"jpg at quality 40, uniform width",
         [](WebExportRequest& r) {
             r.choices.formats = {QStringLiteral("jpg")};
             r.choices.quality = 40;
             r.uniformWidth = true;
         },
         {"--format", "jpg", "--quality", "40", "--uniform-width"},
         2,
         4,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first three letters of the name and the index in the table, here jpg0, uni1 and
        // jpg2. The index keeps the two jpg cases in separate folders, and it works only because c
        // is a reference into the array.
        const QString tag = QString::fromUtf8(c.name).left(3) + QString::number(&c - cases);
        WebExportRequest r;
        r.everyRow = true;
        c.choose(r);
        r.folder = work(QStringLiteral("window-") + tag);
        // Through the dialog, so that what it offers is what is written.
        ExportDialog dialog(s.form);
        dialog.setRequest(r);
        EXPECT_TRUE(dialog.exportButton()->isEnabled());
        QString told;
        // The request is read back from the dialog instead of using r, so a choice the dialog
        // loses would make the folders differ.
        EXPECT_EQ(runWebExport(s.form, dialog.request(), nullptr, keepText(&told)).imagesWritten(),
                  c.images);
        EXPECT_TRUE(told.startsWith(QStringLiteral("%1 files were written").arg(c.files)))
            << told.toStdString();

        QStringList args{"batch", "-t", templ,
                         script,  "-o", work(QStringLiteral("command-") + tag)};
        args << c.options;
        const tessaro::test::RunResult cli = run(args);
        ASSERT_EQ(cli.status, 0) << cli.err.toStdString();
        expectSameFiles(work(QStringLiteral("window-") + tag),
                        work(QStringLiteral("command-") + tag), c.files);

        // Reading the window's manifest is enough, as its bytes have just been compared with the
        // command's.
        const QJsonArray buttons =
            QJsonDocument::fromJson(
                readBytes(work(QStringLiteral("window-") + tag + QStringLiteral("/buttons.json"))))
                .object()
                .value(QStringLiteral("buttons"))
                .toArray();
        ASSERT_EQ(buttons.size(), 2);
        // The inner comparison yields a bool that is matched with the expected one. The first case
        // expects different widths, which shows that equal widths in the others come from the
        // uniform width choice.
        EXPECT_EQ(buttons[0][QStringLiteral("width")] == buttons[1][QStringLiteral("width")],
                  c.sameWidth)
            << "Home is narrower than About us unless the width is uniform";
        // The row "about" comes second in the script, so its link is looked for in the second
        // button.
        if (!r.links.isEmpty()) {
            EXPECT_EQ(buttons[1][QStringLiteral("link")].toString(),
                      QStringLiteral("https://example.org/about"));
        }
    }
}
