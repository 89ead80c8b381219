#pragma once
// Transparency from two renders: the same design rendered over its own backing and over a
// second backing far from it. A pixel that did not change is opaque and keeps its colour; a
// pixel that changed as much as the backings did shows only the backing and becomes fully
// transparent; a pixel in between (smoothing or the caption's edge blended it with the
// backing) gets the alpha of how much it followed the backing, and the colour that, blended
// with any backing at that alpha, gives back the render over that backing.

#include <QImage>

#include "model/design.h"

namespace tessaro {

// A backing colour for the second render: every channel 100 away from the design's own
// backing, and none of the design's other six colours nor its outline's, so that no fill or
// gap rule of the renderer treats a drawn pixel as backing or the backing as drawn.
RgbColor secondBacking(const Design& design);

// The non-premultiplied ARGB image from a render over backing `own` and one over `other`
// (images of one size).
QImage solveTransparency(const QImage& overOwn, RgbColor own, const QImage& overOther,
                         RgbColor other);

// Where a render gave what lies over the backing exactly (RenderResult::coverage and
// unblended: an anti-aliased outline's edge, a soft shadow, the button's edge over its shadow),
// the transparent image takes it: the colour at that alpha wherever the alpha is partial (two
// backings give it only to about one part in a hundred). Pixels fully covered or not at all,
// and those the caption was printed on, keep what the two renders gave.
void takeExactCoverage(QImage& transparent, const QImage& coverage, const QImage& colours);

// The transparent image of a render that gave what lies over the backing at every pixel (a soft
// shadow's): each pixel's colour at its alpha, fully transparent where the alpha is 0.
QImage transparentFromCoverage(const QImage& coverage, const QImage& colours);

// A transparent image laid over an opaque colour, as a browser composites it, rounded.
QImage compositeOver(const QImage& transparent, RgbColor backing);

}  // namespace tessaro
