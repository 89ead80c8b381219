// States, scales and transparency: each image a variant of the design, rendered by the engine
// (that an export leaves the window's design as it was: ui_web_export_test.cpp).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "export/transparency.h"
#include "export/web_export.h"
#include "imagefx/colour_difference.h"
#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/burn_in.h"
#include "support/export_look.h"
#include "support/files.h"
#include "support/grid.h"

using namespace tessaro;
using tessaro::test::Exporter;
using tessaro::test::threadsOf;

namespace {

// Tests the images an export makes from a button design: transparent backings, scales, button
// states, file names, uniform sizes, progress and name clashes. Most tests settle a design on an
// Exporter, derive a variant from it by colour, state or scale, and compare the renders pixel by
// pixel in memory. The others send rows through exportButtons into a temporary folder and check
// the outcome and the files it left. The Exporter supplies both the render context and, through
// threadsOf, what the export's threads need, so it has to outlive both.
constexpr RgbColor rgb(int r, int g, int b) {
    return makeRgb(r, g, b);
}

// The design the window starts with, settled as its first render leaves it, with seven colours
// apart from each other, on a shape, smoothed or not.
Design designFor(Exporter& s, int shape, bool smooth,
                 const QString& caption = QStringLiteral("Home")) {
    return tessaro::test::exportDesign(s, shape, smooth, caption);
}


// The centre of the caption's box in image pixels, worked out in doubles so that a half pixel
// survives: left 10 and width 5 give 12.5. The scales test multiplies this centre by up to 4,
// which would multiply a dropped half as well.
QPointF captionCentre(const RenderResult& r) {
    const CaptionPlacement& t = r.caption;
    return {static_cast<double>(t.textLeft) + t.width / 2.0, static_cast<double>(t.textTop) + t.height / 2.0};
}

}  // namespace

TEST(Transparency, CompositedOverAColourIsTheRenderOnThatBacking) {
    // The backings hold both ends of the channel range, a middle grey and colours with uneven
    // channels, so that a mix-up between channels or a wrong alpha shows on at least one of them.
    const RgbColor backings[] = {rgb(255, 255, 255), rgb(0, 0, 0),       rgb(16, 32, 48),
                                 rgb(192, 128, 64),  rgb(127, 127, 127), rgb(30, 200, 120)};
    for (int shape = 0; shape <= 4; ++shape) {
        for (bool smooth : {false, true}) {
            Exporter s;
            const Design d = designFor(s, shape, smooth);
            QImage transparent;
            ASSERT_TRUE(renderDesignImage(s.context, d, true).moveInto(transparent));
            ASSERT_TRUE(transparent.hasAlphaChannel());
            for (RgbColor c : backings) {
                // Nothing but the backing slot changes, so the opaque render and the composite may
                // differ only in how the backing was brought in. One transparent image serves all
                // six backings.
                Design onC = d;
                onC.colors[kBackingSlot] = c;
                QImage opaque;
                ASSERT_TRUE(
                    renderDesignImage(s.context, onC, false).moveInto(opaque));
                ASSERT_EQ(opaque.size(), transparent.size());
                QPoint at;
                const int worst = tessaro::test::largestChannelDifference(compositeOver(transparent, c), opaque, &at);
                // Two levels in a channel are allowed because colour and alpha are each held as
                // whole 8-bit numbers and the composite rounds once more. The message gives the
                // place of the worst pixel.
                EXPECT_LE(worst, 2)
                    << "shape " << shape << " smooth " << smooth << " backing " << std::hex << c
                    << std::dec << " at " << at.x() << "," << at.y();
            }
        }
    }
}

TEST(Transparency, BackingIsClearAndTheFaceOpaqueAndUnchanged) {
    struct Case {
        int shape;
        bool smooth;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        Exporter s;
        const Design d = designFor(s, c.shape, c.smooth);
        QImage opaque, transparent;
        ASSERT_TRUE(renderDesignImage(s.context, d, false).moveInto(opaque));
        ASSERT_TRUE(renderDesignImage(s.context, d, true).moveInto(transparent));
        EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 0) << "the corner shows only the backing";
        // Pixels of the transparent image fall into groups by alpha: at 255 they are compared with
        // the opaque render, from 1 to 254 they count as partial, and at 0 they are not counted at
        // all.
        int opaqueSame = 0, opaqueDifferent = 0, partial = 0;
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x) {
                const QRgb t = transparent.pixel(x, y);
                if (qAlpha(t) == 255)
                    (t == opaque.pixel(x, y) ? opaqueSame : opaqueDifferent)++;
                else if (qAlpha(t) > 0)
                    ++partial;
            }
        EXPECT_EQ(opaqueDifferent, 0) << "an opaque pixel keeps the render's colour";
        // More than half of the image has to be opaque and equal. Without this an image that came
        // out wholly clear would pass the check above, having no opaque pixel that could differ.
        EXPECT_GT(opaqueSame, opaque.width() * opaque.height() / 2);
        if (c.smooth) {
            EXPECT_GT(partial, 0) << "smoothing blends the edge with the backing";
        }
    }
}

TEST(Transparency, SecondBackingIsFarAndUnused) {
    Exporter s;
    Design d = designFor(s, 0, false);
    const RgbColor samples[] = {rgb(0, 0, 0), rgb(255, 255, 255), rgb(200, 20, 130)};
    for (RgbColor own : samples) {
        d.colors[kBackingSlot] = own;
        // Moves a channel exactly 100 levels while staying within 0 to 255: 200 becomes 100, and
        // 20 becomes 120. The inlay is thus itself far from the backing in every channel, so a
        // second backing picked for distance alone could land on it. The result has to be both far
        // from the backing and different from the inlay.
        auto far = [](int v) { return v >= 100 ? v - 100 : v + 100; };
        d.colors[kInlaySlot] = rgb(far(redPart(own)), far(greenPart(own)), far(bluePart(own)));
        const RgbColor other = secondBacking(d);
        // The backing's own slot is left out here because the three checks after the loop ask more
        // of it: at least 95 levels apart in red, green and blue each.
        for (std::size_t i = 0; i < d.colors.size(); ++i)
            if (i != kBackingSlot) {
                EXPECT_NE(other, d.colors[i]) << "slot " << i;
            }
        EXPECT_GE(std::abs(redPart(other) - redPart(own)), 95);
        EXPECT_GE(std::abs(greenPart(other) - greenPart(own)), 95);
        EXPECT_GE(std::abs(bluePart(other) - bluePart(own)), 95);
    }
}

TEST(Scales, NTimesImageIsExactlyNTimesTheSizeWithItsCaptionCentreScaled) {
    struct Case {
        const char* what;
        int shape;
        bool autoWidth, autoHeight, autoAlign;
        QString caption;
    } cases[] = {
        {"auto sizes", 0, true, true, true, QStringLiteral("Home")},
        {"fixed size", 2, false, false, true, QStringLiteral("Contact us")},
        {"gradient shape", 4, true, true, true, QStringLiteral("Shop")},
        {"two lines", 1, true, true, true, QStringLiteral("Two\r\nlines")},
        {"placed caption", 3, false, true, false, QStringLiteral("About")},
    };
    for (const Case& c : cases) {
        Exporter s;
        Design d = designFor(s, c.shape, false, c.caption);
        d.autoWidth = c.autoWidth;
        d.autoHeight = c.autoHeight;
        // Every case gets the same width, height and caption position; the cases differ in shape,
        // caption and in which of the auto flags are on.
        d.width = QStringLiteral("131");
        d.height = QStringLiteral("37");
        d.autoAlign = c.autoAlign;
        d.textLeft = 17.5f;
        d.textTop = 6;
        d.shadowDepthText = QStringLiteral("2");
        RenderContext& context = s.context;
        const RenderResult r1 = renderDesign(d, context);
        ASSERT_TRUE(r1.ok());
        const QImage one = r1.image;
        // The scaled designs start from the design as it was rendered, not from d, so that the
        // size, font, bevel, shadow depth and caption centre they are measured against all belong
        // to the same 1x render.
        const Design rendered = r1.rendered;
        const QPointF centre1 = captionCentre(r1);
        for (int n = 2; n <= 4; ++n) {
            const Design scaled = scaledDesign(rendered, one.size(), n, s.context);
            EXPECT_EQ(scaled.font.size, rendered.font.size * n) << c.what;
            EXPECT_EQ(scaled.bevel.toDouble(), rendered.bevel.toDouble() * n) << c.what;
            EXPECT_EQ(scaled.shadowDepthText.toDouble(), rendered.shadowDepthText.toDouble() * n) << c.what;
            const RenderResult rn = renderDesign(scaled, context);
            ASSERT_TRUE(rn.ok());
            EXPECT_EQ(rn.image.size(), one.size() * n) << c.what << " at " << n << "x";
            const QPointF centreN = captionCentre(rn);
            // The centre may be off by n pixels, which is one pixel of the 1x image, since text at
            // n times the font size need not measure exactly n times as wide. A 1x centre of 40.5
            // is expected at 121.5 in the 3x image, and 118.5 to 124.5 passes. The image size
            // above has no such allowance.
            EXPECT_LE(std::abs(centreN.x() - centre1.x() * n), n) << c.what << " at " << n << "x";
            EXPECT_LE(std::abs(centreN.y() - centre1.y() * n), n) << c.what << " at " << n << "x";
        }
    }
}

TEST(Scales, TwiceTheBevelHasTwiceTheRings) {
    Exporter s;
    // The caption is empty so that the middle row, which is measured below, crosses nothing but
    // rings and inlay.
    Design d = designFor(s, 0, false, QString());
    d.gradient = 0;  // flat rings: the bevel colour's run from the edge is the bevel's width
    QImage one;
    ASSERT_TRUE(renderDesignImage(s.context, d, false).moveInto(one));
    const QSize size = one.size();
    QImage two;
    ASSERT_TRUE(renderDesignImage(s.context,
                                  scaledDesign(settleDesign(d, s.context), size, 2,
                                               s.context),
                                  false)
                    .moveInto(two));
    // Walks the middle row from column 1 to the first pixel of the inlay's colour, which is read
    // at the image's centre, and returns that column. The width bound ends the walk if no such
    // pixel turns up.
    auto run = [](const QImage& img) {
        const int y = img.height() / 2;
        const QRgb inlay = img.pixel(img.width() / 2, y);
        int x = 1;
        while (x < img.width() && img.pixel(x, y) != inlay) ++x;
        return x;
    };
    // Column 0 is outside the walk in both images, hence the 1 taken off each side. If the inlay
    // starts at column 5 in the 1x image, the run is 4 and has to be 8 at 2x, which puts the inlay
    // at column 9.
    EXPECT_EQ(run(two) - 1, 2 * (run(one) - 1))
        << "the rings between the edge and the inlay double";
}

TEST(States, ColoursFollowTheirRules) {
    // Hover: a dark colour lighter, a light one darker, each just plainly different (CIEDE2000
    // of 6, within what a whole step of a channel can reach).
    const RgbColor colours[] = {rgb(0, 0, 0),       rgb(255, 255, 255), rgb(0, 0, 255),   rgb(255, 255, 0),
                                rgb(128, 128, 128), rgb(37, 99, 235),   rgb(250, 250, 245), rgb(20, 20, 24)};
    for (RgbColor c : colours) {
        const RgbColor h = hoverColour(c);
        const double d = colourDifference(c, h);
        EXPECT_GE(d, kHoverDifference) << std::hex << c;
        EXPECT_LT(d, kHoverDifference + 3) << std::hex << c << " moves no further than it needs";
        // One comparison covers both directions. For a colour with L under 50 the right side is
        // true, so hover has to be lighter; from 50 up it is false, so hover may not be lighter.
        // Black has L 0 and goes up, white has L 100 and goes down.
        EXPECT_EQ(labOf(h).L > labOf(c).L, labOf(c).L < 50) << std::hex << c;
    }
    // The CIEDE2000 of published pairs (Sharma, Wu and Dalal's test data, rounded to 4 places).
    const struct {
        LabColour x, y;
        double want;
    } pairs[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                 {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
                 {{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
                 {{50, 0, 0}, {50, -1, 2}, 2.3669},
                 {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                 {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
    for (const auto& p : pairs) {
        // The tolerance is half a unit of the fourth decimal, the rounding of the wanted values:
        // 2.0425 accepts about 2.04245 to 2.04255.
        EXPECT_NEAR(colourDifference(p.x, p.y), p.want, 5e-5);
        EXPECT_NEAR(colourDifference(p.y, p.x), p.want, 5e-5) << "either way round";
    }
    // round(0.299 R + 0.587 G + 0.114 B)
    const std::pair<RgbColor, int> grey[] = {{rgb(255, 0, 0), 76},
                                             {rgb(0, 255, 0), 150},
                                             {rgb(0, 0, 255), 29},
                                             {rgb(255, 255, 255), 255},
                                             {rgb(10, 20, 30), 18}};
    // Pure green gives 0.587 x 255 = 149.685, so 150 shows that the sum is rounded and not cut
    // off. For (10, 20, 30) the sum is 2.99 + 11.74 + 3.42 = 18.15, which gives 18.
    for (auto [c, want] : grey) EXPECT_EQ(greyOf(c), rgb(want, want, want)) << std::hex << c;
    EXPECT_EQ(halfWay(rgb(200, 200, 200), rgb(100, 100, 100)), rgb(150, 150, 150));
    // The mean is taken channel by channel and does not depend on which colour is lighter: (10 +
    // 240) / 2 = 125.
    EXPECT_EQ(halfWay(rgb(10, 10, 10), rgb(240, 240, 240)), rgb(125, 125, 125));
}

TEST(States, EachStateChangesOnlyWhatItShould) {
    Exporter s;
    const Design d = designFor(s, 1, false);
    struct Case {
        ButtonState state;
    } cases[] = {{ButtonState::Normal},
                 {ButtonState::Hover},
                 {ButtonState::Pressed},
                 {ButtonState::Disabled}};
    for (const Case& c : cases) {
        for (int scale : {1, 3}) {
            const Design v = stateDesign(d, c.state, scale);
            // The expected design starts as a copy of d and gets the state's changes by hand.
            // Comparing the two designs as a whole means that a state which also altered some
            // other compared field would fail.
            Design expected = d;
            switch (c.state) {
                case ButtonState::Normal:
                    break;
                // Hover recolours the four slots of the face. The text and the backing keep their
                // colours, so the caption and the surroundings do not change with the pointer.
                case ButtonState::Hover:
                    for (int slot : {kInlaySlot, kBevelSlot, kHiLightSlot, kShadowSlot})
                        expected.colors[static_cast<std::size_t>(slot)] =
                            hoverColour(d.colors[static_cast<std::size_t>(slot)]);
                    break;
                case ButtonState::Pressed:
                    // The shift is one pixel of the 1x image, so it grows with the scale: a
                    // textLeft of 20 becomes 21 at 1x and 23 at 3x. Automatic alignment goes off
                    // with it, leaving the caption at an explicit position.
                    expected.reverse = 1;
                    expected.autoAlign = 0;
                    expected.textLeft = d.textLeft + static_cast<float>(scale);
                    expected.textTop = d.textTop + static_cast<float>(scale);
                    break;
                case ButtonState::Disabled:
                    // The loop greys every slot, and only then is the text slot replaced, so the
                    // order matters. The text ends midway between its own grey and the inlay's: a
                    // text grey of 255 on an inlay grey of 125 gives 190, a caption of lower
                    // contrast.
                    for (RgbColor& col : expected.colors) col = greyOf(col);
                    expected.colors[kTextSlot] =
                        halfWay(greyOf(d.colors[kTextSlot]), greyOf(d.colors[kInlaySlot]));
                    break;
            }
            EXPECT_EQ(v, expected) << stateName(c.state).toStdString() << " at " << scale;
        }
    }
}

TEST(States, RenderedStatesShowTheirColoursAndThePressedCaptionMoves) {
    Exporter s;
    Design d = designFor(s, 0, false, QString());
    // With no caption and no gradient the pixel in the middle of the button is the plain inlay
    // colour, which can be compared exactly with what the state's rule gives.
    d.gradient = 0;
    QTemporaryDir dir;
    ExportChoices choices;
    choices.states = allStates();
    choices.scales = {1, 2};
    const ExportOutcome o = exportButtons({{QStringLiteral("b"), d}}, dir.path(), choices, threadsOf(s));
    ASSERT_EQ(o.failures(), 0);
    // One row in four states at two scales makes eight images.
    ASSERT_EQ(o.imagesWritten(), 8);
    const QImage normal(dir.filePath(QStringLiteral("b.png")));
    const QImage hover(dir.filePath(QStringLiteral("b-hover.png")));
    const QImage disabled(dir.filePath(QStringLiteral("b-disabled@2x.png")));
    ASSERT_FALSE(normal.isNull());
    const QPoint mid(normal.width() / 2, normal.height() / 2);
    EXPECT_EQ(fromQRgb(normal.pixel(mid)), d.colors[kInlaySlot]);
    EXPECT_EQ(fromQRgb(hover.pixel(mid)), hoverColour(d.colors[kInlaySlot]));
    // This file is the 2x image, so the middle found at 1x is doubled to reach the same spot.
    EXPECT_EQ(fromQRgb(disabled.pixel(mid * 2)), greyOf(d.colors[kInlaySlot]));
    // The gradient rectangle lays its whole surface in the bevel colour first: its corner.
    Design gradient = d;
    gradient.shape = kRectangleGradient;
    QTemporaryDir g;
    ExportChoices two;
    two.states = {ButtonState::Normal, ButtonState::Hover};
    exportButtons({{QStringLiteral("g"), gradient}}, g.path(), two, threadsOf(s));
    EXPECT_EQ(fromQRgb(QImage(g.filePath(QStringLiteral("g.png"))).pixel(0, 0)),
              d.colors[kBevelSlot]);
    EXPECT_EQ(fromQRgb(QImage(g.filePath(QStringLiteral("g-hover.png"))).pixel(0, 0)),
              hoverColour(d.colors[kBevelSlot]));

    // The pressed caption: the same caption one pixel right and down at 1x, two at 2x.
    for (int scale : {1, 2}) {
        Design withText = d;
        withText.caption = QStringLiteral("Go");
        QTemporaryDir out;
        exportButtons({{QStringLiteral("c"), withText}}, out.path(), choices, threadsOf(s));
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        Design plain = withText;
        plain.reverse = 1;  // the pressed look without its shift, to compare the caption alone
        ExportChoices one = choices;
        one.states = {ButtonState::Normal};
        one.scales = {scale};
        QTemporaryDir ref;
        exportButtons({{QStringLiteral("c"), plain}}, ref.path(), one, threadsOf(s));
        const QImage pressed(
            out.filePath(QStringLiteral("c-pressed") + suffix + QStringLiteral(".png")));
        const QImage unshifted(ref.filePath(QStringLiteral("c") + suffix + QStringLiteral(".png")));
        ASSERT_EQ(pressed.size(), unshifted.size());
        // The inlay's colour is sampled on the middle row a little way in from the left edge, at
        // column 5 for 1x and column 8 for 2x, so as to stay clear of the caption in the centre.
        const QRgb inlay = unshifted.pixel(3 * scale + 2, unshifted.height() / 2);
        int same = 0, total = 0;
        // Both loops stop short by the scale because each caption pixel is looked up again at x +
        // scale, y + scale, which has to lie inside the image.
        for (int y = 0; y + scale < pressed.height(); ++y)
            for (int x = 0; x + scale < pressed.width(); ++x) {
                if (unshifted.pixel(x, y) == inlay) continue;  // caption pixels only
                // A band of about 8 pixels times the scale is skipped along each edge. The rings
                // there differ from the inlay too and would be taken for caption pixels, although
                // they do not move when the button is pressed.
                if (x < 8 * scale || y < 8 * scale || x > pressed.width() - 9 * scale ||
                    y > pressed.height() - 9 * scale)
                    continue;
                ++total;
                same += pressed.pixel(x + scale, y + scale) == unshifted.pixel(x, y);
            }
        ASSERT_GT(total, 0);
        // More than nine in ten caption pixels have to reappear at the shifted place, which leaves
        // room for a few that render differently there.
        EXPECT_GT(same, total * 9 / 10)
            << "the caption moved " << scale << " pixels right and down";
    }
}

TEST(Export, FileNamesAndEveryVariantWritten) {
    struct Name {
        ButtonState state;
        int scale;
        QString format;
        QString want;
    } names[] = {
        {ButtonState::Normal, 1, QStringLiteral("png"), QStringLiteral("home.png")},
        {ButtonState::Normal, 2, QStringLiteral("png"), QStringLiteral("home@2x.png")},
        {ButtonState::Hover, 1, QStringLiteral("jpg"), QStringLiteral("home-hover.jpg")},
        {ButtonState::Pressed, 3, QStringLiteral("png"), QStringLiteral("home-pressed@3x.png")},
        {ButtonState::Disabled, 1, QStringLiteral("bmp"), QStringLiteral("home-disabled.bmp")},
    };
    for (const Name& n : names)
        EXPECT_EQ(variantFileName(QStringLiteral("home"), n.state, n.scale, n.format), n.want);

    Exporter s;
    QTemporaryDir dir;
    ExportChoices choices;
    choices.states = allStates();
    choices.scales = {1, 2, 3};
    choices.transparent = true;
    const ExportOutcome o = exportButtons({{QStringLiteral("x"), designFor(s, 2, true)}},
                                          dir.path(), choices, threadsOf(s));
    // One row, four states and three scales: 1 x 4 x 3 = 12 images.
    EXPECT_EQ(o.imagesWritten(), 12);
}

TEST(Export, SmoothedImagePastTheLimitIsRefusedAndTheOthersWritten) {
    Exporter s;
    Design d = designFor(s, 0, true);
    // Automatic width is off so that the width is a known 400. The scales then ask for 400, 800
    // and 1200 pixels, and the last is more than a smoothed image may have.
    d.autoWidth = 0;
    d.width = QStringLiteral("400");
    QTemporaryDir dir;
    ExportChoices choices;
    choices.scales = {1, 2, 3};
    const ExportOutcome o = exportButtons({{QStringLiteral("w"), d}}, dir.path(), choices, threadsOf(s));
    // The refusal is recorded as a failure of that one file, with the width in its reason, and the
    // export goes on: the 2x image is on disk while the 3x one was not created.
    ASSERT_EQ(o.failures(), 1);
    EXPECT_EQ(o.buttons[0].failures[0].fileName, QStringLiteral("w@3x.png"));
    EXPECT_TRUE(o.buttons[0].failures[0].reason.contains(QLatin1String("1200")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("w@2x.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("w@3x.png"))));
}

TEST(Export, UniformSizeIsTheLargestCaptionsSize) {
    Exporter s;
    const Design base = designFor(s, 1, false);
    const QStringList captions{"A", "Much longer caption", "Two\r\nlines"};
    // Rows with designs of their own, and the rows of a script, which share one.
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script ? "a script's rows" : "rows of their own");
        std::vector<ExportRow> rows;
        if (script) {
            rows = scriptRows(base, ScriptRows({"A", "Muc", "Two"}, captions));
        } else {
            for (const QString& c : captions) {
                Design d = base;
                d.caption = c;
                // The first three characters serve as the name, which gives A, Muc and Two, the
                // same names the script rows are given above.
                rows.push_back({c.left(3), d});
            }
        }
        // Width and height are tracked separately, since the widest caption need not be the
        // highest: a long single line can set the width and a caption of two lines the height.
        // Both are measured before makeUniformSize changes the rows.
        int widest = 0, highest = 0;
        for (const ExportRow& r : rows) {
            QImage img;
            ASSERT_TRUE(renderDesignImage(s.context, r.design.value(), false).moveInto(img));
            widest = std::max(widest, img.width());
            highest = std::max(highest, img.height());
        }
        makeUniformSize(s.context, rows);
        for (const ExportRow& r : rows) {
            QImage img;
            ASSERT_TRUE(renderDesignImage(s.context, r.design.value(), false).moveInto(img));
            // Each row is rendered again, because the promise concerns the finished image and not
            // just the size fields of the design.
            EXPECT_EQ(img.size(), QSize(widest, highest)) << r.baseName.toStdString();
            // A script's rows still share one design, sized for all.
            if (script) EXPECT_EQ(r.design.shared(), rows[0].design.shared());
            else EXPECT_EQ(r.design.shared(), nullptr);
        }
    }
}

// A script's rows hold its one design once, each with its own caption beside it; a row
// changed is made its own without changing the others.
TEST(Export, AScriptsRowsShareOneDesignAndKeepTheirCaptions) {
    Exporter s;
    const Design base = designFor(s, 1, false);
    std::vector<ExportFailure> skipped;
    // There are three names but two captions, so the last row is left with an empty caption. The
    // row is kept all the same and is not reported as skipped.
    std::vector<ExportRow> rows = scriptRows(base, ScriptRows({"home.bmp", "about", "blog"}, {"Home", "About Us"}), &skipped);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(skipped.empty());
    const QStringList captions{"Home", "About Us", ""};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i].design.shared(), nullptr);
        EXPECT_EQ(rows[i].design.shared(), rows[0].design.shared());
        EXPECT_EQ(rows[i].design.caption(), captions[static_cast<qsizetype>(i)]);
        // value() has to give the full design, the shared one with the row's own caption put in,
        // even though the rows hold the same shared pointer.
        Design expected = base;
        expected.caption = captions[static_cast<qsizetype>(i)];
        EXPECT_TRUE(rows[i].design.value() == expected) << i;
    }
    // edit() detaches the row: its shared pointer becomes null, and its caption has to come along
    // into the design it now owns. The width set here may not reach rows 0 and 2, which still read
    // the shared design.
    rows[1].design.edit().width = QStringLiteral("300");
    EXPECT_EQ(rows[1].design.shared(), nullptr);
    EXPECT_EQ(rows[1].design.value().width, QStringLiteral("300"));
    EXPECT_EQ(rows[1].design.caption(), QStringLiteral("About Us"));
    EXPECT_EQ(rows[0].design.value().width, base.width);
    EXPECT_EQ(rows[2].design.value().width, base.width);
}

TEST(Export, QuickPngReadsBackAsTheSamePixels) {
    Exporter s;
    for (bool transparent : {false, true}) {
        for (bool smooth : {false, true}) {
            QImage image;
            ASSERT_TRUE(
                renderDesignImage(s.context,
                                  designFor(s, 2, smooth, QStringLiteral("Two\r\nlines")),
                                  transparent)
                    .moveInto(image));
            // A failed encoding turns into empty bytes, which loadFromData rejects, so the failure
            // shows up at the next assertion.
            const QByteArray bytes = exportImageBytes(image, QStringLiteral("png")).valueOr(QByteArray());
            QImage back;
            ASSERT_TRUE(back.loadFromData(bytes, "PNG"));
            EXPECT_EQ(back.hasAlphaChannel(), transparent);
            // The PNG reader may choose another pixel format than the render had. Converting both
            // sides to one format makes the comparison about pixel values and not about their
            // layout in memory.
            const QImage::Format f = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            EXPECT_EQ(back.convertToFormat(f), image.convertToFormat(f)) << transparent << smooth;
        }
    }
}

TEST(Export, ProgressCanStopAfterARow) {
    Exporter s;
    std::vector<ExportRow> rows;
    for (const char* name : {"one", "two", "three"}) {
        Design d = designFor(s, 1, false, QString::fromLatin1(name));
        rows.push_back({QString::fromLatin1(name), d});
    }
    QTemporaryDir dir;
    ExportChoices choices;
    choices.sheet = true;
    std::vector<std::pair<int, int>> told;
    const ExportOutcome o = exportButtons(rows, dir.path(), choices, threadsOf(s), [&told](int done, int total) {
        told.emplace_back(done, total);
        // Returning false stops the export. After the first row 1 < 2 lets it go on, after the
        // second 2 < 2 is false, so the third row is not written and the callback is not called
        // for it.
        return done < 2;
    });
    EXPECT_TRUE(o.cancelled);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    // A stopped export that was asked for a sheet still writes the page, the stylesheet, the
    // manifest and the tokens, beside the images of the rows that were done.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"buttons.css", "buttons.json", "buttons.tokens.json", "index.html", "one.png", "two.png"}));
}

TEST(WebExport, ThreadsWriteTheFilesOfTheOneThreadExport) {
    // Rows shared among threads, every state and two scales, transparent, some anti-aliased,
    // with the page, as PNG and as SVG: the same files, byte for byte.
    Exporter s;
    std::vector<ExportRow> rows;
    const char* names[] = {"home", "about", "blog", "faq", "shop", "news", "help"};
    int n = 0;
    for (const char* name : names) {
        // The remainders spread the settings over the rows: the shape cycles through 0 to 4, every
        // second row is smoothed and every third is anti-aliased. Row 3, for instance, has shape 3
        // with both.
        Design d = designFor(s, n % 5, n % 2 == 1, QStringLiteral("Row %1").arg(n));
        d.antialias = n % 3 == 0;
        rows.push_back({QString::fromLatin1(name), d});
        ++n;
    }
    for (const char* formats : {"png", "svg,css"}) {
        SCOPED_TRACE(formats);
        ExportChoices choices;
        choices.formats = QString::fromLatin1(formats).split(u',');
        choices.transparent = true;
        choices.scales = {1, 2};
        choices.states = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled};
        choices.sheet = true;
        QTemporaryDir one, many;
        const ExportOutcome a = exportButtons(rows, one.path(), choices, threadsOf(s));
        std::vector<std::pair<int, int>> told;
        const ExportOutcome b = exportButtons(rows, many.path(), choices, threadsOf(s, 3),
                                              [&told](int done, int total) {
                                                  told.emplace_back(done, total);
                                                  return true;
                                              });
        EXPECT_EQ(a.imagesWritten(), b.imagesWritten());
        EXPECT_EQ(b.failures(), 0);
        ASSERT_FALSE(told.empty());
        // The last report has to be 7 of 7 even with several threads at work. The order of the
        // earlier reports is not checked.
        EXPECT_EQ(told.back(), std::make_pair(7, 7));
        const QStringList files = QDir(one.path()).entryList(QDir::Files, QDir::Name);
        // Seven names, eight images each (four for SVG, which has no scale files), the page and
        // the manifest and the tokens (with the CSS buttons' page beside them).
        const bool svg = choices.has(QStringLiteral("svg"));
        // For PNG this is 7 x 8 + 4 = 60 files, for SVG with CSS 7 x 4 + 5 = 33.
        ASSERT_EQ(files.size(), 7 * (svg ? 4 : 8) + (svg ? 5 : 4));
        // The names are compared before the contents, so a file missing from the threaded export,
        // or an extra one in it, is reported as a difference in the lists.
        EXPECT_EQ(QDir(many.path()).entryList(QDir::Files, QDir::Name), files);
        for (const QString& f : files)
            EXPECT_EQ(tessaro::test::readBytes(many.filePath(f)), tessaro::test::readBytes(one.filePath(f)))
                << f.toStdString();
    }
}

TEST(WebExport, RowsThatWouldWriteTheSameFileAreRefusedBeforeAnythingIsWritten) {
    Exporter s;
    const Design d = designFor(s, 1, false);
    ExportChoices states;
    states.states = allStates();
    ExportChoices scales;
    scales.scales = {1, 2};
    // The expected messages count rows from 1 and name the first file both rows would write. Two
    // rows called home in all four states share four files, so one is named and "3 more files"
    // follow. A clash can also come from a suffix: logo@2x at 1x and logo at 2x give the same
    // name.
    struct Case {
        const char* what;
        std::vector<const char*> names;
        ExportChoices choices;
        QString said;  // empty: no clash
    } cases[] = {
        {"a name and another row's hover state", {"about", "home", "home-hover"}, states,
         QStringLiteral("rows 2 ('home') and 3 ('home-hover') both write 'home-hover.png'")},
        {"a name twice", {"home", "about", "home"}, ExportChoices{},
         QStringLiteral("rows 1 ('home') and 3 ('home') both write 'home.png'")},
        {"a name twice, in every state", {"home", "home"}, states,
         QStringLiteral("rows 1 ('home') and 2 ('home') both write 'home.png' and 3 more files")},
        {"a name and another row's 2x scale", {"logo@2x", "logo"}, scales,
         QStringLiteral("rows 1 ('logo@2x') and 2 ('logo') both write 'logo@2x.png'")},
        {"names apart", {"home", "home-hover"}, ExportChoices{}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ExportRow> rows;
        for (const char* name : c.names) rows.push_back({QString::fromLatin1(name), d});
        QTemporaryDir dir;
        const ExportOutcome o = exportButtons(rows, dir.path(), c.choices, threadsOf(s, 2));
        if (c.said.isEmpty()) {
            EXPECT_TRUE(o.collisions.isEmpty());
            // The names apart use the default choices, which give one image for each row:
            // home-hover is a clash only when home is exported in its hover state too.
            EXPECT_EQ(o.imagesWritten(), static_cast<int>(rows.size()));
            continue;
        }
        ASSERT_FALSE(o.collisions.isEmpty());
        EXPECT_EQ(o.collisions.first(), c.said);
        // Hidden entries are listed as well, so a scratch file or folder left behind would also
        // count as something written.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << "nothing is written";
    }
}

// Hover is plainly different from normal for every kind of design: over the button's face the
// mean CIEDE2000 difference between the two renders is at least 5.
TEST(States, HoverIsVisibleOnEveryKindOfDesign) {
    Exporter s;  // smoothing works through the application folder's scratch files
    RenderContext& context = s.context;
    const struct {
        const char* name;
        RgbColor inlay, bevel, hilight, shadow;
        bool smooth;
    } designs[] = {
        {"light", rgb(245, 245, 240), rgb(230, 230, 225), rgb(255, 255, 255), rgb(200, 200, 195), false},
        {"light, smoothed", rgb(250, 250, 250), rgb(240, 240, 240), rgb(255, 255, 255), rgb(220, 220, 220), true},
        {"white", rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 255, 255), false},
        {"dark", rgb(20, 20, 28), rgb(40, 40, 50), rgb(90, 90, 100), rgb(0, 0, 0), false},
        {"black", rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), false},
        {"saturated blue", rgb(0, 0, 255), rgb(30, 60, 255), rgb(150, 180, 255), rgb(0, 0, 120), false},
        {"saturated yellow", rgb(255, 230, 0), rgb(255, 200, 0), rgb(255, 255, 150), rgb(180, 140, 0), false},
        {"mid grey", rgb(128, 128, 128), rgb(118, 118, 118), rgb(200, 200, 200), rgb(60, 60, 60), false},
    };
    for (const auto& k : designs) {
        SCOPED_TRACE(k.name);
        Design d = startupDesign();
        d.shape = kRoundedCorners;
        d.bevel = QStringLiteral("4");
        d.colors[kInlaySlot] = k.inlay;
        d.colors[kBevelSlot] = k.bevel;
        d.colors[kHiLightSlot] = k.hilight;
        d.colors[kShadowSlot] = k.shadow;
        d.colors[kBackingSlot] = rgb(255, 0, 255);  // apart from every face colour above
        d.smoothing = k.smooth ? 1 : 0;
        d.caption = QString();
        const Design placed = settleDesign(d, context);
        RenderOptions inMemory;
        inMemory.captionThroughScratch = false;
        const RenderResult normal = renderDesign(placed, context, inMemory);
        // Hover is derived from the design already settled, so both renders have the same layout
        // and a pixel at x, y shows the same part of the button in each.
        const RenderResult hover = renderDesign(stateDesign(placed, ButtonState::Hover, 1), context, inMemory);
        ASSERT_TRUE(normal.ok() && hover.ok())
            << normal.failure().reason().toStdString() << hover.failure().reason().toStdString();
        double sum = 0;
        int n = 0;
        for (int y = 0; y < normal.image.height(); ++y)
            for (int x = 0; x < normal.image.width(); ++x) {
                const RgbColor a = fromQRgb(normal.image.pixel(x, y)), b = fromQRgb(hover.image.pixel(x, y));
                // A pixel that has exactly the backing's colour in the normal render lies outside
                // the face. Leaving it out matters because the backing does not change on hover,
                // and its zero differences would pull the mean down. Edge pixels that smoothing
                // blended with the backing still count.
                if (a == d.colors[kBackingSlot]) continue;
                sum += colourDifference(a, b);
                ++n;
            }
        // Without a face pixel the mean below would divide by zero, so the test ends here in that
        // case.
        ASSERT_GT(n, 0);
        // The limit is on the mean and not on each pixel: a sum of 1200 over 200 face pixels gives
        // 6 and passes, even if some of them changed by less than 5.
        EXPECT_GE(sum / n, 5.0) << "mean CIEDE2000 over " << n << " face pixels";
    }
}
