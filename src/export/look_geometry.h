#pragma once
// export: the geometry of a button's looks beyond the bevel as the SVG and CSS writers draw
// them: the outline a band inside the button's outline (the bevel's rings within it follow the
// outline moved inwards by its width), the soft shadow's shape the button's outline grown by
// its spread, and the face gradient's rows, as the engine draws them (render/outline.h,
// render/engine.h).
//
// Hazards: none. Functions of their arguments that keep nothing, safe from any thread.

#include "model/design.h"
#include "render/engine.h"
#include "render/outline.h"

namespace tessaro {

// An outline moved `inset` pixels inwards: its box that much smaller on every side, each
// radius that much smaller (none below 0). Inside an outline of that width the bevel's rings
// are this outline's.
Outline insetOutline(const Outline& o, double inset);

// (spreadOutline, the shape a soft shadow grows, is render/outline.h.)

// The width of a design's outline in a button of width x height: at most half the short side.
double outlineBand(const Design& d, double width, double height);

// The face gradient of a render: `from` (the inlay colour) at the centre of row `top`, `to` at
// the centre of row `bottom`, blended row by row between; `on` false without one.
struct FaceBlend {
    bool on = false;
    RgbColor from = 0, to = 0;
    int top = 0, bottom = 0;
};
FaceBlend faceBlend(const RenderResult& r);

}  // namespace tessaro
