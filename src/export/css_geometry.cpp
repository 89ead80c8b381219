#include "export/css_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>

#include "export/look_geometry.h"
#include "model/design_kinds.h"
#include "render/face_context.h"

namespace tessaro {

namespace {

QRgb faceAt(const QImage& face, int x, int y) {
    return face.pixel(std::clamp(x, 0, face.width() - 1), std::clamp(y, 0, face.height() - 1)) |
           0xFF000000u;
}

// A row of pixels as a left-to-right gradient: runs of one colour as hard-edged bands, and a
// run whose colours step evenly from one end to the other (within one level a channel) as a
// smooth blend between its first and last pixels' centres.
std::vector<GradientStop> rowGradient(const QRgb* row, int width) {
    const auto channel = [](QRgb c, int k) { return static_cast<int>((c >> (16 - 8 * k)) & 0xFF); };
    const auto even = [&](int a, int b) {
        for (int k = a + 1; k < b; ++k)
            for (int ch = 0; ch < 3; ++ch) {
                const double want =
                    channel(row[a], ch) + (channel(row[b], ch) - channel(row[a], ch)) *
                                              static_cast<double>(k - a) / (b - a);
                if (std::abs(channel(row[k], ch) - want) > 1.0) return false;
            }
        return true;
    };
    std::vector<GradientStop> stops;
    const auto stop = [&](QRgb c, double x) { stops.push_back({fromQRgb(c), x}); };
    for (int a = 0; a < width;) {
        int b = a;
        // A band of one colour, or failing that an even blend, as long as it goes.
        while (b + 1 < width && row[b + 1] == row[a]) ++b;
        if (b == a)
            while (b + 1 < width && b + 1 - a < 512 && even(a, b + 1)) ++b;
        if (row[a] == row[b]) {
            stop(row[a], a);
            stop(row[a], b + 1);
        } else {
            stop(row[a], a);
            stop(row[a], a + 0.5);
            stop(row[b], b + 0.5);
            stop(row[b], b + 1);
        }
        a = b + 1;
    }
    return stops;
}

}  // namespace

// "Rectangle Gradient" paints upright bands: its face as layers of rows, each run of equal rows
// one gradient, rows in the base colour left to it.
StripedFace stripedFace(const QImage& faceImage, RgbColor base) {
    const QImage face = faceImage.convertToFormat(QImage::Format_RGB32);
    const int w = face.width(), h = face.height();
    const QRgb plain = toQRgb(base) | 0xFF000000u;
    StripedFace striped;
    striped.base = base;
    std::vector<QRgb> row(static_cast<std::size_t>(w)), next(static_cast<std::size_t>(w));
    const auto read = [&](int y, std::vector<QRgb>& into) {
        const auto* line = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        for (int x = 0; x < w; ++x) into[static_cast<std::size_t>(x)] = line[x] | 0xFF000000u;
    };
    for (int y = 0; y < h;) {
        read(y, row);
        int end = y + 1;
        for (; end < h; ++end) {
            read(end, next);
            if (next != row) break;
        }
        if (std::any_of(row.begin(), row.end(), [plain](QRgb c) { return c != plain; }))
            striped.bands.push_back({y, end - y, rowGradient(row.data(), w)});
        y = end;
    }
    return striped;
}

// "Rectangle": ring i is the outline i pixels in. Its colours on each side are read from the
// face, from the edge inwards to the middle, where gap filling has left them: the pixels that
// show the backing at the edge are a transparent border, the inlay's colour inside the last ring
// the background.
RectangleFace rectangleFace(const RenderResult& r) {
    const Design& d = r.rendered;
    const QImage& face = r.face;
    const int w = face.width(), h = face.height();
    const QRgb backing = toQRgb(d.colors[kBackingSlot]) | 0xFF000000u;
    const QRgb inlay = toQRgb(d.colors[kInlaySlot]) | 0xFF000000u;
    // The face's colour in a row: the inlay's, or the face gradient's of that row.
    const FaceBlend blend = faceBlend(r);
    const auto faceIn = [&](int y) {
        return blend.on ? toQRgb(faceGradientAt(blend.from, blend.to, y, blend.top, blend.bottom)) |
                              0xFF000000u
                        : inlay;
    };
    struct SideRings {
        int frame = 0;
        std::vector<RgbColor> rings;
    };
    // A side's pixels from the edge inwards, each with its row.
    const auto read = [&](int count, const std::function<QRgb(int)>& at,
                          const std::function<int(int)>& rowOf) {
        SideRings side;
        std::vector<QRgb> line;
        for (int k = 0; k < count; ++k) line.push_back(at(k));
        while (side.frame < count && line[static_cast<std::size_t>(side.frame)] == backing)
            ++side.frame;
        std::size_t end = line.size();
        while (end > static_cast<std::size_t>(side.frame) &&
               line[end - 1] == faceIn(rowOf(static_cast<int>(end) - 1)))
            --end;
        for (std::size_t k = static_cast<std::size_t>(side.frame); k < end; ++k)
            side.rings.push_back(fromQRgb(line[k]));
        return side;
    };
    const SideRings top = read(
        h / 2, [&](int k) { return faceAt(face, w / 2, k); }, [](int k) { return k; });
    const SideRings bottom = read(
        h / 2, [&](int k) { return faceAt(face, w / 2, h - 1 - k); },
        [h](int k) { return h - 1 - k; });
    const SideRings left = read(
        w / 2, [&](int k) { return faceAt(face, k, h / 2); }, [h](int) { return h / 2; });
    const SideRings right = read(
        w / 2, [&](int k) { return faceAt(face, w - 1 - k, h / 2); }, [h](int) { return h / 2; });
    // The rings are counted from the edge of the layer, which lies inside the transparent edge.
    RectangleFace out;
    out.top = top.frame;
    out.right = right.frame;
    out.bottom = bottom.frame;
    out.left = left.frame;
    out.inlay = fromQRgb(inlay);
    // Ring by ring, each side its own shadow, offset inwards from its side; where two sides
    // meet, the side the face renderer draws last is listed first, so each ring's corner pixel
    // is its.
    const std::size_t deepest =
        std::max({top.rings.size(), bottom.rings.size(), left.rings.size(), right.rings.size()});
    for (std::size_t k = 0; k < deepest; ++k)
        for (const auto& [side, dx, dy] : {std::tuple{&bottom, 0, -1}, std::tuple{&right, -1, 0},
                                           std::tuple{&top, 0, 1}, std::tuple{&left, 1, 0}})
            if (k < side->rings.size()) {
                const double depth = static_cast<double>(side->frame + k) + 1;
                out.rings.push_back({dx * depth, dy * depth, 0, side->rings[k]});
            }
    return out;
}

namespace {

// A curved shape's rings: each ring keeps its colour around the outline except where the face
// renderer's rules change it (between sides and round corners, within a round corner at an
// angle, at a square corner's mitre). The perimeter is cut into pieces, clockwise from the top
// side, each with the colours of its rings from the outside in; pieces with the same colours are
// one group. A group's rings are inset shadows spread 1, 2, ... pixels, which follow the corner
// radii exactly; the first group is the button's own, each further group lies on a layer
// (::before, ::after) clipped to the pieces of that group.
namespace curved {

// A piece's ring colours from the outside in; none where the piece has no width in that ring
// (a change that turns with the ring has reached the piece's end).
using Colours = std::vector<std::optional<RgbColor>>;

// Whether a piece belongs to a group: the same colour in every ring both have.
bool sameColours(const Colours& a, const Colours& b) {
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (a[k] && b[k] && *a[k] != *b[k]) return false;
    return true;
}

// Where one piece meets the next: a line from a point inside the face out through the rings to
// the outline, ring by ring where the change turns with the ring.
struct Boundary {
    std::vector<QPointF> points;  // inside first, on the outline last
};

// The cells of the perimeter, clockwise from the top side: a side, then the round corner after
// it (0 top, 1 top-right, 2 right, 3 bottom-right, 4 bottom, 5 bottom-left, 6 left, 7 top-left).
struct Perimeter {
    std::vector<Colours> pieces;
    std::vector<Boundary> starts;  // starts[j]: where piece j begins
    std::vector<int> cells;        // cells[j]: the cell piece j lies in
};

QPointF along(double cx, double cy, double radius, double angle) {
    // Angles count counter-clockwise from the right with y upwards, as the face renderer's.
    return {cx + radius * std::cos(angle), cy - radius * std::sin(angle)};
}

Perimeter perimeter(const Outline& o, const RingColours& colours, int rings) {
    const double w = o.width, h = o.height, m = std::min(w, h) / 2;
    struct Corner {
        RingPart part;
        double radius, cx, cy, from, to;  // clockwise on screen from `from` down to `to`
        QPointF tip;                      // the box's corner
    };
    const Corner corners[] = {
        {RingPart::TopRight, o.topRight, w - o.topRight, o.topRight, kPi / 2, 0, {w, 0}},
        {RingPart::BottomRight,
         o.bottomRight,
         w - o.bottomRight,
         h - o.bottomRight,
         2 * kPi,
         3 * kPi / 2,
         {w, h}},
        {RingPart::BottomLeft,
         o.bottomLeft,
         o.bottomLeft,
         h - o.bottomLeft,
         3 * kPi / 2,
         kPi,
         {0, h}},
        {RingPart::TopLeft, o.topLeft, o.topLeft, o.topLeft, kPi, kPi / 2, {0, 0}},
    };
    const RingPart sides[] = {RingPart::Top, RingPart::Right, RingPart::Bottom, RingPart::Left};
    // A piece's colours, ring by ring at the middle of the piece (nan where it has no width).
    const auto ringColours = [&](RingPart part, const std::function<double(int)>& angleAt) {
        Colours c;
        for (int k = 1; k <= rings; ++k) {
            const double a = angleAt(k);
            c.push_back(std::isnan(a) ? std::nullopt
                                      : std::optional<RgbColor>(colours.at(k, part, a)));
        }
        return c;
    };
    const double depth = std::min(m, rings + 0.5);
    // Where a boundary at a round corner starts inside: the corner's centre, or where the corner
    // is rounded less deeply than the rings go (the deeper rings square), the mitre from the
    // box's corner below the rings and on it to the centre.
    const auto inside = [&](const Corner& c) {
        Boundary b;
        if (c.radius < rings)
            b.points.emplace_back(c.tip.x() == 0 ? depth : w - depth,
                                  c.tip.y() == 0 ? depth : h - depth);
        b.points.emplace_back(c.cx, c.cy);
        return b;
    };
    const auto straightOut = [&](const Corner& c, double angle) {
        Boundary b = inside(c);
        b.points.push_back(along(c.cx, c.cy, c.radius, angle));
        return b;
    };
    Perimeter out;
    // Start where the top side begins: after the top-left corner.
    const Corner& topLeft = corners[3];
    Boundary start = topLeft.radius > 0 ? straightOut(topLeft, kPi / 2)
                                        : Boundary{{QPointF(depth, depth), QPointF(0, 0)}};
    for (int side = 0; side < 4; ++side) {
        out.starts.push_back(start);
        out.pieces.push_back(ringColours(sides[side], [](int) { return 0.0; }));
        out.cells.push_back(2 * side);
        const Corner& c = corners[side];
        if (c.radius <= 0) {
            // A square corner: the two sides meet at the mitre.
            const QPointF inside(c.tip.x() == 0 ? depth : w - depth,
                                 c.tip.y() == 0 ? depth : h - depth);
            start = Boundary{{inside, c.tip}};
            continue;
        }
        out.starts.push_back(straightOut(c, c.from));
        // The angles where this corner's colours change, ring by ring, clockwise; a change that
        // lies in this corner at the middle ring is followed through every ring.
        const int middle = std::max(1, (rings + 1) / 2);
        std::vector<std::size_t> inCorner;
        const std::vector<double> atMiddle =
            rings > 0 ? colours.splits(middle) : std::vector<double>{};
        for (std::size_t j = 0; j < atMiddle.size(); ++j) {
            double a = atMiddle[j];
            if (c.from == 2 * kPi && a < kPi) a += 2 * kPi;
            if (a > c.to && a < c.from) inCorner.push_back(j);
        }
        const auto splitAt = [&](std::size_t j, int k) {
            double a = colours.splits(k)[j];
            if (c.from == 2 * kPi && a < kPi) a += 2 * kPi;
            // A change may turn past the corner's end (on a half-round end, into the next
            // quarter of the same circle); the pieces it leaves no width have none.
            return std::clamp(a, c.to - kPi / 2, c.from + kPi / 2);
        };
        std::sort(inCorner.begin(), inCorner.end(), [&](std::size_t x, std::size_t y) {
            return splitAt(x, middle) > splitAt(y, middle);
        });
        for (std::size_t n = 0; n <= inCorner.size(); ++n) {
            const auto upper = [&](int k) { return n == 0 ? c.from : splitAt(inCorner[n - 1], k); };
            const auto lower = [&](int k) {
                return n == inCorner.size() ? c.to : splitAt(inCorner[n], k);
            };
            out.pieces.push_back(ringColours(c.part, [&](int k) {
                if (upper(k) - lower(k) < 1e-9) return std::nan("");
                double a = (upper(k) + lower(k)) / 2;
                return a >= 2 * kPi ? a - 2 * kPi : a;
            }));
            out.cells.push_back(2 * side + 1);
            if (n == inCorner.size()) break;
            Boundary b = inside(c);
            for (int k = rings; k >= 1; --k)
                b.points.push_back(along(c.cx, c.cy, std::max(c.radius - k + 0.5, 0.0), lower(k)));
            b.points.push_back(along(c.cx, c.cy, c.radius, lower(1)));
            out.starts.push_back(b);
        }
        start = straightOut(c, c.to);
    }
    return out;
}

// The region of the pieces in one group, as a polygon: each run of the group's pieces is bounded
// by its first boundary, a sweep far outside the button and its last boundary; runs are joined
// inside the face, where no ring lies.
std::vector<QPointF> clipPolygon(const Perimeter& p, const std::vector<int>& group,
                                 const std::vector<int>& which, double w, double h) {
    const auto in = [&](std::size_t j) {
        return std::find(which.begin(), which.end(), group[j]) != which.end();
    };
    const std::size_t n = p.pieces.size();
    const QPointF centre(w / 2, h / 2);
    const double far = 4 * (w + h);
    const auto farOut = [&](QPointF edge) {
        const QPointF d = edge - centre;
        const double len = std::hypot(d.x(), d.y());
        return len > 0 ? centre + d * (far / len) : centre + QPointF(0, -far);
    };
    std::vector<QPointF> points;
    const auto add = [&](QPointF q) { points.push_back(q); };
    for (std::size_t j = 0; j < n; ++j) {
        if (!in(j) || in((j + n - 1) % n)) continue;
        std::size_t end = j;
        while (in((end + 1) % n) && (end + 1) % n != j) end = (end + 1) % n;
        const Boundary& first = p.starts[j];
        const Boundary& last = p.starts[(end + 1) % n];
        for (const QPointF& q : first.points) add(q);
        const QPointF from = farOut(first.points.back()), to = farOut(last.points.back());
        add(from);
        // Sweep clockwise on screen (the angle grows with y downwards) from one to the other.
        const double a0 = std::atan2(from.y() - centre.y(), from.x() - centre.x());
        double a1 = std::atan2(to.y() - centre.y(), to.x() - centre.x());
        while (a1 <= a0) a1 += 2 * kPi;
        for (double a = a0 + kPi / 4; a < a1; a += kPi / 4)
            add(centre + QPointF(std::cos(a), std::sin(a)) * far);
        add(to);
        for (auto q = last.points.rbegin(); q != last.points.rend(); ++q) add(*q);
    }
    return points;
}

// Rings spread 1, 2, ... pixels in from the outline, the outermost on top; a ring in the colour
// of the ring inside it is drawn by that ring's wider shadow.
std::vector<InsetShadow> spreadShadows(const Colours& rings) {
    std::vector<InsetShadow> shadows;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        if (!rings[k] || (k + 1 < rings.size() && rings[k + 1] == rings[k])) continue;
        shadows.push_back({0, 0, static_cast<double>(k) + 1, *rings[k]});
    }
    return shadows;
}

int distance(const Colours& a, const Colours& b) {
    int d = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (a[k] && b[k])
            d += std::abs(redPart(*a[k]) - redPart(*b[k])) +
                 std::abs(greenPart(*a[k]) - greenPart(*b[k])) +
                 std::abs(bluePart(*a[k]) - bluePart(*b[k]));
    return d;
}

// Whether a group has one colour in all its rings.
bool isFlat(const Colours& c) {
    for (const auto& k : c)
        if (k && c.front() && *k != *c.front()) return false;
    return std::any_of(c.begin(), c.end(), [](const auto& k) { return k.has_value(); });
}

RgbColor colourOf(const Colours& c) {
    for (const auto& k : c)
        if (k) return *k;
    return 0;
}

// A cell's band in one colour, as a background layer: a side's band as a rectangle, a round
// corner's as a ring around its centre (the outer edge is the button's own).
RingBand cellBand(int cell, const Outline& o, double depth, RgbColor colour) {
    const double w = o.width, h = o.height;
    switch (cell) {
        case 0:
            return {colour, o.topLeft, 0, w - o.topLeft - o.topRight, depth};
        case 2:
            return {colour, w - depth, o.topRight, depth, h - o.topRight - o.bottomRight};
        case 4:
            return {colour, o.bottomLeft, h - depth, w - o.bottomLeft - o.bottomRight, depth};
        case 6:
            return {colour, 0, o.topLeft, depth, h - o.topLeft - o.bottomLeft};
        default:
            break;
    }
    struct Corner {
        double r, left, top, cx, cy;  // the corner's square and its centre within the square
    };
    const Corner k = cell == 1   ? Corner{o.topRight, w - o.topRight, 0, 0, o.topRight}
                     : cell == 3 ? Corner{o.bottomRight, w - o.bottomRight, h - o.bottomRight, 0, 0}
                     : cell == 5 ? Corner{o.bottomLeft, 0, h - o.bottomLeft, o.bottomLeft, 0}
                                 : Corner{o.topLeft, 0, 0, o.topLeft, o.topLeft};
    const double inner = k.r - depth;
    return {colour, k.left, k.top, k.r, k.r, inner > 0 ? inner : 0, k.cx, k.cy};
}

}  // namespace curved

}  // namespace

CurvedFace curvedFace(const RenderResult& r) {
    const Design& d = r.rendered;
    const Outline outer =
        outlineOf(d.shape, r.face.width(), r.face.height(),
                  d.shape == kRoundedCorners && d.cornerRadius != kBevelRadius ? d.cornerRadius
                                                                               : r.bevelPixels);
    const RingColours colours(d, r.bevelPixels);
    CurvedFace out;
    out.outline = outer;
    out.border = outlineBand(d, outer.width, outer.height);
    out.borderColour = d.outlineColour;
    // The rings within the outline, as those of a button its width smaller on every side.
    const Outline o = insetOutline(outer, out.border);
    out.inner = o;
    const double w = o.width, h = o.height;
    out.inlay = colours.inlay();
    const int rings = std::min(colours.rings(), static_cast<int>(std::ceil(std::min(w, h) / 2.0)));
    if (rings <= 0) return out;
    out.ringed = true;
    const curved::Perimeter p = curved::perimeter(o, colours, rings);
    // The groups in the order met from the top side; the button takes the first.
    std::vector<curved::Colours> groups;
    std::vector<int> group;
    for (const curved::Colours& c : p.pieces) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const curved::Colours& g) { return curved::sameColours(g, c); });
        if (it == groups.end()) it = groups.insert(groups.end(), c);
        // The group takes the colours of the rings it had none for.
        for (std::size_t k = 0; k < c.size(); ++k)
            if (!(*it)[k]) (*it)[k] = c[k];
        group.push_back(static_cast<int>(it - groups.begin()));
    }
    // The groups after the first go on the two layers: a group alone on a layer is drawn as
    // spread rings; groups of one colour each whose cells differ may share a layer as bands of
    // background. A group that fits on neither is drawn in the nearest colours placed.
    const auto cellsOf = [&](int g) {
        std::vector<int> cells;
        for (std::size_t j = 0; j < group.size(); ++j)
            if (group[j] == g) cells.push_back(p.cells[j]);
        return cells;
    };
    std::vector<int> onLayer[2];
    for (int g = 1; g < static_cast<int>(groups.size()); ++g) {
        bool placed = false;
        for (std::vector<int>& layer : onLayer) {
            if (placed) break;
            bool fits = layer.empty();
            if (!fits && curved::isFlat(groups[static_cast<std::size_t>(g)])) {
                fits = true;
                const std::vector<int> mine = cellsOf(g);
                for (int other : layer) {
                    const std::vector<int> theirs = cellsOf(other);
                    fits = fits && curved::isFlat(groups[static_cast<std::size_t>(other)]) &&
                           std::none_of(mine.begin(), mine.end(), [&](int c) {
                               return std::find(theirs.begin(), theirs.end(), c) != theirs.end();
                           });
                }
            }
            if (fits) {
                layer.push_back(g);
                placed = true;
            }
        }
        if (placed) continue;
        int best = 0;
        for (const std::vector<int>& layer : onLayer)
            for (int other : layer)
                if (curved::distance(groups[static_cast<std::size_t>(g)],
                                     groups[static_cast<std::size_t>(other)]) <
                    curved::distance(groups[static_cast<std::size_t>(g)],
                                     groups[static_cast<std::size_t>(best)]))
                    best = other;
        std::replace(group.begin(), group.end(), g, best);
    }
    out.rings = curved::spreadShadows(groups[0]);
    for (int k = 0; k < 2; ++k) {
        const std::vector<int>& mine = onLayer[k];
        if (mine.empty()) continue;
        CurvedLayer& layer = out.layers[k];
        layer.groups = static_cast<int>(mine.size());
        if (mine.size() == 1) {
            layer.rings = curved::spreadShadows(groups[static_cast<std::size_t>(mine[0])]);
        } else {
            for (int g : mine) {
                std::vector<int> cells;
                for (std::size_t j = 0; j < group.size(); ++j)
                    if (group[j] == g &&
                        std::find(cells.begin(), cells.end(), p.cells[j]) == cells.end())
                        cells.push_back(p.cells[j]);
                for (int cell : cells)
                    layer.bands.push_back(curved::cellBand(
                        cell, o, rings, curved::colourOf(groups[static_cast<std::size_t>(g)])));
            }
        }
        layer.clip = curved::clipPolygon(p, group, mine, w, h);
    }
    return out;
}

}  // namespace tessaro
