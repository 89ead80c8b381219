// Which characters of a caption no installed font has: none for the scripts the program's own
// fonts cover, always a private-use character, and emoji and CJK as the installed fonts decide.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRawFont>

#include "raster/text.h"

namespace tessaro {
namespace {

// Whether any installed family has the character, asked of each font file's own character map
// rather than of the fallback the caption is checked through.
bool anyFamilyHas(char32_t c) {
    for (const QString& family : QFontDatabase::families())
        if (QRawFont::fromFont(QFont(family)).supportsCharacter(static_cast<uint>(c))) return true;
    return false;
}

FontSpec fontOf(const char* name) {
    FontSpec f;
    f.name = QString::fromUtf8(name);
    return f;
}

TEST(MissingGlyphs, ScriptsTheInstalledFontsCoverAreNeverMissing) {
    const char* captions[] = {"About Us", "Caf\u00e9 \u00e0 la cr\u00e8me", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac",
                              "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "\u0645\u0631\u062d\u0628\u0627",
                              "\u05e9\u05dc\u05d5\u05dd", "Two\r\nLines\tand a tab", "a\u200db\ufe0f"};
    for (const char* font : {"MS Sans Serif", "Liberation Sans", "Arial"})
        for (const char* caption : captions)
            EXPECT_TRUE(missingCharacters(fontOf(font), QString::fromUtf8(caption)).isEmpty())
                << font << ": " << caption;
}

TEST(MissingGlyphs, PrivateUseCharactersAreMissingEachOnceInOrder) {
    FontCache cache;
    const struct {
        std::u32string caption;
        QList<char32_t> missing;
    } cases[] = {
        {U"Go \uE000", {0xE000}},
        {U"\U0010FFFD a \uE000\U0010FFFD\uE000", {0x10FFFD, 0xE000}},
        {U"\uE001\r\n\uE001", {0xE001}},
    };
    for (const auto& k : cases) {
        const QString caption = QString::fromUcs4(k.caption.data(), static_cast<qsizetype>(k.caption.size()));
        EXPECT_EQ(missingCharacters(fontOf("MS Sans Serif"), caption, &cache), k.missing);
        // The same without a cache.
        EXPECT_EQ(missingCharacters(fontOf("MS Sans Serif"), caption), k.missing);
    }
}

// An emoji and CJK are missing exactly where no installed font has them: with a colour emoji
// font or a CJK font installed they are drawn, without they are boxes.
TEST(MissingGlyphs, EmojiAndCjkAreMissingWhereNoInstalledFontHasThem) {
    for (const char32_t c : {char32_t{0x1F680}, char32_t{0x1F600}, char32_t{0x4E2D}, char32_t{0x3042}, char32_t{0xAC00}}) {
        const QString caption = QStringLiteral("x") + QString::fromUcs4(&c, 1);
        const QList<char32_t> expected = anyFamilyHas(c) ? QList<char32_t>{} : QList<char32_t>{c};
        EXPECT_EQ(missingCharacters(fontOf("MS Sans Serif"), caption), expected) << codePointText(c).toStdString();
    }
}

TEST(MissingGlyphs, CodePointsAreWrittenAsUPlusHex) {
    const struct {
        char32_t c;
        const char* text;
    } cases[] = {{0x41, "U+0041"}, {0xE000, "U+E000"}, {0x1F680, "U+1F680"}, {0x10FFFD, "U+10FFFD"}, {0xfe0f, "U+FE0F"}};
    for (const auto& k : cases) EXPECT_EQ(codePointText(k.c), QString::fromLatin1(k.text));
}

}  // namespace
}  // namespace tessaro
