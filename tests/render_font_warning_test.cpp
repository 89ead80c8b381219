// A caption with characters no installed font has: the render says so among its warnings,
// naming the caption and each character, and draws the button all the same.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/design_rules.h"
#include "render/engine.h"

namespace tessaro {
namespace {

TEST(FontWarning, TheRenderWarnsOfCharactersNoFontHasAndOfNoOthers) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    const struct {
        std::u32string caption;
        const char* warning;  // empty: none
    } cases[] = {
        {U"About Us", ""},
        {U"\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd \u0416\u0443\u043a \u03a9", ""},
        {U"Go \uE000", "the caption 'Go \uE000' has U+E000, which no installed font has: it is drawn as a box"},
        {U"\U0010FFFD\r\n\uE000",
         "the caption '\U0010FFFD / \uE000' has U+10FFFD and U+E000, which no installed font has: they are drawn "
         "as boxes"},
    };
    for (const auto& k : cases) {
        Design d = startupDesign();
        d.caption = QString::fromUcs4(k.caption.data(), static_cast<qsizetype>(k.caption.size()));
        const RenderResult r = renderDesign(d, context);
        EXPECT_TRUE(r.ok());
        const QString expected = QString::fromUtf8(k.warning);
        EXPECT_EQ(r.warnings(), expected.isEmpty() ? QStringList{} : QStringList{expected}) << k.warning;
        // Without drawing, as the template command asks.
        EXPECT_EQ(captionFontWarning(d, context), expected);
    }
}

TEST(FontWarning, ALongCaptionIsQuotedByItsFirstFortyCharacters) {
    const QString caption = QString(45, u'a') + QChar(0xE000);
    EXPECT_EQ(missingCharactersWarning(caption, {0xE000}),
              QStringLiteral("the caption '%1...' has U+E000, which no installed font has: it is drawn as a box")
                  .arg(QString(40, u'a')));
    // A character outside the first plane is never cut in two.
    const QString astral = QString(39, u'b') + QString::fromUcs4(U"\U0010FFFD") + QStringLiteral("bb");
    EXPECT_TRUE(missingCharactersWarning(astral, {0x10FFFD}).startsWith(QStringLiteral("the caption '%1...'").arg(QString(39, u'b'))));
    EXPECT_TRUE(missingCharactersWarning(caption, {}).isEmpty());
}

}  // namespace
}  // namespace tessaro
