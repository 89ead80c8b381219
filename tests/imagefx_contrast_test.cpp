// The caption's contrast as WCAG 2.x measures it.

#include <gtest/gtest.h>

#include "imagefx/contrast.h"

using namespace tessaro;

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        RgbColor a, b;
        const char* text;  // cut to two decimals
    } cases[] = {
        {makeRgb(0, 0, 0), makeRgb(255, 255, 255), "21.00:1"},
        {makeRgb(255, 255, 255), makeRgb(0, 0, 0), "21.00:1"},          // either order
        {makeRgb(0x77, 0x77, 0x77), makeRgb(255, 255, 255), "4.47:1"},  // 4.478, just short of 4.5
        {makeRgb(0x76, 0x76, 0x76), makeRgb(255, 255, 255), "4.54:1"},
        {makeRgb(255, 0, 0), makeRgb(255, 255, 255), "3.99:1"},
        {makeRgb(0, 0, 255), makeRgb(0, 0, 0), "2.44:1"},
        {makeRgb(10, 20, 30), makeRgb(10, 20, 30), "1.00:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ratioText(contrastRatio(c.a, c.b)), QLatin1String(c.text)) << c.text;
    EXPECT_DOUBLE_EQ(relativeLuminance(makeRgb(255, 255, 255)), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(makeRgb(0, 0, 0)), 0.0);
    // The low end is linear: 10 of 255 is 0.0392 / 12.92.
    EXPECT_NEAR(relativeLuminance(makeRgb(10, 10, 10)), 10.0 / 255 / 12.92, 1e-12);
    EXPECT_LT(contrastRatio(makeRgb(0x77, 0x77, 0x77), makeRgb(255, 255, 255)), 4.5);
}

TEST(Contrast, LargeCaptionsNeedLess) {
    struct Case {
        float size;
        bool bold;
        double needed;
    } cases[] = {{10, true, 4.5},     {13.5f, true, 4.5}, {14, true, 3}, {14, false, 4.5},
                 {17.9f, false, 4.5}, {18, false, 3},     {24, true, 3}};
    for (const Case& c : cases) {
        FontSpec f;
        f.size = c.size;
        f.bold = c.bold;
        EXPECT_EQ(requiredContrast(f), c.needed) << c.size << (c.bold ? " bold" : "");
    }
}

TEST(Contrast, TheCaptionSitsOnTheInlayOrOnTheGradientsBevelColour) {
    Design d;
    d.colors = {makeRgb(255, 255, 255),   0, 0, 0, makeRgb(0, 0, 0), makeRgb(0x80, 0x80, 0x80),
                makeRgb(0x80, 0x80, 0x80)};
    d.font.size = 10;
    for (int shape = 0; shape <= 4; ++shape) {
        d.shape = shape;
        const CaptionContrast c = captionContrast(d);
        EXPECT_EQ(c.onInlay, shape != 4);
        EXPECT_EQ(c.face, shape != 4 ? makeRgb(0, 0, 0) : makeRgb(255, 255, 255));
        EXPECT_EQ(c.enough(), shape != 4)
            << "grey passes on black (5.31) and fails on white (3.94)";
        EXPECT_EQ(ratioText(c.textOnShadow), QStringLiteral("1.00:1"));
    }
}

// The colour a caption is read against in a drawn face: the plain face's own colour, the low
// end of a gradient, not a few stray pixels, and only what lies under the caption's box.
TEST(Contrast, TheColourUnderACaptionIsTheLowEndOfWhatItCrosses) {
    const RgbColor white = makeRgb(255, 255, 255);
    auto face = [](QRgb fill) {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(fill);
        return image;
    };
    // A plain face, with a dark ring outside the caption's box.
    QImage plain = face(qRgb(0x2A, 0x6F, 0xFF));
    for (int x = 0; x < 100; ++x) plain.setPixel(x, 0, qRgb(0, 0, 0));
    EXPECT_EQ(colourUnderCaption(plain, QRectF(10, 5, 80, 30), white, 0),
              makeRgb(0x2A, 0x6F, 0xFF));
    // Stray light pixels (a twentieth) do not decide; a light fifth does.
    QImage speckled = face(qRgb(0, 0, 0x80));
    for (int i = 0; i < 100 * 40 / 20; ++i)
        speckled.setPixel(i % 100, (i / 100) * 2, qRgb(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(colourUnderCaption(speckled, QRectF(0, 0, 100, 40), white, 0), makeRgb(0, 0, 0x80));
    QImage fifth = face(qRgb(0, 0, 0x80));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 100; ++x) fifth.setPixel(x, y, qRgb(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(colourUnderCaption(fifth, QRectF(0, 0, 100, 40), white, 0),
              makeRgb(0xEE, 0xEE, 0xEE));
    // A gradient from black to white, read by black text: the colour a tenth of the way in.
    QImage gradient(100, 10, QImage::Format_RGB32);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 10; ++y)
            gradient.setPixel(x, y, qRgb(x * 255 / 99, x * 255 / 99, x * 255 / 99));
    const RgbColor low = colourUnderCaption(gradient, QRectF(0, 0, 100, 10), makeRgb(0, 0, 0), 0);
    EXPECT_EQ(low, makeRgb(25, 25, 25)) << "column 10 of 100: nine tenths are as light or lighter";
    // A box outside the image gives the fallback.
    EXPECT_EQ(colourUnderCaption(plain, QRectF(200, 5, 10, 10), white, 7u), 7u);
}

TEST(Contrast, OnAFaceGradientTheRowUnderTheCaptionItContrastsWithLeastDecides) {
    // A face 20 rows high running from white (row 0) to black (row 19), a column of red at the
    // left that no row's middle reaches.
    QImage face(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        const int v = 255 - y * 255 / 19;
        for (int x = 0; x < face.width(); ++x) face.setPixel(x, y, qRgb(v, v, v));
        face.setPixel(0, y, qRgb(255, 0, 0));
    }
    const auto grey = [](int y) {
        const int v = 255 - y * 255 / 19;
        return makeRgb(v, v, v);
    };
    const RgbColor black = makeRgb(0, 0, 0), white = makeRgb(255, 255, 255), none = kNoColor;
    const struct {
        QRectF caption;
        int top, bottom;
        RgbColor text;
        RgbColor expected;
    } cases[] = {
        {QRectF(5, 4, 30, 8), 0, 19, black, grey(11)},  // black text: the darkest row it crosses
        {QRectF(5, 4, 30, 8), 0, 19, white, grey(4)},   // white text: the lightest
        {QRectF(5, 4, 30, 8), 6, 19, white, grey(6)},   // from the gradient's first row only
        {QRectF(5, 4, 30, 8), 0, 8, black, grey(8)},    // to its last
        {QRectF(5, 4, 30, 8), 14, 19, black, none},     // the caption crosses none of its rows
        {QRectF(5, 4, 30, 8), -1, -1, black, none},     // no gradient
        {QRectF(5, 30, 30, 8), 0, 19, black, none},     // the caption is outside the face
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worstRowUnderCaption(face, c.caption, c.top, c.bottom, c.text, none), c.expected)
            << c.top << "-" << c.bottom << " " << c.caption.y();
    }
    // Of two colours, the one with less contrast; none gives the other.
    EXPECT_EQ(lowerContrast(black, grey(2), grey(12)), grey(12));
    EXPECT_EQ(lowerContrast(black, grey(12), grey(2)), grey(12));
    EXPECT_EQ(lowerContrast(black, none, grey(2)), grey(2));
    EXPECT_EQ(lowerContrast(black, grey(2), none), grey(2));
}
