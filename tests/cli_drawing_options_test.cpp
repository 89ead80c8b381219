// The drawing options (--antialias, --padding H[,V]): read from the field table by the
// generic option code, for render and batch only, kept apart from the design's changes.

#include <gtest/gtest.h>

#include "cli/options.h"
#include "model/design_fields.h"

using namespace tessaro;

namespace {

// Reads argument lists with readCommandArgs, without running a command, and checks the drawing
// options that come out. readDrawing applies the drawing changes to a default design and counts
// the design changes apart from them, so a test can see both that an option took effect and that
// it landed in the right list. The last test checks the help text for the same options.
const CommandKind kRender{QStringLiteral("render"), true, true, false, 0, QString(), true, false};
// Apart from its name it differs from kRender only in the seventh value. With that one false,
// --antialias and --padding are reported as unknown options.
const CommandKind kTemplate{
    QStringLiteral("template"), true, true, false, 0, QString(), false, false};

// The design the drawing options of these arguments make, or the problem.
struct Read {
    Design design;
    // Empty when the arguments were read; otherwise the full message, and the design keeps its
    // defaults.
    QString problem;
    // Counts the design changes only, not the drawing ones.
    std::size_t changes = 0;
};
Read readDrawing(const CommandKind& kind, const QStringList& args) {
    Read r;
    const auto a = readCommandArgs(kind, args);
    if (!a) {
        r.problem = a.reason();
        return r;
    }
    // Changes are applied in the order given, so the later of two paddings wins: 2 followed by 5,6
    // leaves 5 and 6.
    for (const DesignChange& c : a->drawing)
        EXPECT_TRUE(parseFieldText(r.design, *c.field, c.text).ok());
    r.changes = a->changes.size();
    return r;
}

}  // namespace

TEST(DrawingOptions, PaddingAndAntialiasAsTheyAreWritten) {
    // A single number sets both directions and a pair sets H and then V. The range ends 0 and 1000
    // are both accepted, and --width or --caption counts as one design change.
    struct Case {
        QStringList args;
        bool antialias;
        int x, y;
        std::size_t changes;  // design changes beside them
    } cases[] = {
        {{"--padding", "10"}, false, 10, 10, 0},
        {{"--padding", "12,3"}, false, 12, 3, 0},
        {{"--padding=0,1000", "--antialias"}, true, 0, 1000, 0},
        {{"--antialias", "--width", "90", "--padding", "2", "--padding", "5,6"}, true, 5, 6, 1},
        {{"--caption", "Go"}, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Read r = readDrawing(kRender, c.args);
        ASSERT_EQ(r.problem, QString());
        EXPECT_EQ(r.design.antialias, c.antialias);
        EXPECT_EQ(r.design.paddingX, c.x);
        EXPECT_EQ(r.design.paddingY, c.y);
        EXPECT_EQ(r.changes, c.changes) << "drawing options are not design changes";
    }
}

TEST(DrawingOptions, BadValuesAndOtherCommandsAreRefused) {
    const QString padding = QStringLiteral(
        "tessaro render: --padding: '%1' is not H or H,V: whole numbers of pixels from 0 to 1000");
    // -3 and 1001 lie just outside the range. The -3 must also be taken as the value and not as
    // another option, and an empty value is a bad value, not a missing one.
    for (const char* v : {"-3", "1001", "2.5", "1,2,3", "x", ",4", ""}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(readDrawing(kRender, {QStringLiteral("--padding"), QLatin1String(v)}).problem,
                  padding.arg(QLatin1String(v)));
    }
    struct Case {
        const CommandKind* kind;
        QStringList args;
        const char* problem;
    } cases[] = {
        {&kRender, {"--no-antialias"}, "tessaro render: unknown option '--no-antialias'"},
        {&kRender, {"--antialias=on"}, "tessaro render: unexpected value after '--antialias'"},
        {&kRender, {"--padding"}, "tessaro render: missing value after '--padding'"},
        {&kTemplate, {"--antialias"}, "tessaro template: unknown option '--antialias'"},
        {&kTemplate, {"--padding", "2"}, "tessaro template: unknown option '--padding'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readDrawing(*c.kind, c.args).problem, QLatin1String(c.problem))
            << c.args.join(u' ').toStdString();
}

TEST(DrawingOptions, HelpListsThemFromTheTable) {
    const QString help = helpText();
    const qsizetype drawing = help.indexOf(QLatin1String("\nDrawing options (render, batch):\n"));
    const qsizetype exporting = help.indexOf(QLatin1String("\nExport options (render, batch):\n"));
    // indexOf gives -1 for a heading that is not found, so these two checks also guard the slice
    // taken below.
    ASSERT_GT(drawing, 0);
    ASSERT_GT(exporting, drawing);
    // The section runs up to the next heading, so a match cannot come from the export options.
    const QString section = help.mid(drawing, exporting - drawing);
    EXPECT_TRUE(
        section.contains(QLatin1String("\n  --antialias                 anti-aliased edges: ")))
        << section.toStdString();
    EXPECT_TRUE(section.contains(QLatin1String("\n  --padding H[,V]             add H pixels ")))
        << section.toStdString();
    EXPECT_FALSE(help.left(drawing).contains(QLatin1String("--antialias")))
        << "not among the design options";
    EXPECT_FALSE(recordTableHtml().contains(QLatin1String("padding")));
}
