#pragma once
// Edge smoothing, the optional last step of a render: the button image is framed in a 3-pixel
// margin of slightly darkened backing colour, saved as the scratch bitmap and read back into
// the pixel grid, and every pixel is replaced by a rounded mean of its 3 x 3 neighbourhood that
// also carries the previous pixel's result. For the shapes with rounded corners the outside of
// the shape is then filled back to the exact backing colour. The caption labels lie over the
// image and are not smoothed.

#include "base/status.h"
#include "imagefx/module_state.h"
#include "model/design_kinds.h"
#include "raster/canvas.h"

namespace tessaro {

// Smooths the button surface `pic` in place over the backing colour, for a shape 0 to 4;
// stops, leaving the surface as rendered, when the scratch bitmap cannot be written or read
// back (the reader gives its own notices). A failure, with its reason, only when the scratch
// bitmap could not be written.
Status SmoothEdges(EffectsContext& fx, Canvas& pic, RgbColor backing, int shape);

// The colour of the margin: each component of the backing colour divided by 1.12, rounded
// half to even. The filter brings it back to the backing colour, or within 1 of it.
RgbColor darkenedBacking(RgbColor backing);

// The filter itself over the grid of `fx`: for grid rows 1 .. height-2 from the bottom and
// columns 1 .. width-2 from the left, each plane's running sum becomes
// round((sum + the nine cells around the pixel) / 9), and the pixel is written to `out` at
// (x, height-1-y), red, green and blue taken from the planes as the bit count of the bitmap
// read says, each component above 255 written as 255. The sums carry on in channelSums.
// `out` must be at least width x height and the grid must hold that much.
void filterPixelGrid(EffectsContext& fx, Canvas& out, int width, int height);

}  // namespace tessaro
