// Designing from the command line: every field by name, templates written by `template` and
// read by `show`, the caption's contrast, and one line for every bad option.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "cli/commands.h"
#include "io/files.h"
#include "model/design_fields.h"
#include "support/command_run.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::RunResult;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Runs commands through the run() of CommandTest and checks their exit status, what they print and
// what they leave on disk. DesignCommand adds the helpers that turn a shown template back into
// options, and WindowSteps builds the same design through the form, so that the bytes saved there
// serve as the expected result. The tests go from options to bitmap or template, on to bad
// arguments, then the reading of good and damaged templates, the contrast checks and batches.
// Files go under the paths work() gives, and later steps of a test often read what earlier ones
// wrote, so the order inside a test matters.
class DesignCommand : public tessaro::test::CommandTest {
  protected:
    // The sample templates shipped with the program.
    QStringList samples() const {
        // TESSARO_SOURCE_DIR has to be a string literal, because it is joined to the rest of the
        // path while compiling. Sorting by name gives the tests the same order on each machine.
        const QDir dir(QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates"));
        QStringList out;
        for (const QString& n : dir.entryList({QStringLiteral("*.but")}, QDir::Files, QDir::Name))
            out << dir.filePath(n);
        return out;
    }
    // The checks here are EXPECT and not ASSERT because an ASSERT can only return from a void
    // function. If show fails or prints broken JSON, the failure is recorded and the caller goes
    // on with an empty object.
    QJsonObject showJson(const QString& path) {
        const RunResult r = run({QStringLiteral("show"), QStringLiteral("--json"), path});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QJsonParseError e{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.outBytes, &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << r.out.toStdString();
        return doc.object();
    }
    // The options that make the design a `show --json` describes.
    QStringList optionsFromJson(const QJsonObject& fields) {
        // Starts from a default design and overwrites it field by field, so a field the JSON lacks
        // keeps its default. The caption length is left out, and designOptions then turns the
        // whole design into arguments.
        Design d;
        for (const DesignField& f : designFields()) {
            if (!fields.contains(QLatin1String(f.key)) || f.kind == FieldKind::CaptionLength)
                continue;
            EXPECT_TRUE(parseFieldJson(d, f.id, fields.value(QLatin1String(f.key))).ok()) << f.key;
        }
        return designOptions(d);
    }
};

// A window on a recording platform, with the changes a person would make in it.
struct WindowSteps {
    StartedForm w;
    // The answer has to be in the queue before the click, because the click is what asks the
    // platform for a colour.
    void color(int slot, RgbColor c) {
        w.platform.colorAnswers.push_back(c);
        w.form.SelectedColor[static_cast<std::size_t>(slot)].click();
    }
    // The change is made to a copy of the font the caption has now, not to a fresh FontSpec, so
    // calls add up: setting size 14 and then switching bold off leaves a 14 point font that is not
    // bold.
    void font(const std::function<void(FontSpec&)>& change) {
        FontSpec f = w.form.ButtonText[0].font();
        change(f);
        w.platform.fontAnswers.push_back(f);
        w.form.TextFrameFont.press();
    }
    // The automatic width is switched off first, so that the typed number stands and is not
    // replaced by a fitted one. height does the same with its own box.
    void width(const QString& n) {
        w.form.Check4.setValue(0);
        w.form.WidthText.typeText(n);
    }
    void height(const QString& n) {
        w.form.Check5.setValue(0);
        w.form.HeightText.typeText(n);
    }
    // With a step of 1, the number of presses equals the number of pixels. nudge(3, -2) presses
    // UpDown2 up three times and UpDown1 up twice; a positive dy presses UpDown1 down, as y grows
    // downwards. A zero runs no loop, but the automatic alignment is still switched off.
    void nudge(int dx, int dy) {
        w.form.Check6.setValue(0);
        w.form.IncTxt.typeText(QStringLiteral("1"));
        for (int i = 0; i < std::abs(dx); ++i) (dx > 0 ? w.form.UpDown2.up : w.form.UpDown2.down)();
        for (int i = 0; i < std::abs(dy); ++i) (dy > 0 ? w.form.UpDown1.down : w.form.UpDown1.up)();
    }
    // Answers are queued before the press: the path for the file dialog, and Cancel as the one
    // message answer, replacing whatever was queued before. The result is read back from disk, so
    // an empty array tells the caller that nothing usable was saved.
    QByteArray save(const QString& path) {
        w.platform.fileAnswers.push_back(path);
        w.platform.messageAnswers = {MsgResult::Cancel};
        w.form.Command5.press();
        return readBytes(path);
    }
};

}  // namespace

// Takes three routes to one bitmap for each case: render with the options, template followed by
// render -t, and the window. The files are compared byte for byte, so a single differing pixel or
// header field fails the case.
TEST_F(DesignCommand, TemplateThenRenderEqualsRenderEqualsTheWindow) {
    struct Case {
        const char* what;
        QStringList options;
        QStringList notKept;  // options for what a template does not keep, given again with -t
        std::function<void(WindowSteps&)> window;
    } cases[] = {
        {"shape, colours by name and #RGB, two lines",
         {"--shape", "rounded-ends", "--inlay-colour", "navy", "--text-colour", "#fff", "-c",
          "Home\\nPage"},
         {},
         [](WindowSteps& s) {
             s.w.form.ShapeOpt.select(kRoundedEnds);
             s.color(kInlaySlot, makeRgb(0, 0, 128));
             s.color(kTextSlot, makeRgb(255, 255, 255));
             // The window takes a real line break, CR LF, where the command line takes a backslash
             // followed by n. Both must end up as the same two-line caption.
             s.w.form.TextOnButton.setText(QStringLiteral("Home\r\nPage"));
         }},
        {"gradient shape, flat, font size and shadow",
         {"--shape", "rectangle-gradient", "--flat", "--bevel-colour", "gold", "--font-size", "14",
          "--no-bold", "--shadow", "left-above", "--shadow-depth", "2", "--caption", "Go"},
         {},
         [](WindowSteps& s) {
             s.w.form.ShapeOpt.select(kRectangleGradient);
             s.w.form.Check1.setValue(0);
             s.color(kBevelSlot, makeRgb(255, 215, 0));
             // Two visits to the font dialog, each changing one property; the second starts from
             // the font the first one left.
             s.font([](FontSpec& f) { f.size = 14; });
             s.font([](FontSpec& f) { f.bold = false; });
             s.w.form.DropButton[2].click();
             s.w.form.DropShadText.typeText(QStringLiteral("2"));
             s.w.form.TextOnButton.setText(QStringLiteral("Go"));
         }},
        {"fixed size, corners, bevel, italic underline",
         {"--width", "90", "--height", "40", "--shape", "rounded-corners", "--bevel", "5",
          "--italic", "--underline", "--hilight-colour", "#123456", "-c", "Size"},
         {},
         [](WindowSteps& s) {
             s.width(QStringLiteral("90"));
             s.height(QStringLiteral("40"));
             s.w.form.ShapeOpt.select(kRoundedCorners);
             s.w.form.BevelSize.typeText(QStringLiteral("5"));
             s.font([](FontSpec& f) { f.italic = true; });
             s.font([](FontSpec& f) { f.underline = true; });
             s.color(kHiLightSlot, makeRgb(0x12, 0x34, 0x56));
             s.w.form.TextOnButton.setText(QStringLiteral("Size"));
         }},
        {"nudged caption, reversed, smoothed",
         {"-c", "Nudge", "--nudge", "3,-2", "--reverse", "--smooth", "--backing-colour", "white"},
         {"--reverse"},
         [](WindowSteps& s) {
             s.w.form.TextOnButton.setText(QStringLiteral("Nudge"));
             s.nudge(3, -2);
             // A template does not keep --reverse, which is why this case lists it in notKept and
             // passes it again beside -t. Without that, the bitmap made through the template would
             // differ from the other two.
             s.w.form.Check7.setValue(1);
             s.w.form.Check2.setValue(1);
             s.color(kBackingSlot, makeRgb(255, 255, 255));
         }},
        {"rounded + rect, strikeout, shadow colour",
         {"--shape", "rounded-rect", "--strikeout", "--text-shadow-colour", "red", "--shadow",
          "right-above", "--shadow-colour", "#0a0"},
         {},
         [](WindowSteps& s) {
             s.w.form.ShapeOpt.select(kRoundedRect);
             s.font([](FontSpec& f) { f.strikeout = true; });
             s.color(kTextShadowSlot, makeRgb(255, 0, 0));
             s.w.form.DropButton[3].click();
             // In the short form #0a0 each digit is doubled, giving #00AA00, so the window has to
             // be given 0xAA and not 0x0A.
             s.color(kShadowSlot, makeRgb(0, 0xAA, 0));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString direct = work(QStringLiteral("direct%1.bmp").arg(n));
        const QString templ = work(QStringLiteral("t%1.but").arg(n));
        const QString viaTemplate = work(QStringLiteral("via%1.bmp").arg(n));
        // The counter rises here, at the last of the four names, so that all files of one round
        // share a number: direct0, t0, via0 and window0 belong to the first case. Another name
        // added below this line would get the next number.
        const QString window = work(QStringLiteral("window%1.bmp").arg(n++));

        RunResult r = run(QStringList{QStringLiteral("render")} + c.options +
                          QStringList{QStringLiteral("-o"), direct});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        r = run(QStringList{QStringLiteral("template")} + c.options +
                QStringList{QStringLiteral("-o"), templ});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        r = run(QStringList{QStringLiteral("render"), QStringLiteral("-t"), templ} + c.notKept +
                QStringList{QStringLiteral("-o"), viaTemplate});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();

        // A new window for each case, so that nothing set in one case carries over into the next.
        WindowSteps steps;
        c.window(steps);
        const QByteArray expected = steps.save(window);
        // Without this check a window that saved nothing could be compared with an equally empty
        // file and pass.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readBytes(direct), expected) << "render with options, as the window";
        EXPECT_EQ(readBytes(viaTemplate), expected) << "template, then render -t";
    }
    // The cases are not all the same button.
    EXPECT_NE(readBytes(work(QStringLiteral("direct0.bmp"))),
              readBytes(work(QStringLiteral("direct1.bmp"))));
}

// Covers how the arguments combine: the template is the base, and the options then change it from
// left to right. It also covers the two special arguments, - as the output and -- as the end of
// the options.
TEST_F(DesignCommand, OptionsApplyAfterTheTemplateInTheOrderGiven) {
    const QString base = work(QStringLiteral("base.but"));
    ASSERT_EQ(run({"template", "--shape", "rounded-ends", "--inlay-colour", "#102030", "-o", base})
                  .status,
              0);
    // -t comes first wherever it stands; later options win over earlier ones.
    const RunResult r = run({"template", "--inlay-colour", "#405060", "-t", base, "--inlay-colour",
                             "#708090", "--width", "70", "--auto-width", "-o", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const TemplateParse p = parseTemplateText(r.out);
    // The design is only worth looking at if the text was read to its end, so the test stops here
    // otherwise.
    ASSERT_TRUE(p.read.complete);
    EXPECT_EQ(p.design.shape, kRoundedEnds) << "kept from the template";
    // Three inlay colours compete: #102030 in the template, #405060 written before -t and #708090
    // after it. The last option wins; if -t were applied where it stands, #405060 would be lost
    // for a different reason, which the shape check alone would not show.
    EXPECT_EQ(colourText(p.design.colors[kInlaySlot]), QStringLiteral("#708090"));
    EXPECT_EQ(p.design.autoWidth, 1) << "--auto-width after --width ticks the box again";
    // The fitted width depends on the fonts of the machine, so no exact number can be expected,
    // only that the 70 is gone.
    EXPECT_NE(p.design.width, QStringLiteral("70")) << "and the width is fitted again";
    EXPECT_EQ(p.design.name, QStringLiteral("base.but"))
        << "the template label names the file opened";

    // -o - writes the same bytes as a file.
    const QString file = work(QStringLiteral("same.but"));
    // The accented letter makes the comparison cover the encoding too. outBytes is used below
    // because it holds the raw output, where out is already decoded text.
    ASSERT_EQ(run({"template", "-t", base, "-c", "Caf\u00e9", "-o", file}).status, 0);
    EXPECT_EQ(run({"template", "-t", base, "-c", "Caf\u00e9", "-o", "-"}).outBytes,
              readBytes(file));
    // -- ends the options: a script whose name begins with a dash.
    ASSERT_TRUE(writeBytes(work(QStringLiteral("-rows.txt")), "one,One\r\n"));
    const RunResult batch =
        run({"batch", "-o", work(QStringLiteral("out")), "--", work(QStringLiteral("-rows.txt"))});
    EXPECT_EQ(batch.status, 0) << batch.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral("out/one.bmp"))));
}

// Each entry is a command line with one mistake. All must give status 2, an error line that names
// the mistake, a pointer to the help, and nothing on standard output.
TEST_F(DesignCommand, EveryBadOptionOrValueIsOneLineAndStatusTwo) {
    struct Case {
        QStringList args;
        const char* named;  // what the line must name
    } cases[] = {
        {{"render", "--shape", "oval", "-o", "x.bmp"},
         "--shape: 'oval' is not one of rectangle, rounded-ends"},
        {{"render", "--widht", "3", "-o", "x.bmp"}, "unknown option '--widht'"},
        {{"render", "--width", "0", "-o", "x.bmp"},
         "--width: '0' is not a whole number from 1 to 16384"},
        {{"render", "--height", "12.5", "-o", "x.bmp"}, "--height: '12.5'"},
        {{"render", "--bevel", "-1", "-o", "x.bmp"},
         "--bevel: '-1' is not a number from 0 to 16384"},
        {{"render", "--inlay-colour", "#12", "-o", "x.bmp"},
         "--inlay-colour: '#12' is not #RRGGBB, #RGB or a CSS colour name"},
        {{"render", "--text-colour", "transparent", "-o", "x.bmp"}, "--text-colour: 'transparent'"},
        {{"render", "--font-size", "0", "-o", "x.bmp"},
         "--font-size: '0' is not a number of points from 1 to 1000"},
        {{"render", "--shadow", "up", "-o", "x.bmp"},
         "--shadow: 'up' is not one of right-below, left-below"},
        {{"render", "--shadow-depth", "deep", "-o", "x.bmp"}, "--shadow-depth: 'deep'"},
        {{"render", "--nudge", "3", "-o", "x.bmp"}, "--nudge: '3' is not DX,DY"},
        {{"render", "--gradient=yes", "-o", "x.bmp"}, "unexpected value after '--gradient'"},
        {{"render", "--font", "Arial,Bold", "-o", "x.bmp"},
         "--font: 'Arial,Bold' is not a text without commas"},
        {{"render", "--text-top", "up", "-o", "x.bmp"},
         "--text-top: 'up' is not a number of pixels"},
        {{"render", "--min-contrast", "30", "-o", "x.bmp"},
         "--min-contrast: '30' is not a contrast ratio from 1 to 21"},
        {{"render", "--width"}, "missing value after '--width'"},
        {{"render", "stray", "-o", "x.bmp"}, "unexpected argument 'stray'"},
        {{"render"}, "render: it needs -o"},
        {{"template", "-o", "a.but", "-o", "b.but"}, "-o is given twice"},
        {{"template"}, "template: it needs -o"},
        {{"batch", "--json", "x.txt"}, "unknown option '--json'"},
        {{"batch"}, "batch: it needs one script file"},
        {{"show"}, "show: it needs one template file"},
        {{"show", "a.but", "b.but"}, "unexpected argument 'b.but'"},
        {{"show", "--shape", "rectangle", "a.but"}, "unknown option '--shape'"},
        {{"paint"}, "unknown command 'paint'"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        // The output ends in a line break, which would otherwise add an empty last piece and make
        // the count three.
        const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
        // Stops the test on a wrong count, because the checks below index both lines.
        ASSERT_EQ(lines.size(), 2)
            << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
        // Only a part of the line is compared, so an entry can give just the start of a long list
        // of choices, as the one for --shape does.
        EXPECT_TRUE(lines[0].contains(QLatin1String(c.named))) << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("Try 'tessaro --help'."));
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(QDir(scratch.path()).isEmpty()) << "nothing was written";
    // Only plain files are looked for in the home folder; a directory there does not fail the
    // test.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DesignCommand, ShowPrintsEveryFieldOfEverySample) {
    const QStringList files = samples();
    // An exact count, since with a wrong folder the list would be empty and the loop would pass
    // without checking anything.
    ASSERT_EQ(files.size(), 4);
    for (const QString& path : files) {
        const RunResult r = run({QStringLiteral("show"), path});
        EXPECT_EQ(r.status, 0) << path.toStdString() << r.err.toStdString();
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // 29 record lines and one contrast line. It must be an ASSERT, as lines[29] is read below.
        ASSERT_EQ(lines.size(), 30) << r.out.toStdString();
        for (int record = 1; record <= 29; ++record) {
            // Records count from 1 and the table from 0, so record 1 is entry 0. This relies on
            // the first 29 entries of the table standing in record order.
            const DesignField& f = designFields()[static_cast<std::size_t>(record - 1)];
            // The number is padded to two places, so record 3 begins with a space and record 11
            // does not.
            EXPECT_TRUE(lines[record - 1].startsWith(
                QStringLiteral("%1  %2 ").arg(record, 2).arg(QLatin1String(f.key))))
                << lines[record - 1].toStdString();
        }
        EXPECT_TRUE(lines[29].startsWith(QLatin1String("contrast: text on inlay ")))
            << lines[29].toStdString();
        EXPECT_EQ(showJson(path).value(QLatin1String("fields")).toObject().size(), 29);
    }
    // Colours as #RRGGBB and the caption's lines as \n.
    const RunResult two =
        run({QStringLiteral("show"), files.filter(QStringLiteral("Two Lines")).value(0)});
    // The line breaks at both ends of the expected text make it match a whole line, so extra text
    // after the colour would fail.
    EXPECT_TRUE(two.out.contains(QLatin1String("\n11  bevel-colour       #00FFFF\n")))
        << two.out.toStdString();
    EXPECT_TRUE(two.out.contains(QLatin1String("\n17  caption            Home\\nPage\n")))
        << two.out.toStdString();
}

// Makes two round trips. The first starts from a sample and allows the derived fields to change;
// the second starts from a template the program has just written and allows no change at all.
TEST_F(DesignCommand, ShowJsonToOptionsToTemplateChangesNothing) {
    for (const QString& path : samples()) {
        SCOPED_TRACE(path.toStdString());
        const QJsonObject first = showJson(path).value(QLatin1String("fields")).toObject();
        const QString made = work(QStringLiteral("made.but"));
        RunResult r = run(QStringList{QStringLiteral("template")} + optionsFromJson(first) +
                          QStringList{"-o", made});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject second = showJson(made).value(QLatin1String("fields")).toObject();
        // What the file says is kept; only what this program works out from the design (the
        // fitted size, the centred caption) is worked out afresh with this machine's fonts.
        Design d;
        // This design is needed only to ask fieldIsDerived below, whose answer depends on the
        // design as well as on the field. Parse results are dropped here because optionsFromJson
        // has already checked the same values, apart from the caption length.
        for (const DesignField& f : designFields())
            if (first.contains(QLatin1String(f.key)))
                static_cast<void>(parseFieldJson(d, f.id, first.value(QLatin1String(f.key))));
        // QJsonObject returns its keys sorted, so the two lists can be compared directly. A field
        // lost on the way would otherwise show up only as an undefined value.
        ASSERT_EQ(second.keys(), first.keys());
        for (const DesignField& f : designFields()) {
            // Record 0 marks a field that has no record in a template, such as one that concerns
            // drawing only.
            if (f.record == 0 || fieldIsDerived(d, f.id)) continue;
            EXPECT_EQ(second.value(QLatin1String(f.key)), first.value(QLatin1String(f.key)))
                << f.key;
        }
        // A template this program wrote goes round exactly.
        const QString again = work(QStringLiteral("again.but"));
        r = run(QStringList{QStringLiteral("template")} + optionsFromJson(second) +
                QStringList{"-o", again});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // Compares the whole documents, not just their fields, and derived fields are no longer
        // excused.
        EXPECT_EQ(showJson(again), showJson(made));
    }
}

// Record 16 gives the caption's length and record 17 the caption, so a wrong length shifts where
// the next record, the font name, begins. The cases put damaged pairs into a good template and
// check both what is read and what is reported.
TEST_F(DesignCommand, ACaptionLengthThatDoesNotFitIsReportedAndReadAsItStands) {
    StartedForm s;
    const QString good = templateText(s.form);
    const QString records16And17 = QStringLiteral("\r\n12\r\nTessaro v1.0\r\n");
    // If the pair were not found, replace would change nothing and the cases would run on an
    // intact template.
    ASSERT_TRUE(good.contains(records16And17));
    struct Case {
        const char* what;
        // Takes the place of records 16 and 17. In the first case the seven characters of the
        // caption and the CR LF make 9, so a length of 11 also takes in "Ar" from the font name's
        // line. A line break counts as two characters here, and an accented letter or the euro
        // sign as one, whatever its size in UTF-8.
        QString records;
        QString caption;  // as show prints it, or empty when reading stops
        // In the last case "Hi" and its line break make 4, and the 27 characters of the font
        // name's line bring that to exactly 31. The font size line is then read as the font name
        // and refused.
        const char* warning;
        // The status of show. A length of 4 covers "Home" exactly, so "Page" is taken for the font
        // name and reading stops with 1; a length ending inside a line only warns and gives 0.
        int status;
    } cases[] = {
        {"length ends inside a line", QStringLiteral("\r\n11\r\nCaf\u00e9 \u20ac5\r\n"),
         QStringLiteral("Caf\u00e9 \u20ac5\\nAr"), "it ends inside a line", 0},
        {"length stops a line early", QStringLiteral("\r\n4\r\nHome\r\nPage\r\n"), QString(),
         "the record after it, \"Page\", is not a font name", 1},
        {"length takes the font name's line", QStringLiteral("\r\n31\r\nHi\r\n"),
         QStringLiteral("Hi\\nArial,BUTTON TEXT FONT NAME"),
         "the record after it, \"10,BUTTON TEXT FONT SIZE\", is not a font name", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = good;
        text.replace(records16And17, c.records);
        const QString path = work(QStringLiteral("odd.but"));
        ASSERT_TRUE(writeBytes(path, text.toUtf8()));
        const RunResult shown = run({QStringLiteral("show"), path});
        EXPECT_EQ(shown.status, c.status) << shown.err.toStdString();
        EXPECT_TRUE(shown.err.contains(
            QStringLiteral("warning: %1: record 16: the caption length").arg(path)))
            << shown.err.toStdString();
        EXPECT_TRUE(shown.err.contains(QLatin1String(c.warning))) << shown.err.toStdString();
        if (!c.caption.isEmpty()) {
            EXPECT_TRUE(
                shown.out.contains(QStringLiteral("17  caption            ") + c.caption + u'\n'))
                << shown.out.toStdString();
        }
        // render must give the same warning as show. Its status is not checked here because it
        // differs between the cases; the one that can be rendered is checked after the loop.
        const RunResult rendered =
            run({"render", "-t", path, "-o", work(QStringLiteral("odd.bmp"))});
        EXPECT_TRUE(rendered.err.contains(QLatin1String(c.warning))) << rendered.err.toStdString();
    }
    // The first case is still read to its end, and rendered.
    QString text = good;
    text.replace(records16And17, cases[0].records);
    ASSERT_TRUE(writeBytes(work(QStringLiteral("cafe.but")), text.toUtf8()));
    EXPECT_EQ(run({"render", "-t", work(QStringLiteral("cafe.but")), "-o",
                   work(QStringLiteral("cafe.bmp"))})
                  .status,
              0);
    EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral("cafe.bmp"))));
    // A template this program writes draws no warning.
    ASSERT_TRUE(writeBytes(work(QStringLiteral("good.but")), good.toUtf8()));
    EXPECT_FALSE(
        run({"show", work(QStringLiteral("good.but"))}).err.contains(QLatin1String("warning")));
}

// Low contrast alone gives a warning and still writes the file; with --min-contrast it becomes an
// error that stops the writing. The cases first settle when the warning appears, then the minimum
// is tried on each command that accepts it.
TEST_F(DesignCommand, LowContrastWarnsAndMinContrastRefusesToWrite) {
    // Grey 128 on the cyan inlay: 3.15:1, short of 4.5:1 for 10 pt text but enough for 18 pt.
    const QStringList grey{"--text-colour", "#808080"};
    struct Case {
        // These follow the grey on the command line, so a later --text-colour replaces it, as in
        // the last case. Large text, from 18 points or from 14 in bold, needs only 3:1, which the
        // grey on cyan just reaches. That is why 14 points passes in bold and warns without it.
        QStringList extra;
        bool warns;
    } cases[] = {
        {{}, true},
        {{"--font-size", "18", "--no-bold"}, false},
        {{"--font-size", "14"}, false},  // bold from the start-up design
        {{"--font-size", "14", "--no-bold"}, true},
        // Rectangle Gradient has no inlay: the caption sits on the gradient its rings draw from
        // the bevel colour, judged as drawn (from black it runs through magenta to green, where
        // grey reads at 2.31:1 though it has 5.31:1 on black itself).
        {{"--shape", "rectangle-gradient", "--bevel-colour", "white", "--inlay-colour", "black"},
         true},
        {{"--shape", "rectangle-gradient", "--bevel-colour", "black", "--inlay-colour", "white"},
         true},
        {{"--inlay-colour", "white", "--text-colour", "black"}, false},
    };
    for (const Case& c : cases) {
        const QString out = work(QStringLiteral("c.bmp"));
        // The cases share one file name, so the old bitmap must go, or the check that the file
        // exists would pass on the one from the round before.
        QFile::remove(out);
        const RunResult r = run(QStringList{"render"} + grey + c.extra + QStringList{"-o", out});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(out));
        EXPECT_EQ(r.err.contains(QLatin1String("warning: the text colour")), c.warns)
            << c.extra.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
    const RunResult warned =
        run(QStringList{"render"} + grey + QStringList{"-o", work(QStringLiteral("w.bmp"))});
    // The ratio is about 3.1498, and the message cuts it to 3.14 where rounding would give 3.15. A
    // change to rounding would break this text and the one show prints below.
    EXPECT_TRUE(
        warned.err.contains(QLatin1String("the text colour #808080 on the inlay colour #00FFFF has "
                                          "a contrast of 3.14:1, below the 4.5:1")))
        << warned.err.toStdString();

    // Below the asked-for minimum: status 1 and nothing written, by render, batch and template.
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "a,A\r\nb,B\r\n"));
    // The same grey, at about 3.15:1, against a minimum of 4, once for each command that writes
    // files.
    const QStringList refused[] = {
        QStringList{"render"} + grey +
            QStringList{"--min-contrast", "4", "-o", work(QStringLiteral("no.bmp"))},
        QStringList{"template"} + grey +
            QStringList{"--min-contrast", "4", "-o", work(QStringLiteral("no.but"))},
        QStringList{"batch"} + grey +
            QStringList{"--min-contrast", "4", script, "-o", work(QStringLiteral("rows"))},
    };
    for (const QStringList& args : refused) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("below the 4:1 asked for")))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("no.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("no.but"))));
    // The batch must be refused before its output folder is made, not after the first row.
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("rows"))));
    // Above it: written.
    EXPECT_EQ(run(QStringList{"render"} + grey +
                  QStringList{"--min-contrast", "3", "-o", work(QStringLiteral("ok.bmp"))})
                  .status,
              0);

    // show warns too, and fails below a minimum.
    const QString t = work(QStringLiteral("grey.but"));
    // Without a minimum the template is written in spite of the warning, which gives show a file
    // to judge.
    ASSERT_EQ(run(QStringList{"template"} + grey + QStringList{"-o", t}).status, 0);
    const RunResult shown = run({"show", t});
    EXPECT_EQ(shown.status, 0);
    // The figures belong to the normal output and the warning to the error output, so the two are
    // looked for in different places.
    EXPECT_TRUE(shown.out.contains(
        QLatin1String("contrast: text on inlay 3.14:1 (4.5:1 needed), text on text shadow 3.94:1")))
        << shown.out.toStdString();
    EXPECT_TRUE(shown.err.contains(QLatin1String("warning: ")));
    // show writes no file, so here the minimum acts through the exit status alone.
    EXPECT_EQ(run({"show", "--min-contrast", "4", t}).status, 1);
}

TEST_F(DesignCommand, ShowStopsAtABadRecordAndSaysWhichAndWhy) {
    StartedForm s;
    QString text = templateText(s.form);
    // Shape indexes run from 0 to 4, so 5 is the first one out of range.
    text.replace(QStringLiteral("0,BUTTON SHAPE"), QStringLiteral("5,BUTTON SHAPE"));
    const QString path = work(QStringLiteral("bad.but"));
    ASSERT_TRUE(writeBytes(path, text.toUtf8()));

    const RunResult r = run({QStringLiteral("show"), path});
    EXPECT_EQ(r.status, 1);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // What was read before the bad record is still printed. The contrast line is missing because
    // reading stopped before the colour records.
    ASSERT_EQ(lines.size(), 3) << "records 1 to 3, and no contrast without colours: "
                               << r.out.toStdString();
    EXPECT_TRUE(lines[2].startsWith(QLatin1String(" 3  height"))) << lines[2].toStdString();
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("%1: record 4: the shape index '5' is not 0 to 4").arg(path)))
        << r.err.toStdString();

    // Runs show directly and not through showJson, which expects status 0.
    const RunResult j = run({QStringLiteral("show"), QStringLiteral("--json"), path});
    EXPECT_EQ(j.status, 1);
    const QJsonObject doc = QJsonDocument::fromJson(j.outBytes).object();
    // The keys come sorted by name and not in record order.
    EXPECT_EQ(doc.value(QLatin1String("fields")).toObject().keys(),
              QStringList({"height", "name", "width"}));
    EXPECT_EQ(doc.value(QLatin1String("error")).toObject().value(QLatin1String("record")).toInt(),
              4);
    EXPECT_FALSE(doc.contains(QLatin1String("contrast")));

    const RunResult missing = run({QStringLiteral("show"), work(QStringLiteral("none.but"))});
    // A file that cannot be read gives 1, not 2, because 2 stands for a faulty command line and
    // this one is well formed.
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("could not be read")))
        << missing.err.toStdString();
}

TEST_F(DesignCommand, BatchOptionsComeAfterTheScriptsOwnSettings) {
    // Reading a script ticks Auto Width and Auto Align; options given to the batch still hold.
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "a,A\r\nlonger,A longer caption\r\n"));
    const QString folder = work(QStringLiteral("fixed"));
    const RunResult r = run({"batch", "--width", "77", "--nudge", "0,3", script, "-o", folder});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage a(folder + QStringLiteral("/a.bmp")), longer(folder + QStringLiteral("/longer.bmp"));
    // The two captions differ greatly in length, so fitted widths would differ as well. Equal
    // widths of 77 show that the option outlasted the reading of the script.
    EXPECT_EQ(a.width(), 77);
    EXPECT_EQ(longer.width(), 77);

    // The same rows through the window: template, script, then the width and the nudge.
    WindowSteps steps;
    // The script is opened before the width and the nudge are set. The other way round, reading it
    // would tick the automatic boxes again and undo both.
    steps.w.platform.fileAnswers.push_back(script);
    steps.w.form.Command2.press();
    steps.width(QStringLiteral("77"));
    steps.nudge(0, 3);
    // Set just before the press because this step takes two answers, Ok and then Cancel, unlike
    // the single Cancel in save.
    steps.w.platform.messageAnswers = {MsgResult::Ok, MsgResult::Cancel};
    steps.w.form.Command3.press();
    for (const char* name : {"a.bmp", "longer.bmp"})
        EXPECT_EQ(readBytes(folder + u'/' + QLatin1String(name)),
                  readBytes(steps.w.file(QStringLiteral("Batched_Bmps/") + QLatin1String(name))))
            << name;
}
