// The fluid CSS look of a button and the sheet of a set: no fixed box, the font in rem, places
// along the box measured from its nearer edge, and one rule set a design in the order the
// buttons first use them.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "export/css_writer.h"
#include "export/variants.h"
#include "model/design_fields.h"
#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/engine.h"

using namespace tessaro;

namespace {

QString valueOf(const CssDeclarations& list, const char* property) {
    for (const auto& [p, v] : list)
        if (p == QLatin1String(property)) return v;
    return {};
}

// The look of a design in a state at a scale, fluid or image-exact.
CssLook lookOf(RenderContext& context, const Design& d, ButtonState state, int scale, bool fluid) {
    const Design placed = settleDesign(d, context);
    const QSize one = designButtonSize(d, context).valueOr(QSize());
    RenderOptions options;
    options.captionThroughScratch = false;
    const RenderResult r = renderDesign(
        stateDesign(scaledDesign(placed, one, scale, context), state, scale), context, options);
    return cssLook(r, state, scale, &context.fonts, fluid);
}

// A button of the set with its fluid looks in every state, its design told apart by `design`.
ButtonExport fluidButton(RenderContext& context, const Design& d, const QString& name,
                         std::size_t design) {
    ButtonExport b;
    b.baseName = name;
    b.caption = d.caption;
    b.design = DrawnDesign(std::make_shared<const Design>(d));
    std::vector<CssLook> looks;
    for (ButtonState state : allStates()) looks.push_back(lookOf(context, d, state, 1, true));
    b.css = cssButton(looks, nullptr);
    b.css.fluid = true;
    b.css.design = design;
    return b;
}

}  // namespace

// Every shape: the fluid look has no width or height and is padded in em, its font in rem the
// same at 2x as at 1x; the image-exact look keeps its size.
TEST(FluidCss, TheLookHasNoBoxOfItsOwn) {
    RenderContext context;
    for (int shape :
         {kRectangle, kRoundedEnds, kRoundedCorners, kRoundedRect, kRectangleGradient}) {
        SCOPED_TRACE(shape);
        Design d = startupDesign();
        d.shape = shape;
        d.antialias = true;
        d.caption = QStringLiteral("Sign up");
        const CssLook one = lookOf(context, d, ButtonState::Normal, 1, true);
        const CssLook two = lookOf(context, d, ButtonState::Normal, 2, true);
        EXPECT_TRUE(valueOf(one.box, "width").isEmpty());
        EXPECT_TRUE(valueOf(one.box, "height").isEmpty());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[\\d.]+em [\\d.]+em$"))
                        .match(valueOf(one.box, "padding"))
                        .hasMatch())
            << valueOf(one.box, "padding").toStdString();
        // The font in rem of CSS pixels whatever the scale drawn at (the scale's own render
        // measures its lines and rings a little differently).
        EXPECT_EQ(valueOf(two.box, "font-size"), valueOf(one.box, "font-size"));
        EXPECT_TRUE(valueOf(one.box, "font-size").endsWith(QStringLiteral("rem")));
        const CssLook exact = lookOf(context, d, ButtonState::Normal, 1, false);
        EXPECT_FALSE(valueOf(exact.box, "width").isEmpty());
        EXPECT_TRUE(valueOf(exact.box, "padding").isEmpty());
    }
}

// A curved shape's layers are clipped by places measured from the nearer edge: those on the
// right and the bottom from 100%, a pill's radius half of any height.
TEST(FluidCss, PlacesAlongTheBoxKeepToTheirEdge) {
    RenderContext context;
    Design d = startupDesign();
    d.shape = kRoundedEnds;
    d.caption = QStringLiteral("Sign up");
    const CssLook fluid = lookOf(context, d, ButtonState::Normal, 1, true);
    const CssLook exact = lookOf(context, d, ButtonState::Normal, 1, false);
    EXPECT_EQ(valueOf(fluid.box, "border-radius"), QStringLiteral("9999px"));
    EXPECT_NE(valueOf(exact.box, "border-radius"), QStringLiteral("9999px"));
    const QString clip = valueOf(fluid.before, "clip-path");
    ASSERT_FALSE(clip.isEmpty());
    EXPECT_TRUE(clip.contains(QStringLiteral("calc(100% - "))) << clip.toStdString();
    EXPECT_FALSE(valueOf(exact.before, "clip-path").contains(QStringLiteral("calc(")));
    // As many points either way.
    EXPECT_EQ(clip.count(u','), valueOf(exact.before, "clip-path").count(u','));
}

// One rule set a design, in the order of the buttons that first use it; every button of a
// design has its class.
TEST(FluidCss, OneRuleSetADesign) {
    RenderContext context;
    Design blue = startupDesign();
    blue.shape = kRoundedEnds;
    blue.colors[kInlaySlot] = 0x00A04010;
    Design red = startupDesign();
    red.shape = kRectangle;
    red.colors[kInlaySlot] = 0x000000C0;
    std::vector<ButtonExport> set;
    blue.caption = QStringLiteral("Home");
    set.push_back(fluidButton(context, blue, QStringLiteral("home"), 1));
    red.caption = QStringLiteral("Delete");
    set.push_back(fluidButton(context, red, QStringLiteral("delete"), 2));
    blue.caption = QStringLiteral("About us");
    set.push_back(fluidButton(context, blue, QStringLiteral("about"), 1));
    const QStringList classes = cssLookClasses(set);
    EXPECT_EQ(classes,
              (QStringList{QStringLiteral("tessaro--look"), QStringLiteral("tessaro--look-2"),
                           QStringLiteral("tessaro--look")}));
    const QString css = cssButtonRules(set, classes);
    EXPECT_EQ(css.count(QStringLiteral("\n.tessaro--look {\n")), 1);
    EXPECT_EQ(css.count(QStringLiteral("\n.tessaro--look-2 {\n")), 1);
    EXPECT_LT(css.indexOf(QStringLiteral(".tessaro--look {")),
              css.indexOf(QStringLiteral(".tessaro--look-2 {")));
    // Each rule set declares its own face.
    const QString second = css.mid(css.indexOf(QStringLiteral(".tessaro--look-2 {")));
    EXPECT_TRUE(second.startsWith(QStringLiteral(".tessaro--look-2 {\n  --tessaro-face: ") +
                                  colourText(red.colors[kInlaySlot])))
        << second.left(120).toStdString();
    EXPECT_TRUE(
        css.contains(QStringLiteral("  --tessaro-face: ") + colourText(blue.colors[kInlaySlot])));
    // Image-exact buttons keep a class each.
    for (ButtonExport& b : set) b.css.fluid = false;
    EXPECT_EQ(cssLookClasses(set), cssClassNames(set));
}
