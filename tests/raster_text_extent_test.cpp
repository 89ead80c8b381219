// A font cache keeps the extents of the texts measured in each font: asked again, in any order,
// for any of several fonts, it answers what measuring afresh does.

#include <gtest/gtest.h>

#include "raster/text.h"

namespace tessaro {
namespace {

FontSpec fontOf(const char* name, float size, bool bold) {
    FontSpec f;
    f.name = QString::fromUtf8(name);
    f.size = size;
    f.bold = bold;
    return f;
}

TEST(TextExtent, KeptExtentsAreTheFreshOnes) {
    const FontSpec fonts[] = {fontOf("MS Sans Serif", 8.25f, false),
                              fontOf("Liberation Sans", 16.5f, true),
                              fontOf("Liberation Serif", 11.0f, false)};
    const char* texts[] = {
        "", "W", "About Us", "Two\r\nLines", "a\nlonger second line\rthird", "About Us "};
    FontCache cache;
    for (int round = 0; round < 2; ++round)
        for (const FontSpec& font : fonts)
            for (const char* t : texts) {
                const QString text = QString::fromUtf8(t);
                EXPECT_EQ(measureText(font, text, &cache), measureText(font, text))
                    << font.name.toStdString() << " " << t << " round " << round;
                EXPECT_EQ(cache.extent(font, text), measureText(font, text));
            }
    // Texts differing by a trailing space or a font differing by weight differ in extent.
    EXPECT_NE(measureText(fonts[0], QStringLiteral("About Us"), &cache).width(),
              measureText(fonts[0], QStringLiteral("About Us  W"), &cache).width());
    EXPECT_NE(
        measureText(fontOf("Liberation Sans", 16.5f, false), QStringLiteral("About Us"), &cache),
        measureText(fonts[1], QStringLiteral("About Us"), &cache));
}

// More fonts than the cache keeps: a font it let go and meets again measures as before.
TEST(TextExtent, FontsLetGoMeasureTheSameAgain) {
    FontCache cache;
    const QString text = QStringLiteral("Caption\nline");
    std::vector<QSizeF> first;
    for (int i = 0; i < 40; ++i)
        first.push_back(
            measureText(fontOf("Liberation Sans", 6.0f + float(i), false), text, &cache));
    for (int i = 39; i >= 0; --i)
        EXPECT_EQ(measureText(fontOf("Liberation Sans", 6.0f + float(i), false), text, &cache),
                  first[size_t(i)])
            << i;
    EXPECT_LT(first.front().width(), first.back().width());
}

}  // namespace
}  // namespace tessaro
