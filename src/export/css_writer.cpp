#include "export/css_writer.h"

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "export/links_file.h"
#include "export/markup_text.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "raster/text.h"
#include "render/face_context.h"
#include "render/outline.h"

namespace tessaro {

namespace {

// A length in CSS pixels: device pixels at a scale.
QString px(double devicePixels, double scale) {
    const QString n = decimalText(devicePixels / scale, 3);
    return n == QLatin1String("0") ? n : n + QStringLiteral("px");
}

// A text as a CSS string in double quotes.
QString cssString(const QString& s) {
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            out += u'\\' + QString(c);
        else if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\%1 ").arg(static_cast<int>(u), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

QRgb faceAt(const QImage& face, int x, int y) {
    return face.pixel(std::clamp(x, 0, face.width() - 1), std::clamp(y, 0, face.height() - 1)) |
           0xFF000000u;
}

// The sides of a straight shape's ring, each an inset shadow offset inwards from its side.
enum class Side { Top, Left, Bottom, Right };

QString sideShadow(Side side, double depth, double scale, RgbColor colour) {
    const QString d = px(depth, scale), minus = px(-depth, scale);
    QString offset;
    switch (side) {
        case Side::Top:
            offset = QStringLiteral("0 ") + d;
            break;
        case Side::Left:
            offset = d + QStringLiteral(" 0");
            break;
        case Side::Bottom:
            offset = QStringLiteral("0 ") + minus;
            break;
        case Side::Right:
            offset = minus + QStringLiteral(" 0");
            break;
    }
    return QStringLiteral("inset ") + offset + QStringLiteral(" 0 0 ") + colourText(colour);
}

// A row of pixels as a left-to-right gradient: runs of one colour as hard-edged bands, and a
// run whose colours step evenly from one end to the other (within one level a channel) as a
// smooth blend between its first and last pixels' centres.
QString rowGradient(const QRgb* row, int width, double scale) {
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
    QStringList stops;
    const auto stop = [&](QRgb c, double x) {
        stops << colourText(fromQRgb(c)) + u' ' + px(x, scale);
    };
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
    return QStringLiteral("linear-gradient(to right, ") + stops.join(QStringLiteral(", ")) + u')';
}

// "Rectangle Gradient" paints upright bands: its face as layers of rows, each run of equal rows
// one gradient, rows in the base colour left to it.
void stripedFace(CssLook& look, const QImage& faceImage, RgbColor base, double scale) {
    const QImage face = faceImage.convertToFormat(QImage::Format_RGB32);
    const int w = face.width(), h = face.height();
    const QRgb plain = toQRgb(base) | 0xFF000000u;
    QStringList images, positions, sizes;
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
        if (std::any_of(row.begin(), row.end(), [plain](QRgb c) { return c != plain; })) {
            images << rowGradient(row.data(), w, scale);
            positions << QStringLiteral("0 ") + px(y, scale);
            sizes << QStringLiteral("100% ") + px(end - y, scale);
        }
        y = end;
    }
    look.box.push_back({QStringLiteral("background-color"), colourText(base)});
    if (images.isEmpty()) return;
    look.box.push_back({QStringLiteral("background-image"), images.join(QStringLiteral(", "))});
    look.box.push_back(
        {QStringLiteral("background-position"), positions.join(QStringLiteral(", "))});
    look.box.push_back({QStringLiteral("background-size"), sizes.join(QStringLiteral(", "))});
    look.box.push_back({QStringLiteral("background-repeat"), QStringLiteral("no-repeat")});
}

// "Rectangle": ring i is the outline i pixels in. Its colours on each side are read from the
// face, from the edge inwards to the middle, where gap filling has left them: the pixels that
// show the backing at the edge are a transparent border, the inlay's colour inside the last ring
// the background.
void rectangleFace(CssLook& look, const RenderResult& r, double scale) {
    const Design& d = r.rendered;
    const QImage& face = r.face;
    const int w = face.width(), h = face.height();
    const QRgb backing = toQRgb(d.colors[kBackingSlot]) | 0xFF000000u;
    const QRgb inlay = toQRgb(d.colors[kInlaySlot]) | 0xFF000000u;
    struct SideRings {
        int frame = 0;
        std::vector<RgbColor> rings;
    };
    const auto read = [&](int count, const std::function<QRgb(int)>& at) {
        SideRings side;
        std::vector<QRgb> line;
        for (int k = 0; k < count; ++k) line.push_back(at(k));
        while (side.frame < count && line[static_cast<std::size_t>(side.frame)] == backing)
            ++side.frame;
        std::size_t end = line.size();
        while (end > static_cast<std::size_t>(side.frame) && line[end - 1] == inlay) --end;
        for (std::size_t k = static_cast<std::size_t>(side.frame); k < end; ++k)
            side.rings.push_back(fromQRgb(line[k]));
        return side;
    };
    const SideRings top = read(h / 2, [&](int k) { return faceAt(face, w / 2, k); });
    const SideRings bottom = read(h / 2, [&](int k) { return faceAt(face, w / 2, h - 1 - k); });
    const SideRings left = read(w / 2, [&](int k) { return faceAt(face, k, h / 2); });
    const SideRings right = read(w / 2, [&](int k) { return faceAt(face, w - 1 - k, h / 2); });
    // The face lies on a layer clipped inside the transparent edge (a border or an offset would
    // be rounded to whole pixels); the rings are counted from the layer's edge.
    CssDeclarations& layer = look.before;
    if (top.frame || right.frame || bottom.frame || left.frame)
        layer.push_back({QStringLiteral("clip-path"),
                         QStringLiteral("inset(") + px(top.frame, scale) + u' ' +
                             px(right.frame, scale) + u' ' + px(bottom.frame, scale) + u' ' +
                             px(left.frame, scale) + u')'});
    layer.push_back({QStringLiteral("background-color"), colourText(fromQRgb(inlay))});
    // Ring by ring, each side its own shadow; where two sides meet, the side the face renderer
    // draws last is listed first, so each ring's corner pixel is its.
    QStringList shadows;
    const std::size_t deepest =
        std::max({top.rings.size(), bottom.rings.size(), left.rings.size(), right.rings.size()});
    for (std::size_t k = 0; k < deepest; ++k)
        for (const auto& [side, which] :
             {std::pair{&bottom, Side::Bottom}, std::pair{&right, Side::Right},
              std::pair{&top, Side::Top}, std::pair{&left, Side::Left}})
            if (k < side->rings.size())
                shadows << sideShadow(which, static_cast<double>(side->frame + k) + 1, scale,
                                      side->rings[k]);
    if (!shadows.isEmpty())
        layer.push_back({QStringLiteral("box-shadow"), shadows.join(QStringLiteral(", "))});
}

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
    const auto straightOut = [](const Corner& c, double angle) {
        return Boundary{{QPointF(c.cx, c.cy), along(c.cx, c.cy, c.radius, angle)}};
    };
    const double depth = std::min(m, rings + 0.5);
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
            Boundary b{{QPointF(c.cx, c.cy)}};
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
QString clipPolygon(const Perimeter& p, const std::vector<int>& group,
                    const std::vector<int>& which, double w, double h, double scale) {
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
    QStringList points;
    const auto add = [&](QPointF q) { points << px(q.x(), scale) + u' ' + px(q.y(), scale); };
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
    return QStringLiteral("polygon(") + points.join(QStringLiteral(", ")) + u')';
}

// Rings spread 1, 2, ... pixels in from the outline, the outermost on top; a ring in the colour
// of the ring inside it is drawn by that ring's wider shadow.
QString spreadShadows(const Colours& rings, double scale) {
    QStringList shadows;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        if (!rings[k] || (k + 1 < rings.size() && rings[k + 1] == rings[k])) continue;
        shadows << QStringLiteral("inset 0 0 0 ") + px(static_cast<double>(k) + 1, scale) + u' ' +
                       colourText(*rings[k]);
    }
    return shadows.join(QStringLiteral(", "));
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
struct Band {
    QString image, position, size;
};
Band cellBand(int cell, const Outline& o, double depth, RgbColor colour, double scale) {
    const double w = o.width, h = o.height;
    const QString c = colourText(colour);
    const auto solid = QStringLiteral("linear-gradient(%1, %1)").arg(c);
    const auto at = [&](double x, double y) { return px(x, scale) + u' ' + px(y, scale); };
    switch (cell) {
        case 0:
            return {solid, at(o.topLeft, 0), at(w - o.topLeft - o.topRight, depth)};
        case 2:
            return {solid, at(w - depth, o.topRight), at(depth, h - o.topRight - o.bottomRight)};
        case 4:
            return {solid, at(o.bottomLeft, h - depth),
                    at(w - o.bottomLeft - o.bottomRight, depth)};
        case 6:
            return {solid, at(0, o.topLeft), at(depth, h - o.topLeft - o.bottomLeft)};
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
    const QString image = inner > 0
                              ? QStringLiteral("radial-gradient(circle at ") + at(k.cx, k.cy) +
                                    QStringLiteral(", transparent ") + px(inner, scale) +
                                    QStringLiteral(", ") + c + u' ' + px(inner, scale) + u')'
                              : solid;
    return {image, at(k.left, k.top), at(k.r, k.r)};
}

}  // namespace curved

// The curved shapes: the outline's corner radii, the face, and the rings in up to three groups
// of colours (a fourth group, as a flat bevel's four colours on a shape whose four sides differ,
// is drawn in the nearest of the three).
void curvedFace(CssLook& look, const RenderResult& r, double scale) {
    const Design& d = r.rendered;
    const int w = r.face.width(), h = r.face.height();
    const Outline o = outlineOf(d.shape, w, h, r.bevelPixels);
    const RingColours colours(d, r.bevelPixels);
    const auto radius = [&](double v) { return px(v, scale); };
    QString radii = radius(o.topLeft);
    if (o.topRight != o.topLeft || o.bottomRight != o.topLeft || o.bottomLeft != o.topLeft)
        radii +=
            u' ' + radius(o.topRight) + u' ' + radius(o.bottomRight) + u' ' + radius(o.bottomLeft);
    look.box.push_back({QStringLiteral("border-radius"), radii});
    look.box.push_back({QStringLiteral("background-color"), colourText(colours.inlay())});
    const int rings = std::min(colours.rings(), static_cast<int>(std::ceil(std::min(w, h) / 2.0)));
    if (rings <= 0) return;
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
    look.box.push_back({QStringLiteral("box-shadow"), curved::spreadShadows(groups[0], scale)});
    CssDeclarations* layers[] = {&look.before, &look.after};
    for (int k = 0; k < 2; ++k) {
        const std::vector<int>& mine = onLayer[k];
        if (mine.empty()) continue;
        CssDeclarations& layer = *layers[k];
        if (mine.size() == 1) {
            layer.push_back(
                {QStringLiteral("box-shadow"),
                 curved::spreadShadows(groups[static_cast<std::size_t>(mine[0])], scale)});
        } else {
            QStringList images, positions, sizes;
            for (int g : mine) {
                std::vector<int> cells;
                for (std::size_t j = 0; j < group.size(); ++j)
                    if (group[j] == g &&
                        std::find(cells.begin(), cells.end(), p.cells[j]) == cells.end())
                        cells.push_back(p.cells[j]);
                for (int cell : cells) {
                    const curved::Band band = curved::cellBand(
                        cell, o, rings, curved::colourOf(groups[static_cast<std::size_t>(g)]),
                        scale);
                    images << band.image;
                    positions << band.position;
                    sizes << band.size;
                }
            }
            layer.push_back(
                {QStringLiteral("background-image"), images.join(QStringLiteral(", "))});
            layer.push_back(
                {QStringLiteral("background-position"), positions.join(QStringLiteral(", "))});
            layer.push_back({QStringLiteral("background-size"), sizes.join(QStringLiteral(", "))});
            layer.push_back({QStringLiteral("background-repeat"), QStringLiteral("no-repeat")});
        }
        layer.push_back(
            {QStringLiteral("clip-path"), curved::clipPolygon(p, group, mine, w, h, scale)});
    }
}

QString fontFamilies(const FontSpec& font, const QString& resolved) {
    QStringList names{cssString(font.name)};
    if (resolved.compare(font.name, Qt::CaseInsensitive) != 0) names << cssString(resolved);
    if (font.name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) != 0)
        names << QStringLiteral("Arial");
    names << QStringLiteral("Helvetica") << QStringLiteral("sans-serif");
    return names.join(QStringLiteral(", "));
}

void captionLook(CssLook& look, const RenderResult& r, double scale, FontCache* fonts) {
    // The lines come as each line's shadow, then the line.
    if (r.lines.size() < 2) return;
    const Design& d = r.rendered;
    const PrintedLine& shadow = r.lines[0];
    const PrintedLine& text = r.lines[1];
    const FontFacts facts = fontFacts(d.font, fonts);
    QStringList decoration;
    if (d.font.underline) decoration << QStringLiteral("underline");
    if (d.font.strikeout) decoration << QStringLiteral("line-through");
    // Every line is centred on the same point; the lines are a line height apart.
    look.caption = {
        {QStringLiteral("left"), px(text.left + text.width / 2, scale)},
        {QStringLiteral("top"), px(text.top, scale)},
        {QStringLiteral("font-family"), fontFamilies(d.font, facts.family)},
        {QStringLiteral("font-size"), px(facts.pixelSize, scale)},
        {QStringLiteral("line-height"), px(text.height, scale)},
        {QStringLiteral("font-weight"),
         d.font.bold ? QStringLiteral("bold") : QStringLiteral("normal")},
        {QStringLiteral("font-style"),
         d.font.italic ? QStringLiteral("italic") : QStringLiteral("normal")},
        {QStringLiteral("text-decoration"),
         decoration.isEmpty() ? QStringLiteral("none") : decoration.join(u' ')},
        {QStringLiteral("color"), colourText(text.color)},
        {QStringLiteral("text-shadow"), px(shadow.left - text.left, scale) + u' ' +
                                            px(shadow.top - text.top, scale) +
                                            QStringLiteral(" 0 ") + colourText(shadow.color)},
    };
}

QString declarations(const CssDeclarations& list) {
    QString out;
    for (const auto& [property, value] : list)
        out +=
            QStringLiteral("  ") + property + QStringLiteral(": ") + value + QStringLiteral(";\n");
    return out;
}

// The value a list gives a property, or an empty text.
QString valueOf(const CssDeclarations& list, const QString& property) {
    for (const auto& [p, v] : list)
        if (p == property) return v;
    return {};
}

// What a property is when a look does not give it.
QString initialValue(const QString& property) {
    if (property == QLatin1String("border-radius")) return QStringLiteral("0");
    if (property == QLatin1String("background-color")) return QStringLiteral("transparent");
    if (property == QLatin1String("background-position")) return QStringLiteral("0 0");
    if (property == QLatin1String("background-size")) return QStringLiteral("auto");
    if (property == QLatin1String("background-repeat")) return QStringLiteral("repeat");
    return QStringLiteral("none");
}

// The selectors of a state; each later state's rule wins over the earlier ones.
QString stateSelector(const QString& base, ButtonState state, const QString& part) {
    switch (state) {
        case ButtonState::Normal:
            return base + part;
        case ButtonState::Hover:
            return base + QStringLiteral(":hover") + part + QStringLiteral(", ") + base +
                   QStringLiteral(":focus-visible") + part;
        case ButtonState::Pressed:
            return base + QStringLiteral(":active") + part;
        case ButtonState::Disabled:
            return base + QStringLiteral("[aria-disabled=\"true\"]") + part;
    }
    return base + part;
}

// The parts of a button's look and the selector each is written under.
struct LookPart {
    CssDeclarations CssLook::*list;
    const char* suffix;
};
const LookPart kParts[] = {{&CssLook::box, ""},
                           {&CssLook::before, "::before"},
                           {&CssLook::after, "::after"},
                           {&CssLook::caption, " > span"}};

// One rule of a button's look: a part in a state, its selector and its declarations.
struct LookRule {
    ButtonState state;
    std::size_t part;
    QString selector, body;
};

// One button's rules at one scale: the normal look whole, every other state with each
// property that any state changes, so a later state's rule replaces an earlier one's whole.
void scaleRules(const QString& selector, const std::vector<const CssLook*>& looks,
                std::vector<LookRule>& out) {
    const CssLook* normal = nullptr;
    for (const CssLook* l : looks)
        if (l->state == ButtonState::Normal) normal = l;
    for (std::size_t n = 0; n < std::size(kParts); ++n) {
        const LookPart& part = kParts[n];
        if (normal && !(normal->*part.list).empty())
            out.push_back({ButtonState::Normal, n, selector + QLatin1String(part.suffix),
                           declarations(normal->*part.list)});
        QStringList props;
        for (const CssLook* l : looks) {
            if (l == normal) continue;
            for (const auto& [p, v] : l->*part.list)
                if ((!normal || valueOf(normal->*part.list, p) != v) && !props.contains(p))
                    props << p;
        }
        // A property the normal look gives and another state leaves out changes too.
        if (normal)
            for (const CssLook* l : looks)
                for (const auto& [p, v] : normal->*part.list)
                    if (l != normal && valueOf(l->*part.list, p).isEmpty() && !props.contains(p))
                        props << p;
        if (props.isEmpty()) continue;
        for (const CssLook* l : looks) {
            if (l == normal) continue;
            CssDeclarations picked;
            for (const QString& p : props) {
                const QString v = valueOf(l->*part.list, p);
                picked.push_back({p, v.isEmpty() ? initialValue(p) : v});
            }
            out.push_back({l->state, n,
                           stateSelector(selector, l->state, QLatin1String(part.suffix)),
                           declarations(picked)});
        }
    }
}

// The rules of a scale, state by state (each later state wins over the earlier ones), the
// buttons whose rule is the same sharing it.
QString groupedRules(const std::vector<LookRule>& rules) {
    QString out;
    for (ButtonState state : allStates())
        for (std::size_t part = 0; part < std::size(kParts); ++part) {
            std::vector<std::pair<QString, QStringList>> bodies;  // body, its selectors
            for (const LookRule& r : rules) {
                if (r.state != state || r.part != part) continue;
                auto it = std::find_if(bodies.begin(), bodies.end(),
                                       [&](const auto& b) { return b.first == r.body; });
                if (it == bodies.end()) it = bodies.insert(bodies.end(), {r.body, {}});
                it->second << r.selector;
            }
            for (const auto& [body, selectors] : bodies)
                out += selectors.join(QStringLiteral(",\n")) + QStringLiteral(" {\n") + body +
                       QStringLiteral("}\n");
        }
    return out;
}

}  // namespace

CssLook cssLook(const RenderResult& r, ButtonState state, int scale, FontCache* fonts) {
    CssLook look;
    look.state = state;
    look.scale = scale;
    const double s = scale;
    const Design& d = r.rendered;
    look.box.push_back({QStringLiteral("width"), px(r.face.width(), s)});
    look.box.push_back({QStringLiteral("height"), px(r.face.height(), s)});
    if (hasCurvedOutline(d.shape))
        curvedFace(look, r, s);
    else if (d.shape == kRectangleGradient)
        stripedFace(look, r.face, d.colors[kBevelSlot], s);
    else
        rectangleFace(look, r, s);
    captionLook(look, r, s, fonts);
    return look;
}

QString cssIdentifier(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' ||
                           u == u'-' || u >= 0x80 || (u >= u'0' && u <= u'9' && i > 0);
        if (u == 0)
            out += QStringLiteral("\\FFFD ");
        else if (plain)
            out += c;
        else if (u < 0x20 || u == 0x7F || (u >= u'0' && u <= u'9'))
            out += QStringLiteral("\\%1 ").arg(static_cast<int>(u), 0, 16);
        else
            out += u'\\' + QString(c);
    }
    return out;
}

QStringList cssClassNames(const std::vector<ButtonExport>& buttons, const QString& prefix) {
    QStringList out;
    QSet<QString> used;
    for (const ButtonExport& b : buttons) {
        QString name = prefix;
        for (QChar c : b.baseName) name += c.isSpace() ? QChar(u'_') : c;
        QString unique = name;
        for (int n = 1; used.contains(unique);) unique = name + u'-' + QString::number(++n);
        used.insert(unique);
        out << unique;
    }
    return out;
}

QString cssButtonRules(const std::vector<ButtonExport>& buttons, const QStringList& classes) {
    QString out = QStringLiteral(
        "/* Buttons made by Tessaro, as HTML and CSS: each class gives one button its exact size,\n"
        "   its face, its bevel rings as inset shadows and its caption as text. The states follow\n"
        "   the images: :hover and :focus-visible, :active (pressed) and "
        "[aria-disabled=\"true\"].\n"
        "   A larger scale's look is used on screens of that pixel ratio. */\n"
        ".tessaro {\n"
        "  display: inline-block;\n"
        "  position: relative;\n"
        "  box-sizing: border-box;\n"
        "  vertical-align: middle;\n"
        "  overflow: hidden;\n"
        "  margin: 0;\n"
        "  padding: 0;\n"
        "  border: 0;\n"
        "  font: inherit;\n"
        "  text-decoration: none;\n"
        "  cursor: pointer;\n"
        "  -webkit-appearance: none;\n"
        "  appearance: none;\n"
        "  isolation: isolate;\n"
        "}\n"
        ".tessaro::before,\n"
        ".tessaro::after {\n"
        "  content: \"\";\n"
        "  position: absolute;\n"
        "  inset: 0;\n"
        "  border-radius: inherit;\n"
        "  pointer-events: none;\n"
        "}\n"
        ".tessaro > span {\n"
        "  position: absolute;\n"
        "  z-index: 1;\n"
        "  white-space: pre;\n"
        "  text-align: center;\n"
        "  transform: translateX(-50%);\n"
        "  font-kerning: none;\n"
        "  pointer-events: none;\n"
        "}\n"
        ".tessaro[aria-disabled=\"true\"] {\n"
        "  cursor: not-allowed;\n"
        "}\n");
    std::vector<int> scales;
    for (const ButtonExport& b : buttons)
        for (const CssLook& l : b.css)
            if (std::find(scales.begin(), scales.end(), l.scale) == scales.end())
                scales.push_back(l.scale);
    std::sort(scales.begin(), scales.end());
    for (int scale : scales) {
        std::vector<LookRule> rules;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            std::vector<const CssLook*> looks;
            for (const CssLook& l : buttons[i].css)
                if (l.scale == scale) looks.push_back(&l);
            if (!looks.empty())
                scaleRules(u'.' + cssIdentifier(classes.value(static_cast<qsizetype>(i))), looks,
                           rules);
        }
        const QString block = groupedRules(rules);
        if (scale == 1) {
            out += block;
        } else if (!block.isEmpty()) {
            QString indented;
            for (const QString& line : block.split(u'\n', Qt::SkipEmptyParts))
                indented += QStringLiteral("  ") + line + u'\n';
            out += QStringLiteral("@media (min-resolution: %1dppx) {\n").arg(scale) + indented +
                   QStringLiteral("}\n");
        }
    }
    return out;
}

QString cssButtonHtml(const ButtonExport& b, const QString& className, const ExportChoices& c,
                      bool disabled) {
    QString text = b.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const bool button = c.element == QLatin1String("button");
    const QString tag = button ? QStringLiteral("button") : QStringLiteral("a");
    QString open = u'<' + tag;
    if (button) open += QStringLiteral(" type=\"button\"");
    open += QStringLiteral(" class=\"tessaro ") + markupText(className) + u'"';
    if (disabled)
        open += button ? QStringLiteral(" aria-disabled=\"true\"")
                       : QStringLiteral(" role=\"link\" aria-disabled=\"true\"");
    else if (!button)
        open +=
            QStringLiteral(" href=\"") + markupText(buttonHref(b.baseName, b.link)) + u'"';
    return open + QStringLiteral("><span>") + markupText(text, true) + QStringLiteral("</span></") +
           tag + u'>';
}

QString cssButtonsPage(const std::vector<ButtonExport>& buttons, const ExportChoices& c) {
    const QStringList classes = cssClassNames(buttons);
    QString list;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (!buttons[i].css.empty())
            list += cssButtonHtml(buttons[i], classes.value(static_cast<qsizetype>(i)), c) + u'\n';
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + markupText(c.lang) +
           QStringLiteral(
               "\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>Buttons</title>\n<link rel=\"icon\" href=\"data:,\">\n"
               "<link rel=\"stylesheet\" href=\"buttons.css\">\n"
               "<style>\nnav { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 8px; "
               "}\n</style>\n"
               "</head>\n<body>\n<main>\n"
               "<h1>Buttons</h1>\n<nav aria-label=\"Buttons\">\n") +
           list + QStringLiteral("</nav>\n</main>\n</body>\n</html>\n");
}

}  // namespace tessaro
