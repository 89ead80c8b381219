#include "export/look_geometry.h"

#include <algorithm>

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
    const auto r = [spread](double radius) {
        return radius > 0 ? std::max(radius + spread, 0.0) : 0.0;
    };
    return {std::max(o.width + 2 * spread, 0.0),
            std::max(o.height + 2 * spread, 0.0),
            r(o.topLeft),
            r(o.topRight),
            r(o.bottomLeft),
            r(o.bottomRight)};
}

double outlineBand(const Design& d, double width, double height) {
    return std::clamp<double>(d.outline, 0, std::min(width, height) / 2);
}

ShadowMargins shadowMargins(const Design& d) {
    const BoxShadow& b = d.boxShadow;
    if (!b.on) return {};
    const int reach = b.blur + b.spread;
    return {std::max(0, reach - b.x), std::max(0, reach - b.y), std::max(0, reach + b.x),
            std::max(0, reach + b.y)};
}

}  // namespace tessaro
