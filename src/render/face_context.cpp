/*
 * Turns the three base colours and the bevel width into ring colours, and tells when shrinking
 * arcs can no longer touch the surface. computeColors has to run once the colours and bevelPixels
 * are set, because the ramps read the components and steps it stores. Ramps and bright colours
 * share one rounding and range check, which may yield no colour.
 */
#include "render/face_context.h"

#include <algorithm>
#include <cmath>

#include "imagefx/color_parts.h"
#include "raster/rounding.h"

namespace tessaro {

// Rounding comes before the sign test, so -0.4 still counts as 0, while -0.6 becomes -1 and gives
// no colour.
std::optional<RgbColor> makeRingColor(double r, double g, double b) {
    const double rr = roundHalfEven(r), gg = roundHalfEven(g), bb = roundHalfEven(b);
    if (rr < 0 || gg < 0 || bb < 0) return std::nullopt;
    return makeRgb(static_cast<int>(std::min(rr, 255.0)), static_cast<int>(std::min(gg, 255.0)),
                   static_cast<int>(std::min(bb, 255.0)));
}

void FaceContext::computeColors() {
    bevelRed = RedOf(bevelColor);
    bevelGreen = GreenOf(bevelColor);
    bevelBlue = BlueOf(bevelColor);
    hiLightRed = RedOf(hiLightColor);
    hiLightGreen = GreenOf(hiLightColor);
    hiLightBlue = BlueOf(hiLightColor);
    shadowRed = RedOf(shadowColor);
    shadowGreen = GreenOf(shadowColor);
    shadowBlue = BlueOf(shadowColor);
    // Below one pixel the steps keep their values, 0 in a new context, and nothing is divided by
    // zero.
    if (bevelPixels >= 1) {
        const double b = bevelPixels;
        hiLightStepRed = (bevelRed - hiLightRed) / b;
        hiLightStepGreen = (bevelGreen - hiLightGreen) / b;
        hiLightStepBlue = (bevelBlue - hiLightBlue) / b;
        shadowStepRed = (bevelRed - shadowRed) / b;
        shadowStepGreen = (bevelGreen - shadowGreen) / b;
        // Rounding can make the ramp miss the bevel colour: from 128 to 0 over 5 pixels the step
        // is -25.6, held as -26, so i = 5 gives -2 and no colour.
        shadowStepBlue = static_cast<int>(roundHalfEven((bevelBlue - shadowBlue) / b));
    }
}

bool FaceContext::arcCanReach(double cx, double cy, double r) const {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || r < 0) return false;
    // Distance from the centre to the surface grown by a pixel on every side: an arc that
    // stays further away than its radius plus a rounding margin misses every pixel.
    const double dx = cx - std::clamp(cx, -1.0, static_cast<double>(surface.width()));
    const double dy = cy - std::clamp(cy, -1.0, static_cast<double>(surface.height()));
    // On a surface 128 wide, a centre level with it at x = 140 is 12 away: radius 10 still
    // reaches, 9 does not.
    return std::hypot(dx, dy) <= r + 2;
}

std::optional<RgbColor> FaceContext::hiLightRamp(double i) const {
    return makeRingColor(hiLightRed + i * hiLightStepRed, hiLightGreen + i * hiLightStepGreen,
                         hiLightBlue + i * hiLightStepBlue);
}

std::optional<RgbColor> FaceContext::shadowRamp(double i) const {
    return makeRingColor(shadowRed + i * shadowStepRed, shadowGreen + i * shadowStepGreen,
                         shadowBlue + i * static_cast<double>(shadowStepBlue));
}

std::optional<RgbColor> FaceContext::hiLightBright() const {
    return makeRingColor(hiLightRed + 32, hiLightGreen + 32, hiLightBlue + 32);
}

std::optional<RgbColor> FaceContext::shadowBright() const {
    return makeRingColor(shadowRed + 32, shadowGreen + 32, shadowBlue + 32);
}

}  // namespace tessaro
