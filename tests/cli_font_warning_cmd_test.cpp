// render, batch and template warn of a caption's characters no installed font has, naming each
// (U+E000) and the row, and say nothing of captions every script of which a font has.

#include <gtest/gtest.h>

#include <QFile>

#include "support/command_run.h"

using tessaro::test::RunResult;

class FontWarningTest : public tessaro::test::CommandTest {};

TEST_F(FontWarningTest, RenderBatchAndTemplateWarnOfCharactersNoFontHas) {
    const struct {
        const char* caption;
        const char* warned;  // empty: no warning
    } cases[] = {
        {"About Us", ""},
        {"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u0416\u0443\u043a", ""},
        {"\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd", ""},
        {"Go \uE000", "the caption 'Go \uE000' has U+E000, which no installed font has: it is drawn as a box"},
    };
    for (const auto& k : cases) {
        const QString caption = QString::fromUtf8(k.caption);
        const QString warned = QString::fromUtf8(k.warned);
        const QString line = warned.isEmpty() ? QString() : QStringLiteral("tessaro: warning: %1\n").arg(warned);
        const RunResult render = run({"render", "-c", caption, "-o", work("r.png")});
        EXPECT_EQ(render.status, 0);
        EXPECT_EQ(render.err, line) << k.caption;
        const RunResult exported = run({"render", "-c", caption, "--states", "normal,hover", "-o", work("e/b.png")});
        EXPECT_EQ(exported.status, 0);
        EXPECT_EQ(exported.err.contains(QStringLiteral("U+E000")), !warned.isEmpty()) << exported.err.toStdString();
        const RunResult made = run({"template", "-c", caption, "-o", work("t.but")});
        EXPECT_EQ(made.status, 0);
        EXPECT_EQ(made.err, line) << k.caption;

        QFile rows(work("rows.txt"));
        ASSERT_TRUE(rows.open(QIODevice::WriteOnly | QIODevice::Truncate));
        rows.write("plain,Home\r\nrow," + caption.toUtf8() + "\r\n");
        rows.close();
        const RunResult batch = run({"batch", work("rows.txt"), "-o", work("b")});
        EXPECT_EQ(batch.status, 0);
        EXPECT_EQ(batch.err.contains(QStringLiteral("tessaro: warning: row 2 ('row.bmp'): %1\n").arg(warned)),
                  !warned.isEmpty())
            << batch.err.toStdString();
        EXPECT_EQ(batch.err.contains(QStringLiteral("warning")), !warned.isEmpty()) << batch.err.toStdString();
    }
}

// --help, the manual page, the help page and the README tell of the warning and of the pages
// written right to left.
TEST_F(FontWarningTest, TheHelpAndTheDocumentsTellOfMissingCharactersAndRightToLeft) {
    const RunResult help = run({"--help"});
    ASSERT_EQ(help.status, 0);
    const auto read = [](const char* path) {
        QFile f(QStringLiteral(TESSARO_SOURCE_DIR "/") + QLatin1String(path));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
        return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    };
    const struct {
        const char* where;
        QString text;
    } documents[] = {{"--help", help.out},
                     {"docs/tessaro.1", read("docs/tessaro.1")},
                     {"docs/help/tessaro.html", read("docs/help/tessaro.html")},
                     {"README.md", read("README.md")}};
    for (const auto& d : documents) {
        EXPECT_TRUE(d.text.contains(QStringLiteral("U+1F680"))) << d.where;
        EXPECT_TRUE(d.text.contains(QStringLiteral("no installed font"))) << d.where;
        EXPECT_TRUE(d.text.contains(QStringLiteral("he, fa"))) << d.where;
        EXPECT_TRUE(d.text.contains(QStringLiteral("right to left"))) << d.where;
    }
}
