/*
 * Works out the inset outline, the outline band's width and the face gradient from a design or its
 * render, holding sizes and radii at 0 or above.
 */
#include "export/look_geometry.h"

#include <algorithm>

#include "model/design_kinds.h"

namespace tessaro {

Outline insetOutline(const Outline& o, double inset) {
    const auto r = [inset](double radius) { return std::max(radius - inset, 0.0); };
    return {std::max(o.width - 2 * inset, 0.0),
            std::max(o.height - 2 * inset, 0.0),
            r(o.topLeft),
            r(o.topRight),
            r(o.bottomLeft),
            r(o.bottomRight)};
}

double outlineBand(const Design& d, double width, double height) {
    // In a 40 x 10 button an outline of 8 is held to 5, where the opposite sides meet.
    return std::clamp<double>(d.outline, 0, std::min(width, height) / 2);
}

FaceBlend faceBlend(const RenderResult& r) {
    const Design& d = r.rendered;
    if (d.faceGradient == kNoColor || r.faceRows.top < 0) return {};
    return {true, d.colors[kInlaySlot], d.faceGradient, r.faceRows.top, r.faceRows.bottom};
}

}  // namespace tessaro
