// The face renderer: clears the button surface to the backing colour, settles the bevel
// colours, draws the selected shape (the outline's rings around the bevel's), closes the gaps
// of curved shapes and flood-fills the inlay, flat or as the face gradient. A failing element
// is skipped and the next runs.

#include <algorithm>

#include "model/design_kinds.h"
#include "render/gap_fill.h"
#include "render/outline.h"
#include "render/shapes.h"
#include "render/steps.h"

namespace tessaro {

namespace {

void drawShape(FaceContext& f, int shape) {
    switch (shape) {
        case kRoundedEnds:
            drawRoundedEndsShape(f);
            break;
        case kRoundedCorners:
            drawRoundedCornersShape(f);
            break;
        case kRoundedRect:
            drawRoundedRectShape(f);
            break;
        case kRectangle:
            drawRectangleShape(f);
            break;
        default:
            break;
    }
}

// "Rectangle Gradient" inside an outline: the bands drawn on a surface the outline's width
// smaller on every side, set into the surface painted in the outline's colour.
void drawOutlinedRectangleGradient(FaceContext& f) {
    Canvas& pic = f.surface;
    const int n = f.outlineRings;
    pic.setBackColor(f.outlineColour);
    const int w = pic.width() - 2 * n, h = pic.height() - 2 * n;
    if (w <= 0 || h <= 0) return;
    Canvas inner(w, h, f.bevelColor);
    FaceContext g(inner, f.gradient);
    g.bevelPixels = f.bevelPixels;
    g.bevelColor = f.bevelColor;
    g.hiLightColor = f.hiLightColor;
    g.shadowColor = f.shadowColor;
    g.computeColors();
    g.rightX = static_cast<float>(w - 1);
    g.bottomY = static_cast<float>(h - 1);
    g.shortSide = std::min(g.rightX, g.bottomY);
    drawRectangleGradientShape(g);
    pic.blockCopy(n, n, inner, 0, 0, w, h);
}

// The inlay flood-filled from the centre in the face gradient's colours, one a row from the
// first row the fill reached to its last; the rows the fill spans.
FaceRows fillGradientFace(Canvas& pic, RgbColor from, RgbColor to) {
    const RgbColor over = pic.point(0, 0);
    QImage& img = pic.image();
    const QImage before = img.copy();
    // Any colour but the one filled over marks the pixels the fill reaches.
    pic.setFillColor(over ^ 1u);
    pic.floodFill(pic.width() / 2.0, pic.height() / 2.0, over);
    const int w = img.width(), h = img.height();
    const uchar* const wasBits = before.constBits();
    uchar* const nowBits = img.bits();
    const qsizetype wasStride = before.bytesPerLine(), nowStride = img.bytesPerLine();
    FaceRows rows;
    for (int y = 0; y < h; ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(wasBits + wasStride * y);
        const auto* now = reinterpret_cast<const QRgb*>(nowBits + nowStride * y);
        if (!std::equal(was, was + w, now)) {
            if (rows.top < 0) rows.top = y;
            rows.bottom = y;
        }
    }
    for (int y = rows.top; y >= 0 && y <= rows.bottom; ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(wasBits + wasStride * y);
        auto* now = reinterpret_cast<QRgb*>(nowBits + nowStride * y);
        const QRgb colour = toQRgb(faceGradientAt(from, to, y, rows.top, rows.bottom));
        for (int x = 0; x < w; ++x)
            if (now[x] != was[x]) now[x] = colour;
    }
    return rows;
}

}  // namespace

FaceRows drawButtonFace(const Design& d, Canvas& pic, double bevelPixels) {
    pic.discardPicture();

    FaceContext f(pic, d.gradient != 0);
    f.backingColor = d.colors[kBackingSlot];
    pic.setBackColor(f.backingColor);
    f.surfaceBackColor = pic.point(0, 0);

    const bool reversed = d.reverse != 0;
    f.hiLightColor = d.colors[reversed ? kShadowSlot : kHiLightSlot];
    f.shadowColor = d.colors[reversed ? kHiLightSlot : kShadowSlot];
    pic.setForeColor(d.colors[kBevelSlot]);
    pic.setFillColor(d.colors[kInlaySlot]);
    f.bevelColor = pic.foreColor();
    f.inlayColor = pic.fillColor();

    f.bevelPixels = bevelPixels;
    f.computeColors();

    f.rightX = static_cast<float>(pic.width() - 1);
    f.bottomY = static_cast<float>(pic.height() - 1);
    f.shortSide = f.rightX >= f.bottomY ? f.bottomY : f.rightX;
    f.outlineRings = std::max(0, d.outline);
    f.outlineColour = d.outlineColour;
    // A radius the design gives is held to half the short side, where the corners meet.
    f.cornerRadius = d.cornerRadius == kBevelRadius
                         ? cornerRadiusOf(d, bevelPixels)
                         : std::min(cornerRadiusOf(d, bevelPixels), f.shortSide / 2.0);

    const int shape = d.shape;
    if (shape == kRectangleGradient)
        f.outlineRings > 0 ? drawOutlinedRectangleGradient(f) : drawRectangleGradientShape(f);
    else
        drawShape(f, shape);

    if (shape == kRoundedEnds || shape == kRoundedCorners || shape == kRoundedRect)
        fillRingGaps(pic, f.surfaceBackColor, shape == kRoundedCorners);

    FaceRows rows;
    if (shape <= kRoundedRect) {
        if (d.faceGradient != kNoColor) {
            rows = fillGradientFace(pic, f.inlayColor, d.faceGradient);
            pic.setFillColor(f.inlayColor);
            return rows;
        }
        pic.setFillColor(f.inlayColor);
        const RgbColor c = pic.point(0, 0);
        pic.floodFill(pic.width() / 2.0, pic.height() / 2.0, c);
    }
    return rows;
}

}  // namespace tessaro
