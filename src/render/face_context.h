#pragma once
// The working values of one face render: the surface, its size, the bevel, the colours and the
// colour rules by which ring i of the bevel is coloured. Each shape draws from these.

#include <optional>

#include "raster/canvas.h"

namespace tessaro {

class FaceContext {
public:
    FaceContext(Canvas& surface, bool gradient) : surface(surface), gradient(gradient) {}

    Canvas& surface;
    bool gradient;
    double bevelPixels = 0;

    RgbColor backingColor = 0, surfaceBackColor = 0, bevelColor = 0, inlayColor = 0;
    RgbColor hiLightColor = 0, shadowColor = 0;
    int bevelRed = 0, bevelGreen = 0, bevelBlue = 0;
    int hiLightRed = 0, hiLightGreen = 0, hiLightBlue = 0;
    int shadowRed = 0, shadowGreen = 0, shadowBlue = 0;
    double hiLightStepRed = 0, hiLightStepGreen = 0, hiLightStepBlue = 0;
    double shadowStepRed = 0, shadowStepGreen = 0;
    int shadowStepBlue = 0;  // the one step held as a whole number

    float rightX = 0, bottomY = 0, shortSide = 0;
    double arcRadius = 0;

    // The outline's rings, drawn outside the bevel's in one colour: ring k (from 1, the
    // outermost) is the outline's while k <= outlineRings, and bevel ring k - outlineRings
    // after that. Rounded Corners' corner radius (the bevel size unless the design sets one).
    int outlineRings = 0;
    RgbColor outlineColour = 0;
    double cornerRadius = 0;

    // Whether ring k is one of the outline's, and the colour ring k takes: the outline's
    // colour, or `bevelColour` (worked out for bevel ring k - outlineRings).
    bool outlineRing(double k) const { return k <= outlineRings; }
    std::optional<RgbColor> ring(double k, std::optional<RgbColor> bevelColour) const {
        return outlineRing(k) ? std::optional<RgbColor>(outlineColour) : bevelColour;
    }
    // How many rings the face has: the outline's and the bevel's.
    double ringCount() const { return outlineRings + bevelPixels; }

    // Settles the component values and the six steps from the three colours and the bevel.
    void computeColors();

    // The colour rules. A component above 255 counts as 255; one below 0 gives no colour, and
    // the element that would use it is not drawn.
    std::optional<RgbColor> hiLightRamp(double i) const;
    std::optional<RgbColor> shadowRamp(double i) const;
    std::optional<RgbColor> hiLightBright() const;
    std::optional<RgbColor> shadowBright() const;

    // One element of a ring; an element without a colour is skipped.
    void line(double x1, double y1, double x2, double y2, std::optional<RgbColor> color) const {
        if (color) surface.line(x1, y1, x2, y2, *color);
    }
    void arc(double cx, double cy, double r, std::optional<RgbColor> color, double from,
             double to) const {
        if (color) surface.circle(cx, cy, r, *color, from, to);
    }

    // Whether an arc around (cx, cy) with radius r, or with any smaller radius, can still put
    // a pixel on the surface. Shapes whose rings shrink towards a centre use it to stop once no
    // later ring can paint anything.
    bool arcCanReach(double cx, double cy, double r) const;
};

// Pi as the bevel geometry takes it.
inline constexpr double kPi = 3.141592;

// Builds a colour from components, rounding each half to even and counting above 255 as 255;
// nothing when a component is below 0.
std::optional<RgbColor> makeRingColor(double r, double g, double b);

}  // namespace tessaro
