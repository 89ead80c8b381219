// "Rounded + Rect": the half-round left cap of "Rounded Ends" and the square right end of
// "Rectangle\Square". Rings that do not fit inside the short side are skipped, as for the
// rectangle, so the cap's radius r - i never drops below 0.

#include "render/shapes.h"

namespace tessaro {

void drawRoundedRectShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    const double r = f.shortSide / 2.0;
    f.arcRadius = r;
    const bool g = f.gradient;
    for (double i = 1; i <= b; i += 1) {
        if (2 * i > f.shortSide) break;  // this ring and every later one are too large
        const double radius = r - i;
        const double split = 5 * kPi / 4 - i / b;
        f.arc(r, r, radius, g ? f.hiLightRamp(i) : f.hiLightBright(), kPi / 2, split);
        f.arc(r, r, radius, g ? f.shadowRamp(i) : f.shadowColor, split, 3 * kPi / 2);
        f.line(r, i, rx - i, i, g ? f.hiLightRamp(i) : f.hiLightColor);                  // top
        f.line(rx - i, i, rx - i, by - i, g ? f.shadowRamp(i) : f.shadowBright());       // right
        f.line(r - 1, by - i, rx + 1 - i, by - i, g ? f.shadowRamp(i) : f.shadowColor);  // bottom
    }
}

}  // namespace tessaro
