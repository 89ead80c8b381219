#pragma once
// export: a rendered button's face worked out as numbers for the CSS writer
// (export/css_writer.h), which writes them as declarations. "Rectangle" gives its rings as inset
// shadows, one a side, read from the face where gap filling has left them; "Rectangle Gradient"
// its face as bands of equal rows, each row a left-to-right gradient; the curved shapes their
// rings in groups of colours, the first the button's own, each further group on a layer clipped
// to where its pieces of the perimeter lie. Every length and point is in device pixels of the
// render, measured from the button's top left corner; the writer divides by the scale.
//
// Hazards: none. Functions of their arguments that keep nothing, safe from any thread.

#include <QImage>
#include <QPointF>
#include <vector>

#include "raster/color.h"
#include "render/engine.h"
#include "render/outline.h"

namespace tessaro {

// An inset box shadow without blur.
struct InsetShadow {
    double x = 0, y = 0, spread = 0;
    RgbColor colour = 0;
};

// "Rectangle Gradient": the rows of the face not all in the base colour, each run of equal rows
// one band and its row a gradient, left to right.
struct GradientStop {
    RgbColor colour = 0;
    double x = 0;
};
struct RowBand {
    int top = 0, height = 0;
    std::vector<GradientStop> stops;  // runs of one colour as hard-edged bands, even steps blended
};
struct StripedFace {
    RgbColor base = 0;
    std::vector<RowBand> bands;
};
StripedFace stripedFace(const QImage& face, RgbColor base);

// "Rectangle": the face on a layer inset by the transparent edge of each side (a border or an
// offset would be rounded to whole pixels), in the inlay's colour, the rings on it as inset
// shadows, ring by ring and side by side, the one listed first drawn on top.
struct RectangleFace {
    int top = 0, right = 0, bottom = 0, left = 0;  // the edge that shows the backing
    RgbColor inlay = 0;
    std::vector<InsetShadow> rings;
};
RectangleFace rectangleFace(const RenderResult& r);

// A round corner's or a side's band of one colour, as a background layer placed at (left, top)
// at its size; a corner's band is a ring around (cx, cy) within that square, transparent inside
// `hole` (none where `hole` is 0: the square is solid).
struct RingBand {
    RgbColor colour = 0;
    double left = 0, top = 0, width = 0, height = 0;
    double hole = 0, cx = 0, cy = 0;
};

// A layer above the button (::before, ::after) with the groups of ring colours it holds: none
// (the layer is not used), one (its rings as shadows spread from the outline) or several of one
// colour each (bands); clipped to the polygon of its groups' pieces.
struct CurvedLayer {
    int groups = 0;
    std::vector<InsetShadow> rings;
    std::vector<RingBand> bands;
    std::vector<QPointF> clip;
};

// The curved shapes: the outline's corner radii, the inlay, and the rings in up to three groups
// of colours (a fourth group, as a flat bevel's four colours on a shape whose four sides differ,
// is drawn in the nearest of the three). Rings spread 1, 2, ... pixels in from the outline, the
// outermost on top; a ring in the colour of the ring inside it is drawn by that ring's shadow.
struct CurvedFace {
    Outline outline;
    // The outline of the design, as a border of that width around the rings, and the rings'
    // own outline within it (their box is the border's inside; every place and length of the
    // rings and layers below is measured from that box's corner).
    double border = 0;
    RgbColor borderColour = 0;
    Outline inner;
    RgbColor inlay = 0;
    bool ringed = false;             // whether the bevel draws a ring at this size
    std::vector<InsetShadow> rings;  // the first group's, the button's own
    CurvedLayer layers[2];
};
CurvedFace curvedFace(const RenderResult& r);

}  // namespace tessaro
