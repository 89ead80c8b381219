#include "export/svg_writer.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "export/look_geometry.h"
#include "export/markup_text.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "render/outline.h"

namespace tessaro {

namespace {

QString number(double v) {
    return decimalText(v, 2);
}

QString outlineData(const Outline& o, double x, double y);

// Shapes drawn without smoothing: the inner rings meet at pixel centres, as the anti-aliased
// image draws them (one colour a pixel inside the outline).
const QString kCrisp = QStringLiteral(" shape-rendering=\"crispEdges\"");

// The parts of a curved shape's rings as paths of lines and arcs, clockwise on screen. The
// corners run clockwise from the top left; `from` is where a corner's arc starts (angles
// counted upwards, y growing downwards), a quarter turn before it ends.
struct RingCorner {
    RingPart part;
    double radius, cx, cy, from;
    QPointF inner;  // where the corner's mitre from the box's corner meets the others
    QPointF at(double angle) const {
        return {cx + radius * std::cos(angle), cy - radius * std::sin(angle)};
    }
};

// A path's data, written as it is drawn: a line along an axis as H or V, and a line or an arc
// to the point already reached (as written) left out.
class PathData {
  public:
    void move(QPointF p) {
        at(p);
        text_ += u'M' + x_ + u',' + y_;
    }
    void line(QPointF p) {
        const QString x = number(p.x()), y = number(p.y());
        if (x == x_ && y == y_) return;
        if (y == y_)
            text_ += u'H' + x;
        else if (x == x_)
            text_ += u'V' + y;
        else
            text_ += u'L' + x + u',' + y;
        x_ = x;
        y_ = y;
    }
    void arc(double radius, QPointF p) {
        const QString x = number(p.x()), y = number(p.y());
        if (x == x_ && y == y_) return;
        text_ += QStringLiteral("A%1,%1 0 0 1 ").arg(number(radius)) + x + u',' + y;
        x_ = x;
        y_ = y;
    }
    QString closed() const { return text_ + u'Z'; }

  private:
    void at(QPointF p) {
        x_ = number(p.x());
        y_ = number(p.y());
    }
    QString text_, x_, y_;
};

// Ring corners of the outline `o` moved `inset` inwards, its box's corner at (at, at): each
// round corner keeps its centre, its radius that much smaller; one that runs out is square.
std::array<RingCorner, 4> ringCorners(const Outline& o, double inset, double at) {
    const double w = o.width, h = o.height, m = std::min(w, h) / 2.0;
    const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    const auto corner = [at](RingPart part, double radius, double cx, double cy, double from,
                             double sharpX, double sharpY, QPointF inner) {
        inner += QPointF(at, at);
        return radius > 0 ? RingCorner{part, radius, cx + at, cy + at, from, inner}
                          : RingCorner{part, 0, sharpX + at, sharpY + at, from, inner};
    };
    return {corner(RingPart::TopLeft, o.topLeft - inset, o.topLeft, o.topLeft, kPi, x0, y0, {m, m}),
            corner(RingPart::TopRight, o.topRight - inset, w - o.topRight, o.topRight, kPi / 2, x1,
                   y0, {w - m, m}),
            corner(RingPart::BottomRight, o.bottomRight - inset, w - o.bottomRight,
                   h - o.bottomRight, 0, x1, y1, {w - m, h - m}),
            corner(RingPart::BottomLeft, o.bottomLeft - inset, o.bottomLeft, h - o.bottomLeft,
                   -kPi / 2, x0, y1, {m, h - m})};
}

// A stretch of a ring's outer edge in one colour: an arc of a round corner (`corner` its
// index) or a side's straight edge, from `start` to `end` clockwise. `inner` are the points
// that close the stretch's area back from `end` to `start` inside the ring: a corner's centre,
// or a side's mitres (each through its corner's centre) and the inner ends between them.
struct EdgePiece {
    int corner;  // -1 for a side
    double radius;
    QPointF start, end;
    std::vector<QPointF> inner;
    RgbColor colour;
};

// Ring i's outer edge in pieces of one colour each, clockwise from the top left corner's
// leftmost point: each round corner's quarter cut where its colour may change, each side
// between its corners.
std::vector<EdgePiece> edgePieces(const std::array<RingCorner, 4>& corners,
                                  const RingColours& colours, int i) {
    static constexpr RingPart kSideAfter[] = {RingPart::Top, RingPart::Right, RingPart::Bottom,
                                              RingPart::Left};
    std::vector<EdgePiece> out;
    for (int k = 0; k < 4; ++k) {
        const RingCorner& c = corners[k];
        if (c.radius > 0) {
            // The quarter in angles from 0 to 2 pi, as the colours count them, walked downwards.
            const double low = c.from - kPi / 2 < 0 ? c.from + 3 * kPi / 2 : c.from - kPi / 2;
            const double high = low + kPi / 2;
            std::vector<double> cuts{high, low};
            for (double cut : colours.splits(i))
                if (cut > low && cut < high) cuts.push_back(cut);
            std::sort(cuts.begin(), cuts.end(), std::greater<>());
            for (std::size_t n = 0; n + 1 < cuts.size(); ++n)
                out.push_back({k,
                               c.radius,
                               c.at(cuts[n]),
                               c.at(cuts[n + 1]),
                               {{c.cx, c.cy}},
                               colours.at(i, c.part, (cuts[n] + cuts[n + 1]) / 2)});
        }
        const RingCorner& next = corners[(k + 1) % 4];
        out.push_back({-1,
                       0,
                       c.at(c.from - kPi / 2),
                       next.at(next.from),
                       {{next.cx, next.cy}, next.inner, c.inner, {c.cx, c.cy}},
                       colours.at(i, kSideAfter[k], 0)});
    }
    return out;
}

// The area of pieces [first, last] of a ring (one colour, consecutive) as a closed path: along
// the edge, then back inside.
QString stretchData(const std::vector<EdgePiece>& pieces, std::size_t first, std::size_t last) {
    const std::size_t n = pieces.size();
    PathData d;
    d.move(pieces[first % n].start);
    std::vector<QPointF> back;
    const auto keep = [&back](QPointF p) {
        if (!back.empty() && back.back() == p) return;
        if (back.size() >= 2 && back[back.size() - 2] == p) {
            back.pop_back();  // out and back along the same line
            return;
        }
        back.push_back(p);
    };
    for (std::size_t k = first; k <= last; ++k) {
        const EdgePiece& e = pieces[k % n];
        // Arcs of one corner in a row are one arc.
        const bool arcGoesOn = e.corner >= 0 && k < last && pieces[(k + 1) % n].corner == e.corner;
        if (e.corner >= 0 && !arcGoesOn)
            d.arc(e.radius, e.end);
        else if (e.corner < 0)
            d.line(e.end);
    }
    for (std::size_t k = last + 1; k-- > first;)
        for (QPointF p : pieces[k % n].inner) keep(p);
    for (QPointF p : back) d.line(p);
    return d.closed();
}

// The rings of a curved shape and its face. Ring i is the outline moved i - 1 inwards, cut
// into its parts (the four sides between the mitres from the box's corners, and each round
// corner's quarter in wedges around its centre, one a colour); each run of one colour along
// its edge is one area of lines and arcs, and the areas of a colour one path; the next ring
// covers all but its outer band. `o` is the rings' outline, its box placed `inset` pixels in
// from the button's corner (inside an outline). `faceFill` paints the face.
QString curvedShape(const Outline& o, const RingColours& colours, double inset, bool smoothOuter,
                    const QString& faceFill) {
    const double m = std::min(o.width, o.height) / 2.0;
    if (m <= 0) return {};
    QString out;
    const int rings = std::min(colours.rings(), static_cast<int>(std::ceil(m)));
    for (int i = 1; i <= rings; ++i) {
        const std::vector<EdgePiece> pieces = edgePieces(ringCorners(o, i - 1, inset), colours, i);
        const std::size_t n = pieces.size();
        // Start where the colour changes, so that no run is cut at the list's end.
        std::size_t begin = 0;
        while (begin < n && pieces[begin].colour == pieces[(begin + n - 1) % n].colour) ++begin;
        out += QStringLiteral("<g%1>\n").arg(i > 1 || !smoothOuter ? kCrisp : QString());
        if (begin == n) {
            out += QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n")
                       .arg(outlineData(insetOutline(o, i - 1), inset + i - 1, inset + i - 1),
                            colourText(pieces.front().colour));
        } else {
            std::vector<std::pair<RgbColor, QString>> fills;  // in the order colours first come
            for (std::size_t k = begin; k < begin + n;) {
                std::size_t last = k;
                while (last + 1 < begin + n &&
                       pieces[(last + 1) % n].colour == pieces[k % n].colour)
                    ++last;
                // A run of nothing but a side without length (between the ends of a pill) has
                // no area.
                bool empty = true;
                for (std::size_t e = k; e <= last; ++e)
                    empty = empty && pieces[e % n].corner < 0 &&
                            pieces[e % n].start == pieces[e % n].end;
                if (empty) {
                    k = last + 1;
                    continue;
                }
                const QString data = stretchData(pieces, k, last);
                const auto same = std::find_if(fills.begin(), fills.end(), [&](const auto& f) {
                    return f.first == pieces[k % n].colour;
                });
                if (same == fills.end())
                    fills.emplace_back(pieces[k % n].colour, data);
                else
                    same->second += data;
                k = last + 1;
            }
            for (const auto& [colour, data] : fills)
                out +=
                    QStringLiteral("<path d=\"%1\" fill=\"%2\"/>\n").arg(data, colourText(colour));
        }
        out += QStringLiteral("</g>\n");
    }
    if (rings < m)
        out += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>\n")
                   .arg(outlineData(insetOutline(o, rings), inset + rings, inset + rings), faceFill,
                        rings > 0 || !smoothOuter ? kCrisp : QString());
    return out;
}

// An outline as a path of lines and arcs, its box's corner at (x, y).
QString outlineData(const Outline& o, double x, double y) {
    const double x1 = x + o.width, y1 = y + o.height;
    PathData d;
    const auto corner = [&d](double radius, QPointF to) {
        if (radius > 0) d.arc(radius, to);
    };
    d.move({x + o.topLeft, y});
    d.line({x1 - o.topRight, y});
    corner(o.topRight, {x1, y + o.topRight});
    d.line({x1, y1 - o.bottomRight});
    corner(o.bottomRight, {x1 - o.bottomRight, y1});
    d.line({x + o.bottomLeft, y1});
    corner(o.bottomLeft, {x, y1 - o.bottomLeft});
    d.line({x, y + o.topLeft});
    corner(o.topLeft, {x + o.topLeft, y});
    return d.closed();
}

QString outlinePath(const Outline& o, const QString& fill, const QString& more = {}) {
    return QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>\n").arg(outlineData(o, 0, 0), fill, more);
}

// The face's gradient: the inlay colour at the centre of its first row, the gradient's colour
// at the centre of its last, blended between.
QString faceGradient(const FaceBlend& f) {
    return QStringLiteral(
               "<linearGradient id=\"face\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%1\" "
               "x2=\"0\" y2=\"%2\">"
               "<stop offset=\"0\" stop-color=\"%3\"/><stop offset=\"1\" "
               "stop-color=\"%4\"/></linearGradient>\n")
        .arg(number(f.top + 0.5), number(std::max(f.bottom, f.top) + 0.5), colourText(f.from),
             colourText(f.to));
}

// The soft shadow: the button's outline grown by the spread (each radius with it), moved by the
// offset, in the shadow's colour and alpha, through a Gaussian blur of half the blur radius
// (as a CSS box shadow's), over the whole image (`image`, from the button's corner).
QString softShadow(const BoxShadow& b, const Outline& o, const QRect& image) {
    const Outline grown = spreadOutline(o, b.spread);
    if (grown.width <= 0 || grown.height <= 0 || b.alpha <= 0) return {};
    QString out;
    QString filter;
    if (b.blur > 0) {
        out += QStringLiteral(
                   "<filter id=\"shadow\" filterUnits=\"userSpaceOnUse\" x=\"%1\" y=\"%2\" "
                   "width=\"%3\" "
                   "height=\"%4\"><feGaussianBlur stdDeviation=\"%5\"/></filter>\n")
                   .arg(image.x())
                   .arg(image.y())
                   .arg(image.width())
                   .arg(image.height())
                   .arg(number(b.blur / 2.0));
        filter = QStringLiteral(" filter=\"url(#shadow)\"");
    }
    const QString opacity =
        b.alpha < 255 ? QStringLiteral(" fill-opacity=\"%1\"").arg(decimalText(b.alpha / 255.0, 4))
                      : QString();
    out += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3%4/>\n")
               .arg(outlineData(grown, b.x - b.spread, b.y - b.spread), colourText(b.colour),
                    opacity, filter);
    return out;
}

// A straight shape's rings lie on whole pixels: its face as rectangles, each a run of one
// colour in a row, runs that repeat in the rows below joined into one. The backing is left out.
// With a face gradient, the pixels in their row's colour of it are one rectangle under the
// runs, in the gradient (where that rectangle covers no backing).
QString straightShape(const QImage& face, RgbColor backing, const FaceBlend& blend) {
    const QImage img = face.convertToFormat(QImage::Format_RGB32);
    const QRgb back = toQRgb(backing) | 0xFF000000u;
    const auto faceColour = [&](int y) {
        return toQRgb(faceGradientAt(blend.from, blend.to, y, blend.top, blend.bottom)) |
               0xFF000000u;
    };
    QRect blended;
    if (blend.on) {
        for (int y = std::max(blend.top, 0); y <= blend.bottom && y < img.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((row[x] | 0xFF000000u) == faceColour(y)) blended |= QRect(x, y, 1, 1);
        }
        for (int y = blended.top(); y <= blended.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = blended.left(); x <= blended.right(); ++x)
                if ((row[x] | 0xFF000000u) == back) blended = QRect();
        }
    }
    const auto inGradient = [&](QRgb c, int y) {
        return !blended.isNull() && y >= blended.top() && y <= blended.bottom() &&
               c == faceColour(y);
    };
    struct Run {
        int x, width, y, height;
        QRgb colour;
    };
    std::vector<Run> open, done;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::vector<Run> runs;
        for (int x = 0; x < img.width();) {
            const QRgb c = row[x] | 0xFF000000u;
            int end = x + 1;
            while (end < img.width() && (row[end] | 0xFF000000u) == c) ++end;
            if (c != back && !inGradient(c, y)) runs.push_back({x, end - x, y, 1, c});
            x = end;
        }
        std::vector<Run> next;
        for (Run& r : runs) {
            const auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.x == r.x && o.width == r.width && o.colour == r.colour &&
                       o.y + o.height == y;
            });
            if (same != open.end()) {
                r.y = same->y;
                r.height = same->height + 1;
                same->height = -1;  // carried on
            }
            next.push_back(r);
        }
        for (const Run& o : open)
            if (o.height > 0) done.push_back(o);
        open = std::move(next);
    }
    for (const Run& o : open) done.push_back(o);
    QString out;
    if (!blended.isNull())
        out += faceGradient(blend) +
               QStringLiteral(
                   "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"url(#face)\"/>\n")
                   .arg(blended.x())
                   .arg(blended.y())
                   .arg(blended.width())
                   .arg(blended.height());
    for (const Run& r : done)
        out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.x)
                   .arg(r.y)
                   .arg(r.width)
                   .arg(r.height)
                   .arg(colourText(fromQRgb(r.colour)));
    return out;
}

}  // namespace

QByteArray buttonSvg(const RenderResult& r, bool transparent, FontCache* fonts,
                     const QString& lang) {
    const Design& d = r.rendered;
    const int w = r.face.width(), h = r.face.height();
    // The image: the button and the margins of its soft shadow, the button at buttonBox.
    const int imageWidth = r.image.width(), imageHeight = r.image.height();
    const QPoint at = r.buttonBox.topLeft();
    QString s =
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 "
            "%2\"%4 "
            "role=\"img\" aria-labelledby=\"title\">\n<title id=\"title\">%3</title>\n")
            .arg(imageWidth)
            .arg(imageHeight)
            .arg(markupText(QString(d.caption).replace(QLatin1String("\r\n"), QLatin1String(" "))),
                 lang.isEmpty() ? QString()
                                : QStringLiteral(" xml:lang=\"%1\"").arg(markupText(lang)));
    if (!transparent)
        s += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n")
                 .arg(imageWidth)
                 .arg(imageHeight)
                 .arg(colourText(d.colors[kBackingSlot]));
    // Everything else from the button's corner.
    const bool shifted = !at.isNull();
    if (shifted)
        s += QStringLiteral("<g transform=\"translate(%1,%2)\">\n").arg(at.x()).arg(at.y());
    const Outline outline = designOutline(d, w, h, r.bevelPixels);
    if (d.boxShadow.on) s += softShadow(d.boxShadow, outline, QRect(-at, r.image.size()));
    const FaceBlend blend = faceBlend(r);
    if (hasCurvedOutline(d.shape)) {
        const RingColours colours(d, r.bevelPixels);
        // The outline: the button's whole shape in its colour, the rings and face inside it.
        const double band = outlineBand(d, w, h);
        if (band > 0) s += outlinePath(outline, colourText(d.outlineColour));
        QString face = colourText(colours.inlay());
        if (blend.on) {
            s += faceGradient(blend);
            face = QStringLiteral("url(#face)");
        }
        s += curvedShape(insetOutline(outline, band), colours, band, band <= 0, face);
    } else {
        s += straightShape(r.face, d.colors[kBackingSlot], blend);
    }

    // The caption: each line after its shadow, as the image prints them.
    if (!r.lines.empty()) {
        // A blurred shadow: each shadow line through a Gaussian blur of half the blur radius (as
        // a CSS text shadow's), over the button's box.
        const QString blurred =
            d.textShadowBlur > 0 ? QStringLiteral(" filter=\"url(#text-shadow)\"") : QString();
        if (!blurred.isEmpty())
            s += QStringLiteral(
                     "<filter id=\"text-shadow\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
                     "width=\"%1\" "
                     "height=\"%2\"><feGaussianBlur stdDeviation=\"%3\"/></filter>\n")
                     .arg(w)
                     .arg(h)
                     .arg(number(d.textShadowBlur / 2.0));
        const FontFacts font = fontFacts(d.font, fonts);
        QString decoration;
        if (d.font.underline) decoration += QStringLiteral(" underline");
        if (d.font.strikeout) decoration += QStringLiteral(" line-through");
        // The design's font, the family it resolved to here, then what any reader has; a
        // family named before is not named again.
        QStringList families{cssString(d.font.name, u'\'')};
        QStringList named{d.font.name.toLower()};
        for (const QString& family :
             {font.family, QStringLiteral("Arial"), QStringLiteral("Helvetica")}) {
            if (named.contains(family.toLower())) continue;
            named << family.toLower();
            families << (family == font.family ? cssString(family, u'\'') : family);
        }
        families << QStringLiteral("sans-serif");
        // Blanks kept as they are only where a line has some the reader would drop or join: at
        // either end, two in a row, or a tab.
        const bool blanks = std::any_of(r.lines.begin(), r.lines.end(), [](const PrintedLine& l) {
            return l.text.startsWith(u' ') || l.text.endsWith(u' ') ||
                   l.text.contains(QLatin1String("  ")) || l.text.contains(u'\t');
        });
        s += QStringLiteral(
                 "<g font-family=\"%1\" font-size=\"%2\" font-weight=\"%3\" font-style=\"%4\"%5 "
                 "text-anchor=\"middle\"%6 style=\"font-kerning:none\"%7>\n")
                 .arg(markupText(families.join(QStringLiteral(", "))), number(font.pixelSize),
                      d.font.bold ? QStringLiteral("bold") : QStringLiteral("normal"),
                      d.font.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                      decoration.isEmpty()
                          ? QString()
                          : QStringLiteral(" text-decoration=\"%1\"").arg(decoration.trimmed()),
                      // The caption's own direction: right to left where its first strong
                      // character is (Arabic, Hebrew).
                      d.caption.isRightToLeft() ? QStringLiteral(" direction=\"rtl\"") : QString(),
                      blanks ? QStringLiteral(" xml:space=\"preserve\"") : QString());
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const PrintedLine& l = r.lines[i];
            // Each line's shadow comes before the line; each centred on its box, so that a font
            // of other widths than the one measured still lands centred.
            const bool shadow = i % 2 == 0;
            s +=
                QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\"%4>%5</text>\n")
                    .arg(number(l.left + l.width / 2), number(l.top + font.ascent),
                         colourText(l.color),
                         shadow ? QStringLiteral(" class=\"shadow\" aria-hidden=\"true\"") + blurred
                                : QString(),
                         markupText(l.text));
        }
        s += QStringLiteral("</g>\n");
    }
    if (shifted) s += QStringLiteral("</g>\n");
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

}  // namespace tessaro
