/*
 * Turns two sRGB colours into CIELAB and measures their distance with the CIEDE2000 formula. The
 * RgbColor overload passes both through labOf to the LabColour overload, which does the
 * arithmetic. Hues are held in degrees and converted to radians only at each trigonometric call.
 */
#include "imagefx/colour_difference.h"

#include <cmath>

namespace tessaro {

namespace {

constexpr double kPiValue = 3.14159265358979323846;

// Undoes the sRGB transfer curve, which is a straight line near black: channel 10 (0.0392) is
// divided, channel 11 (0.0431) takes the power.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Both branches give 6/29 at t = e, so the curve has no jump there; t = 0 gives 16/116, which
// makes L of black 0.
double f(double t) {
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

double degrees(double radians) {
    return radians * 180 / kPiValue;
}
double radians(double degrees) {
    return degrees * kPiValue / 180;
}

}  // namespace

LabColour labOf(RgbColor c) {
    const double r = linear(redPart(c)), g = linear(greenPart(c)), b = linear(bluePart(c));
    // sRGB to XYZ, scaled to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double colourDifference(RgbColor x, RgbColor y) {
    return colourDifference(labOf(x), labOf(y));
}

double colourDifference(const LabColour& p, const LabColour& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2;
    const double c7 = std::pow(cMean, 7);
    // Stretches a by up to half for near-greys; g fades towards 0 as chroma grows.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double cp1 = std::hypot(a1, p.b), cp2 = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = cp2 - cp1;
    double dh = 0;
    // A colour without chroma has no hue, so dh stays 0. Otherwise the short way round counts:
    // hues 350 and 10 give -340, which becomes 20.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
    const double lMean = (p.L + q.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    // With a grey on one side its hue is 0, so the unhalved sum is the other colour's hue. Hues
    // 350 and 10 average to 0, not 180.
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean /= 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    // Couples the chroma and hue differences; it matters only for strong colours with a mean hue
    // near 275, the blues.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

}  // namespace tessaro
