// The anti-aliased face: the same rings in the same colours as the face renderer draws, taken
// from the shape's continuous outline placed symmetrically in the button's width x height box.
// Each pixel's centre says which ring it lies in (its depth inside the outline, in whole
// pixels) and which side of the ring (lit or shaded, by the shape's own rules for where the
// two meet on a curve); only the outline against the backing gets partial coverage, so every
// pixel inside shows one of the design's ring or face colours exactly. The outline's rings
// come first, in its colour; the face beyond the last ring is the inlay colour, or the face
// gradient's colour of its row.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/design_kinds.h"
#include "render/outline.h"
#include "render/steps.h"

namespace tessaro {

bool hasCurvedOutline(int shape) {
    return shape == kRoundedEnds || shape == kRoundedCorners || shape == kRoundedRect;
}

FaceRows drawAntialiasedFace(const Design& d, Canvas& pic, double bevelPixels, QImage* coverage,
                             QImage* colours) {
    pic.discardPicture();
    pic.setBackColor(d.colors[kBackingSlot]);
    pic.setForeColor(d.colors[kBevelSlot]);
    const RingColours rings(d, bevelPixels);

    QImage& img = pic.image();
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    if (coverage) {
        *coverage = QImage(w, h, QImage::Format_Alpha8);
        coverage->fill(0);
    }
    const QRgb backing = toQRgb(d.colors[kBackingSlot]);
    if (colours) {
        *colours = QImage(w, h, QImage::Format_RGB32);
        colours->fill(backing);
    }
    const Outline outline = designOutline(d, w, h, bevelPixels);
    const int br = qRed(backing), bg = qGreen(backing), bb = qBlue(backing);
    const int outlineRings = std::max(0, d.outline);
    const QRgb outlineColour = toQRgb(d.outlineColour);
    // The face's rows: those whose centres lie deeper than every ring below a straight side.
    FaceRows rows;
    const bool faceGradient = d.faceGradient != kNoColor;
    if (faceGradient) {
        rows.top = std::min(outlineRings + rings.rings(), h - 1);
        rows.bottom = std::max(h - 1 - (outlineRings + rings.rings()), rows.top);
    }
    // Each ring's colours by part, worked out once a render: the angle around a corner is
    // measured only on the parts of rings whose colour changes along them. Drawn false where
    // the face shows instead.
    struct PartColours {
        double split;
        QRgb below, from;
        bool belowDrawn, fromDrawn;
    };
    constexpr std::size_t kParts = 8;
    const int cached = rings.rings() <= 4096 ? rings.rings() : 0;
    std::vector<PartColours> partColours(static_cast<std::size_t>(cached) * kParts);
    for (int i = 1; i <= cached; ++i)
        for (std::size_t part = 0; part < kParts; ++part) {
            const RingColours::Span span = rings.span(i, static_cast<RingPart>(part));
            partColours[static_cast<std::size_t>(i - 1) * kParts + part] = {
                span.split, span.below ? toQRgb(*span.below) : 0u,
                span.from ? toQRgb(*span.from) : 0u, span.below.has_value(), span.from.has_value()};
        }
    // The colour of bevel ring i at a place; `angled` is set where it took the corner's angle.
    const auto ringColour = [&](double i, RingPart part, double x, double y, QRgb face,
                                bool& angled) {
        const bool side = part == RingPart::Top || part == RingPart::Bottom ||
                          part == RingPart::Left || part == RingPart::Right;
        if (i > cached) {
            angled = !side;
            const auto c = rings.drawnAt(i, part, side ? 0 : cornerAngle(outline, part, x, y));
            return c ? toQRgb(*c) : face;
        }
        const PartColours& c =
            partColours[static_cast<std::size_t>(i - 1) * kParts + static_cast<std::size_t>(part)];
        angled = c.split != std::numeric_limits<double>::infinity();
        const bool below = !angled || cornerAngle(outline, part, x, y) < c.split;
        return below ? (c.belowDrawn ? c.below : face) : (c.fromDrawn ? c.from : face);
    };
    const double deep =
        std::max({static_cast<double>(outlineRings + rings.rings()) + 2, outline.topLeft,
                  outline.topRight, outline.bottomLeft, outline.bottomRight}) +
        1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const QRgb face = toQRgb(
            faceGradient ? faceGradientAt(rings.inlay(), d.faceGradient, y, rows.top, rows.bottom)
                         : rings.inlay());
        uchar* alphaRow = coverage ? coverage->scanLine(y) : nullptr;
        auto* colourRow = colours ? reinterpret_cast<QRgb*>(colours->scanLine(y)) : nullptr;
        // Deeper inside than every ring and away from the corners, the face, whole: the pixels
        // from deepFrom to deepTo on rows that far from the top and bottom.
        int deepFrom = w, deepTo = w;
        if (std::min(y + 0.5, h - (y + 0.5)) > deep) {
            deepFrom = static_cast<int>(std::ceil(deep));
            deepTo = static_cast<int>(std::floor(w - deep - 1));
        }
        // The last pixel's place and what was written for it: along a straight side the pixels
        // of a row lie at one distance in one part, and are all written alike.
        struct Written {
            bool reusable = false;
            double distance = 0;
            RingPart part = RingPart::Top;
            QRgb pixel = 0, colour = 0;
            uchar alpha = 0;
        } last;
        for (int x = 0; x < w; ++x) {
            if (x > deepFrom && x < deepTo) {
                row[x] = face;
                if (alphaRow) alphaRow[x] = 255;
                if (colourRow) colourRow[x] = face;
                last.reusable = false;
                continue;
            }
            const OutlinePlace p = placeWithoutAngle(outline, x + 0.5, y + 0.5);
            if (last.reusable && p.distance == last.distance && p.part == last.part) {
                row[x] = last.pixel;
                if (alphaRow) alphaRow[x] = last.alpha;
                if (colourRow) colourRow[x] = last.colour;
                continue;
            }
            // Coverage of the pixel by the outline, from the distance of its centre, in the 256
            // steps an image's alpha has (so that the transparent image blends as this one).
            const double alpha = std::round(std::clamp(0.5 - p.distance, 0.0, 1.0) * 255) / 255;
            if (alpha <= 0) {
                // The coverage and colours stay as filled: none, and the backing.
                row[x] = backing;
                last = {true, p.distance, p.part, backing, backing, 0};
                continue;
            }
            const double ring = std::max(0.0, std::floor(-p.distance)) + 1;
            QRgb colour = face;
            bool angled = false;
            if (ring <= outlineRings)
                colour = outlineColour;
            else if (ring - outlineRings <= rings.rings())
                colour = ringColour(ring - outlineRings, p.part, x + 0.5, y + 0.5, face, angled);
            if (alpha >= 1) {
                row[x] = colour;
            } else {
                const auto mix = [alpha](int over, int under) {
                    return static_cast<int>(std::lround(alpha * over + (1 - alpha) * under));
                };
                row[x] =
                    qRgb(mix(qRed(colour), br), mix(qGreen(colour), bg), mix(qBlue(colour), bb));
            }
            const uchar covered = static_cast<uchar>(std::lround(alpha * 255));
            if (alphaRow) alphaRow[x] = covered;
            if (colourRow) colourRow[x] = colour;
            last = {!angled, p.distance, p.part, row[x], colour, covered};
        }
    }
    pic.setFillColor(d.colors[kInlaySlot]);
    return rows;
}

}  // namespace tessaro
