#pragma once
// export: the geometry of a button's looks beyond the bevel as the SVG and CSS writers draw
// them: the outline a band inside the button's outline (the bevel's rings within it follow the
// outline moved inwards by its width), the soft shadow the button's outline grown by its
// spread, and the margin the shadow needs around the button.
//
// Hazards: none. Functions of their arguments that keep nothing, safe from any thread.

#include "model/design.h"
#include "render/outline.h"

namespace tessaro {

// An outline moved `inset` pixels inwards: its box that much smaller on every side, each
// radius that much smaller (none below 0). Inside an outline of that width the bevel's rings
// are this outline's.
Outline insetOutline(const Outline& o, double inset);

// An outline grown by `spread` pixels on every side (shrunk where negative), as a shadow's
// spread grows the shape: each round corner's radius with it, square corners kept square.
Outline spreadOutline(const Outline& o, double spread);

// The width of a design's outline in a button of width x height: at most half the short side.
double outlineBand(const Design& d, double width, double height);

// The margin a design's soft shadow needs on each side of the button, in pixels; none without
// a shadow.
struct ShadowMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};
ShadowMargins shadowMargins(const Design& d);

}  // namespace tessaro
