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

Outline spreadOutline(const Outline& o, double spread) {
    const auto grow = [spread](double r) {
        if (spread < 0) return std::max(0.0, r + spread);
        if (spread == 0 || r >= spread) return r + spread;
        const double q = r / spread - 1;
        return r + spread * (1 + q * q * q);
    };
    Outline out{std::max(o.width + 2 * spread, 0.0),
                std::max(o.height + 2 * spread, 0.0),
                grow(o.topLeft),
                grow(o.topRight),
                grow(o.bottomLeft),
                grow(o.bottomRight)};
    const double half = std::min(out.width, out.height) / 2;
    for (double* r : {&out.topLeft, &out.topRight, &out.bottomLeft, &out.bottomRight})
        *r = std::min(*r, half);
    return out;
}

double outlineBand(const Design& d, double width, double height) {
    return std::clamp<double>(d.outline, 0, std::min(width, height) / 2);
}

FaceBlend faceBlend(const RenderResult& r) {
    const Design& d = r.rendered;
    if (d.faceGradient == kNoColor || r.faceRows.top < 0) return {};
    return {true, d.colors[kInlaySlot], d.faceGradient, r.faceRows.top, r.faceRows.bottom};
}

}  // namespace tessaro
