#pragma once
// imagefx: how different two colours look, as CIEDE2000 (the CIE's colour difference of 2000)
// between the sRGB colours seen under daylight (D65). About 1 is the smallest difference most
// people see side by side; 5 is plain at a glance.

#include "raster/color.h"

namespace tessaro {

struct LabColour {
    double L, a, b;
};

// An sRGB colour in CIELAB (D65 white).
LabColour labOf(RgbColor c);

// The CIEDE2000 difference between two colours (kL = kC = kH = 1).
double colourDifference(const LabColour& x, const LabColour& y);
double colourDifference(RgbColor x, RgbColor y);

}  // namespace tessaro
