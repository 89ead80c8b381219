#pragma once
// render: the continuous outline of a curved shape and the colours of its rings, shared by the
// anti-aliased face (one colour a pixel) and the SVG writer (one filled shape a colour). The
// outline fills the button's width x height box symmetrically: a box with a radius at each
// corner. Ring i (from 1, the outermost) is the band between the outline moved i - 1 and i
// pixels inwards; where a ring is lit or shaded follows the face renderer's rules for the shape,
// so both outputs show its rings in its colours.

#include <optional>
#include <vector>

#include "model/design.h"
#include "raster/canvas.h"
#include "raster/color.h"
#include "render/face_context.h"

namespace tessaro {

struct Outline {
    double width = 0, height = 0;
    double topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;  // corner radii
};

// Whether a shape's outline has curves (Rounded Ends, Rounded Corners, Rounded + Rect).
bool hasCurvedOutline(int shape);

// The outline of a curved shape (Rounded Ends, Rounded Corners, Rounded + Rect) in a box;
// `radius` is Rounded Corners' corner radius (cornerRadiusOf), at most half the short side.
Outline outlineOf(int shape, double width, double height, double radius);

// Rounded Corners' corner radius: the design's, or while it follows the bevel
// (kBevelRadius) the bevel size plus the outline's width, so that the bevel's rings keep the
// radii they have without an outline.
double cornerRadiusOf(const Design& design, double bevelPixels);

// The outline of any shape of the design in a box: the curved shapes' as outlineOf gives it,
// the straight shapes' the box itself (no radius).
Outline designOutline(const Design& design, double width, double height, double bevelPixels);

// An outline grown by `spread` pixels on every side (shrunk where negative), as a style sheet's
// box shadow grows the shape by its spread: a radius at least the spread grows by it, a smaller
// one by less (spread * (1 + (r / spread - 1)^3), so a square corner stays square), a negative
// spread shrinks each radius (down to 0); no radius beyond half the short side.
Outline spreadOutline(const Outline& o, double spread);

// The face gradient: the colour of row `row` of a face whose first row `top` has `from` and
// whose last row `bottom` has `to`, each channel on the straight line between them rounded
// half to even (rows outside take the nearer end's colour; a face of one row is `from`).
RgbColor faceGradientAt(RgbColor from, RgbColor to, int row, int top, int bottom);

// The parts of a ring: its four sides (split by the mitres from the box's corners) and, where
// a corner is round, the quarter around that corner's centre.
enum class RingPart { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Where a point lies against the outline: its signed distance (negative inside), its part,
// and on a round corner its angle around the corner's centre (0 to 2 pi, counter-clockwise
// from the right, y upwards).
struct OutlinePlace {
    double distance;
    RingPart part;
    double angle;
};
OutlinePlace placeAgainst(const Outline& o, double x, double y);
// The same without the angle (left 0), for a caller that finds it needs it only later.
OutlinePlace placeWithoutAngle(const Outline& o, double x, double y);
// The angle placeAgainst gives a point on a round corner `part`, to the last bit.
double cornerAngle(const Outline& o, RingPart part, double x, double y);
// Only the signed distance (negative inside), for what needs no part or angle.
double outlineDistance(const Outline& o, double x, double y);

// The colours of a design's rings: the lit and shaded colours of the face renderer (gradient
// ramps or the flat colours, Reverse Colours applied), by ring, part and angle.
class RingColours {
public:
    RingColours(const Design& design, double bevelPixels);
    // How many rings the bevel draws.
    int rings() const { return rings_; }
    RgbColor inlay() const { return inlay_; }
    // The colour of ring i at a part and angle; the inlay where the face renderer's colour rule
    // gives none (that element is not drawn, and the inlay shows).
    RgbColor at(double i, RingPart part, double angle) const;
    // The same, or nothing where the face shows instead (beyond the last ring, or where the
    // colour rule gives none).
    std::optional<RgbColor> drawnAt(double i, RingPart part, double angle) const;
    // The angles (0 to 2 pi) where ring i's colour may change on a round corner.
    std::vector<double> splits(double i) const;
    // Ring i's colour on a part as one angle and the colours either side: drawnAt(i, part, a)
    // is `below` for every a under `split` and `from` for every other (the same two where the
    // colour does not change along the part, and the angle need not be known).
    struct Span {
        double split;
        std::optional<RgbColor> below, from;
    };
    Span span(double i, RingPart part) const;

private:
    int shape_;
    double bevel_;
    int rings_;
    RgbColor inlay_;
    Canvas unused_{1, 1};  // the colour rules' context needs a surface; nothing is drawn on it
    FaceContext face_;
};

}  // namespace tessaro
