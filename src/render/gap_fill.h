#pragma once
// Gap filling for the curved shapes. Concentric one-pixel arcs leave background pixels between
// neighbouring rings; this pass gives each background pixel the colour of its right neighbour,
// or failing that of the pixel below (and, for "Rounded Corners" away from the side edges, of
// the pixel two to the right). The last row and column are never changed.

#include "raster/canvas.h"

namespace tessaro {

// `background` is the colour of the freshly cleared surface; only pixels of exactly that colour
// change. `twoToTheRight` adds the look two pixels to the right in columns 4 to width - 4.
void fillRingGaps(Canvas& surface, RgbColor background, bool twoToTheRight);

}  // namespace tessaro
