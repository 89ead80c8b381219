// The modern looks in transparent images: an anti-aliased corner of any radius as a circle of
// that radius covers its pixels, and a button with a soft shadow (and an outline, a face
// gradient, a blurred caption shadow) composited over any backing is its render over that
// backing, the shadow partial alpha never above its colour's.

#include <gtest/gtest.h>
#include "support/grid.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>

#include "export/transparency.h"
#include "export/web_export.h"
#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/engine.h"

using namespace tessaro;

namespace {

Design looksDesign(int shape, bool antialias) {
    Design d = startupDesign();
    d.shape = shape;
    d.bevel = QStringLiteral("2");
    d.caption = QStringLiteral("Sign up");
    d.font.name = QStringLiteral("Liberation Sans");
    d.font.size = 12;
    d.colors[kInlaySlot] = makeRgb(0x25, 0x63, 0xeb);
    d.colors[kTextSlot] = makeRgb(255, 255, 255);
    d.antialias = antialias;
    return d;
}

// The share of pixel (x, y) that lies inside a circle of radius r around (cx, cy), by 16 x 16
// samples.
double circleCoverage(int x, int y, double cx, double cy, double r) {
    int inside = 0;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            inside += std::hypot(x + (i + 0.5) / 16 - cx, y + (j + 0.5) / 16 - cy) < r;
    return inside / 256.0;
}


}  // namespace

// Each corner of an anti-aliased transparent Rounded Corners button, radius R, against the
// exact coverage of a circle of radius R at the corner's centre: the mean difference of the
// alpha from it over the R x R corner square is at most 8 (of 255), with an outline or without.
TEST(LooksTransparentRadius, ACornersAlphaIsTheCircleOfItsRadius) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    for (int radius : {3, 6, 8, 12, 16})
        for (int outline : {0, 1, 3}) {
            SCOPED_TRACE("radius " + std::to_string(radius) + " outline " +
                         std::to_string(outline));
            Design d = looksDesign(kRoundedCorners, true);
            d.autoWidth = d.autoHeight = 0;
            d.width = QStringLiteral("140");
            d.height = QStringLiteral("44");
            d.cornerRadius = radius;
            d.outline = outline;
            d.outlineColour = makeRgb(10, 10, 10);
            const Result<QImage> image = renderDesignImage(context, d, true);
            ASSERT_TRUE(image.ok()) << image.reason().toStdString();
            const int w = image->width(), h = image->height();
            ASSERT_EQ(w, 140);
            struct Corner {
                int x0, y0;
                double cx, cy;
            };
            const double R = radius;
            const Corner corners[] = {{0, 0, R, R},
                                      {w - radius, 0, w - R, R},
                                      {0, h - radius, R, h - R},
                                      {w - radius, h - radius, w - R, h - R}};
            for (const Corner& c : corners) {
                double sum = 0;
                for (int y = c.y0; y < c.y0 + radius; ++y)
                    for (int x = c.x0; x < c.x0 + radius; ++x)
                        sum += std::abs(qAlpha(image->pixel(x, y)) -
                                        255 * circleCoverage(x, y, c.cx, c.cy, R));
                EXPECT_LE(sum / (radius * radius), 8.0) << "corner at " << c.x0 << "," << c.y0;
            }
        }
}

// A transparent image with a soft shadow laid over any backing is the opaque render over that
// backing within 2 a channel, for every shape drawn exactly and anti-aliased, with the other
// looks beside it; the shadow's alpha outside the button never exceeds its colour's alpha, and
// the image is fully transparent where neither reaches.
TEST(LooksTransparentShadow, CompositeOverAnyBackingIsTheRenderOverIt) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    const BoxShadow shadows[] = {{true, 0, 2, 6, 0, makeRgb(0, 0, 0), 77},
                                 {true, 3, 3, 0, 0, makeRgb(200, 20, 20), 255},
                                 {true, -2, 4, 10, 2, makeRgb(20, 40, 160), 128}};
    const RgbColor backings[] = {makeRgb(0, 0, 0), makeRgb(255, 255, 255), makeRgb(255, 0, 0),
                                 makeRgb(40, 200, 90)};
    for (int shape = kRectangle; shape <= kRectangleGradient; ++shape)
        for (bool aa : {false, true})
            for (const BoxShadow& s : shadows) {
                SCOPED_TRACE("shape " + std::to_string(shape) + (aa ? " aa" : " exact") + " blur " +
                             std::to_string(s.blur));
                Design d = looksDesign(shape, aa);
                d.boxShadow = s;
                d.cornerRadius = 8;
                d.outline = 1;
                d.outlineColour = makeRgb(0x1e, 0x40, 0xaf);
                d.faceGradient = makeRgb(0x1d, 0x4e, 0xd8);
                d.textShadowBlur = s.blur / 2;
                const Result<QImage> transparent = renderDesignImage(context, d, true);
                ASSERT_TRUE(transparent.ok()) << transparent.reason().toStdString();
                const QMargins m = shadowMargins(d);
                const QRect button(m.left(), m.top(), transparent->width() - m.left() - m.right(),
                                   transparent->height() - m.top() - m.bottom());
                int partial = 0;
                for (int y = 0; y < transparent->height(); ++y)
                    for (int x = 0; x < transparent->width(); ++x) {
                        if (button.contains(x, y)) continue;
                        const int a = qAlpha(transparent->pixel(x, y));
                        ASSERT_LE(a, s.alpha) << x << "," << y;
                        partial += a > 0 && a < 255;
                    }
                if (s.blur > 0) {
                    EXPECT_GT(partial, 0);
                    EXPECT_EQ(qAlpha(transparent->pixel(0, 0)), 0);
                }
                for (RgbColor backing : backings) {
                    Design over = d;
                    over.colors[kBackingSlot] = backing;
                    const Result<QImage> opaque = renderDesignImage(context, over, false);
                    ASSERT_TRUE(opaque.ok());
                    ASSERT_EQ(opaque->size(), transparent->size());
                    EXPECT_LE(tessaro::test::largestChannelDifference(compositeOver(*transparent, backing), *opaque), 2)
                        << "over " << std::hex << backing;
                }
            }
}
