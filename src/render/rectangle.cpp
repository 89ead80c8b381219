// "Rectangle\Square": ring k is the closed outline from (k, k) to (rightX - k, bottomY - k);
// rings that do not fit inside the short side are skipped. The outline's rings come first, in
// its colour, then the bevel's.

#include "render/shapes.h"

namespace tessaro {

void drawRectangleShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY;
    for (double k = 1; k <= f.ringCount(); k += 1) {
        if (2 * k > f.shortSide) break;  // this ring and every later one are too large
        const double i = k - f.outlineRings;
        const bool g = f.gradient;
        f.line(k, k, k, by - k, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightBright()));  // left
        f.line(k, k, rx - k, k, f.ring(k, g ? f.hiLightRamp(i) : f.hiLightColor));     // top
        f.line(rx - k, k, rx - k, by - k,
               f.ring(k, g ? f.shadowRamp(i) : f.shadowBright()));  // right
        f.line(k, by - k, rx + 1 - k, by - k,
               f.ring(k, g ? f.shadowRamp(i) : f.shadowColor));  // bottom
    }
}

}  // namespace tessaro
