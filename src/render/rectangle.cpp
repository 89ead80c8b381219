// "Rectangle\Square": ring i is the closed outline from (i, i) to (rightX - i, bottomY - i);
// rings that do not fit inside the short side are skipped.

#include "render/shapes.h"

namespace tessaro {

void drawRectangleShape(FaceContext& f) {
    const double rx = f.rightX, by = f.bottomY;
    for (double i = 1; i <= f.bevelPixels; i += 1) {
        if (2 * i > f.shortSide) break;  // this ring and every later one are too large
        const bool g = f.gradient;
        f.line(i, i, i, by - i, g ? f.hiLightRamp(i) : f.hiLightBright());                // left
        f.line(i, i, rx - i, i, g ? f.hiLightRamp(i) : f.hiLightColor);                   // top
        f.line(rx - i, i, rx - i, by - i, g ? f.shadowRamp(i) : f.shadowBright());        // right
        f.line(i, by - i, rx + 1 - i, by - i, g ? f.shadowRamp(i) : f.shadowColor);       // bottom
    }
}

}  // namespace tessaro
