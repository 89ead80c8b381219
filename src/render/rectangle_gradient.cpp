// "Rectangle Gradient": the button is painted in the bevel colour and a band of vertical lines
// runs along each side, from the hi-light colour at the left edge and the shadow colour at the
// right edge towards the bevel colour. Ring 0 lies on the outermost columns. Lines run from
// row b towards row bottomY - b, upwards when the bevel exceeds half the height, and where the
// two bands meet the line drawn later wins.

#include "render/shapes.h"

namespace tessaro {

void drawRectangleGradientShape(FaceContext& f) {
    f.surface.setBackColor(f.bevelColor);
    const double rx = f.rightX, by = f.bottomY, b = f.bevelPixels;
    const bool g = f.gradient;
    for (double i = 0; i <= b; i += 1) {
        if (i > rx + 1) break;  // both bands have left the surface, and later rings lie further out
        f.line(i, b, i, by - b, g ? f.hiLightRamp(i) : f.hiLightBright());              // left
        f.line(rx - i, b, rx - i, by + 1 - b, g ? f.shadowRamp(i) : f.shadowBright());  // right
    }
}

}  // namespace tessaro
