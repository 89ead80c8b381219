// "Rounded Ends": a bar with a half-round cap at each end. Both caps are centred at height r,
// half the short side; ring k's caps have radius r - k and its lines run along y = k and
// y = bottomY - k, reaching one pixel beyond each cap's centre. Where a cap turns from lit to
// shaded moves a little with each bevel ring. The outline's rings come first, in its colour.

#include "render/shapes.h"

namespace tessaro {

void drawRoundedEndsShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    const double r = f.shortSide / 2.0;
    f.arcRadius = r;
    const double leftCapX = r, rightCapX = rx - 1 - r, capY = r;
    const bool g = f.gradient;
    for (double k = 1; k <= f.ringCount(); k += 1) {
        // Once the caps have shrunk to nothing and both lines have left the surface, no later
        // ring can paint a pixel.
        if (r - k < 0 && k > by + 1) break;
        const double i = k - f.outlineRings;
        const double radius = r - k;
        const double leftSplit = 5 * kPi / 4 - i / b;
        const double rightSplit = 1 - i / b;
        f.arc(leftCapX, capY, radius, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightBright()), kPi / 2,
              leftSplit);
        f.arc(leftCapX, capY, radius, f.ring(k, g ? f.shadowRamp(i) : f.shadowColor), leftSplit,
              3 * kPi / 2);
        f.arc(rightCapX, capY, radius, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightColor), rightSplit,
              kPi / 2);
        f.arc(rightCapX, capY, radius, f.ring(k, g ? f.shadowRamp(i) : f.shadowBright()),
              3 * kPi / 2, rightSplit);
        f.line(r - 1, k, rx + 1 - r, k, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightColor));  // top
        f.line(r - 1, by - k, rx + 1 - r, by - k,
               f.ring(k, g ? f.shadowRamp(i) : f.shadowColor));  // bottom
    }
}

}  // namespace tessaro
