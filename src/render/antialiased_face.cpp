// The anti-aliased face: the same rings in the same colours as the face renderer draws, taken
// from the shape's continuous outline placed symmetrically in the button's width x height box.
// Each pixel's centre says which ring it lies in (its depth inside the outline, in whole
// pixels) and which side of the ring (lit or shaded, by the shape's own rules for where the
// two meet on a curve); only the outline against the backing gets partial coverage, so every
// pixel inside shows one of the design's ring or face colours exactly.

#include <algorithm>
#include <cmath>

#include "model/form.h"
#include "render/face_context.h"
#include "render/steps.h"

namespace tessaro {

namespace {

// The outline: a box with a radius at each corner (0 for a square corner).
struct Outline {
    double width, height;
    double topLeft, topRight, bottomLeft, bottomRight;
};

// Where a point lies against the outline: its signed distance (negative inside), and the part
// of the ring it belongs to.
enum class Part { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
struct Place {
    double distance;
    Part part;
    double angle;  // on a corner: the angle around its centre, 0 to 2 pi, counter-clockwise from the right
};

Place placeOf(const Outline& o, double px, double py) {
    const double hx = o.width / 2, hy = o.height / 2;
    const double dx = px - hx, dy = py - hy;
    const bool left = dx < 0, top = dy < 0;
    const double r = top ? (left ? o.topLeft : o.topRight) : (left ? o.bottomLeft : o.bottomRight);
    const double qx = std::abs(dx) - hx + r, qy = std::abs(dy) - hy + r;
    Place p{std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r, Part::Top, 0};
    if (r > 0 && qx > 0 && qy > 0) {
        const double cx = left ? r : o.width - r, cy = top ? r : o.height - r;
        double a = std::atan2(cy - py, px - cx);
        if (a < 0) a += 2 * kPi;
        p.angle = a;
        p.part = top ? (left ? Part::TopLeft : Part::TopRight) : (left ? Part::BottomLeft : Part::BottomRight);
    } else if (qy >= qx) {
        p.part = top ? Part::Top : Part::Bottom;
    } else {
        p.part = left ? Part::Left : Part::Right;
    }
    return p;
}

// The colour of ring i (from 1, the outermost) at a place, by the shape's rules; nullopt where
// the face renderer would draw nothing (a colour rule gave no colour).
std::optional<RgbColor> ringColour(const FaceContext& f, int shape, double i, const Place& p) {
    const double b = f.bevelPixels;
    const bool g = f.gradient;
    const auto lit = [&](std::optional<RgbColor> flat) { return g ? f.hiLightRamp(i) : flat; };
    const auto shaded = [&](std::optional<RgbColor> flat) { return g ? f.shadowRamp(i) : flat; };
    const double a = p.angle;
    switch (shape) {
        case kRoundedEnds:
            switch (p.part) {
                case Part::Top: return lit(f.hiLightColor);
                case Part::Bottom: return shaded(f.shadowColor);
                case Part::Left: return lit(f.hiLightBright());
                case Part::Right: return shaded(f.shadowBright());
                case Part::TopLeft:
                case Part::BottomLeft:
                    return a < 5 * kPi / 4 - i / b ? lit(f.hiLightBright()) : shaded(f.shadowColor);
                case Part::TopRight:
                    return a >= 1 - i / b ? lit(f.hiLightColor) : shaded(f.shadowBright());
                case Part::BottomRight:
                    return shaded(f.shadowBright());
            }
            break;
        case kRoundedCorners:
            if (g) {
                switch (p.part) {
                    case Part::Top:
                    case Part::Left:
                    case Part::TopLeft: return f.hiLightRamp(i);
                    case Part::Bottom:
                    case Part::Right:
                    case Part::BottomRight: return f.shadowRamp(i);
                    case Part::BottomLeft: return a < 5 * kPi / 4 ? f.hiLightRamp(i) : f.shadowRamp(i);
                    case Part::TopRight: return a < kPi / 4 ? f.shadowRamp(i) : f.hiLightRamp(i);
                }
            } else {
                const std::optional<RgbColor> litTop = f.hiLightColor, litSide = f.hiLightBright();
                const std::optional<RgbColor> shadedBottom = f.shadowColor, shadedSide = f.shadowBright();
                switch (p.part) {
                    case Part::Top: return litTop;
                    case Part::Left: return litSide;
                    case Part::Right: return shadedSide;
                    case Part::Bottom: return shadedBottom;
                    case Part::TopLeft: return a < 3 * kPi / 4 ? litTop : litSide;
                    case Part::BottomLeft: return a < 5 * kPi / 4 ? litSide : shadedBottom;
                    case Part::BottomRight: return a < 7 * kPi / 4 ? shadedBottom : shadedSide;
                    case Part::TopRight: return a < kPi / 4 ? shadedSide : litTop;
                }
            }
            break;
        case kRoundedRect:
            switch (p.part) {
                case Part::Top:
                case Part::TopRight: return lit(f.hiLightColor);
                case Part::Bottom:
                case Part::BottomRight: return shaded(f.shadowColor);
                case Part::Right: return shaded(f.shadowBright());
                case Part::Left: return lit(f.hiLightBright());
                case Part::TopLeft:
                case Part::BottomLeft:
                    return a < 5 * kPi / 4 - i / b ? lit(f.hiLightBright()) : shaded(f.shadowColor);
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

// The outline of a curved shape in a box of width x height.
Outline outlineOf(int shape, double width, double height, double bevel) {
    const double half = std::min(width, height) / 2;
    switch (shape) {
        case kRoundedEnds: return {width, height, half, half, half, half};
        case kRoundedCorners: {
            const double r = std::clamp(bevel, 0.0, half);
            return {width, height, r, r, r, r};
        }
        default: return {width, height, half, 0, half, 0};  // Rounded + Rect
    }
}

}  // namespace

bool hasCurvedOutline(int shape) { return shape == kRoundedEnds || shape == kRoundedCorners || shape == kRoundedRect; }

void drawAntialiasedFace(const Design& d, Canvas& pic, double bevelPixels, QImage* coverage, QImage* colours) {
    pic.discardPicture();
    FaceContext f(pic, d.gradient != 0);
    f.backingColor = d.colors[kBackingSlot];
    pic.setBackColor(f.backingColor);
    const bool reversed = d.reverse != 0;
    f.hiLightColor = d.colors[reversed ? kShadowSlot : kHiLightSlot];
    f.shadowColor = d.colors[reversed ? kHiLightSlot : kShadowSlot];
    pic.setForeColor(d.colors[kBevelSlot]);
    f.bevelColor = d.colors[kBevelSlot];
    f.inlayColor = d.colors[kInlaySlot];
    f.bevelPixels = bevelPixels;
    f.computeColors();

    QImage& img = pic.image();
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    if (coverage) {
        *coverage = QImage(w, h, QImage::Format_Alpha8);
        coverage->fill(0);
    }
    if (colours) {
        *colours = QImage(w, h, QImage::Format_RGB32);
        colours->fill(toQRgb(f.backingColor));
    }
    // Rings are drawn while they fit the bevel: ring i for i = 1 up to the bevel.
    const double rings = std::isfinite(bevelPixels) && bevelPixels >= 1 ? std::floor(bevelPixels) : 0;
    const Outline outline = outlineOf(d.shape, w, h, bevelPixels);
    const QRgb backing = toQRgb(f.backingColor);
    const int br = qRed(backing), bg = qGreen(backing), bb = qBlue(backing);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        uchar* alphaRow = coverage ? coverage->scanLine(y) : nullptr;
        auto* colourRow = colours ? reinterpret_cast<QRgb*>(colours->scanLine(y)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const Place p = placeOf(outline, x + 0.5, y + 0.5);
            // Coverage of the pixel by the outline, from the distance of its centre, in the 256
            // steps an image's alpha has (so that the transparent image blends as this one).
            const double alpha = std::round(std::clamp(0.5 - p.distance, 0.0, 1.0) * 255) / 255;
            if (alpha <= 0) {
                row[x] = backing;
                continue;
            }
            const double ring = std::max(0.0, std::floor(-p.distance)) + 1;
            std::optional<RgbColor> c;
            if (ring <= rings) c = ringColour(f, d.shape, ring, p);
            const QRgb colour = toQRgb(c.value_or(f.inlayColor));
            if (alpha >= 1) {
                row[x] = colour;
            } else {
                const auto mix = [alpha](int over, int under) {
                    return static_cast<int>(std::lround(alpha * over + (1 - alpha) * under));
                };
                row[x] = qRgb(mix(qRed(colour), br), mix(qGreen(colour), bg), mix(qBlue(colour), bb));
            }
            if (alphaRow) alphaRow[x] = static_cast<uchar>(std::lround(alpha * 255));
            if (colourRow) colourRow[x] = colour;
        }
    }
    pic.setFillColor(f.inlayColor);
}

}  // namespace tessaro
