// Anti-aliased buttons: straight shapes as they always were, curved ones from their continuous
// outline centred in the button, every fully covered pixel in one of the design's own colours,
// the outline's edge partly covered, and the transparent image composited over any backing
// equal to the opaque render over that backing.

#include <gtest/gtest.h>
#include "support/grid.h"

#include <QSet>
#include <cstdlib>

#include "export/transparency.h"
#include "export/variants.h"
#include "export/web_export.h"
#include "model/design_rules.h"
#include "model/design_kinds.h"
#include "model/number_text.h"
#include "render/engine.h"
#include "render/steps.h"

using namespace tessaro;

namespace {

struct Look {
    const char* what;
    int shape;
    bool gradient;
    const char* bevel;
    bool reverse;
};

// Every shape, gradient and flat, thin and thick bevels, reversed colours.
const Look kLooks[] = {
    {"rectangle", kRectangle, true, "4", false},
    {"rectangle flat", kRectangle, false, "3", true},
    {"rectangle gradient", kRectangleGradient, true, "4", false},
    {"rounded ends", kRoundedEnds, true, "4", false},
    {"rounded ends flat", kRoundedEnds, false, "6", true},
    {"rounded corners", kRoundedCorners, true, "8", false},
    {"rounded corners flat", kRoundedCorners, false, "5", false},
    {"rounded rect", kRoundedRect, true, "4", true},
    {"rounded rect flat", kRoundedRect, false, "2", false},
};

Design designOf(const Look& l, bool antialias, bool smoothing = false) {
    Design d = startupDesign();
    d.shape = l.shape;
    d.gradient = l.gradient ? 1 : 0;
    d.bevel = QString::fromLatin1(l.bevel);
    d.reverse = l.reverse ? 1 : 0;
    d.smoothing = smoothing ? 1 : 0;
    d.caption = QStringLiteral("Sign up");
    d.colors[kInlaySlot] = makeRgb(0x1d, 0x4e, 0xd8);
    d.colors[kTextSlot] = makeRgb(255, 255, 255);
    d.antialias = antialias;
    return d;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> out;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) out.insert(rgb.pixel(x, y) | 0xFF000000u);
    return out;
}


}  // namespace

// A straight-edged shape has nothing to anti-alias: its image is the unsmoothed one, byte for
// byte, smoothing ticked or not.
TEST(Antialias, StraightShapesAreTheUnsmoothedImage) {
    RenderContext context;
    for (const Look& l : kLooks) {
        if (hasCurvedOutline(l.shape)) continue;
        SCOPED_TRACE(l.what);
        const QImage plain = renderDesign(designOf(l, false), context).image;
        for (bool smoothing : {false, true})
            EXPECT_EQ(renderDesign(designOf(l, true, smoothing), context).image, plain) << smoothing;
    }
}

// Curved shapes: a pixel the outline covers whole has one of the colours the unsmoothed face
// has (a ring, the face); along the curves most edge pixels are partly covered; the design's
// inlay colour is kept exactly; the coverage mirrors left to right (but for the Rounded + Rect,
// round on one end only) and top to bottom.
TEST(Antialias, CurvedShapesKeepTheirColoursAndBlendOnlyTheirEdge) {
    RenderContext context;
    for (const Look& l : kLooks) {
        if (!hasCurvedOutline(l.shape)) continue;
        SCOPED_TRACE(l.what);
        for (const QSize size : {QSize(0, 0), QSize(140, 41), QSize(60, 60), QSize(301, 100)}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
            Design plain = designOf(l, false);
            if (!size.isEmpty()) {
                plain.autoWidth = plain.autoHeight = 0;
                plain.width = QString::number(size.width());
                plain.height = QString::number(size.height());
            }
            const RenderResult unsmoothed = renderDesign(plain, context, RenderOptions{false, false});
            const QSet<QRgb> allowed = coloursOf(unsmoothed.face);
            Design aa = plain;
            aa.antialias = true;
            const Design settled = renderDesign(aa, context, RenderOptions{false, false}).rendered;
            Canvas surface = context.surface;
            QImage coverage;
            drawAntialiasedFace(settled, surface, readNumber(settled.bevel), &coverage);
            const QImage face = surface.image();
            ASSERT_EQ(face.size(), unsmoothed.face.size());
            const int w = face.width(), h = face.height();
            int whole = 0, edge = 0, partial = 0;
            bool inlayKept = false;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int a = qAlpha(coverage.pixel(x, y));
                    const QRgb p = face.pixel(x, y) | 0xFF000000u;
                    if (a == 255) {
                        ++whole;
                        EXPECT_TRUE(allowed.contains(p)) << "pixel " << x << "," << y << " " << std::hex << p;
                        inlayKept = inlayKept || p == toQRgb(makeRgb(0x1d, 0x4e, 0xd8));
                    }
                    // The outline's edge where it curves: covered pixels beside an uncovered one
                    // (or the border), away from the straight middle of each side.
                    const int r = l.shape == kRoundedCorners ? static_cast<int>(readNumber(settled.bevel))
                                                             : std::min(w, h) / 2;
                    const bool nearLeft = x < r, nearRight = l.shape != kRoundedRect && x >= w - r;
                    const bool inCorner = (nearLeft || nearRight) && (l.shape != kRoundedCorners || y < r || y >= h - r);
                    auto uncovered = [&](int cx, int cy) {
                        return cx < 0 || cy < 0 || cx >= w || cy >= h || qAlpha(coverage.pixel(cx, cy)) == 0;
                    };
                    if (a > 0 && inCorner &&
                        (uncovered(x - 1, y) || uncovered(x + 1, y) || uncovered(x, y - 1) || uncovered(x, y + 1))) {
                        ++edge;
                        if (a < 255) ++partial;
                    }
                }
            }
            EXPECT_GT(whole, w * h / 2);
            EXPECT_TRUE(inlayKept) << "the face keeps #1d4ed8";
            ASSERT_GT(edge, 0);
            EXPECT_GE(partial * 5, edge * 4) << partial << " of " << edge << " curved edge pixels partly covered";
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(qAlpha(coverage.pixel(x, y)), qAlpha(coverage.pixel(x, h - 1 - y))) << x << "," << y;
                    if (l.shape != kRoundedRect) {
                        ASSERT_EQ(qAlpha(coverage.pixel(x, y)), qAlpha(coverage.pixel(w - 1 - x, y))) << x << "," << y;
                    }
                }
        }
    }
}

// Transparent and anti-aliased: over any of six backings the image equals the opaque render
// over that backing within 2 a channel, for every shape, state and scale, and fully covered
// pixels carry the exact colours.
TEST(Antialias, TransparentImagesCompositeToTheOpaqueRender) {
    RenderContext context;
    const RgbColor backings[] = {makeRgb(255, 255, 255), makeRgb(0, 0, 0), makeRgb(0x1f, 0x29, 0x37),
                                 makeRgb(0xf3, 0xf4, 0xf6), makeRgb(255, 0, 0), makeRgb(0x10, 0x80, 0x40)};
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.what);
        const Design base = settleDesign(designOf(l, true), context);
        const QSize one = designButtonSize(base, context).valueOr(QSize());
        for (int scale = 1; scale <= 4; ++scale) {
            const Design scaled = scaledDesign(base, one, scale, context);
            for (ButtonState state : allStates()) {
                SCOPED_TRACE(testing::Message() << stateName(state).toStdString() << " @" << scale << "x");
                const Design d = stateDesign(scaled, state, scale);
                QImage transparent;
                ASSERT_TRUE(renderDesignImage(context, d, true).moveInto(transparent));
                ASSERT_EQ(transparent.size(), one * scale);
                for (RgbColor backing : backings) {
                    Design over = d;
                    over.colors[kBackingSlot] = backing;
                    QImage opaque;
                    ASSERT_TRUE(renderDesignImage(context, over, false).moveInto(opaque));
                    EXPECT_LE(tessaro::test::largestChannelDifference(compositeOver(transparent, backing), opaque), 2)
                        << "over " << std::hex << backing;
                }
            }
        }
    }
}
