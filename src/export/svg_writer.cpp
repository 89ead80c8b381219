#include "export/svg_writer.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/form.h"
#include "model/number_text.h"
#include "render/outline.h"

namespace tessaro {

namespace {

QString number(double v) {
    const double r = std::round(v * 1000) / 1000;
    return QString::number(r == 0 ? 0.0 : r, 'g', 12);
}

QString colour(RgbColor c) {
    return QStringLiteral("#%1%2%3")
        .arg(redPart(c), 2, 16, QLatin1Char('0'))
        .arg(greenPart(c), 2, 16, QLatin1Char('0'))
        .arg(bluePart(c), 2, 16, QLatin1Char('0'));
}

// Text for XML: the five special characters escaped, characters XML cannot hold left out.
QString xmlText(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'&') out += QLatin1String("&amp;");
        else if (u == u'<') out += QLatin1String("&lt;");
        else if (u == u'>') out += QLatin1String("&gt;");
        else if (u == u'"') out += QLatin1String("&quot;");
        else if (u == u'\'') out += QLatin1String("&apos;");
        else if (u < 0x20 && u != u'\t') continue;
        else if (u == 0xFFFE || u == 0xFFFF) continue;
        else out += c;
    }
    return out;
}

// The outline moved `inset` pixels inwards, as a path: its corners' radii shrink by as much.
QString outlinePath(const Outline& o, double inset) {
    const double x0 = inset, y0 = inset, x1 = o.width - inset, y1 = o.height - inset;
    const auto r = [inset](double radius) { return std::max(radius - inset, 0.0); };
    const double tl = r(o.topLeft), tr = r(o.topRight), bl = r(o.bottomLeft), br = r(o.bottomRight);
    QString d = QStringLiteral("M%1 %2H%3").arg(number(x0 + tl), number(y0), number(x1 - tr));
    if (tr > 0) d += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(number(tr), number(x1), number(y0 + tr));
    d += QStringLiteral("V%1").arg(number(y1 - br));
    if (br > 0) d += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(number(br), number(x1 - br), number(y1));
    d += QStringLiteral("H%1").arg(number(x0 + bl));
    if (bl > 0) d += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(number(bl), number(x0), number(y1 - bl));
    d += QStringLiteral("V%1").arg(number(y0 + tl));
    if (tl > 0) d += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(number(tl), number(x0 + tl), number(y0));
    return d + u'Z';
}

QString polygon(const std::vector<QPointF>& points, RgbColor fill) {
    QString p;
    for (const QPointF& pt : points) p += number(pt.x()) + u',' + number(pt.y()) + u' ';
    return QStringLiteral("<polygon points=\"%1\" fill=\"%2\"/>\n").arg(p.trimmed(), colour(fill));
}

// The rings of a curved shape and its face. Ring i is drawn as the outline moved i - 1 inwards,
// clipped to itself, filled part by part: the four sides between the mitres from the box's
// corners, then each round corner's quarter in wedges around its centre, one a colour; the
// next ring covers all but its outer band.
QString curvedShape(const Design& d, int w, int h, double bevel) {
    const Outline o = outlineOf(d.shape, w, h, bevel);
    const RingColours colours(d, bevel);
    const double m = std::min(w, h) / 2.0;
    const double far = 2.0 * (w + h);
    struct Corner {
        RingPart part;
        double radius, cx, cy, from, to;
    };
    const Corner corners[] = {
        {RingPart::TopRight, o.topRight, w - o.topRight, o.topRight, 0, kPi / 2},
        {RingPart::TopLeft, o.topLeft, o.topLeft, o.topLeft, kPi / 2, kPi},
        {RingPart::BottomLeft, o.bottomLeft, o.bottomLeft, h - o.bottomLeft, kPi, 3 * kPi / 2},
        {RingPart::BottomRight, o.bottomRight, w - o.bottomRight, h - o.bottomRight, 3 * kPi / 2, 2 * kPi},
    };
    QString out;
    const int rings = std::min(colours.rings(), static_cast<int>(std::ceil(m)));
    for (int i = 1; i <= rings; ++i) {
        // Only the outline against the backing is smoothed, as in the anti-aliased image: the
        // parts of a ring, and rings, meet at pixel centres.
        out += QStringLiteral("<clipPath id=\"ring%1\"><path d=\"%2\"%3/></clipPath>\n"
                              "<g clip-path=\"url(#ring%1)\" shape-rendering=\"crispEdges\">\n")
                   .arg(i)
                   .arg(outlinePath(o, i - 1), i > 1 ? QStringLiteral(" shape-rendering=\"crispEdges\"") : QString());
        out += polygon({{0, 0}, {double(w), 0}, {w - m, m}, {m, m}}, colours.at(i, RingPart::Top, 0));
        out += polygon({{0, double(h)}, {double(w), double(h)}, {w - m, h - m}, {m, h - m}},
                       colours.at(i, RingPart::Bottom, 0));
        out += polygon({{0, 0}, {m, m}, {m, h - m}, {0, double(h)}}, colours.at(i, RingPart::Left, 0));
        out += polygon({{double(w), 0}, {w - m, m}, {w - m, h - m}, {double(w), double(h)}},
                       colours.at(i, RingPart::Right, 0));
        for (const Corner& c : corners) {
            if (c.radius <= 0) continue;
            std::vector<double> cuts{c.from, c.to};
            for (double s : colours.splits(i))
                if (s > c.from && s < c.to) cuts.push_back(s);
            std::sort(cuts.begin(), cuts.end());
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                const double a = cuts[k], b = cuts[k + 1], mid = (a + b) / 2;
                // y grows downwards here, angles are counted upwards.
                out += polygon({{c.cx, c.cy},
                                {c.cx + far * std::cos(a), c.cy - far * std::sin(a)},
                                {c.cx + far * std::cos(mid), c.cy - far * std::sin(mid)},
                                {c.cx + far * std::cos(b), c.cy - far * std::sin(b)}},
                               colours.at(i, c.part, mid));
            }
        }
        out += QStringLiteral("</g>\n");
    }
    if (rings < m)
        out += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>\n")
                   .arg(outlinePath(o, rings), colour(colours.inlay()),
                        rings > 0 ? QStringLiteral(" shape-rendering=\"crispEdges\"") : QString());
    return out;
}

// A straight shape's rings lie on whole pixels: its face as rectangles, each a run of one
// colour in a row, runs that repeat in the rows below joined into one. The backing is left out.
QString straightShape(const QImage& face, RgbColor backing) {
    const QImage img = face.convertToFormat(QImage::Format_RGB32);
    const QRgb back = toQRgb(backing) | 0xFF000000u;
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
            if (c != back) runs.push_back({x, end - x, y, 1, c});
            x = end;
        }
        std::vector<Run> next;
        for (Run& r : runs) {
            const auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.x == r.x && o.width == r.width && o.colour == r.colour && o.y + o.height == y;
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
    for (const Run& r : done)
        out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.x)
                   .arg(r.y)
                   .arg(r.width)
                   .arg(r.height)
                   .arg(colour(fromQRgb(r.colour)));
    return out;
}

}  // namespace

QByteArray buttonSvg(const RenderResult& r, bool transparent, FontCache* fonts) {
    const Design& d = r.rendered;
    const int w = r.face.width(), h = r.face.height();
    QString s = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                    "role=\"img\" aria-labelledby=\"title\">\n<title id=\"title\">%3</title>\n")
                    .arg(w)
                    .arg(h)
                    .arg(xmlText(QString(d.caption).replace(QLatin1String("\r\n"), QLatin1String(" "))));
    if (!transparent)
        s += QStringLiteral("<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n").arg(w).arg(h).arg(colour(d.colors[kBackingSlot]));
    s += hasCurvedOutline(d.shape) ? curvedShape(d, w, h, r.bevelPixels) : straightShape(r.face, d.colors[kBackingSlot]);

    // The caption: each line after its shadow, as the image prints them.
    if (!r.lines.empty()) {
        const FontFacts font = fontFacts(d.font, fonts);
        QString decoration;
        if (d.font.underline) decoration += QStringLiteral(" underline");
        if (d.font.strikeout) decoration += QStringLiteral(" line-through");
        s += QStringLiteral("<g font-family=\"%1\" font-size=\"%2\" font-weight=\"%3\" font-style=\"%4\"%5 "
                            "style=\"font-kerning:none\" xml:space=\"preserve\">\n")
                 .arg(xmlText(QStringLiteral("'%1', '%2', Arial, Helvetica, sans-serif").arg(d.font.name, font.family)),
                      number(font.pixelSize), d.font.bold ? QStringLiteral("bold") : QStringLiteral("normal"),
                      d.font.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                      decoration.isEmpty() ? QString()
                                           : QStringLiteral(" text-decoration=\"%1\"").arg(decoration.trimmed()));
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const PrintedLine& l = r.lines[i];
            // Each line's shadow comes before the line.
            const bool shadow = i % 2 == 0;
            s += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\"%4>%5</text>\n")
                     .arg(number(l.left), number(l.top + font.ascent), colour(l.color),
                          shadow ? QStringLiteral(" class=\"shadow\" aria-hidden=\"true\"") : QString(),
                          xmlText(l.text));
        }
        s += QStringLiteral("</g>\n");
    }
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

}  // namespace tessaro
