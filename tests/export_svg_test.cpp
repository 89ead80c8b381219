// The SVG of a button, for every shape and state: well-formed XML of the image's size, a group
// of shapes a bevel ring for curved shapes, only the design's own colours, the caption as text (one
// element a line, each after its shadow) and a title; no embedded raster.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <iostream>

#include "export/look_geometry.h"
#include "export/svg_writer.h"
#include "export/variants.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/engine.h"
#include "render/outline.h"

using namespace tessaro;

namespace {

// Reads a written SVG back with a streaming XML reader and checks it against the render it was
// written from. parse() boils the bytes down to a Parsed of counts, colours and caption lines,
// which the first test compares with the RenderResult handed to buttonSvg(). That test goes in a
// fixed order: settle a design, derive a state from it, render, write, parse. The second test
// searches the raw bytes for one colour and needs no parsing.
struct Parsed {
    bool wellFormed = false;
    QString width, height, viewBox, title;
    int rings = 0, images = 0;
    QSet<QString> fills;
    QStringList texts, shadows;
};

// The loop also ends at the first XML error, since atEnd() is then true, so a broken document
// gives a partly filled Parsed with wellFormed false.
Parsed parse(const QByteArray& svg) {
    Parsed p;
    QXmlStreamReader xml(svg);
    QString inText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == u"svg") {
            p.width = a.value(QLatin1String("width")).toString();
            p.height = a.value(QLatin1String("height")).toString();
            p.viewBox = a.value(QLatin1String("viewBox")).toString();
        } else if (name == u"title") {
            p.title = xml.readElementText();
        } else if (name == u"g" && !a.hasAttribute(QLatin1String("font-family"))) {
            // A group with a font-family holds text rather than shapes, so it is kept out of the
            // count.
            ++p.rings;
        } else if (name == u"image") {
            ++p.images;
        } else if (name == u"text") {
            const bool shadow = a.value(QLatin1String("class")) == u"shadow";
            const QString text = xml.readElementText();
            (shadow ? p.shadows : p.texts) << text;
        } else if (a.hasAttribute(QLatin1String("fill")) && name != u"g") {
            // Text, title and image elements are taken by earlier branches, so only the fills of
            // shapes land here. A fill value of any kind is kept as written.
            p.fills.insert(a.value(QLatin1String("fill")).toString());
        }
    }
    // Asked only after the loop, because a document cut short shows its error at the end.
    p.wellFormed = !xml.hasError();
    return p;
}

// Masks off alpha and pads to six digits: 0xFF0A0B0C becomes #0A0B0C. Fills are compared as
// strings, so the upper case matters.
QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

TEST(Svg, EveryShapeAndStateIsItsImageAsShapesAndText) {
    RenderContext context;
    const int shapes[] = {kRectangle, kRoundedEnds, kRoundedCorners, kRoundedRect, kRectangleGradient};
    for (int shape : shapes) {
        for (bool gradient : {true, false}) {
            for (ButtonState state : allStates()) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << (gradient ? " gradient " : " flat ")
                                                << stateName(state).toStdString());
                Design d = startupDesign();
                d.shape = shape;
                d.gradient = gradient ? 1 : 0;
                d.bevel = QStringLiteral("4");
                // Holds characters XML must escape and a line break, which the title turns into a
                // space and the text into two elements.
                d.caption = QStringLiteral("Two <lines> & \"quotes\"\r\nsecond");
                d.antialias = true;
                // Settled before the state is taken, as pressed adds its shift to textLeft and
                // textTop.
                const Design placed = settleDesign(d, context);
                RenderOptions options;
                options.captionThroughScratch = false;
                const RenderResult r = renderDesign(stateDesign(placed, state, 1), context, options);
                ASSERT_TRUE(r.ok());
                const Parsed p = parse(buttonSvg(r, true, &context.fonts));
                ASSERT_TRUE(p.wellFormed);
                EXPECT_EQ(p.width, QString::number(r.image.width()));
                EXPECT_EQ(p.height, QString::number(r.image.height()));
                EXPECT_EQ(p.viewBox, QStringLiteral("0 0 %1 %2").arg(r.image.width()).arg(r.image.height()));
                EXPECT_EQ(p.images, 0) << "no embedded raster";
                EXPECT_EQ(p.title, QStringLiteral("Two <lines> & \"quotes\" second"));
                EXPECT_EQ(p.texts, (QStringList{"Two <lines> & \"quotes\"", "second"}));
                EXPECT_EQ(p.shadows, p.texts) << "each line's shadow";
                // A band a ring on curved shapes; the shapes' colours are the image's own.
                if (hasCurvedOutline(shape)) {
                    EXPECT_EQ(p.rings, 4) << "a group of parts a ring";
                }
                // Held in the form hex() gives, so each fill is a plain set lookup.
                QSet<QString> imageColours;
                for (int y = 0; y < r.face.height(); ++y)
                    for (int x = 0; x < r.face.width(); ++x) imageColours.insert(hex(r.face.pixel(x, y)));
                for (const QString& fill : p.fills)
                    EXPECT_TRUE(imageColours.contains(fill)) << fill.toStdString() << " is not in the image";
                // Read from the rendered design, so hover and disabled are held to their own inlay
                // colour, not the normal one.
                EXPECT_TRUE(p.fills.contains(hex(toQRgb(r.rendered.colors[kInlaySlot]))) || shape == kRectangleGradient)
                    << "the face";
            }
        }
    }
}

// Opaque, the backing is the first shape; transparent, it is left out.
TEST(Svg, TheBackingOnlyWhenOpaque) {
    RenderContext context;
    Design d = startupDesign();
    d.colors[kBackingSlot] = makeRgb(0x12, 0x34, 0x56);
    // One render serves both calls, so any difference comes from the writer's flag alone.
    const RenderResult r = renderDesign(d, context);
    EXPECT_TRUE(buttonSvg(r, false).contains("fill=\"#123456\""));
    EXPECT_FALSE(buttonSvg(r, true).contains("fill=\"#123456\""));
}

namespace {

// The SVG's elements in document order: name, attributes, and the transform of the group each
// lies in (its translation).
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QPointF shift;
    QString text;
    QString attr(const char* a) const { return attributes.value(QLatin1String(a)).toString(); }
};

std::vector<Element> elementsOf(const QByteArray& svg) {
    std::vector<Element> out;
    std::vector<QPointF> shifts{QPointF()};
    QXmlStreamReader xml(svg);
    bool inText = false;  // the characters go to the last element, a text
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            shifts.pop_back();
            inText = false;
            continue;
        }
        if (xml.isCharacters() && inText) out.back().text += xml.text();
        if (!xml.isStartElement()) continue;
        inText = xml.name() == u"text";
        Element e{xml.name().toString(), xml.attributes(), shifts.back(), {}};
        QPointF shift = shifts.back();
        const QString t = e.attr("transform");
        if (t.startsWith(QLatin1String("translate("))) {
            const QStringList xy = t.mid(10).chopped(1).split(u',');
            shift += QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
        }
        shifts.push_back(shift);
        out.push_back(e);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// The ends of a path's lines and arcs (M, L, H, V, A, Z, absolute), each subpath's in a list,
// and the radius of each arc.
struct PathPoints {
    std::vector<std::vector<QPointF>> subpaths;
    std::vector<int> lines;  // straight segments a subpath
    std::vector<double> radii;
    int arcs = 0;
};

PathPoints pathPoints(const QString& d) {
    PathPoints out;
    static const QRegularExpression command(QStringLiteral("([MLHVAZ])([^MLHVAZ]*)"));
    QPointF at;
    for (auto it = command.globalMatch(d); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QChar c = m.captured(1).front();
        std::vector<double> v;
        for (const QString& n :
             m.captured(2).split(QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts))
            v.push_back(n.toDouble());
        if (c == u'Z') continue;
        if (c == u'M') {
            out.subpaths.emplace_back();
            out.lines.push_back(0);
        }
        if (c == u'H') at.setX(v.at(0));
        if (c == u'V') at.setY(v.at(0));
        if (c == u'M' || c == u'L') at = QPointF(v.at(0), v.at(1));
        if (c == u'A') {
            at = QPointF(v.at(5), v.at(6));
            out.radii.push_back(v.at(0));
            ++out.arcs;
        }
        if (c == u'L' || c == u'H' || c == u'V') ++out.lines.back();
        out.subpaths.back().push_back(at);
    }
    return out;
}

std::vector<QPointF> pointsOf(const Element& e) {
    std::vector<QPointF> out;
    for (const auto& sub : pathPoints(e.attr("d")).subpaths)
        out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

RenderResult renderLook(RenderContext& context, const Design& d,
                        ButtonState state = ButtonState::Normal) {
    RenderOptions options;
    options.captionThroughScratch = false;
    return renderDesign(stateDesign(settleDesign(d, context), state, 1), context, options);
}

Design lookDesign(int shape) {
    Design d = startupDesign();
    d.shape = shape;
    d.bevel = QStringLiteral("4");
    d.caption = QStringLiteral("Look");
    d.antialias = true;
    return d;
}

}  // namespace

// Rounded Corners at the design's radius: the outer ring's pieces reach the circle of that
// radius around its corner's centre and never pass it, whatever the bevel; at the bevel's own
// radius when the design leaves it to the bevel.
TEST(Svg, TheCornerRadiusIsTheOuterRingsCircle) {
    RenderContext context;
    const struct {
        int radius;  // the design's; kBevelRadius: the bevel's 4
        double drawn;
    } cases[] = {{kBevelRadius, 4}, {0, 0}, {2, 2}, {12, 12}, {1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        Design d = lookDesign(kRoundedCorners);
        d.cornerRadius = c.radius;
        const RenderResult r = renderLook(context, d);
        ASSERT_TRUE(r.ok());
        // A radius past half the short side is held to it.
        const double radius = c.radius == 1000 ? r.face.height() / 2.0 : c.drawn;
        const std::vector<Element> svg = elementsOf(buttonSvg(r, true, &context.fonts));
        double furthest = 0;
        bool inRing1 = false;
        int groups = 0;
        for (const Element& e : svg) {
            if (e.name == u"g" && !e.attributes.hasAttribute(QLatin1String("font-family")))
                inRing1 = ++groups == 1;
            if (e.name != u"path" || !inRing1) continue;
            for (const QPointF& p : pointsOf(e))
                if (p.x() <= radius && p.y() <= radius)
                    furthest = std::max(furthest, std::hypot(radius - p.x(), radius - p.y()));
            // Its arcs are that circle's (every corner has the radius).
            for (double arc : pathPoints(e.attr("d")).radii) EXPECT_NEAR(arc, radius, 0.005);
        }
        if (radius > 0) {
            EXPECT_NEAR(furthest, radius, 0.13);
            EXPECT_LE(furthest, radius + 0.01);
        } else {
            EXPECT_EQ(furthest, 0) << "a square corner";
        }
    }
}

// The outline: the button's whole shape in the outline's colour under the rings, which lie
// its width inside (their outer ring at pixel centres, against the outline); straight shapes
// draw it among their pixels' runs.
TEST(Svg, TheOutlineIsTheShapeUnderTheRings) {
    RenderContext context;
    const struct {
        int shape, width, radius;
    } cases[] = {{kRoundedCorners, 2, 9},         {kRoundedCorners, 1, kBevelRadius},
                 {kRoundedEnds, 1, kBevelRadius}, {kRoundedRect, 3, kBevelRadius},
                 {kRectangle, 2, kBevelRadius},   {kRectangleGradient, 2, kBevelRadius}};
    const RgbColor colour = makeRgb(0x0F, 0x17, 0x2A);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " outline " << c.width);
        Design d = lookDesign(c.shape);
        d.outline = c.width;
        d.outlineColour = colour;
        d.cornerRadius = c.radius;
        const RenderResult r = renderLook(context, d);
        ASSERT_TRUE(r.ok());
        const std::vector<Element> svg = elementsOf(buttonSvg(r, true, &context.fonts));
        if (!hasCurvedOutline(c.shape)) {
            const bool drawn = std::any_of(svg.begin(), svg.end(), [&](const Element& e) {
                return e.name == u"rect" && e.attr("fill") == colourText(colour);
            });
            EXPECT_TRUE(drawn) << "the outline's pixels";
            continue;
        }
        // The first shape drawn is the outline, from the top side's start.
        const auto first = std::find_if(svg.begin(), svg.end(), [](const Element& e) {
            return e.name == u"path" || e.name == u"polygon";
        });
        ASSERT_NE(first, svg.end());
        EXPECT_EQ(first->name, u"path");
        EXPECT_EQ(first->attr("fill"), colourText(colour));
        const Outline o = designOutline(r.rendered, r.face.width(), r.face.height(), r.bevelPixels);
        EXPECT_TRUE(first->attr("d").startsWith(QStringLiteral("M%1,0H").arg(o.topLeft)))
            << first->attr("d").toStdString();
        if (o.topRight > 0) {
            EXPECT_TRUE(first->attr("d").contains(QStringLiteral("A%1,%1 0 0 1").arg(o.topRight)));
        }
        // Every ring at pixel centres, the outer one the outline's width in.
        double left = 1e9, top = 1e9;
        int groups = 0;
        for (const Element& e : svg) {
            if (e.name == u"g" && !e.attributes.hasAttribute(QLatin1String("font-family"))) {
                ++groups;
                EXPECT_EQ(e.attr("shape-rendering"), QStringLiteral("crispEdges"));
            }
            if (e.name != u"path" || groups == 0) continue;
            for (const QPointF& p : pointsOf(e)) {
                left = std::min(left, p.x());
                top = std::min(top, p.y());
            }
        }
        EXPECT_EQ(groups, 4) << "a group a ring";
        EXPECT_DOUBLE_EQ(left, c.width);
        EXPECT_DOUBLE_EQ(top, c.width);
    }
}

namespace {

const Element* findElement(const std::vector<Element>& svg,
                           const std::function<bool(const Element&)>& wanted) {
    const auto it = std::find_if(svg.begin(), svg.end(), wanted);
    return it == svg.end() ? nullptr : &*it;
}

const Element* byId(const std::vector<Element>& svg, const char* id) {
    return findElement(svg, [id](const Element& e) { return e.attr("id") == QLatin1String(id); });
}

}  // namespace

// The face gradient, the soft shadow and the caption's blur, each as the SVG says it: a
// linearGradient from the inlay colour at the centre of the face's first row to the gradient's
// at its last, which fills the face (on a straight shape one rectangle under the rings' runs);
// an image of the image's size with the button at its place in it, over a path of the
// button's shape grown and moved, in the shadow's colour and alpha, blurred by half the blur
// radius; the shadow lines blurred by half the caption's blur, the lines themselves not.
TEST(Svg, TheLooksAreTheirElements) {
    RenderContext context;
    const RgbColor to = makeRgb(0x17, 0x25, 0x54);
    const struct {
        const char* name;
        int shape;
        std::function<void(Design&)> set;
        std::function<void(const RenderResult&, const std::vector<Element>&)> check;
    } cases[] = {
        {"face gradient, curved", kRoundedCorners, [&](Design& d) { d.faceGradient = to; },
         [&](const RenderResult& r, const std::vector<Element>& svg) {
             const Element* g = byId(svg, "face");
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->name, u"linearGradient");
             EXPECT_EQ(g->attr("gradientUnits"), QStringLiteral("userSpaceOnUse"));
             EXPECT_DOUBLE_EQ(g->attr("y1").toDouble(), r.faceRows.top + 0.5);
             EXPECT_DOUBLE_EQ(g->attr("y2").toDouble(), r.faceRows.bottom + 0.5);
             EXPECT_GT(r.faceRows.bottom, r.faceRows.top);
             QStringList stops;
             for (const Element& e : svg)
                 if (e.name == u"stop") stops << e.attr("stop-color");
             EXPECT_EQ(stops,
                       (QStringList{colourText(r.rendered.colors[kInlaySlot]), colourText(to)}));
             const Element* face =
                 findElement(svg, [](const Element& e) { return e.attr("fill") == u"url(#face)"; });
             ASSERT_NE(face, nullptr);
             EXPECT_EQ(face->name, u"path");
         }},
        {"face gradient, straight", kRectangle, [&](Design& d) { d.faceGradient = to; },
         [&](const RenderResult& r, const std::vector<Element>& svg) {
             ASSERT_NE(byId(svg, "face"), nullptr);
             const Element* face =
                 findElement(svg, [](const Element& e) { return e.attr("fill") == u"url(#face)"; });
             ASSERT_NE(face, nullptr);
             EXPECT_EQ(face->name, u"rect");
             // The face's rows, the rings drawn over its edge.
             EXPECT_LE(face->attr("y").toInt(), r.faceRows.top);
             EXPECT_GE(face->attr("y").toInt() + face->attr("height").toInt(),
                       r.faceRows.bottom + 1);
             // No row of the face is drawn on its own.
             const RgbColor middle = faceGradientAt(r.rendered.colors[kInlaySlot], to,
                                                    (r.faceRows.top + r.faceRows.bottom) / 2,
                                                    r.faceRows.top, r.faceRows.bottom);
             EXPECT_EQ(
                 findElement(
                     svg, [&](const Element& e) { return e.attr("fill") == colourText(middle); }),
                 nullptr);
         }},
        {"soft shadow", kRoundedCorners,
         [](Design& d) {
             d.cornerRadius = 6;
             d.boxShadow = {true, -2, 3, 5, 1, makeRgb(0x0F, 0x17, 0x2A), 0x66};
         },
         [](const RenderResult& r, const std::vector<Element>& svg) {
             ASSERT_EQ(svg.front().name, u"svg");
             EXPECT_EQ(svg.front().attr("width").toInt(), r.image.width());
             EXPECT_EQ(svg.front().attr("height").toInt(), r.image.height());
             EXPECT_GT(r.image.width(), r.face.width());
             const Element* shadow =
                 findElement(svg, [](const Element& e) { return e.name == u"path"; });
             ASSERT_NE(shadow, nullptr);
             EXPECT_EQ(shadow->shift, QPointF(r.buttonBox.topLeft())) << "from the button's corner";
             EXPECT_EQ(shadow->attr("fill"), QStringLiteral("#0F172A"));
             EXPECT_DOUBLE_EQ(shadow->attr("fill-opacity").toDouble(),
                              std::round(0x66 / 255.0 * 1e4) / 1e4);
             EXPECT_EQ(shadow->attr("filter"), QStringLiteral("url(#shadow)"));
             // The shape grown by 1 (the radius with it) and moved by (-2, 3).
             EXPECT_TRUE(shadow->attr("d").startsWith(QStringLiteral("M4,2H")))
                 << shadow->attr("d").toStdString();
             EXPECT_TRUE(shadow->attr("d").contains(QStringLiteral("A7,7 0 0 1")));
             const Element* filter = byId(svg, "shadow");
             ASSERT_NE(filter, nullptr);
             const Element* blur =
                 findElement(svg, [](const Element& e) { return e.name == u"feGaussianBlur"; });
             ASSERT_NE(blur, nullptr);
             EXPECT_EQ(blur->attr("stdDeviation"), QStringLiteral("2.5"));
             // Over the whole image.
             EXPECT_EQ(QRect(filter->attr("x").toInt(), filter->attr("y").toInt(),
                             filter->attr("width").toInt(), filter->attr("height").toInt()),
                       QRect(-r.buttonBox.topLeft(), r.image.size()));
         }},
        {"hard soft shadow", kRectangle,
         [](Design& d) { d.boxShadow = {true, 2, 2, 0, 0, makeRgb(0, 0, 0), 255}; },
         [](const RenderResult& r, const std::vector<Element>& svg) {
             const Element* shadow =
                 findElement(svg, [](const Element& e) { return e.name == u"path"; });
             ASSERT_NE(shadow, nullptr);
             EXPECT_EQ(shadow->attr("d"), QStringLiteral("M2,2H%1V%2H2V2Z")
                                              .arg(r.face.width() + 2)
                                              .arg(r.face.height() + 2));
             EXPECT_FALSE(shadow->attributes.hasAttribute(QLatin1String("filter")));
             EXPECT_FALSE(shadow->attributes.hasAttribute(QLatin1String("fill-opacity")));
             EXPECT_EQ(byId(svg, "shadow"), nullptr);
         }},
        {"caption blur", kRoundedEnds, [](Design& d) { d.textShadowBlur = 3; },
         [](const RenderResult& r, const std::vector<Element>& svg) {
             const Element* filter = byId(svg, "text-shadow");
             ASSERT_NE(filter, nullptr);
             EXPECT_EQ(QRect(filter->attr("x").toInt(), filter->attr("y").toInt(),
                             filter->attr("width").toInt(), filter->attr("height").toInt()),
                       QRect(QPoint(), r.face.size()))
                 << "the button's box, where the image blurs it";
             const Element* blur =
                 findElement(svg, [](const Element& e) { return e.name == u"feGaussianBlur"; });
             ASSERT_NE(blur, nullptr);
             EXPECT_EQ(blur->attr("stdDeviation"), QStringLiteral("1.5"));
             int shadows = 0, lines = 0;
             for (const Element& e : svg) {
                 if (e.name != u"text") continue;
                 const bool shadow = e.attr("class") == u"shadow";
                 (shadow ? shadows : lines) += 1;
                 EXPECT_EQ(e.attr("filter"),
                           shadow ? QStringLiteral("url(#text-shadow)") : QString());
             }
             EXPECT_EQ(shadows, 1);
             EXPECT_EQ(lines, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design d = lookDesign(c.shape);
        c.set(d);
        const RenderResult r = renderLook(context, d);
        ASSERT_TRUE(r.ok());
        c.check(r, elementsOf(buttonSvg(r, true, &context.fonts)));
        // None of them without its field.
        const std::vector<Element> plain =
            elementsOf(buttonSvg(renderLook(context, lookDesign(c.shape)), true, &context.fonts));
        for (const char* id : {"face", "shadow", "text-shadow"})
            EXPECT_EQ(byId(plain, id), nullptr) << id;
        // No shadow's or outline's path: every path lies in a ring or is the face.
        bool inRings = false;
        EXPECT_EQ(findElement(
                      plain,
                      [&inRings](const Element& e) {
                          inRings = inRings || e.name == u"g";
                          return (e.name == u"path" &&
                                  (!inRings || e.attributes.hasAttribute(QLatin1String("filter")) ||
                                   e.attributes.hasAttribute(QLatin1String("fill-opacity")))) ||
                                 e.attributes.hasAttribute(QLatin1String("transform"));
                      }),
                  nullptr);
    }
}

// Curves as curves: for every curved shape and look, each ring and the face are paths of arcs
// (no polygon of chords; a few straight sides and mitres a piece, none of no length), each
// arc's radius one of the ring's corner radii.
TEST(Svg, CurvedRingsAreArcs) {
    RenderContext context;
    const RgbColor dark = makeRgb(0x0F, 0x17, 0x2A);
    const struct {
        const char* name;
        std::function<void(Design&)> set;
    } looks[] = {
        {"plain", [](Design&) {}},
        {"flat bevel", [](Design& d) { d.gradient = 0; }},
        {"corner radius", [](Design& d) { d.cornerRadius = 9; }},
        {"outline",
         [&](Design& d) {
             d.outline = 2;
             d.outlineColour = dark;
         }},
        {"face gradient", [&](Design& d) { d.faceGradient = dark; }},
        {"soft shadow", [&](Design& d) { d.boxShadow = {true, 2, 3, 4, 0, dark, 0x66}; }},
        {"two lines", [](Design& d) { d.caption = QStringLiteral("Two\r\nlines"); }},
    };
    for (int shape : {kRoundedEnds, kRoundedCorners, kRoundedRect}) {
        for (const auto& look : looks) {
            for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << " " << look.name << " "
                                                << stateName(state).toStdString());
                Design d = lookDesign(shape);
                look.set(d);
                const RenderResult r = renderLook(context, d, state);
                ASSERT_TRUE(r.ok());
                const QByteArray svg = buttonSvg(r, true, &context.fonts);
                EXPECT_FALSE(svg.contains("<polygon")) << "no chords";
                const std::vector<Element> elements = elementsOf(svg);
                int groups = 0, ringArcs = 0;
                bool inRing = false;
                for (const Element& e : elements) {
                    if (e.name == u"g") {
                        inRing = !e.attributes.hasAttribute(QLatin1String("font-family")) &&
                                 !e.attributes.hasAttribute(QLatin1String("transform"));
                        if (inRing) {
                            if (groups > 0) {
                                EXPECT_GT(ringArcs, 0) << "ring " << groups;
                            }
                            ++groups;
                            ringArcs = 0;
                        }
                    }
                    if (e.name != u"path") continue;
                    const PathPoints p = pathPoints(e.attr("d"));
                    for (int lines : p.lines) EXPECT_LE(lines, 6) << e.attr("d").toStdString();
                    // No segment goes to where the one before ended.
                    for (const auto& sub : p.subpaths)
                        for (std::size_t k = 1; k < sub.size(); ++k)
                            EXPECT_NE(sub[k], sub[k - 1]) << e.attr("d").toStdString();
                    if (inRing) ringArcs += p.arcs;
                    for (double radius : p.radii) EXPECT_GT(radius, 0);
                }
                EXPECT_EQ(groups, 4) << "a group a ring";
                EXPECT_GT(ringArcs, 0) << "the last ring";
                // The face: the outline inside the rings, its round corners arcs too.
                const auto face = std::find_if(elements.rbegin(), elements.rend(),
                                               [](const Element& e) { return e.name == u"path"; });
                ASSERT_NE(face, elements.rend());
                const Outline inside = insetOutline(
                    designOutline(r.rendered, r.face.width(), r.face.height(), r.bevelPixels),
                    outlineBand(r.rendered, r.face.width(), r.face.height()) +
                        RingColours(r.rendered, r.bevelPixels).rings());
                const int round = (inside.topLeft > 0) + (inside.topRight > 0) +
                                  (inside.bottomLeft > 0) + (inside.bottomRight > 0);
                EXPECT_EQ(pathPoints(face->attr("d")).arcs, round) << face->attr("d").toStdString();
            }
        }
    }
}

// The caption's lines are centred on their boxes (text-anchor middle), so that a browser's font
// of another width lands centred too; a caption whose first strong character is right to left
// (Arabic, Hebrew) says so, and the language is only the one given.
TEST(Svg, TheCaptionIsCentredInItsDirection) {
    RenderContext context;
    const struct {
        const char* caption;
        const char* lang;
        bool rtl;
    } cases[] = {{"Sign up", "", false},
                 {"\u0627\u0634\u062A\u0631\u0643", "", true},
                 {"\u05D4\u05E8\u05E9\u05DE\u05D4", "", true},
                 {"\u05D4\u05E8\u05E9\u05DE\u05D4", "he", true},
                 {"123 \u0627\u0634\u062A\u0631\u0643", "ar", true},
                 {"Sign up \u0627\u0634\u062A\u0631\u0643", "ar", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Design d = lookDesign(kRoundedEnds);
        d.caption = QString::fromUtf8(c.caption);
        const RenderResult r = renderLook(context, d);
        ASSERT_TRUE(r.ok());
        const std::vector<Element> svg =
            elementsOf(buttonSvg(r, true, &context.fonts, QString::fromUtf8(c.lang)));
        EXPECT_EQ(svg.front().attr("xml:lang"), QString::fromUtf8(c.lang));
        const Element* text = findElement(svg, [](const Element& e) {
            return e.attributes.hasAttribute(QLatin1String("font-family"));
        });
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->attr("text-anchor"), QStringLiteral("middle"));
        EXPECT_EQ(text->attr("direction"), c.rtl ? QStringLiteral("rtl") : QString());
        std::size_t line = 0;
        for (const Element& e : svg) {
            if (e.name != u"text") continue;
            ASSERT_LT(line, r.lines.size());
            const PrintedLine& l = r.lines[line++];
            EXPECT_GT(l.width, 0);
            EXPECT_NEAR(e.attr("x").toDouble(), l.left + l.width / 2, 0.005);
        }
        EXPECT_EQ(line, r.lines.size());
    }
}

// A caption's blanks as the image prints them: where a line has some an XML reader would drop or
// join (at either end, two in a row, a tab), the caption's group keeps them (xml:space
// "preserve"); elsewhere it needs nothing. The font families are named once each.
TEST(Svg, BlanksAreKeptWhereAReaderWouldDropThem) {
    RenderContext context;
    const struct {
        const char* caption;
        bool kept;
    } cases[] = {
        {"Sign up", false}, {"Two\r\nlines", false}, {" Sign up", true},      {"Sign up ", true},
        {"Sign  up", true}, {"Sign\tup", true},      {"Two\r\n lines", true}, {"Go", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Design d = lookDesign(kRoundedEnds);
        d.caption = QString::fromUtf8(c.caption);
        const RenderResult r = renderLook(context, d);
        ASSERT_TRUE(r.ok());
        const std::vector<Element> svg = elementsOf(buttonSvg(r, true, &context.fonts));
        const Element* group = findElement(svg, [](const Element& e) {
            return e.attributes.hasAttribute(QLatin1String("font-family"));
        });
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->attr("xml:space"), c.kept ? QStringLiteral("preserve") : QString());
        // What a reader takes from each line is the line the image prints.
        std::size_t line = 0;
        for (const Element& e : svg) {
            if (e.name != u"text") continue;
            ASSERT_LT(line, r.lines.size());
            QString text = e.text;
            if (!c.kept) text = text.simplified();
            EXPECT_EQ(text, r.lines[line++].text);
        }
        QStringList families = group->attr("font-family").split(QStringLiteral(", "));
        for (QString& f : families) f = f.remove(u'\'').toLower();
        EXPECT_EQ(families.size(), QSet<QString>(families.begin(), families.end()).size())
            << group->attr("font-family").toStdString();
        EXPECT_EQ(families.last(), QStringLiteral("sans-serif"));
    }
}

// Real curves are small: a pill's SVG at most 1.5 times the same button drawn by hand with arcs
// (each ring its lit and shaded half, the face, the same caption and title).
TEST(Svg, APillIsNearItsSizeDrawnByHand) {
    RenderContext context;
    Design d = lookDesign(kRoundedEnds);
    d.caption = QStringLiteral("Sign up");
    const RenderResult r = renderLook(context, d);
    ASSERT_TRUE(r.ok());
    const QString svg = QString::fromUtf8(buttonSvg(r, false, &context.fonts));
    // By hand: the parts around the shapes as written, the shapes each ring two half pills.
    const qsizetype shapes = svg.indexOf(QLatin1String("<g>")),
                    caption = svg.indexOf(QLatin1String("<g font-family"));
    ASSERT_GT(shapes, 0);
    ASSERT_GT(caption, shapes);
    QString hand = svg.left(shapes);
    const RingColours colours(r.rendered, r.bevelPixels);
    const double w = r.face.width(), h = r.face.height();
    const auto n = [](double v) { return QString::number(v); };
    for (int i = 1; i <= colours.rings(); ++i) {
        const double x0 = i - 1, y0 = i - 1, x1 = w - i + 1, y1 = h - i + 1, rad = h / 2 - i + 1;
        hand += QStringLiteral(
                    "<path d=\"M%1,%2A%3,%3 0 0 1 %4,%5H%6A%3,%3 0 0 1 %7,%2Z\" fill=\"%8\"/>\n")
                    .arg(n(x0), n(h / 2), n(rad), n(h / 2), n(y0), n(w - h / 2), n(x1),
                         colourText(colours.at(i, RingPart::Top, 0)));
        hand += QStringLiteral(
                    "<path d=\"M%1,%2A%3,%3 0 0 1 %4,%5H%6A%3,%3 0 0 1 %7,%2Z\" fill=\"%8\"/>\n")
                    .arg(n(x1), n(h / 2), n(rad), n(w - h / 2), n(y1), n(h / 2), n(x0),
                         colourText(colours.at(i, RingPart::Bottom, 0)));
    }
    const double inset = colours.rings();
    hand += QStringLiteral(
                "<path d=\"M%1,%2H%3A%4,%4 0 0 1 %3,%5H%1A%4,%4 0 0 1 %1,%2Z\" fill=\"%6\"/>\n")
                .arg(n(h / 2), n(inset), n(w - h / 2), n(h / 2 - inset), n(h - inset),
                     colourText(colours.inlay()));
    hand += svg.mid(caption);
    const qsizetype written = svg.toUtf8().size(), byHand = hand.toUtf8().size();
    std::cout << "pill " << written << " bytes, by hand " << byHand << "\n";
    EXPECT_LE(written, byHand * 3 / 2);
    EXPECT_GT(byHand, 0);
}
