// render, batch and template warn of a caption's characters no installed font has, naming each
// (U+E000) and the row, and say nothing of captions every script of which a font has; on a
// machine without a colour emoji font or a CJK font, emoji and CJK are warned of too.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRawFont>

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

namespace {

// The characters a font of each kind has: a colour emoji and CJK.
constexpr char32_t kEmoji = 0x1F680, kCjk[] = {0x4E2D, 0x6587};

bool fileHas(const QString& file, char32_t c) {
    const QRawFont font(file, 12);
    return font.isValid() && font.supportsCharacter(static_cast<uint>(c));
}

}  // namespace

// With only the machine's fonts that have neither emoji nor CJK (fontconfig told of those
// alone), an emoji, a private-use character and CJK are each warned of by its code point; Latin,
// Greek, Cyrillic, Arabic and Hebrew are not. With every font of the machine, the emoji is warned
// of exactly where no font file has it.
TEST_F(FontWarningTest, EmojiAndCjkAreWarnedOfWhereNoInstalledFontHasThem) {
    const QString fonts = work(QStringLiteral("fonts"));
    ASSERT_TRUE(QDir().mkpath(fonts));
    bool emojiInstalled = false;
    int kept = 0;
    for (const QString& root :
         {QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts")}) {
        QDirIterator files(root, {"*.ttf", "*.otf", "*.ttc", "*.otc", "*.pfb"}, QDir::Files,
                           QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (files.hasNext()) {
            const QString file = files.next();
            const bool emoji = fileHas(file, kEmoji);
            emojiInstalled = emojiInstalled || emoji;
            if (emoji || fileHas(file, kCjk[0])) continue;
            ASSERT_TRUE(QFile::link(
                file, fonts + QStringLiteral("/%1-").arg(kept++) + QFileInfo(file).fileName()));
        }
    }
    ASSERT_GT(kept, 0) << "no font of the machine without emoji and CJK";
    const QString config = work(QStringLiteral("fonts.conf"));
    QFile conf(config);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                       "</fontconfig>\n")
            .arg(fonts, work(QStringLiteral("font-cache")))
            .toUtf8());
    conf.close();

    const auto warning = [](const char* caption, const char* characters, bool several) {
        return QStringLiteral(
                   "tessaro: warning: the caption '%1' has %2, which no installed font "
                   "has: %3\n")
            .arg(QString::fromUtf8(caption), QLatin1String(characters),
                 several ? QStringLiteral("they are drawn as boxes")
                         : QStringLiteral("it is drawn as a box"));
    };
    const struct {
        const char* caption;
        QString warned;  // with the fonts without emoji and CJK; empty: none
    } cases[] = {
        {"Go \U0001F680", warning("Go \U0001F680", "U+1F680", false)},
        {"Go \uE000", warning("Go \uE000", "U+E000", false)},
        {"\u4E2D\u6587", warning("\u4E2D\u6587", "U+4E2D and U+6587", true)},
        {"About Us", {}},
        {"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1", {}},
        {"\u0416\u0443\u043a", {}},
        {"\u0645\u0631\u062d\u0628\u0627", {}},
        {"\u05e9\u05dc\u05d5\u05dd", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        environment = {{QStringLiteral("FONTCONFIG_FILE"), config}};
        const RunResult render =
            run({"render", "-c", QString::fromUtf8(k.caption), "-o", work("r.png")});
        EXPECT_EQ(render.status, 0);
        EXPECT_EQ(render.err, k.warned);
    }
    // Every font of the machine: the emoji as they decide.
    environment.clear();
    const RunResult all =
        run({"render", "-c", QStringLiteral("Go \U0001F680"), "-o", work("r.png")});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.err, emojiInstalled ? QString() : warning("Go \U0001F680", "U+1F680", false));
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
