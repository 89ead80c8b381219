// "Rounded Corners": a rectangle whose corners are quarter circles of the bevel's radius.
// Ring i's corners have radius b - i around fixed centres b inside the surface (the right
// ones one pixel further in), so the last ring's corners shrink to their centres. With the
// flat bevel every corner is split at its middle between the colours of its two sides.

#include <algorithm>

#include "render/shapes.h"

namespace tessaro {

void drawRoundedCornersShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    f.arcRadius = b;
    const double leftCx = b, rightCx = rx - 1 - b, topCy = b, bottomCy = by - b;
    const double lastLine = std::max<double>(rx, by) + 1;
    for (double i = 1; i <= b; i += 1) {
        const double radius = b - i;
        // Lines move inwards with each ring and corners shrink around fixed centres: once the
        // lines have crossed the whole surface and no corner can reach it, nothing more paints.
        if (i > lastLine && !f.arcCanReach(leftCx, topCy, radius) &&
            !f.arcCanReach(leftCx, bottomCy, radius) && !f.arcCanReach(rightCx, bottomCy, radius) &&
            !f.arcCanReach(rightCx, topCy, radius))
            break;
        if (f.gradient) {
            const auto lit = f.hiLightRamp(i), shaded = f.shadowRamp(i);
            f.arc(leftCx, topCy, radius, lit, kPi / 2, kPi);
            f.arc(leftCx, bottomCy, radius, lit, kPi, 5 * kPi / 4);
            f.arc(leftCx, bottomCy, radius, shaded, 5 * kPi / 4, 3 * kPi / 2);
            f.arc(rightCx, bottomCy, radius, shaded, 3 * kPi / 2, 2 * kPi);
            f.arc(rightCx, topCy, radius, shaded, 0, kPi / 4);
            f.arc(rightCx, topCy, radius, lit, kPi / 4, kPi / 2);
            f.line(b, i, rx + 1 - b, i, lit);                       // top
            f.line(i, b - 1, i, by - b, lit);                       // left
            f.line(rx - 1 - i, b, rx - 1 - i, by + 1 - b, shaded);  // right
            f.line(b - 1, by - i, rx + 1 - b, by - i, shaded);      // bottom
        } else {
            const std::optional<RgbColor> litSide = f.hiLightBright(), litTop = f.hiLightColor;
            const std::optional<RgbColor> shadedSide = f.shadowBright(),
                                          shadedBottom = f.shadowColor;
            f.arc(leftCx, topCy, radius, litTop, kPi / 2, 3 * kPi / 4);
            f.arc(leftCx, topCy, radius, litSide, 3 * kPi / 4, kPi);
            f.arc(leftCx, bottomCy, radius, litSide, kPi, 5 * kPi / 4);
            f.arc(leftCx, bottomCy, radius, shadedBottom, 5 * kPi / 4, 3 * kPi / 2);
            f.arc(rightCx, bottomCy, radius, shadedBottom, 3 * kPi / 2, 7 * kPi / 4);
            f.arc(rightCx, bottomCy, radius, shadedSide, 7 * kPi / 4, 2 * kPi);
            f.arc(rightCx, topCy, radius, shadedSide, 0, kPi / 4);
            f.arc(rightCx, topCy, radius, litTop, kPi / 4, kPi / 2);
            f.line(b, i, rx + 1 - b, i, litTop);                        // top
            f.line(i, b - 1, i, by - b, litSide);                       // left
            f.line(rx - 1 - i, b, rx - 1 - i, by + 1 - b, shadedSide);  // right
            f.line(b - 1, by - i, rx - b, by - i, shadedBottom);        // bottom, one short
        }
    }
}

}  // namespace tessaro
