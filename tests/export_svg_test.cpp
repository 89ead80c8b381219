// The SVG of a button, for every shape and state: well-formed XML of the image's size, a group
// of shapes a bevel ring for curved shapes, only the design's own colours, the caption as text (one
// element a line, each after its shadow) and a title; no embedded raster.

#include <gtest/gtest.h>

#include <QSet>
#include <QXmlStreamReader>

#include "export/svg_writer.h"
#include "export/variants.h"
#include "model/design_rules.h"
#include "model/design_kinds.h"
#include "render/engine.h"
#include "render/outline.h"

using namespace tessaro;

namespace {

struct Parsed {
    bool wellFormed = false;
    QString width, height, viewBox, title;
    int rings = 0, images = 0;
    QSet<QString> fills;
    QStringList texts, shadows;
};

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
            ++p.rings;
        } else if (name == u"image") {
            ++p.images;
        } else if (name == u"text") {
            const bool shadow = a.value(QLatin1String("class")) == u"shadow";
            const QString text = xml.readElementText();
            (shadow ? p.shadows : p.texts) << text;
        } else if (a.hasAttribute(QLatin1String("fill")) && name != u"g") {
            p.fills.insert(a.value(QLatin1String("fill")).toString());
        }
    }
    p.wellFormed = !xml.hasError();
    return p;
}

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
                d.caption = QStringLiteral("Two <lines> & \"quotes\"\r\nsecond");
                d.antialias = true;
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
                QSet<QString> imageColours;
                for (int y = 0; y < r.face.height(); ++y)
                    for (int x = 0; x < r.face.width(); ++x) imageColours.insert(hex(r.face.pixel(x, y)));
                for (const QString& fill : p.fills)
                    EXPECT_TRUE(imageColours.contains(fill)) << fill.toStdString() << " is not in the image";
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
    const RenderResult r = renderDesign(d, context);
    EXPECT_TRUE(buttonSvg(r, false).contains("fill=\"#123456\""));
    EXPECT_FALSE(buttonSvg(r, true).contains("fill=\"#123456\""));
}
