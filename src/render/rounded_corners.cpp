// "Rounded Corners": a rectangle whose corners are quarter circles of the corner radius R (the
// bevel's size unless the design gives one). Ring k's corners have radius R - k around fixed
// centres R inside the surface (the right ones one pixel further in), so the corners of ring R
// shrink to their centres; a ring deeper than R has square corners, its sides meeting at (k, k)
// and their mirror images. With the flat bevel every corner is split at its middle between the
// colours of its two sides. The outline's rings come first, in its colour.

#include <algorithm>

#include "render/shapes.h"

namespace tessaro {

namespace {

// Ring k where the corner radius has run out: four sides, the right and bottom ones drawn last
// so that they take the corners they share with the top and left.
void drawSquareRing(FaceContext& f, double k, std::optional<RgbColor> top,
                    std::optional<RgbColor> left, std::optional<RgbColor> right,
                    std::optional<RgbColor> bottom) {
    const double xr = f.rightX - 1 - k, yb = f.bottomY - k;
    if (xr < k || yb < k) return;
    f.line(k, k, xr, k, top);
    f.line(k, k, k, yb, left);
    f.line(xr, k, xr, yb, right);
    f.line(k, yb, xr + 1, yb, bottom);
}

}  // namespace

void drawRoundedCornersShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, R = f.cornerRadius;
    f.arcRadius = R;
    const double leftCx = R, rightCx = rx - 1 - R, topCy = R, bottomCy = by - R;
    const double lastLine = std::max<double>(rx, by) + 1;
    for (double k = 1; k <= f.ringCount(); k += 1) {
        const double i = k - f.outlineRings;
        const double radius = R - k;
        // Lines move inwards with each ring and corners shrink around fixed centres: once the
        // lines have crossed the whole surface and no corner can reach it, nothing more paints.
        if (k > lastLine && !f.arcCanReach(leftCx, topCy, radius) &&
            !f.arcCanReach(leftCx, bottomCy, radius) && !f.arcCanReach(rightCx, bottomCy, radius) &&
            !f.arcCanReach(rightCx, topCy, radius))
            break;
        if (f.gradient) {
            const auto lit = f.ring(k, f.hiLightRamp(i)), shaded = f.ring(k, f.shadowRamp(i));
            if (radius < 0) {
                drawSquareRing(f, k, lit, lit, shaded, shaded);
                continue;
            }
            f.arc(leftCx, topCy, radius, lit, kPi / 2, kPi);
            f.arc(leftCx, bottomCy, radius, lit, kPi, 5 * kPi / 4);
            f.arc(leftCx, bottomCy, radius, shaded, 5 * kPi / 4, 3 * kPi / 2);
            f.arc(rightCx, bottomCy, radius, shaded, 3 * kPi / 2, 2 * kPi);
            f.arc(rightCx, topCy, radius, shaded, 0, kPi / 4);
            f.arc(rightCx, topCy, radius, lit, kPi / 4, kPi / 2);
            f.line(R, k, rx + 1 - R, k, lit);                       // top
            f.line(k, R - 1, k, by - R, lit);                       // left
            f.line(rx - 1 - k, R, rx - 1 - k, by + 1 - R, shaded);  // right
            f.line(R - 1, by - k, rx + 1 - R, by - k, shaded);      // bottom
        } else {
            const std::optional<RgbColor> litSide = f.ring(k, f.hiLightBright()),
                                          litTop = f.ring(k, f.hiLightColor);
            const std::optional<RgbColor> shadedSide = f.ring(k, f.shadowBright()),
                                          shadedBottom = f.ring(k, f.shadowColor);
            if (radius < 0) {
                drawSquareRing(f, k, litTop, litSide, shadedSide, shadedBottom);
                continue;
            }
            f.arc(leftCx, topCy, radius, litTop, kPi / 2, 3 * kPi / 4);
            f.arc(leftCx, topCy, radius, litSide, 3 * kPi / 4, kPi);
            f.arc(leftCx, bottomCy, radius, litSide, kPi, 5 * kPi / 4);
            f.arc(leftCx, bottomCy, radius, shadedBottom, 5 * kPi / 4, 3 * kPi / 2);
            f.arc(rightCx, bottomCy, radius, shadedBottom, 3 * kPi / 2, 7 * kPi / 4);
            f.arc(rightCx, bottomCy, radius, shadedSide, 7 * kPi / 4, 2 * kPi);
            f.arc(rightCx, topCy, radius, shadedSide, 0, kPi / 4);
            f.arc(rightCx, topCy, radius, litTop, kPi / 4, kPi / 2);
            f.line(R, k, rx + 1 - R, k, litTop);                        // top
            f.line(k, R - 1, k, by - R, litSide);                       // left
            f.line(rx - 1 - k, R, rx - 1 - k, by + 1 - R, shadedSide);  // right
            f.line(R - 1, by - k, rx - R, by - k, shadedBottom);        // bottom, one short
        }
    }
}

}  // namespace tessaro
