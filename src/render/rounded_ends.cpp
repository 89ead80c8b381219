// "Rounded Ends": a bar with a half-round cap at each end. Both caps are centred at height r,
// half the short side; ring i's caps have radius r - i and its lines run along y = i and
// y = bottomY - i, reaching one pixel beyond each cap's centre. Where a cap turns from lit to
// shaded moves a little with each ring.

#include "render/shapes.h"

namespace tessaro {

void drawRoundedEndsShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    const double r = f.shortSide / 2.0;
    f.arcRadius = r;
    const double leftCapX = r, rightCapX = rx - 1 - r, capY = r;
    const bool g = f.gradient;
    for (double i = 1; i <= b; i += 1) {
        // Once the caps have shrunk to nothing and both lines have left the surface, no later
        // ring can paint a pixel.
        if (r - i < 0 && i > by + 1) break;
        const double radius = r - i;
        const double leftSplit = 5 * kPi / 4 - i / b;
        const double rightSplit = 1 - i / b;
        f.arc(leftCapX, capY, radius, g ? f.hiLightRamp(i) : f.hiLightBright(), kPi / 2, leftSplit);
        f.arc(leftCapX, capY, radius, g ? f.shadowRamp(i) : f.shadowColor, leftSplit, 3 * kPi / 2);
        f.arc(rightCapX, capY, radius, g ? f.hiLightRamp(i) : f.hiLightColor, rightSplit, kPi / 2);
        f.arc(rightCapX, capY, radius, g ? f.shadowRamp(i) : f.shadowBright(), 3 * kPi / 2,
              rightSplit);
        f.line(r - 1, i, rx + 1 - r, i, g ? f.hiLightRamp(i) : f.hiLightColor);          // top
        f.line(r - 1, by - i, rx + 1 - r, by - i, g ? f.shadowRamp(i) : f.shadowColor);  // bottom
    }
}

}  // namespace tessaro
