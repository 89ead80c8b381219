/*
 * Finds where a point lies against a button's outline and which colour a bevel ring takes there.
 * The outline is a box with four corner radii settled from the design, and a point is measured
 * against the corner of the quadrant it falls in, which gives its distance, part and angle.
 * RingColours loads a FaceContext with the design's colours once; after that its colour queries go
 * through drawnAt to the shape's rules in ringColour, which take that part and angle. The angles
 * where those rules switch are restated in splits and span, so a change to a rule has to be made
 * in all three places.
 */
#include "render/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/design_kinds.h"
#include "raster/rounding.h"
#include "render/face_context.h"

namespace tessaro {

namespace {

// The colour of ring i (from 1, the outermost) at a place, by the shape's rules; nullopt where
// the face renderer would draw nothing (a colour rule gave no colour).
std::optional<RgbColor> ringColour(const FaceContext& f, int shape, double i, RingPart part, double a) {
    // Dividing by b below relies on drawnAt, which lets a ring through only when the bevel is at
    // least 1.
    const double b = f.bevelPixels;
    const bool g = f.gradient;
    const auto lit = [&](std::optional<RgbColor> flat) { return g ? f.hiLightRamp(i) : flat; };
    const auto shaded = [&](std::optional<RgbColor> flat) { return g ? f.shadowRamp(i) : flat; };
    switch (shape) {
        case kRoundedEnds:
            switch (part) {
                case RingPart::Top: return lit(f.hiLightColor);
                case RingPart::Bottom: return shaded(f.shadowColor);
                case RingPart::Left: return lit(f.hiLightBright());
                case RingPart::Right: return shaded(f.shadowBright());
                case RingPart::TopLeft:
                case RingPart::BottomLeft:
                    // The split turns with the ring. With a bevel of 4, ring 1 switches at 3.927 -
                    // 0.25 = 3.677, inside the bottom left quarter (pi to 3 pi / 2), while ring 4
                    // switches at 2.927, which is already in the top left quarter. That is why
                    // both quarters share one test.
                    return a < 5 * kPi / 4 - i / b ? lit(f.hiLightBright()) : shaded(f.shadowColor);
                case RingPart::TopRight:
                    // With a bevel of 4, ring 1 is shaded below an angle of 0.75; for ring 4 the
                    // split is 0, so its whole quarter is lit.
                    return a >= 1 - i / b ? lit(f.hiLightColor) : shaded(f.shadowBright());
                case RingPart::BottomRight:
                    return shaded(f.shadowBright());
            }
            break;
        case kRoundedCorners:
            if (g) {
                switch (part) {
                    case RingPart::Top:
                    case RingPart::Left:
                    case RingPart::TopLeft: return f.hiLightRamp(i);
                    case RingPart::Bottom:
                    case RingPart::Right:
                    case RingPart::BottomRight: return f.shadowRamp(i);
                    // With ramps the two sides of a light or dark half share a colour, so only the
                    // two corners where light meets dark need a split, each at its diagonal.
                    case RingPart::BottomLeft: return a < 5 * kPi / 4 ? f.hiLightRamp(i) : f.shadowRamp(i);
                    case RingPart::TopRight: return a < kPi / 4 ? f.shadowRamp(i) : f.hiLightRamp(i);
                }
            } else {
                // Flat colours differ on all four sides, so every corner changes at its diagonal.
                // Angles run counter-clockwise, so in the top left quarter the smaller ones adjoin
                // the top side.
                const std::optional<RgbColor> litTop = f.hiLightColor, litSide = f.hiLightBright();
                const std::optional<RgbColor> shadedBottom = f.shadowColor, shadedSide = f.shadowBright();
                switch (part) {
                    case RingPart::Top: return litTop;
                    case RingPart::Left: return litSide;
                    case RingPart::Right: return shadedSide;
                    case RingPart::Bottom: return shadedBottom;
                    case RingPart::TopLeft: return a < 3 * kPi / 4 ? litTop : litSide;
                    case RingPart::BottomLeft: return a < 5 * kPi / 4 ? litSide : shadedBottom;
                    case RingPart::BottomRight: return a < 7 * kPi / 4 ? shadedBottom : shadedSide;
                    case RingPart::TopRight: return a < kPi / 4 ? shadedSide : litTop;
                }
            }
            break;
        case kRoundedRect:
            switch (part) {
                case RingPart::Top:
                case RingPart::TopRight: return lit(f.hiLightColor);
                case RingPart::Bottom:
                case RingPart::BottomRight: return shaded(f.shadowColor);
                case RingPart::Right: return shaded(f.shadowBright());
                case RingPart::Left: return lit(f.hiLightBright());
                case RingPart::TopLeft:
                case RingPart::BottomLeft:
                    return a < 5 * kPi / 4 - i / b ? lit(f.hiLightBright()) : shaded(f.shadowColor);
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// A point seen from the nearest corner of an outline: which corner (left, top), its radius,
// and how far the point lies beyond the corner's square across (qx) and down (qy).
struct CornerView {
    bool left, top;
    double r, qx, qy;

    // The signed distance to the outline. Outside the corner's square it is to the nearer
    // side: the hypotenuse of one length and 0 is that length, to the last bit.
    double distance() const { return qx > 0 && qy > 0 ? std::hypot(qx, qy) - r : std::max(qx, qy) - r; }
};

CornerView cornerView(const Outline& o, double px, double py) {
    // Folding the point around the box's centre lets one formula serve all four corners. In a 100
    // x 40 box with radius 10, the point (3, 3) gives qx = 47 - 50 + 10 = 7 and qy = 17 - 20 + 10
    // = 7, so its distance is 9.9 - 10, just inside. A point exactly on a centre line counts as
    // right or bottom.
    const double hx = o.width / 2, hy = o.height / 2;
    const double dx = px - hx, dy = py - hy;
    const bool left = dx < 0, top = dy < 0;
    const double r = top ? (left ? o.topLeft : o.topRight) : (left ? o.bottomLeft : o.bottomRight);
    return {left, top, r, std::abs(dx) - hx + r, std::abs(dy) - hy + r};
}

}  // namespace

double outlineDistance(const Outline& o, double px, double py) {
    return cornerView(o, px, py).distance();
}

// The part must be one of the four corners; a side would be measured around the bottom right
// centre.
double cornerAngle(const Outline& o, RingPart part, double px, double py) {
    const bool left = part == RingPart::TopLeft || part == RingPart::BottomLeft;
    const bool top = part == RingPart::TopLeft || part == RingPart::TopRight;
    const double r = top ? (left ? o.topLeft : o.topRight) : (left ? o.bottomLeft : o.bottomRight);
    const double cx = left ? r : o.width - r, cy = top ? r : o.height - r;
    // Rows grow downwards, so y is subtracted the other way round to make angles run
    // counter-clockwise. atan2 gives negative angles for the lower half, which are moved up by a
    // full turn to compare with the splits.
    double a = std::atan2(cy - py, px - cx);
    if (a < 0) a += 2 * kPi;
    return a;
}

OutlinePlace placeAgainst(const Outline& o, double px, double py) {
    OutlinePlace p = placeWithoutAngle(o, px, py);
    if (p.part != RingPart::Top && p.part != RingPart::Bottom && p.part != RingPart::Left &&
        p.part != RingPart::Right)
        p.angle = cornerAngle(o, p.part, px, py);
    return p;
}

OutlinePlace placeWithoutAngle(const Outline& o, double px, double py) {
    const CornerView view = cornerView(o, px, py);
    const auto [left, top, r, qx, qy] = view;
    OutlinePlace p{view.distance(), RingPart::Top, 0};
    // The radius test keeps a point diagonally outside a square corner from being given a round
    // part; it goes to a side instead.
    if (r > 0 && qx > 0 && qy > 0) {
        // Both lengths carry the same radius, so comparing them tells which side is nearer, and a
        // tie goes to the top or bottom. In a 100 x 40 box without radii, the point (10, 4) has qx
        // = -10 and qy = -4 and belongs to the top.
        p.part = top ? (left ? RingPart::TopLeft : RingPart::TopRight) : (left ? RingPart::BottomLeft : RingPart::BottomRight);
    } else if (qy >= qx) {
        p.part = top ? RingPart::Top : RingPart::Bottom;
    } else {
        p.part = left ? RingPart::Left : RingPart::Right;
    }
    return p;
}

Outline outlineOf(int shape, double width, double height, double radius) {
    const double half = std::min(width, height) / 2;
    switch (shape) {
        case kRoundedEnds: return {width, height, half, half, half, half};
        case kRoundedCorners: {
            // A radius that is not finite becomes the largest one, since clamping would let a NaN
            // through. The box's sides must not be negative, because std::clamp needs its upper
            // bound to be at least the lower.
            const double r = std::isfinite(radius) ? std::clamp(radius, 0.0, half) : half;
            return {width, height, r, r, r, r};
        }
        default: return {width, height, half, 0, half, 0};  // Rounded + Rect
    }
}

double cornerRadiusOf(const Design& d, double bevelPixels) {
    // A bevel of 4 with an outline of 2 gives 6, which is back to 4 once the outline's two rings
    // are passed.
    if (d.cornerRadius == kBevelRadius) return bevelPixels + std::max(0, d.outline);
    return std::max(0, d.cornerRadius);
}

Outline designOutline(const Design& d, double width, double height, double bevelPixels) {
    if (!hasCurvedOutline(d.shape)) return {width, height, 0, 0, 0, 0};
    return outlineOf(d.shape, width, height, cornerRadiusOf(d, bevelPixels));
}

RgbColor faceGradientAt(RgbColor from, RgbColor to, int row, int top, int bottom) {
    // This test comes first so that a face of one row, or none, never reaches the division by
    // bottom - top.
    if (bottom <= top || row <= top) return from;
    if (row >= bottom) return to;
    const double t = static_cast<double>(row - top) / (bottom - top);
    // From 10 to 20 over rows 0 to 4, row 1 gives 12.5, rounded to 12, and row 3 gives 17.5,
    // rounded to 18.
    const auto mix = [t](int a, int b) { return static_cast<int>(roundHalfEven(a + t * (b - a))); };
    return makeRgb(mix(redPart(from), redPart(to)), mix(greenPart(from), greenPart(to)),
                   mix(bluePart(from), bluePart(to)));
}

// Only whole rings count: a bevel of 3.7 has 3, and one below 1 or not finite has none. The cap
// keeps the conversion to int in range. unused_ has to stay declared before face_, which is built
// with a reference to it.
RingColours::RingColours(const Design& d, double bevelPixels)
    : shape_(d.shape),
      bevel_(bevelPixels),
      rings_(std::isfinite(bevelPixels) && bevelPixels >= 1 ? static_cast<int>(std::min(bevelPixels, 1e6)) : 0),
      inlay_(d.colors[kInlaySlot]),
      face_(unused_, d.gradient != 0) {
    const bool reversed = d.reverse != 0;
    face_.hiLightColor = d.colors[reversed ? kShadowSlot : kHiLightSlot];
    face_.shadowColor = d.colors[reversed ? kHiLightSlot : kShadowSlot];
    face_.bevelColor = d.colors[kBevelSlot];
    face_.inlayColor = inlay_;
    face_.bevelPixels = bevelPixels;
    // Has to follow the assignments above, since the ramps' steps are worked out from those
    // colours and the bevel.
    face_.computeColors();
}

// The angles are for the whole ring, not for one part, and some may bring no change: Rounded
// Corners lists all four diagonals even with a gradient, where only two matter.
std::vector<double> RingColours::splits(double i) const {
    const double b = bevel_;
    switch (shape_) {
        case kRoundedEnds: return {5 * kPi / 4 - i / b, 1 - i / b};
        case kRoundedCorners: return {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4};
        default: return {5 * kPi / 4 - i / b};
    }
}

RingColours::Span RingColours::span(double i, RingPart part) const {
    // Every rule compares the angle with one split at most, so the colours below and from it
    // are those of the angles furthest either way.
    const double inf = std::numeric_limits<double>::infinity();
    Span s{inf, drawnAt(i, part, -inf), drawnAt(i, part, inf)};
    // Equal colours, or none on both sides, leave the split at infinity, so any finite angle takes
    // `below`. Sides always end here, as their rules ignore the angle.
    if (s.below == s.from) return s;
    const double b = bevel_;
    // Each split must be the same expression as in ringColour, or a point close to it would get a
    // different colour here than from drawnAt.
    switch (part) {
        case RingPart::TopLeft:
            s.split = shape_ == kRoundedCorners ? 3 * kPi / 4 : 5 * kPi / 4 - i / b;
            break;
        case RingPart::BottomLeft:
            s.split = shape_ == kRoundedCorners ? 5 * kPi / 4 : 5 * kPi / 4 - i / b;
            break;
        case RingPart::TopRight:
            s.split = shape_ == kRoundedCorners ? kPi / 4 : 1 - i / b;
            break;
        case RingPart::BottomRight:
            // Only Rounded Corners gets this far, because the other shapes give the bottom right
            // one colour.
            s.split = 7 * kPi / 4;
            break;
        default:
            break;
    }
    return s;
}

RgbColor RingColours::at(double i, RingPart part, double a) const {
    return drawnAt(i, part, a).value_or(inlay_);
}

std::optional<RgbColor> RingColours::drawnAt(double i, RingPart part, double a) const {
    // Also shields ringColour from a bevel below 1 or not finite: rings_ is then 0, and every ring
    // from 1 on stops here.
    if (i > rings_) return std::nullopt;
    return ringColour(face_, shape_, i, part, a);
}

Outline spreadOutline(const Outline& o, double spread) {
    const auto grow = [spread](double r) {
        if (spread < 0) return std::max(0.0, r + spread);
        // A spread of 0 must return here, before the division by it. For a spread of 8, a radius
        // of 2 has q = -0.75 and grows to 2 + 8 * 0.578 = 6.6 rather than 10; a radius of 0 has q
        // = -1 and stays 0. At r = spread the curve meets the straight rule, so there is no jump.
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
    // Measured on the new box, so a shape shrunk to nothing ends with radii of 0. Radii that were
    // within half the old short side already fit; the limit matters for larger ones.
    const double half = std::min(out.width, out.height) / 2;
    for (double* r : {&out.topLeft, &out.topRight, &out.bottomLeft, &out.bottomRight})
        *r = std::min(*r, half);
    return out;
}

}  // namespace tessaro
