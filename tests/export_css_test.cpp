// The CSS look of a button, for every shape and state: the image's size, its rings as inset
// shadows in the image's own colours (one a ring and side on straight shapes, spread rings in
// groups of colours on curved ones), the caption's font, colour and shadow; the rules of a set
// with their state selectors and scales; class names and the buttons' HTML; the looks beyond
// the bevel as declarations, and a state's own colours in the CSS and the SVG.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "export/css_writer.h"
#include "export/markup_text.h"
#include "export/svg_writer.h"
#include "export/variants.h"
#include "model/design_fields.h"
#include "model/design_rules.h"
#include "model/design_kinds.h"
#include "render/engine.h"
#include "render/outline.h"

using namespace tessaro;

namespace {

QString valueOf(const CssDeclarations& list, const char* property) {
    for (const auto& [p, v] : list)
        if (p == QLatin1String(property)) return v;
    return {};
}

// The colours a declaration names, in order.
QStringList coloursIn(const QString& value) {
    QStringList out;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("#[0-9A-F]{6}")).globalMatch(value);
    while (it.hasNext()) out << it.next().captured();
    return out;
}

QString hex(QRgb c) { return colourText(fromQRgb(c)); }

RenderResult renderState(RenderContext& context, const Design& d, ButtonState state) {
    RenderOptions options;
    options.captionThroughScratch = false;
    return renderDesign(stateDesign(settleDesign(d, context), state, 1), context, options);
}

}  // namespace

TEST(Css, EveryShapeAndStateIsItsImageAsRingsAndText) {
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
                d.caption = QStringLiteral("Two\r\nlines");
                d.colors[kInlaySlot] = makeRgb(0x12, 0x34, 0x56);  // no ring is in the inlay's colour
                const RenderResult r = renderState(context, d, state);
                ASSERT_TRUE(r.ok());
                const CssLook look = cssLook(r, state, 1, &context.fonts);
                EXPECT_EQ(look.state, state);
                EXPECT_EQ(valueOf(look.box, "width"), QStringLiteral("%1px").arg(r.image.width()));
                EXPECT_EQ(valueOf(look.box, "height"), QStringLiteral("%1px").arg(r.image.height()));

                // Every colour the rings and face are drawn in is one of the image's own.
                QSet<QString> imageColours;
                for (int y = 0; y < r.face.height(); ++y)
                    for (int x = 0; x < r.face.width(); ++x) imageColours.insert(hex(r.face.pixel(x, y)));
                QStringList used;
                for (const CssDeclarations* part : {&look.box, &look.before, &look.after})
                    for (const char* p : {"box-shadow", "background-color", "background-image"})
                        used << coloursIn(valueOf(*part, p));
                ASSERT_FALSE(used.isEmpty());
                for (const QString& c : used) EXPECT_TRUE(imageColours.contains(c)) << c.toStdString() << " is not in the image";

                const RingColours rings(r.rendered, r.bevelPixels);
                if (hasCurvedOutline(shape)) {
                    EXPECT_FALSE(valueOf(look.box, "border-radius").isEmpty());
                    // The button's own rings are the top side's, ring by ring, spread 1 to 4.
                    const QString own = valueOf(look.box, "box-shadow");
                    EXPECT_TRUE(own.startsWith(QStringLiteral("inset 0 0 0 ")));
                    EXPECT_EQ(coloursIn(own).value(0), colourText(rings.at(1, RingPart::Top, 0)));
                    EXPECT_TRUE(own.endsWith(QStringLiteral("4px ") + colourText(rings.at(4, RingPart::Top, 0))));
                    // A layer with rings of other colours (spread, or bands of one colour) is
                    // clipped to where they lie.
                    for (const CssDeclarations* layer : {&look.before, &look.after})
                        EXPECT_EQ(valueOf(*layer, "box-shadow").isEmpty() && valueOf(*layer, "background-image").isEmpty(),
                                  valueOf(*layer, "clip-path").isEmpty());
                    EXPECT_EQ(valueOf(look.box, "background-color"), colourText(r.rendered.colors[kInlaySlot]));
                } else if (shape == kRectangle) {
                    // Four rings, a shadow a side each, inside the transparent edge.
                    EXPECT_EQ(valueOf(look.before, "box-shadow").count(QStringLiteral("inset")), 16);
                    EXPECT_EQ(valueOf(look.before, "clip-path"), QStringLiteral("inset(1px 1px 1px 1px)"));
                } else {
                    EXPECT_TRUE(valueOf(look.box, "background-image").startsWith(QStringLiteral("linear-gradient(to right")));
                }

                // The caption: the text's colour, the shadow's colour and depth, the font's size.
                EXPECT_EQ(valueOf(look.caption, "color"), colourText(r.lines[1].color));
                EXPECT_EQ(valueOf(look.caption, "text-shadow"),
                          QStringLiteral("1px 1px 0 ") + colourText(r.lines[0].color));
                EXPECT_EQ(valueOf(look.caption, "font-weight"), r.rendered.font.bold ? "bold" : "normal");
                EXPECT_TRUE(valueOf(look.caption, "font-family").startsWith(u'"' + r.rendered.font.name + u'"'));
                EXPECT_EQ(valueOf(look.caption, "line-height"), QStringLiteral("%1px").arg(r.lines[1].height));
            }
        }
    }
}

// A set's rules: every state under its selector, later states replacing earlier ones, and a
// larger scale for screens of that pixel ratio; the classes escaped.
TEST(Css, RulesGiveEveryStateAndScale) {
    RenderContext context;
    Design d = startupDesign();
    d.shape = kRoundedEnds;
    ButtonExport b;
    b.baseName = QStringLiteral("sign up.now");
    b.caption = QStringLiteral("Sign up");
    std::vector<CssLook> looks;
    for (int scale : {1, 2})
        for (ButtonState state : allStates()) {
            const Design placed = settleDesign(d, context);
            const QSize one = designButtonSize(d, context).valueOr(QSize());
            RenderOptions options;
            options.captionThroughScratch = false;
            const RenderResult r =
                renderDesign(stateDesign(scaledDesign(placed, one, scale, context), state, scale), context, options);
            looks.push_back(cssLook(r, state, scale, &context.fonts));
        }
    b.css = cssButton(looks, nullptr);
    const std::vector<ButtonExport> set{b};
    const QStringList classes = cssClassNames(set);
    ASSERT_EQ(classes, QStringList{QStringLiteral("tessaro--sign_up.now")});
    const QString css = cssButtonRules(set, classes);
    const QString c = QStringLiteral(".tessaro--sign_up\\.now");
    for (const QString& selector : {c + QStringLiteral(" {"), c + QStringLiteral(":hover, ") + c + QStringLiteral(":focus-visible {"),
                                    c + QStringLiteral(":active {"), c + QStringLiteral("[aria-disabled=\"true\"] {"),
                                    c + QStringLiteral(" > span {"), c + QStringLiteral(":active > span {")})
        EXPECT_EQ(css.count(selector), 2) << selector.toStdString() << " at 1x and 2x";
    const qsizetype media = css.indexOf(QStringLiteral("@media (min-resolution: 2dppx) {"));
    ASSERT_GT(media, 0);
    // The states in order within a scale: hover, pressed, then disabled, which wins over both.
    const qsizetype hover = css.indexOf(c + QStringLiteral(":hover")), active = css.indexOf(c + QStringLiteral(":active {")),
                    disabled = css.indexOf(c + QStringLiteral("[aria-disabled"));
    EXPECT_LT(hover, active);
    EXPECT_LT(active, disabled);
    EXPECT_LT(disabled, media);
    // The pressed caption moves a pixel right and down; at 2x the rings are half pixels.
    EXPECT_TRUE(css.mid(media).contains(QStringLiteral("inset 0 0 0 0.5px")));
}

TEST(Css, ClassNamesComeFromTheSaveNames) {
    ButtonExport a, b, c, e;
    a.baseName = QStringLiteral("home");
    b.baseName = QStringLiteral("my button");
    c.baseName = QStringLiteral("home");
    e.baseName = QStringLiteral("1:a");
    EXPECT_EQ(cssClassNames({a, b, c, e}), (QStringList{"tessaro--home", "tessaro--my_button", "tessaro--home-2",
                                                         "tessaro--1:a"}));
    const struct {
        const char* name;
        const char* escaped;
    } cases[] = {{"tessaro--1:a", "tessaro--1\\:a"}, {"a.b#c", "a\\.b\\#c"}, {"1st", "\\31 st"},
                 {"caf\u00e9", "caf\u00e9"}, {"a\"b", "a\\\"b"}};
    for (const auto& k : cases) EXPECT_EQ(cssIdentifier(QString::fromUtf8(k.name)), QString::fromUtf8(k.escaped));
}

TEST(Css, ButtonHtmlIsALinkOrAButtonWithItsCaption) {
    ButtonExport b;
    b.baseName = QStringLiteral("a&b");
    b.caption = QStringLiteral("<Two>\r\nlines");
    ExportChoices c;
    EXPECT_EQ(cssButtonHtml(b, QStringLiteral("tessaro--a&b"), c),
              QStringLiteral("<a class=\"tessaro tessaro--a&amp;b\" href=\"#a%26b\"><span>&lt;Two&gt;\nlines</span></a>"));
    EXPECT_EQ(cssButtonHtml(b, QStringLiteral("x"), c, true),
              QStringLiteral("<a class=\"tessaro x\" role=\"link\" aria-disabled=\"true\"><span>&lt;Two&gt;\nlines</span></a>"));
    c.element = QStringLiteral("button");
    EXPECT_EQ(cssButtonHtml(b, QStringLiteral("x"), c),
              QStringLiteral("<button type=\"button\" class=\"tessaro x\"><span>&lt;Two&gt;\nlines</span></button>"));
    c.lang = QStringLiteral("pt-BR");
    b.css.states = 1;
    EXPECT_TRUE(cssButtonsPage({b}, c).contains(QStringLiteral("<html lang=\"pt-BR\">")));
}

// Each look beyond the bevel as the CSS says it: the corner radius as the border radius; the
// outline as a border of its width and colour, the rings inside it as before, the layers at the
// radii of its inside and the caption placed from its inside; the face gradient as a
// linear-gradient from the inlay colour at the centre of the face's first row to the gradient's
// at its last; the soft shadow as an outer box shadow with its blur, spread and alpha; the
// caption's blur in its text shadow.
TEST(Css, TheLooksAreTheirDeclarations) {
    RenderContext context;
    const RgbColor navy = makeRgb(0x0F, 0x17, 0x2A), to = makeRgb(0x17, 0x25, 0x54);
    const struct {
        const char* name;
        int shape;
        std::function<void(Design&)> set;
        std::function<void(const RenderResult&, const CssLook&)> check;
    } cases[] = {
        {"corner radius", kRoundedCorners, [](Design& d) { d.cornerRadius = 10; },
         [](const RenderResult&, const CssLook& look) {
             EXPECT_EQ(valueOf(look.box, "border-radius"), QStringLiteral("10px"));
             EXPECT_EQ(valueOf(look.box, "border"), QString());
         }},
        {"corner radius past the short side", kRoundedCorners,
         [](Design& d) { d.cornerRadius = 1000; },
         [](const RenderResult& r, const CssLook& look) {
             EXPECT_EQ(valueOf(look.box, "border-radius"),
                       QStringLiteral("%1px").arg(r.face.height() / 2.0));
         }},
        {"outline", kRoundedCorners,
         [&](Design& d) {
             d.outline = 2;
             d.outlineColour = navy;
             d.cornerRadius = 9;
         },
         [](const RenderResult& r, const CssLook& look) {
             EXPECT_EQ(valueOf(look.box, "border-radius"), QStringLiteral("9px"));
             EXPECT_EQ(valueOf(look.box, "border"), QStringLiteral("2px solid #0F172A"));
             const RingColours rings(r.rendered, r.bevelPixels);
             const QString own = valueOf(look.box, "box-shadow");
             EXPECT_TRUE(own.startsWith(QStringLiteral("inset 0 0 0 1px ") +
                                        colourText(rings.at(1, RingPart::Top, 0))));
             EXPECT_FALSE(coloursIn(own).contains(QStringLiteral("#0F172A")))
                 << "the border is the outline";
             for (const CssDeclarations* layer : {&look.before, &look.after})
                 if (!valueOf(*layer, "clip-path").isEmpty()) {
                     EXPECT_EQ(valueOf(*layer, "border-radius"), QStringLiteral("7px"));
                 }
             const PrintedLine& text = r.lines[1];
             EXPECT_EQ(valueOf(look.caption, "left"),
                       QStringLiteral("%1px").arg(text.left + text.width / 2 - 2));
             EXPECT_EQ(valueOf(look.caption, "top"), QStringLiteral("%1px").arg(text.top - 2));
         }},
        {"outline, straight", kRectangle,
         [&](Design& d) {
             d.outline = 2;
             d.outlineColour = navy;
         },
         [](const RenderResult&, const CssLook& look) {
             // Its rings read from the face: the outline's two first.
             EXPECT_EQ(valueOf(look.box, "border"), QString());
             EXPECT_EQ(coloursIn(valueOf(look.before, "box-shadow")).mid(0, 8),
                       QStringList(8, QStringLiteral("#0F172A")));
         }},
        {"face gradient", kRoundedRect,
         [&](Design& d) {
             d.faceGradient = to;
             d.outline = 1;
         },
         [&](const RenderResult& r, const CssLook& look) {
             EXPECT_EQ(valueOf(look.box, "background-image"),
                       QStringLiteral("linear-gradient(%1 %2px, #172554 %3px)")
                           .arg(colourText(r.rendered.colors[kInlaySlot]))
                           .arg(r.faceRows.top + 0.5 - 1)
                           .arg(r.faceRows.bottom + 0.5 - 1));
         }},
        {"face gradient, straight", kRectangle,
         [&](Design& d) {
             d.faceGradient = to;
             d.colors[kInlaySlot] = makeRgb(0x12, 0x34, 0x56);  // no ring is in the inlay's colour
         },
         [&](const RenderResult& r, const CssLook& look) {
             EXPECT_EQ(valueOf(look.before, "background-image"),
                       QStringLiteral("linear-gradient(%1 %2px, #172554 %3px)")
                           .arg(colourText(r.rendered.colors[kInlaySlot]))
                           .arg(r.faceRows.top + 0.5)
                           .arg(r.faceRows.bottom + 0.5));
             // The rings as without it: four a side.
             EXPECT_EQ(valueOf(look.before, "box-shadow").count(QStringLiteral("inset")), 16);
         }},
        {"soft shadow", kRoundedEnds,
         [&](Design& d) { d.boxShadow = {true, -2, 3, 5, 1, navy, 0x66}; },
         [](const RenderResult& r, const CssLook& look) {
             EXPECT_TRUE(valueOf(look.box, "box-shadow")
                             .endsWith(QStringLiteral(", -2px 3px 5px 1px rgba(15, 23, 42, 0.4)")));
             EXPECT_EQ(valueOf(look.box, "width"), QStringLiteral("%1px").arg(r.face.width()))
                 << "the button's own size";
         }},
        {"soft shadow, straight and opaque", kRectangle,
         [&](Design& d) { d.boxShadow = {true, 0, 4, 8, 0, navy, 255}; },
         [](const RenderResult&, const CssLook& look) {
             EXPECT_EQ(valueOf(look.box, "box-shadow"), QStringLiteral("0 4px 8px 0 #0F172A"));
         }},
        {"caption blur", kRoundedCorners, [](Design& d) { d.textShadowBlur = 3; },
         [](const RenderResult& r, const CssLook& look) {
             EXPECT_EQ(valueOf(look.caption, "text-shadow"),
                       QStringLiteral("1px 1px 3px ") + colourText(r.lines[0].color));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design d = startupDesign();
        d.shape = c.shape;
        d.bevel = QStringLiteral("4");
        d.caption = QStringLiteral("Look");
        d.antialias = true;
        c.set(d);
        const RenderResult r = renderState(context, d, ButtonState::Normal);
        ASSERT_TRUE(r.ok());
        c.check(r, cssLook(r, ButtonState::Normal, 1, &context.fonts));
    }
}

// At 2x every length of a look is half its device pixels.
TEST(Css, TheLooksScale) {
    RenderContext context;
    Design d = startupDesign();
    d.shape = kRoundedCorners;
    d.cornerRadius = 5;
    d.outline = 1;
    d.textShadowBlur = 1;
    d.boxShadow = {true, 1, 2, 3, 1, 0, 0x80};
    const Design placed = settleDesign(d, context);
    const QSize one = designButtonSize(d, context).valueOr(QSize());
    RenderOptions options;
    options.captionThroughScratch = false;
    const RenderResult r =
        renderDesign(stateDesign(scaledDesign(placed, one, 2, context), ButtonState::Normal, 2),
                     context, options);
    ASSERT_TRUE(r.ok());
    const CssLook look = cssLook(r, ButtonState::Normal, 2, &context.fonts);
    EXPECT_EQ(valueOf(look.box, "border-radius"), QStringLiteral("5px"));
    EXPECT_TRUE(valueOf(look.box, "border").startsWith(QStringLiteral("1px solid")));
    EXPECT_TRUE(valueOf(look.box, "box-shadow")
                    .endsWith(QStringLiteral(", 1px 2px 3px 1px rgba(0, 0, 0, 0.502)")));
    EXPECT_TRUE(valueOf(look.caption, "text-shadow").contains(QStringLiteral(" 1px #")));
}

// A state given its own colours is drawn in exactly them: the SVG's face and caption, the
// CSS look's face and caption colour.
TEST(LooksOnTheWeb, AStateColourIsTheFaceAndCaptionAsGiven) {
    RenderContext context;
    const struct {
        ButtonState state;
        StateColour face, text;
        RgbColor faceColour, textColour;
    } cases[] = {
        {ButtonState::Hover, StateColour::HoverFace, StateColour::HoverText,
         makeRgb(0x25, 0x63, 0xEB), makeRgb(0xFE, 0xFC, 0xE8)},
        {ButtonState::Pressed, StateColour::PressedFace, StateColour::PressedText,
         makeRgb(0x1E, 0x40, 0xAF), makeRgb(0xE0, 0xF2, 0xFE)},
        {ButtonState::Disabled, StateColour::DisabledFace, StateColour::DisabledText,
         makeRgb(0xCB, 0xD5, 0xE1), makeRgb(0x47, 0x55, 0x69)},
    };
    for (int shape : {kRoundedCorners, kRectangle}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "shape " << shape << " " << stateName(c.state).toStdString());
            Design d = startupDesign();
            d.shape = shape;
            d.bevel = QStringLiteral("4");
            d.caption = QStringLiteral("Look");
            d.antialias = true;
            stateColour(d, c.face) = c.faceColour;
            stateColour(d, c.text) = c.textColour;
            const RenderResult r = renderState(context, d, c.state);
            ASSERT_TRUE(r.ok());
            const CssLook look = cssLook(r, c.state, 1, &context.fonts);
            const CssDeclarations& face = shape == kRectangle ? look.before : look.box;
            EXPECT_EQ(valueOf(face, "background-color"), colourText(c.faceColour));
            EXPECT_EQ(valueOf(look.caption, "color"), colourText(c.textColour));
            const QString svg = QString::fromUtf8(buttonSvg(r, true, &context.fonts));
            EXPECT_TRUE(svg.contains(QStringLiteral("fill=\"%1\"").arg(colourText(c.faceColour))));
            EXPECT_TRUE(
                svg.contains(QStringLiteral("<text x=\"%1\" y=\"")
                                 .arg(decimalText(r.lines[1].left + r.lines[1].width / 2, 2))))
                << "the line centred on its box";
            EXPECT_TRUE(svg.contains(
                QStringLiteral("fill=\"%1\">Look</text>").arg(colourText(c.textColour))));
        }
    }
}
