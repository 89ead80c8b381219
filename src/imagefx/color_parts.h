#pragma once
// imagefx: image effects that work on numbers rather than surfaces: the colour components of
// an RgbColor, the bitmap pixel reader and edge smoothing.

#include "raster/color.h"

namespace tessaro {

// The low, second and third byte of a colour: its red, green and blue, each 0 to 255.
inline int RedOf(RgbColor c) { return redPart(c); }
inline int GreenOf(RgbColor c) { return greenPart(c); }
inline int BlueOf(RgbColor c) { return bluePart(c); }

}  // namespace tessaro
