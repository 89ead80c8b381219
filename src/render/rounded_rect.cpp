// "Rounded + Rect": the half-round left cap of "Rounded Ends" and the square right end of
// "Rectangle\Square". Rings that do not fit inside the short side are skipped, as for the
// rectangle, so the cap's radius r - k never drops below 0. The outline's rings come first, in
// its colour.

#include "render/shapes.h"

namespace tessaro {

void drawRoundedRectShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    const double r = f.shortSide / 2.0;
    f.arcRadius = r;
    const bool g = f.gradient;
    for (double k = 1; k <= f.ringCount(); k += 1) {
        if (2 * k > f.shortSide) break;  // this ring and every later one are too large
        const double i = k - f.outlineRings;
        const double radius = r - k;
        const double split = 5 * kPi / 4 - i / b;
        f.arc(r, r, radius, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightBright()), kPi / 2, split);
        f.arc(r, r, radius, f.ring(k, g ? f.shadowRamp(i) : f.shadowColor), split, 3 * kPi / 2);
        f.line(r, k, rx - k, k, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightColor));  // top
        f.line(rx - k, k, rx - k, by - k,
               f.ring(k, g ? f.shadowRamp(i) : f.shadowBright()));  // right
        f.line(r - 1, by - k, rx + 1 - k, by - k,
               f.ring(k, g ? f.shadowRamp(i) : f.shadowColor));  // bottom
    }
}

}  // namespace tessaro
