// The export options of render and batch, run as the real program.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "support/command_run.h"
#include "support/started_form.h"

using tessaro::test::RunResult;
using tessaro::test::writeBytes;

namespace {

// Drives the program through its command line and judges each run from outside, by its exit
// status, the text on standard error and the files left on disk. A test usually writes a row
// script with script(), passes it to run() with an output path from work(), then reads the results
// back as a file list, decoded images or raw bytes. In these tests status 0 means the export was
// made, 2 that an option was refused, and 1 that the export failed on its content or limits. File
// lists are compared whole, so an extra file fails a test as surely as a missing one.
class ExportCommandTest : public tessaro::test::CommandTest {
  protected:
    // The path is the same on every call, so a second call in one test replaces the first script.
    // Finish every run that needs the old rows before calling it again. A failed write is reported
    // but does not stop the test, and the path is returned regardless.
    QString script(const QByteArray& lines) {
        const QString path = work(QStringLiteral("set.txt"));
        EXPECT_TRUE(writeBytes(path, lines));
        return path;
    }
    QStringList files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

}  // namespace

TEST_F(ExportCommandTest, BadExportOptionsAreOneLineWithStatusTwo) {
    // The folder "o" is never created here, and the last check of the test needs it to stay
    // absent. That one check covers the runs that write below it, so an option refused only after
    // its folder was made would show up.
    const QString out = work(QStringLiteral("o/b.png"));
    // The rows cover a value out of range, a repeated one, an empty one and an unknown one, then
    // options that do not fit the format or the command, such as transparency with bmp or jpg. In
    // a list one bad entry is enough: "png,gif" fails although png is valid. The language tags
    // with a blank before or after show that values are not trimmed first.
    const QStringList bad[] = {
        {"render", "--transparent", "-o", work(QStringLiteral("o/b.bmp"))},
        {"render", "--scales", "5", "-o", out},
        {"render", "--scales", "1,1", "-o", out},
        {"render", "--scales", "", "-o", out},
        {"render", "--states", "normal,hovered", "-o", out},
        {"render", "--states", "hover", "-o", "-"},
        {"batch", "--format", "gif", "x.txt"},
        {"batch", "--format", "jpg", "--transparent", "x.txt"},
        {"batch", "--format", "png,gif", "x.txt"},
        {"batch", "--format", "png,png", "x.txt"},
        {"batch", "--format", "css,jpg", "--transparent", "x.txt"},
        {"batch", "--element", "div", "x.txt"},
        {"batch", "--lang", "en us", "x.txt"},
        {"batch", "--lang", "en ", "x.txt"},
        {"batch", "--lang", " en", "x.txt"},
        {"template", "--states", "hover", "-o", "t.but"},
    };
    for (const QStringList& args : bad) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        // Two line feeds mean one line for the message and one for the hint. The line feed at the
        // start of the expected ending makes sure the hint stands on a line of its own.
        EXPECT_EQ(r.err.count(u'\n'), 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QLatin1String("\nTry 'tessaro --help'.\n")))
            << r.err.toStdString();
    }
    // A tag followed by a line feed is refused too (the message shows the value as given).
    const RunResult feed = run({"render", "--lang", "en\n", "--format", "svg", "-o", out});
    // This case stands outside the table because the line feed inside the value would be printed
    // too and upset the count of two. It is matched by its wording instead.
    EXPECT_EQ(feed.status, 2) << feed.err.toStdString();
    EXPECT_TRUE(feed.err.contains(QLatin1String("is not a language tag"))) << feed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("o"))));
}

// Four states at three scales make 12 images, and the two JSON files bring the folder to 14. The
// normal state and scale 1 add nothing to the name, so the plain home.png is the normal image at
// 1x.
TEST_F(ExportCommandTest, RenderWritesEveryStateAndScaleBesideItsName) {
    const RunResult r = run({"render", "--caption", "Home", "--shape", "rounded-ends", "--smooth",
                             "--transparent", "--states", "normal,hover,pressed,disabled",
                             "--scales", "1,2,3", "-o", work(QStringLiteral("site/home.png"))});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList want;
    for (const char* state : {"", "-hover", "-pressed", "-disabled"})
        for (const char* scale : {"", "@2x", "@3x"})
            want << QStringLiteral("home%1%2.png").arg(QLatin1String(state), QLatin1String(scale));
    want << QStringLiteral("buttons.json") << QStringLiteral("buttons.tokens.json");
    // The names were added state by state, with "-disabled" last, but home-disabled.png sorts
    // first. Without this sort the comparison with files() would fail on order alone.
    want.sort();
    EXPECT_EQ(files(work(QStringLiteral("site"))), want);
    const QImage one(work(QStringLiteral("site/home.png")));
    // This has to stop the test, because the pixel and size checks below mean nothing on an image
    // that did not load.
    ASSERT_FALSE(one.isNull());
    EXPECT_TRUE(one.hasAlphaChannel());
    // With rounded ends the corner pixel lies outside the button's outline, so it must be fully
    // clear, not just part of an image that has an alpha channel.
    EXPECT_EQ(qAlpha(one.pixel(0, 0)), 0);
    for (int n : {2, 3})
        EXPECT_EQ(QImage(work(QStringLiteral("site/home-pressed@%1x.png").arg(n))).size(),
                  one.size() * n);
}

// At 3x a width of 400 comes to 1200 pixels, which is too much for smoothing, while 400 and 800
// pass. The refusal is for that one image, not for the run, so the message counts both what was
// written and what was not.
TEST_F(ExportCommandTest, SmoothedScalePastTheLimitIsRefusedWithStatusOne) {
    const RunResult r = run({"render", "--smooth", "--width", "400", "--scales", "1,2,3", "-o",
                             work(QStringLiteral("w/wide.png"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("wide@3x.png"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("smoothing"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("2 images were written in"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("; 1 could not be"))) << r.err.toStdString();
    // The two smaller images and both JSON files stay on disk although the status is 1. A caller
    // cannot take a failed status to mean an empty folder.
    EXPECT_EQ(files(work(QStringLiteral("w"))), (QStringList{"buttons.json", "buttons.tokens.json", "wide.png", "wide@2x.png"}));
}

TEST_F(ExportCommandTest, BatchMakesAUniformSetWithItsPage) {
    const QString s = script("home,Home\r\nabout,About us\r\ncontact,Contact\r\n");
    const QString dir = work(QStringLiteral("nav"));
    const RunResult r =
        run({"batch", s, "--uniform-width", "--format", "png", "--transparent", "--scales", "1,2",
             "--states", "normal,hover,pressed,disabled", "--sheet", "-o", dir});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList written = files(dir);
    EXPECT_EQ(written.size(), 3 * 8 + 4);  // the images, the page, its style sheet, the tokens and the manifest
    // The count is 3 rows x 4 states x 2 scales = 24 and leaves out the four other files, which
    // are named instead. Matching the end of the output also proves that no warning follows the
    // summary.
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("tessaro: 24 images were written in \"%1\", with buttons.css, index.html, buttons.tokens.json and buttons.json\n").arg(dir)))
        << "the summary: " << r.err.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(written.contains(QStringLiteral("buttons.css")));
    const QSize size = QImage(dir + QStringLiteral("/about.png")).size();
    // Greater than the width less one is the same as at least as wide. The loop below then demands
    // that all three buttons have exactly this size.
    EXPECT_GT(size.width(), QImage(work(QStringLiteral("nav/home.png"))).width() - 1);
    for (const char* name : {"home", "about", "contact"}) {
        EXPECT_EQ(QImage(dir + QStringLiteral("/%1.png").arg(QLatin1String(name))).size(), size)
            << name;
        EXPECT_EQ(QImage(dir + QStringLiteral("/%1-hover@2x.png").arg(QLatin1String(name))).size(),
                  size * 2)
            << name;
    }
    // Without --uniform-width the captions size their own buttons.
    const QString own = work(QStringLiteral("own"));
    // The script file is still the one written at the start, as script() has not been called
    // since. The two sets therefore differ by their options and not by their rows.
    ASSERT_EQ(run({"batch", s, "--format", "png", "-o", own}).status, 0);
    EXPECT_LT(QImage(own + QStringLiteral("/home.png")).width(),
              QImage(own + QStringLiteral("/about.png")).width());
}

// The template is written by the program itself and then read back with -t, so the test covers
// both directions. One caption is far shorter than 150 pixels would need and the other much
// longer, so a size fitted to the caption would show in at least one of them.
TEST_F(ExportCommandTest, KeepSizeKeepsTheTemplatesSize) {
    const QString t = work(QStringLiteral("fixed.but"));
    ASSERT_EQ(run({"template", "--width", "150", "--height", "40", "-o", t}).status, 0);
    const QString s = script("a,A\r\nb,A much longer caption\r\n");
    const QString kept = work(QStringLiteral("kept"));
    ASSERT_EQ(run({"batch", "-t", t, s, "--keep-size", "--format", "png", "-o", kept}).status, 0);
    for (const char* name : {"a.png", "b.png"})
        EXPECT_EQ(QImage(kept + u'/' + QLatin1String(name)).size(), QSize(150, 40)) << name;
    const QString ticked = work(QStringLiteral("ticked"));
    ASSERT_EQ(run({"batch", "-t", t, s, "--format", "png", "-o", ticked}).status, 0);
    // This is the same template and script without --keep-size. The one-letter caption then gets a
    // width of its own, which shows that the option made the difference above.
    EXPECT_NE(QImage(ticked + QStringLiteral("/a.png")).width(), 150)
        << "reading the script ticks Auto Width";
}

// A batch with no --format must give the same bytes as one that asks for bmp. Comparing bytes and
// not pixels means that a change in the file header counts as a difference too.
TEST_F(ExportCommandTest, PlainBatchInBmpIsTheBatchItAlwaysWrote) {
    const QString s = script("one,One\r\ntwo,Two\r\n");
    const QString old = work(QStringLiteral("old")), now = work(QStringLiteral("now"));
    ASSERT_EQ(run({"batch", s, "-o", old}).status, 0);
    ASSERT_EQ(run({"batch", s, "--format", "bmp", "-o", now}).status, 0);
    for (const char* name : {"one.bmp", "two.bmp"})
        EXPECT_EQ(tessaro::test::readBytes(old + u'/' + QLatin1String(name)),
                  tessaro::test::readBytes(now + u'/' + QLatin1String(name)))
            << name;
}

namespace {

// The colour most pixels of an image have: on a button with a short caption, its face.
QRgb commonestColour(const QImage& image) {
    // Counts every pixel by colour, then takes the colour with the highest count. On a tie the
    // result depends on the order of the hash, so use it only where one colour clearly leads.
    QHash<QRgb, int> counts;
    // In this format each pixel reads back with full alpha, so the result can be compared directly
    // with a qRgb() value.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y)];
    // Zero has no alpha, so it cannot be a key in the table and counts as 0 there. The first
    // colour visited therefore always replaces it, and an image without pixels returns 0.
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best)) best = it.key();
    return best;
}

}  // namespace

// The contrast is judged on the images as written: smoothing brightens the face, a hover image
// lightens it, and the disabled image is not judged. The ratio told is the one measured on the
// written file's face.
TEST_F(ExportCommandTest, ContrastIsJudgedOnTheWrittenImages) {
    // The design is shared by all the cases, so only their own options can move the ratio. Font,
    // size and weight are fixed as well, because the warning names the limit for 12 pt text.
    const QStringList design = {"--shape", "rounded-ends", "--inlay-colour", "#2563eb", "--bevel-colour", "#2563eb",
                                "--text-colour", "white", "--font", "Liberation Sans", "--font-size", "12",
                                "--no-bold", "-c", "Sign up"};
    struct Case {
        const char* what;
        QStringList options;
        int status;
        QStringList said;     // in standard error
        QStringList notSaid;
    };
    // The limits lie close to the ratios they test. White on #2A6FFF has relative luminances of 1
    // and about 0.191, so the ratio is 1.05 / 0.241, about 4.36, which fails 4.5. The pressed face
    // gives 5.16 and fails 5.2. With --min-contrast a low ratio is an error with status 1; without
    // it the same 4.36 is only a warning and the image is written.
    const Case cases[] = {
        {"as designed", {"--min-contrast", "4.5"}, 0, {}, {"written as", "4.36"}},
        {"smoothed", {"--smooth", "--min-contrast", "4.5"}, 1, {"written as #2A6FFF, has a contrast of 4.36:1"}, {}},
        {"smoothed, warned", {"--smooth"}, 0, {"warning: ", "4.36:1, below the 4.5:1 that a 12 pt"}, {}},
        {"hover", {"--states", "normal,hover", "--min-contrast", "4"}, 1, {"in the hover image, has a contrast of"},
         {"4.36"}},
        {"disabled is exempt", {"--states", "normal,disabled", "--min-contrast", "5"}, 0, {}, {"disabled"}},
        {"pressed", {"--states", "pressed", "--min-contrast", "5.2"}, 1, {"in the pressed image, has a contrast of 5.16:1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's label also names its output file, with blanks turned into hyphens. Labels
        // must stay different, or a file left by one case would upset the check for existence in
        // another.
        const QString out = work(QStringLiteral("%1.png").arg(QString::fromLatin1(c.what).replace(u' ', u'-')));
        const RunResult r =
            run(QStringList{"render"} + design + c.options + QStringList{"-o", out});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        for (const QString& s : c.said) EXPECT_TRUE(r.err.contains(s)) << r.err.toStdString();
        for (const QString& s : c.notSaid) EXPECT_FALSE(r.err.contains(s)) << r.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(out), c.status == 0) << "nothing written on a failure";
    }
    // The ratio told is the written file's.
    const QString smoothed = work(QStringLiteral("smoothed,-warned.png"));
    // This is the file left by the "smoothed, warned" case, the only smoothed one that ends with
    // status 0. The comma of the label is still in its name, so renaming that case breaks this
    // path.
    const QImage image(smoothed);
    ASSERT_FALSE(image.isNull()) << smoothed.toStdString();
    const QRgb face = commonestColour(image);
    EXPECT_EQ(face, qRgb(0x2A, 0x6F, 0xFF));
}

// Anti-aliased scales have no smoothing limit; padding widens and heightens fitted buttons (and
// a uniform set shares it), at every scale.
TEST_F(ExportCommandTest, AntialiasedScalesAndPadding) {
    const RunResult r =
        run({"render", "--smooth", "--shape", "rounded-ends", "--width", "400", "--antialias",
             "--scales", "1,2,3", "-o", work(QStringLiteral("aa/wide.png"))});
    // Width, scales and smoothing match the run that is refused for its 3x image elsewhere in this
    // suite. Here --antialias and the shape are added, and all three scales must succeed.
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(files(work(QStringLiteral("aa"))), (QStringList{"buttons.json", "buttons.tokens.json", "wide.png", "wide@2x.png", "wide@3x.png"}));
    EXPECT_EQ(QImage(work(QStringLiteral("aa/wide@3x.png"))).width(), 1200);

    // The size of the unpadded button is measured at run time and not written as a number, because
    // it depends on the font. The cases below state only how much they add to it.
    const QSize plain = [&] {
        EXPECT_EQ(run({"render", "-c", "Home", "-o", work(QStringLiteral("p0.png"))}).status, 0);
        return QImage(work(QStringLiteral("p0.png"))).size();
    }();
    // Padding counts on both sides, and a single number serves both directions: 10 adds 20 x 20,
    // while 12,3 adds 24 x 6. In the last case the width is typed, so padding leaves it at 90 and
    // only the height grows. Its entry is written as 90 - plain.width() so that adding the plain
    // width gives 90 again.
    struct Case {
        QStringList options;
        QSize grown;
    } cases[] = {
        {{"--padding", "10"}, {20, 20}},
        {{"--padding", "12,3"}, {24, 6}},
        {{"--padding", "12,3", "--antialias"}, {24, 6}},
        {{"--padding", "12,3", "--no-auto-width", "--width", "90"}, {90 - plain.width(), 6}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const QString out = work(QStringLiteral("p%1.png").arg(++n));
        const RunResult p =
            run(QStringList{"render", "-c", "Home"} + c.options + QStringList{"-o", out});
        ASSERT_EQ(p.status, 0) << p.err.toStdString();
        EXPECT_EQ(QImage(out).size(), plain + c.grown);
    }
    const QString s = script("home,Home\r\nabout,About us\r\n");
    ASSERT_EQ(run({"batch", s, "--uniform-width", "--format", "png", "--padding", "8,2", "--scales", "1,2", "-o",
                   work(QStringLiteral("set"))})
                  .status,
              0);
    ASSERT_EQ(run({"batch", s, "--uniform-width", "--format", "png", "-o", work(QStringLiteral("bare"))}).status, 0);
    // Reading a script unticks Auto Height: the set's height stays the template's.
    const QSize bare = QImage(work(QStringLiteral("bare/home.png"))).size();
    // A horizontal padding of 8 adds 16 to the shared width, and the vertical 2 adds nothing
    // because the height is not fitted. At 2x the padding is scaled along with the button, so the
    // whole padded size is doubled.
    EXPECT_EQ(QImage(work(QStringLiteral("set/home.png"))).size(), bare + QSize(16, 0));
    EXPECT_EQ(QImage(work(QStringLiteral("set/about.png"))).size(), bare + QSize(16, 0));
    EXPECT_EQ(QImage(work(QStringLiteral("set/about@2x.png"))).size(), (bare + QSize(16, 0)) * 2);

    // The value begins with a hyphen like an option does. The error must still name --padding, so
    // that the user sees which option was wrong.
    const RunResult bad = run({"render", "--padding", "-3", "-o", work(QStringLiteral("bad.png"))});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QLatin1String("--padding"))) << bad.err.toStdString();
}

// SVG from the commands: -o NAME.svg, and --format svg with states, one file a state at any
// scale; well-formed, the image's size, the caption as text.
TEST_F(ExportCommandTest, SvgIsOneFileAStateAtAnyScale) {
    const RunResult one = run({"render", "--shape", "rounded-corners", "-c", "Fish & <chips>", "-o",
                               work(QStringLiteral("one.svg"))});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    const QByteArray svg = tessaro::test::readBytes(work(QStringLiteral("one.svg")));
    // The svg element must be the very first thing in the file, with no XML declaration or byte
    // order mark before it.
    EXPECT_TRUE(svg.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.contains(">Fish &amp; &lt;chips&gt;</text>")) << svg.toStdString();
    const RunResult png = run({"render", "--shape", "rounded-corners", "-c", "Fish & <chips>", "-o",
                               work(QStringLiteral("one.png"))});
    ASSERT_EQ(png.status, 0);
    const QImage image(work(QStringLiteral("one.png")));
    // The same design is rendered as PNG to get the expected size, so the test holds no pixel
    // numbers that would change with the font.
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(image.width()).arg(image.height()).toUtf8()));

    const QString s = script("home,Home\r\nabout,About us\r\n");
    const RunResult set =
        run({"batch", s, "--format", "svg", "--transparent", "--scales", "1,2", "--states",
             "normal,hover,disabled", "--sheet", "-o", work(QStringLiteral("svgset"))});
    ASSERT_EQ(set.status, 0) << set.err.toStdString();
    // Two rows in three states give 6 SVG files. The request for scales 1 and 2 adds none, so no
    // name here carries @2x.
    EXPECT_EQ(files(work(QStringLiteral("svgset"))),
              (QStringList{"about-disabled.svg", "about-hover.svg", "about.svg", "buttons.css", "buttons.json", "buttons.tokens.json", "home-disabled.svg",
                           "home-hover.svg", "home.svg", "index.html"}));
    EXPECT_TRUE(set.err.contains(QLatin1String("6 images were written"))) << set.err.toStdString();
    const RunResult bmp =
        run({"batch", s, "--format", "bmp", "--transparent", "-o", work(QStringLiteral("no"))});
    EXPECT_EQ(bmp.status, 2) << "transparency is for PNG and SVG";
}

// --format takes several formats; css writes buttons.css and buttons.html for the set, with
// --element and --lang as asked (the image-exact buttons, a class each); the page shows every
// format.
TEST_F(ExportCommandTest, FormatsSideBySideWithCssButtons) {
    const QString s = script("home,Home\r\nabout,About us\r\n");
    const QString dir = work(QStringLiteral("all"));
    const RunResult r = run({"batch", s, "--format", "png,svg,css", "--css-size", "exact", "--states", "normal,hover",
                             "--element", "button", "--lang", "de-CH", "--sheet", "-o", dir});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Two rows x two states x two image formats give 8 images, and five files belong to the set.
    // The css format adds its style sheet and page but nothing to the count of images in the
    // summary.
    EXPECT_EQ(files(dir), (QStringList{"about-hover.png", "about-hover.svg", "about.png", "about.svg", "buttons.css",
                                       "buttons.html", "buttons.json", "buttons.tokens.json", "home-hover.png", "home-hover.svg", "home.png", "home.svg",
                                       "index.html"}));
    EXPECT_TRUE(r.err.endsWith(
        QStringLiteral("8 images were written in \"%1\", with buttons.css, buttons.html, index.html, buttons.tokens.json and buttons.json\n").arg(dir)))
        << r.err.toStdString();
    const QString html = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"de-CH\">")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<button type=\"button\" class=\"tessaro tessaro--about\"><span>About us</span></button>")));
    const QString css = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.css")));
    EXPECT_TRUE(css.contains(QStringLiteral(".tessaro--home:hover")) && css.contains(QStringLiteral(".tessaro--home:focus-visible")));
    // One buttons.css serves two pages: the CSS buttons of buttons.html and the image buttons of
    // index.html. Asking for css must not push out the rules for the images.
    EXPECT_TRUE(css.contains(QStringLiteral(".tessaro-button img.hover"))) << "the image buttons' rules for the page";
    const QString page = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/index.html")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th scope=\"col\">PNG</th><th scope=\"col\">SVG</th><th scope=\"col\">CSS</th>")));
    EXPECT_TRUE(tessaro::test::readBytes(dir + QStringLiteral("/home.svg")).contains("xml:lang=\"de-CH\""));

    // render: the formats beside -o's name; css alone writes no image.
    const RunResult one =
        run({"render", "-c", "Go", "--format", "css", "-o", work(QStringLiteral("one/go"))});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    // The last part of the -o path, "go", names no file here. It still decides the folder in which
    // the set's files are put.
    EXPECT_EQ(files(work(QStringLiteral("one"))), (QStringList{"buttons.css", "buttons.html", "buttons.json", "buttons.tokens.json"}));
}

// An SVG says a language only where --lang gives one; a right-to-left caption says its
// direction either way.
TEST_F(ExportCommandTest, AnSvgsLanguageIsOnlyTheOneGiven) {
    // A null xmlLang means that the attribute must be absent. The first row is the telling one: an
    // Arabic caption without --lang must get its direction but no guessed language.
    const struct {
        const char* caption;
        std::vector<const char*> lang;
        const char* xmlLang;
        bool rtl;
    } cases[] = {{"\u0627\u0634\u062A\u0631\u0643", {}, nullptr, true},
                 {"Sign up", {}, nullptr, false},
                 {"\u05D4\u05E8\u05E9\u05DE\u05D4", {"--lang", "he"}, "he", true},
                 {"Sign up", {"--lang", "en"}, "en", false}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString out = work(QStringLiteral("lang%1/b.svg").arg(n++));
        QStringList args{QStringLiteral("render"), QStringLiteral("-c"),
                         QString::fromUtf8(c.caption)};
        for (const char* a : c.lang) args << QString::fromUtf8(a);
        args << QStringLiteral("-o") << out;
        const RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QByteArray svg = tessaro::test::readBytes(out);
        EXPECT_EQ(svg.contains("xml:lang"), c.xmlLang != nullptr);
        if (c.xmlLang) {
            // The closing quote is part of the match, so "he" would not be satisfied by a longer
            // tag that starts with those letters.
            EXPECT_TRUE(svg.contains(QByteArray("xml:lang=\"") + c.xmlLang + '"'));
        }
        EXPECT_EQ(svg.contains("direction=\"rtl\""), c.rtl);
    }
}

// Where a tool is installed: its path, or empty.
QString tool(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

// Every export writes buttons.json: each row with its link and its files as written (sizes and
// bytes as on disk), the set's own files, nothing else; valid against docs/buttons.schema.json.
TEST_F(ExportCommandTest, TheManifestListsExactlyTheFilesWritten) {
    // The second row's name carries an extension. The manifest must list it as "about", while the
    // links file has to refer to it as the script spells it, about.bmp.
    const QString s = script("home,Home\r\nabout.bmp,About us\r\ncontact,Contact\r\n");
    // The links file starts with a byte order mark and has an empty line in the middle, and
    // neither may disturb the reading: the mark must not become part of "home". The contact row is
    // left out on purpose, to show the link a row gets by default.
    writeBytes(work(QStringLiteral("links.txt")),
               "\xEF\xBB\xBFhome,https://example.com/?a=1&b=<2>\r\n\r\nabout.bmp,about us.html\r\n");
    const QString dir = work(QStringLiteral("m"));
    const RunResult r =
        run({"batch", s, "--format", "png,svg,css", "--states", "normal,hover", "--scales", "1,2",
             "--transparent", "--sheet", "--links", work(QStringLiteral("links.txt")), "-o", dir});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject m = QJsonDocument::fromJson(tessaro::test::readBytes(dir + QStringLiteral("/buttons.json"))).object();
    ASSERT_FALSE(m.isEmpty());
    // The manifest does not list itself, so its name is put in by hand before the comparison with
    // the folder.
    QStringList listed{QStringLiteral("buttons.json")};
    const QJsonArray buttons = m.value(QStringLiteral("buttons")).toArray();
    // The entries are read by index below, so a wrong number of rows has to end the test here.
    ASSERT_EQ(buttons.size(), 3);
    // Each link as the pages' href carries it.
    EXPECT_EQ(buttons[0].toObject().value(QStringLiteral("link")).toString(), QStringLiteral("https://example.com/?a=1&b=%3C2%3E"));
    EXPECT_EQ(buttons[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("about"));
    EXPECT_EQ(buttons[1].toObject().value(QStringLiteral("link")).toString(), QStringLiteral("about%20us.html"));
    EXPECT_EQ(buttons[2].toObject().value(QStringLiteral("link")).toString(), QStringLiteral("#contact"));
    for (const QJsonValue& b : buttons)
        for (const QJsonValue& v : b.toObject().value(QStringLiteral("files")).toArray()) {
            const QJsonObject f = v.toObject();
            const QString path = dir + u'/' + f.value(QStringLiteral("file")).toString();
            listed << f.value(QStringLiteral("file")).toString();
            EXPECT_EQ(f.value(QStringLiteral("bytes")).toInteger(), QFileInfo(path).size()) << path.toStdString();
            // Only PNG entries are measured against the decoded image. SVG entries are checked for
            // their size in bytes alone.
            if (f.value(QStringLiteral("format")) == QLatin1String("png")) {
                const QImage img(path);
                EXPECT_EQ(f.value(QStringLiteral("width")).toInt(), img.width());
                EXPECT_EQ(f.value(QStringLiteral("height")).toInt(), img.height());
            }
        }
    for (const QJsonValue& v : m.value(QStringLiteral("files")).toArray()) {
        const QJsonObject f = v.toObject();
        listed << f.value(QStringLiteral("file")).toString();
        EXPECT_EQ(f.value(QStringLiteral("bytes")).toInteger(), QFileInfo(dir + u'/' + f.value(QStringLiteral("file")).toString()).size());
    }
    listed.sort();
    // Three rows in two states give 12 PNG files at two scales and 6 SVG files, and five files
    // belong to the set, 23 in all. Comparing sorted lists finds a file that is missing, unlisted
    // or listed twice.
    EXPECT_EQ(listed, files(dir)) << "every file written, and no other";
    // The links, escaped, in both pages.
    const QString page = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/index.html")));
    // The address is the manifest's, with one more step: inside an HTML attribute the & has to be
    // written as &amp;, while JSON carries it plain.
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"https://example.com/?a=1&amp;b=%3C2%3E\""))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"about%20us.html\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"#contact\"")));
    const QString html = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"about%20us.html\"")));

    const QString python = tool("python3");
    // The trial import tells whether the module is there as well as Python. Skipping ends the test
    // at this point, so checks that do not need Python belong above it.
    if (python.isEmpty() || QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import jsonschema")}) != 0)
        GTEST_SKIP() << "python3-jsonschema is not installed: the manifest was not checked against its schema";
    QProcess check;
    // The schema is the first argument and the manifest the second, but validate() takes the
    // document first, which is why the script reads them in reverse. A violation raises an
    // exception, so Python ends with a non-zero code and its report on standard error.
    check.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import json, sys, jsonschema\n"
                                        "jsonschema.validate(json.load(open(sys.argv[2])), json.load(open(sys.argv[1])))"),
                         QStringLiteral(TESSARO_SOURCE_DIR "/docs/buttons.schema.json"), dir + QStringLiteral("/buttons.json")});
    // The exit code has a meaning only once the process has ended, so running past 30 seconds
    // stops the test here.
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

// --links: a line that is not savename,URL or whose address is not a safe link is refused
// with its line number, and nothing is written.
TEST_F(ExportCommandTest, BadLinksAreRefusedWithTheirLine) {
    const QString s = script("home,Home\r\n");
    const struct {
        QByteArray file;
        const char* told;
    } cases[] = {
        {"home,javascript:alert(1)\n", "line 1: 'javascript:' addresses are not links"},
        {"\nhome,JaVaScRiPt:x\n", "line 2: 'JaVaScRiPt:'"},
        {"home,java\tscript:x\n", "line 1: the address holds a control character"},
        {"home,data:text/html,x\n", "line 1: 'data:'"},
        {"home,//evil.example/\n", "line 1: an address starting with //"},
        {"home https://x.example\n", "line 1: it is not savename,URL"},
        {"home,https://a.example\nhome,https://b.example\n", "line 2: 'home' was given its link on line 1"},
        {"home,http://\n", "line 1: the address is not a valid web address"},
        {"home,\xFF\xFE\n", "the file is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        writeBytes(work(QStringLiteral("bad.txt")), c.file);
        const QString dir = work(QStringLiteral("never"));
        const RunResult r = run(
            {"batch", s, "--format", "png", "--links", work(QStringLiteral("bad.txt")), "-o", dir});
        // The options themselves are valid and the fault lies in the content of a file, hence
        // status 1 and not 2.
        EXPECT_EQ(r.status, 1) << c.told;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.told))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("nothing was written")));
        // All cases share this folder name, so if one case creates it, the cases after it fail
        // here as well.
        EXPECT_FALSE(QFileInfo::exists(dir)) << c.told;
    }
}

// WebP keeps every pixel and the transparency (lossless by default), and a lossy quality makes
// it smaller; each format decodes to the PNG's pixels, here and in the format's own tools.
TEST_F(ExportCommandTest, WebpAndPngDecodeToTheSamePixels) {
    const QString dir = work(QStringLiteral("webp"));
    const RunResult r =
        run({"render", "-c", "Home", "--shape", "rounded-ends", "--antialias", "--transparent",
             "--scales", "1,2", "--format", "png,webp", "-o", dir + QStringLiteral("/home")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (const char* base : {"home", "home@2x"}) {
        // Both images are brought to one format because comparing two QImages also compares their
        // formats. With premultiplied alpha a fully clear pixel has no colour left, so a
        // difference hidden under full transparency does not count.
        const QImage png = QImage(dir + u'/' + QLatin1String(base) + QStringLiteral(".png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage webp = QImage(dir + u'/' + QLatin1String(base) + QStringLiteral(".webp"))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(png.isNull());
        EXPECT_TRUE(webp.hasAlphaChannel());
        EXPECT_EQ(webp, png) << base;
        // A second decoder guards against a file that only Qt's own reader accepts. The check is
        // passed over without a message where the tool is not installed.
        if (!tool("dwebp").isEmpty()) {
            const QString out = work(QStringLiteral("decoded.png"));
            ASSERT_EQ(QProcess::execute(tool("dwebp"), {dir + u'/' + QLatin1String(base) + QStringLiteral(".webp"),
                                                        QStringLiteral("-quiet"),
                                                        QStringLiteral("-o"), out}),
                      0);
            EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_ARGB32_Premultiplied), png) << "dwebp " << base;
        }
        if (!tool("pngcheck").isEmpty()) {
            EXPECT_EQ(QProcess::execute(tool("pngcheck"), {QStringLiteral("-q"), dir + u'/' + QLatin1String(base) +
                                                                                     QStringLiteral(".png")}),
                      0);
        }
    }
    const RunResult lossy =
        run({"render", "-c", "Home", "--shape", "rounded-ends", "--antialias", "--transparent",
             "--quality", "60", "--format", "webp", "-o", work(QStringLiteral("lossy/home"))});
    ASSERT_EQ(lossy.status, 0) << lossy.err.toStdString();
    // The design is the same in both runs, and the lossy one makes only the 1x image, so it is
    // measured against the lossless home.webp and not against the 2x file.
    EXPECT_LT(QFileInfo(work(QStringLiteral("lossy/home.webp"))).size(), QFileInfo(dir + QStringLiteral("/home.webp")).size());
    EXPECT_TRUE(QImage(work(QStringLiteral("lossy/home.webp"))).hasAlphaChannel());
}

// --sprite: one sheet a format and scale, exactly the scale times the 1x sheet, listed in the
// manifest; a row whose file would take a sheet's name is refused before anything is written.
TEST_F(ExportCommandTest, SpritesAreOneSheetAFormatAndScale) {
    const QString s = script("home,Home\r\nabout,About us\r\n");
    const QString dir = work(QStringLiteral("sprite"));
    const RunResult r = run({"batch", s, "--format", "png,webp", "--transparent", "--scales", "1,2",
                             "--states", "normal,hover", "--sprite", "-o", dir});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage one(dir + QStringLiteral("/buttons.png")), two(dir + QStringLiteral("/buttons@2x.webp"));
    const QImage home(dir + QStringLiteral("/home.png")), about(dir + QStringLiteral("/about.png"));
    ASSERT_FALSE(one.isNull() || two.isNull() || home.isNull());
    // The sheet has a column for each state and a row for each button. A column is as wide as the
    // widest button, so two states take twice that width, and the height is the sum of the rows.
    EXPECT_EQ(one.size(), QSize(2 * std::max(home.width(), about.width()), home.height() + about.height()));
    EXPECT_EQ(two.size(), one.size() * 2);
    // The hover image of "about" lies in the second column of the second row.
    const QImage hover(dir + QStringLiteral("/about-hover.png"));
    // The second column starts at about.width() because "About us" is the wider caption and so
    // sets the column width. The second row starts just below home's. If the rows were changed so
    // that another button was widest, this point would be wrong.
    EXPECT_EQ(one.copy(QRect(QPoint(about.width(), home.height()), hover.size()))
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              hover.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QString manifest = QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.json")));
    // The text is searched as it stands, including the blank after the colon, so this depends on
    // the manifest being written in indented form.
    for (const char* sheet : {"buttons.png", "buttons@2x.png", "buttons.webp", "buttons@2x.webp"})
        EXPECT_TRUE(manifest.contains(QStringLiteral("\"file\": \"%1\"").arg(QLatin1String(sheet)))) << sheet;
    EXPECT_TRUE(QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.css")))
                    .contains(QStringLiteral(".tessaro-sprite--about:hover")));

    // This replaces the script of the first batch, which has already finished. The row named
    // "buttons" would write buttons.png, the very name of the 1x sprite sheet.
    const RunResult clash = run({"batch", script("buttons,Buttons\r\n"), "--format", "png",
                                 "--sprite", "-o", work(QStringLiteral("clash"))});
    EXPECT_EQ(clash.status, 1);
    EXPECT_TRUE(clash.err.contains(QLatin1String("writes 'buttons.png', the sprite sheet's name"))) << clash.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("clash/buttons.png"))));
}
