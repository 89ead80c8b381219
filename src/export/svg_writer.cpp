#include "export/svg_writer.h"

#include <QImage>
#include <algorithm>
#include <cmath>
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

using Polygon = std::vector<QPointF>;

// A filled polygon; `more` adds attributes.
QString polygon(const Polygon& points, const QString& fill, const QString& more = {}) {
    QString p;
    for (const QPointF& pt : points) p += number(pt.x()) + u',' + number(pt.y()) + u' ';
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\"%3/>\n").arg(p.trimmed(), fill, more);
}

// Shapes drawn without smoothing: their edges fall at pixel centres.
const QString kCrisp = QStringLiteral(" shape-rendering=\"crispEdges\"");

// The outline moved `inset` pixels inwards as a polygon, clockwise on screen: each round corner
// in short chords that stay within an eighth of a pixel of the arc.
Polygon outlinePolygon(const Outline& o, double inset) {
    const double x0 = inset, y0 = inset, x1 = o.width - inset, y1 = o.height - inset;
    const auto r = [inset](double radius) { return std::max(radius - inset, 0.0); };
    struct Corner {
        double radius, cx, cy, from;  // the arc runs a quarter turn clockwise on screen from `from`
    };
    const double tl = r(o.topLeft), tr = r(o.topRight), br = r(o.bottomRight), bl = r(o.bottomLeft);
    const Corner corners[] = {{tl, x0 + tl, y0 + tl, kPi},
                              {tr, x1 - tr, y0 + tr, kPi / 2},
                              {br, x1 - br, y1 - br, 0},
                              {bl, x0 + bl, y1 - bl, -kPi / 2}};
    Polygon out;
    for (const Corner& c : corners) {
        const int steps =
            c.radius > 0
                ? std::max(
                      1, static_cast<int>(std::ceil((kPi / 2) / (2 * std::sqrt(0.25 / c.radius)))))
                : 0;
        for (int k = 0; k <= steps; ++k) {
            const double a = c.from - (steps ? (kPi / 2) * k / steps : 0);
            out.emplace_back(c.cx + c.radius * std::cos(a), c.cy - c.radius * std::sin(a));
        }
    }
    return out;
}

double crossOf(QPointF a, QPointF b, QPointF p) {
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// The part of a convex polygon inside another convex polygon (either turning).
Polygon clipConvex(Polygon subject, const Polygon& clip) {
    double area = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const QPointF a = clip[i], b = clip[(i + 1) % clip.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double side = area >= 0 ? 1 : -1;
    for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const QPointF a = clip[i], b = clip[(i + 1) % clip.size()];
        if (a == b) continue;
        Polygon next;
        for (std::size_t k = 0; k < subject.size(); ++k) {
            const QPointF p = subject[k], q = subject[(k + 1) % subject.size()];
            const double cp = side * crossOf(a, b, p), cq = side * crossOf(a, b, q);
            if (cp >= 0) next.push_back(p);
            if ((cp >= 0) != (cq >= 0)) next.push_back(p + (q - p) * (cp / (cp - cq)));
        }
        subject = std::move(next);
    }
    return subject;
}

// The rings of a curved shape and its face. Ring i is the outline moved i - 1 inwards, cut
// into its parts (the four sides between the mitres from the box's corners, and each round
// corner's quarter in wedges around its centre, one a colour), each a polygon; the next ring
// covers all but its outer band. Only the outer ring is smoothed, as in the anti-aliased image:
// the inner rings and parts meet at pixel centres. `o` is the rings' outline, its box placed
// `inset` pixels in from the button's corner (inside an outline); `smoothOuter` whether the
// outer ring's edge is the button's, against the backing. `faceFill` paints the face.
QString curvedShape(const Outline& o, const RingColours& colours, double inset, bool smoothOuter,
                    const QString& faceFill) {
    const double w = o.width, h = o.height;
    const double m = std::min(w, h) / 2.0;
    if (m <= 0) return {};
    const double far = 2.0 * (w + h);
    struct Corner {
        RingPart part;
        double radius, cx, cy, from, to;
    };
    const Corner corners[] = {
        {RingPart::TopRight, o.topRight, w - o.topRight, o.topRight, 0, kPi / 2},
        {RingPart::TopLeft, o.topLeft, o.topLeft, o.topLeft, kPi / 2, kPi},
        {RingPart::BottomLeft, o.bottomLeft, o.bottomLeft, h - o.bottomLeft, kPi, 3 * kPi / 2},
        {RingPart::BottomRight, o.bottomRight, w - o.bottomRight, h - o.bottomRight, 3 * kPi / 2,
         2 * kPi},
    };
    const double W = w, H = h;
    struct Side {
        RingPart part;
        Polygon area;
    };
    const Side sides[] = {{RingPart::Top, {{0, 0}, {W, 0}, {W - m, m}, {m, m}}},
                          {RingPart::Bottom, {{0, H}, {m, H - m}, {W - m, H - m}, {W, H}}},
                          {RingPart::Left, {{0, 0}, {m, m}, {m, H - m}, {0, H}}},
                          {RingPart::Right, {{W, 0}, {W, H}, {W - m, H - m}, {W - m, m}}}};
    const auto placed = [inset](Polygon points) {
        for (QPointF& p : points) p += QPointF(inset, inset);
        return points;
    };
    QString out;
    const int rings = std::min(colours.rings(), static_cast<int>(std::ceil(m)));
    for (int i = 1; i <= rings; ++i) {
        const Polygon ring = outlinePolygon(o, i - 1);
        out += QStringLiteral("<g%1>\n").arg(i > 1 || !smoothOuter ? kCrisp : QString());
        auto part = [&](const Polygon& area, RgbColor fill) {
            const Polygon piece = clipConvex(ring, area);
            if (piece.size() >= 3) out += polygon(placed(piece), colourText(fill));
        };
        // The sides first; the round corners' quarters are drawn over them.
        for (const Side& s : sides) part(s.area, colours.at(i, s.part, 0));
        for (const Corner& c : corners) {
            if (c.radius <= 0) continue;
            std::vector<double> cuts{c.from, c.to};
            for (double cut : colours.splits(i))
                if (cut > c.from && cut < c.to) cuts.push_back(cut);
            std::sort(cuts.begin(), cuts.end());
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                const double a = cuts[k], b = cuts[k + 1], mid = (a + b) / 2;
                // y grows downwards here, angles are counted upwards.
                part({{c.cx, c.cy},
                      {c.cx + far * std::cos(a), c.cy - far * std::sin(a)},
                      {c.cx + far * std::cos(mid), c.cy - far * std::sin(mid)},
                      {c.cx + far * std::cos(b), c.cy - far * std::sin(b)}},
                     colours.at(i, c.part, mid));
            }
        }
        out += QStringLiteral("</g>\n");
    }
    if (rings < m)
        out += polygon(placed(outlinePolygon(o, rings)), faceFill,
                       rings > 0 || !smoothOuter ? kCrisp : QString());
    return out;
}

// An outline as a path of lines and arcs, its box's corner at (x, y).
QString outlineData(const Outline& o, double x, double y) {
    const double x1 = x + o.width, y1 = y + o.height;
    const auto arc = [](double radius, double toX, double toY) {
        return radius > 0 ? QStringLiteral("A%1,%1 0 0 1 %2,%3")
                                .arg(number(radius), number(toX), number(toY))
                          : QString();
    };
    return QStringLiteral("M%1,%2H%3%4V%5%6H%7%8V%9%10Z")
        .arg(number(x + o.topLeft), number(y), number(x1 - o.topRight),
             arc(o.topRight, x1, y + o.topRight), number(y1 - o.bottomRight),
             arc(o.bottomRight, x1 - o.bottomRight, y1), number(x + o.bottomLeft),
             arc(o.bottomLeft, x, y1 - o.bottomLeft), number(y + o.topLeft))
        .arg(arc(o.topLeft, x + o.topLeft, y));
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
        s += QStringLiteral(
                 "<g font-family=\"%1\" font-size=\"%2\" font-weight=\"%3\" font-style=\"%4\"%5 "
                 "style=\"font-kerning:none\" xml:space=\"preserve\">\n")
                 .arg(markupText(cssString(d.font.name, u'\'') + QStringLiteral(", ") +
                                 cssString(font.family, u'\'') +
                                 QStringLiteral(", Arial, Helvetica, sans-serif")),
                      number(font.pixelSize),
                      d.font.bold ? QStringLiteral("bold") : QStringLiteral("normal"),
                      d.font.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                      decoration.isEmpty()
                          ? QString()
                          : QStringLiteral(" text-decoration=\"%1\"").arg(decoration.trimmed()));
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const PrintedLine& l = r.lines[i];
            // Each line's shadow comes before the line.
            const bool shadow = i % 2 == 0;
            s +=
                QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\"%4>%5</text>\n")
                    .arg(number(l.left), number(l.top + font.ascent), colourText(l.color),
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
