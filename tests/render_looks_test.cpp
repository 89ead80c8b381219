// The modern looks as the engine draws them, on design values: the corner radius of Rounded
// Corners (ring i at radius R - i, square below 0), the outline's colour on every side of every
// shape, the face gradient's rows, the soft shadow's place and falloff, the caption's blurred
// shadow, and the sizes the outline and the shadow give.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>

#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "render/engine.h"
#include "support/grid.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

constexpr RgbColor kBacking = makeRgb(255, 255, 255);
constexpr RgbColor kInlay = makeRgb(0x1d, 0x4e, 0xd8);
constexpr RgbColor kOutline = makeRgb(0x12, 0x34, 0x56);

// A design of one shape with colours no two of which meet by chance: the hi-light ramp runs from
// black to the bevel colour and the shadow ramp from the bevel colour's far side, so every ring
// of a gradient bevel has colours of its own.
Design looksDesign(int shape, bool antialias, int bevel = 3) {
    Design d = startupDesign();
    d.shape = shape;
    d.bevel = QString::number(bevel);
    d.caption = QStringLiteral("Sign up");
    d.font.name = QStringLiteral("Liberation Sans");
    d.font.size = 12;
    d.colors[kBevelSlot] = makeRgb(200, 180, 160);
    d.colors[kHiLightSlot] = makeRgb(0, 0, 0);
    d.colors[kShadowSlot] = makeRgb(250, 40, 100);
    d.colors[kBackingSlot] = kBacking;
    d.colors[kInlaySlot] = kInlay;
    d.colors[kTextSlot] = makeRgb(255, 255, 255);
    d.colors[kTextShadowSlot] = makeRgb(0, 0, 0);
    d.antialias = antialias;
    return d;
}

struct Rendered {
    QTemporaryDir dir;
    RenderContext context{dir.path()};
    RenderResult result;

    // The face alone (no caption), as the window's preview shows it.
    const QImage& face(const Design& d) {
        RenderOptions options;
        options.burnIn = false;
        result = renderDesign(d, context, options);
        return result.face;
    }
    const QImage& image(const Design& d, bool burnIn = true) {
        RenderOptions options;
        options.burnIn = burnIn;
        options.captionThroughScratch = false;
        result = renderDesign(d, context, options);
        return result.image;
    }
};

RgbColor at(const QImage& image, int x, int y) {
    return fromQRgb(image.pixel(x, y));
}

std::string hex(RgbColor c) {
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')).toStdString();
}

const char* shapeName(int shape) {
    static const char* names[] = {"rectangle", "rounded ends", "rounded corners", "rounded rect",
                                  "rectangle gradient"};
    return names[shape];
}

}  // namespace

// Rounded Corners with a radius of its own: in the top-left corner every pixel of ring i's lit
// colour lies at about R - i from the corner's centre (R, R), exactly drawn or anti-aliased;
// rings deeper than the radius meet in a square corner at (i, i) (anti-aliased: the band from
// i - 1 to i, so the pixel (i - 1, i - 1)).
TEST(LooksRadius, RingIFollowsTheOutlineAtRadiusRMinusI) {
    struct Case {
        int radius, bevel;
    };
    const Case cases[] = {{4, 3}, {8, 3}, {8, 6}, {12, 5}, {2, 5}, {0, 3}, {6, 6}};
    for (const Case& c : cases)
        for (bool aa : {false, true}) {
            SCOPED_TRACE(std::to_string(c.radius) + " / bevel " + std::to_string(c.bevel) +
                         (aa ? " aa" : " exact"));
            Design d = looksDesign(kRoundedCorners, aa, c.bevel);
            d.autoWidth = d.autoHeight = 0;
            d.width = QStringLiteral("120");
            d.height = QStringLiteral("40");
            d.cornerRadius = c.radius;
            Rendered r;
            const QImage& face = r.face(d);
            const Design& s = r.result.rendered;
            const double b = c.bevel;
            const RgbColor bevelColour = s.colors[kBevelSlot], hi = s.colors[kHiLightSlot];
            const auto lit = [&](int i) {
                const auto part = [&](int from, int to) {
                    return static_cast<int>(std::nearbyint(from + i * (to - from) / b));
                };
                return makeRgb(part(redPart(hi), redPart(bevelColour)),
                               part(greenPart(hi), greenPart(bevelColour)),
                               part(bluePart(hi), bluePart(bevelColour)));
            };
            const double R = c.radius;
            int seen = 0;
            for (int i = 1; i <= c.bevel; ++i) {
                if (i < R) {
                    // The ring's pixels in the corner square, away from the diagonal's split.
                    for (int y = 0; y < c.radius; ++y)
                        for (int x = 0; x < c.radius; ++x) {
                            if (at(face, x, y) != lit(i)) continue;
                            // Anti-aliased, ring i's band runs from R - i to R - i + 1 about
                            // the corner's centre (R, R) in continuous coordinates. Exactly
                            // drawn, its arc is centred at (R, R) with radius R - i, the
                            // nearest pixels to the true circle, and gap filling gives the
                            // pixels just outside it (above and left) its colour too.
                            const double dist = aa ? std::hypot(x + 0.5 - R, y + 0.5 - R)
                                                   : std::hypot(x - R, y - R);
                            const double inner = aa ? R - i - 1e-9 : R - i - 0.75;
                            const double outer = aa ? R - i + 1 + 1e-9 : R - i + 1.5;
                            EXPECT_TRUE(dist >= inner && dist <= outer)
                                << "ring " << i << " at " << x << "," << y << ": " << dist
                                << " from the centre\n"
                                << dumpRegion(r.context.surface, 0, 0, c.radius + 1, c.radius + 1);
                            ++seen;
                        }
                } else {
                    const int k = aa ? i - 1 : i;
                    EXPECT_EQ(hex(at(face, k, k)), hex(lit(i)))
                        << "ring " << i << " past the radius meets square at " << k << "\n"
                        << dumpRegion(r.context.surface, 0, 0, c.bevel + 2, c.bevel + 2);
                }
            }
            if (c.radius > c.bevel) {
                EXPECT_GT(seen, 0) << "no ring pixel was found in the corner";
            }
        }
}

// An outline N pixels wide in its colour on every side of every shape: anti-aliased along the
// continuous outline's first N pixels, drawn exactly as the first N rings (the rings' own places
// for the shape: the right side of the shapes with a right-hand cap one further in; Rectangle
// Gradient's bands set inside a frame N wide); the bevel's first ring just inside.
TEST(LooksOutline, EachSideOfEachShapeShowsTheOutlineColour) {
    for (int shape = kRectangle; shape <= kRectangleGradient; ++shape)
        for (bool aa : {false, true})
            for (int n : {1, 3}) {
                SCOPED_TRACE(std::string(shapeName(shape)) + (aa ? " aa" : " exact") + " outline " +
                             std::to_string(n));
                Design d = looksDesign(shape, aa);
                d.outline = n;
                d.outlineColour = kOutline;
                Rendered r;
                RenderOptions options;
                options.burnIn = false;
                options.edgeCoverage = true;
                r.result = renderDesign(d, r.context, options);
                // Anti-aliased curves: the colours before the edge was blended with the backing.
                const QImage& face =
                    r.result.unblended.isNull() ? r.result.face : r.result.unblended;
                const int w = face.width(), h = face.height();
                const bool curvedAa = aa && (shape == kRoundedEnds || shape == kRoundedCorners ||
                                             shape == kRoundedRect);
                // Where ring k (1 = outermost) lies on each side, at the middle of that side.
                const auto left = [&](int k) {
                    return curvedAa || shape == kRectangleGradient ? k - 1 : k;
                };
                const auto right = [&](int k) {
                    if (curvedAa || shape == kRectangleGradient) return w - k;
                    const bool inset = shape == kRoundedEnds || shape == kRoundedCorners;
                    return w - 1 - k - (inset ? 1 : 0);
                };
                const auto top = [&](int k) { return left(k); };
                const auto bottom = [&](int k) {
                    return curvedAa || shape == kRectangleGradient ? h - k : h - 1 - k;
                };
                const int mx = w / 2, my = h / 2;
                for (int k = 1; k <= n; ++k) {
                    EXPECT_EQ(hex(at(face, left(k), my)), hex(kOutline)) << "left, ring " << k;
                    EXPECT_EQ(hex(at(face, right(k), my)), hex(kOutline)) << "right, ring " << k;
                    EXPECT_EQ(hex(at(face, mx, top(k))), hex(kOutline)) << "top, ring " << k;
                    EXPECT_EQ(hex(at(face, mx, bottom(k))), hex(kOutline)) << "bottom, ring " << k;
                }
                // Just inside, the bevel: never the outline's colour.
                EXPECT_NE(hex(at(face, left(n + 1), my)), hex(kOutline));
                EXPECT_NE(hex(at(face, right(n + 1), my)), hex(kOutline));
                EXPECT_NE(hex(at(face, mx, top(n + 1))), hex(kOutline));
                EXPECT_NE(hex(at(face, mx, bottom(n + 1))), hex(kOutline));
            }
}

// The face gradient: from the inlay colour in the face's first row to the gradient's colour in
// its last, each channel moving one way only and never more than half a step from the straight
// line between them; exactly drawn, every face pixel of a row in that row's one colour.
TEST(LooksFaceGradient, FaceRowsRunMonotonelyBetweenTheTwoColours) {
    const RgbColor to = makeRgb(0xf0, 0x20, 0x60);
    for (int shape = kRectangle; shape <= kRoundedRect; ++shape)
        for (bool aa : {false, true})
            for (int outline : {0, 2}) {
                SCOPED_TRACE(std::string(shapeName(shape)) + (aa ? " aa" : " exact") + " outline " +
                             std::to_string(outline));
                Design d = looksDesign(shape, aa);
                d.faceGradient = to;
                d.outline = outline;
                d.outlineColour = kOutline;
                Rendered r;
                const QImage& face = r.face(d);
                const FaceRows rows = r.result.faceRows;
                ASSERT_GE(rows.top, 0);
                ASSERT_GT(rows.bottom, rows.top + 4);
                const int x = face.width() / 2;
                EXPECT_EQ(hex(at(face, x, rows.top)), hex(kInlay));
                EXPECT_EQ(hex(at(face, x, rows.bottom)), hex(to));
                // Above and below, the bevel's rings.
                EXPECT_NE(hex(at(face, x, rows.top - 1)), hex(kInlay));
                for (int y = rows.top; y <= rows.bottom; ++y) {
                    const RgbColor c = at(face, x, y);
                    const double t = static_cast<double>(y - rows.top) / (rows.bottom - rows.top);
                    const int channels[3][2] = {{redPart(kInlay), redPart(to)},
                                                {greenPart(kInlay), greenPart(to)},
                                                {bluePart(kInlay), bluePart(to)}};
                    const int got[3] = {redPart(c), greenPart(c), bluePart(c)};
                    for (int k = 0; k < 3; ++k)
                        EXPECT_LE(std::abs(got[k] - (channels[k][0] +
                                                     t * (channels[k][1] - channels[k][0]))),
                                  0.5)
                            << "row " << y << " channel " << k;
                    if (y > rows.top) {
                        const RgbColor p = at(face, x, y - 1);
                        const int before[3] = {redPart(p), greenPart(p), bluePart(p)};
                        for (int k = 0; k < 3; ++k) {
                            const int dir = channels[k][1] > channels[k][0] ? 1 : -1;
                            EXPECT_GE(dir * (got[k] - before[k]), 0)
                                << "row " << y << " channel " << k;
                        }
                    }
                    if (!aa) {
                        // The row across the face, between the bevel's sides.
                        const int inset = outline + 3 + 2;
                        for (int xx = inset + face.height() / 2;
                             xx < face.width() - inset - face.height() / 2; ++xx)
                            ASSERT_EQ(hex(at(face, xx, y)), hex(c)) << "row " << y << " at " << xx;
                    }
                }
            }
}

// Fitted sizes grow by twice the outline on each side; typed sizes keep theirs. A soft shadow
// leaves the button its size and grows the image by its margins: twice the blur radius plus the
// spread, less the offset towards that side (never below 0); the button sits at the left and
// top margins, its pixels those of the button drawn without a shadow wherever it covers them.
TEST(LooksSizes, TheOutlineGrowsFittedSizesAndTheShadowTheImage) {
    for (int shape = kRectangle; shape <= kRectangleGradient; ++shape)
        for (int n : {1, 4}) {
            SCOPED_TRACE(std::string(shapeName(shape)) + " outline " + std::to_string(n));
            Design d = looksDesign(shape, false);
            Rendered r;
            const QSize plain = designButtonSize(d, r.context).valueOr(QSize());
            d.outline = n;
            EXPECT_EQ(designButtonSize(d, r.context).valueOr(QSize()), plain + QSize(2 * n, 2 * n));
            EXPECT_EQ(r.face(d).size(), plain + QSize(2 * n, 2 * n));
            d.autoWidth = d.autoHeight = 0;
            d.width = QStringLiteral("90");
            d.height = QStringLiteral("30");
            EXPECT_EQ(r.face(d).size(), QSize(90, 30));
        }

    struct Shadow {
        int x, y, blur, spread;
    };
    const Shadow shadows[] = {{0, 2, 6, 0},  {3, -4, 2, 1},  {-5, 0, 0, 2},
                              {0, 0, 4, -3}, {20, 20, 1, 0}, {0, 0, 1, -10}};
    for (int shape : {kRectangle, kRoundedCorners, kRoundedEnds})
        for (bool aa : {false, true})
            for (const Shadow& s : shadows) {
                SCOPED_TRACE(std::string(shapeName(shape)) + (aa ? " aa " : " exact ") +
                             std::to_string(s.x) + "," + std::to_string(s.y) + "," +
                             std::to_string(s.blur) + "," + std::to_string(s.spread));
                Design d = looksDesign(shape, aa);
                Rendered r;
                RenderOptions options;
                options.edgeCoverage = true;
                options.captionThroughScratch = false;
                r.result = renderDesign(d, r.context, options);
                const QImage without = r.result.image;
                // Anti-aliased curved outlines: the pixels the button covers whole.
                const QImage covered = r.result.coverage;
                d.boxShadow = {true, s.x, s.y, s.blur, s.spread, makeRgb(0, 0, 0), 200};
                const QImage& with = r.image(d);
                const int reach = 2 * s.blur + s.spread;
                const int left = std::max(0, reach - s.x), right = std::max(0, reach + s.x);
                const int top = std::max(0, reach - s.y), bottom = std::max(0, reach + s.y);
                EXPECT_EQ(r.result.face.size(), without.size());
                EXPECT_EQ(with.size(), without.size() + QSize(left + right, top + bottom));
                EXPECT_EQ(r.result.buttonBox, QRect(QPoint(left, top), without.size()));
                EXPECT_EQ(shadowMargins(d), QMargins(left, top, right, bottom));
                // The button's own pixels are the same as without the shadow.
                int same = 0;
                for (int y = 0; y < without.height(); ++y)
                    for (int x = 0; x < without.width(); ++x) {
                        const QRgb p = without.pixel(x, y);
                        if (covered.isNull() ? fromQRgb(p) == kBacking
                                             : qAlpha(covered.pixel(x, y)) < 255)
                            continue;
                        ASSERT_EQ(with.pixel(x + left, y + top), p) << x << "," << y;
                        ++same;
                    }
                EXPECT_GT(same, without.width() * without.height() / 2);
            }
}

// The soft shadow's alpha (the coverage a transparent export takes) falls off with the distance
// from the button below it and never rises above the shadow colour's own alpha; further from the
// shape than twice the blur radius nothing is left. A wider blur reaches further.
TEST(LooksSoftShadow, AlphaFallsOffWithDistanceAndStaysUnderTheColoursAlpha) {
    struct Case {
        int blur, alpha, y;
    };
    const Case cases[] = {{2, 255, 0}, {6, 128, 2}, {10, 77, 4}, {4, 40, 8}, {0, 200, 5}};
    for (int shape : {kRectangle, kRoundedEnds, kRoundedCorners, kRectangleGradient})
        for (bool aa : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(shapeName(shape)) + (aa ? " aa" : " exact") + " blur " +
                             std::to_string(c.blur) + " alpha " + std::to_string(c.alpha));
                Design d = looksDesign(shape, aa);
                d.boxShadow = {true, 0, c.y, c.blur, 0, makeRgb(10, 20, 30), c.alpha};
                Rendered r;
                RenderOptions options;
                options.edgeCoverage = true;
                options.captionThroughScratch = false;
                r.result = renderDesign(d, r.context, options);
                const QImage& alpha = r.result.coverage;
                ASSERT_EQ(alpha.size(), r.result.image.size());
                const QRect box = r.result.buttonBox;
                int most = 0;
                for (int y = 0; y < alpha.height(); ++y)
                    for (int x = 0; x < alpha.width(); ++x) {
                        if (box.contains(x, y)) continue;
                        const int a = qAlpha(alpha.pixel(x, y));
                        ASSERT_LE(a, c.alpha) << x << "," << y;
                        most = std::max(most, a);
                    }
                // Under the button's middle, down from its bottom edge to the image's.
                const int x = box.center().x();
                int previous = 256;
                for (int y = box.bottom() + 1; y < alpha.height(); ++y) {
                    const int a = qAlpha(alpha.pixel(x, y));
                    EXPECT_LE(a, previous) << "row " << y;
                    previous = a;
                }
                // The image ends where the blur does; a hard shadow fills the margin to its edge.
                if (c.blur > 0) {
                    EXPECT_EQ(qAlpha(alpha.pixel(x, alpha.height() - 1)), 0);
                } else {
                    EXPECT_EQ(qAlpha(alpha.pixel(x, alpha.height() - 1)), c.alpha);
                }
                // Sideways from the middle of the left side, where the offset does not reach.
                previous = 256;
                for (int xx = box.left() - 1; xx >= 0; --xx) {
                    const int a = qAlpha(alpha.pixel(xx, box.center().y()));
                    EXPECT_LE(a, previous) << "column " << xx;
                    previous = a;
                }
                if (c.blur > 0 || c.y > 0) {
                    EXPECT_GT(most, c.alpha / 4);
                }
                if (c.y > 2 * c.blur) {
                    EXPECT_GE(most, c.alpha - 1)
                        << "the offset shadow shows whole below the button";
                }
            }
    // A wider blur, more pixels of shadow.
    int previousCount = 0;
    for (int blur : {1, 3, 6, 12}) {
        Design d = looksDesign(kRoundedCorners, true);
        d.boxShadow = {true, 0, 0, blur, 0, makeRgb(0, 0, 0), 255};
        Rendered r;
        const QImage& image = r.image(d, false);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += fromQRgb(image.pixel(x, y)) != kBacking;
        EXPECT_GT(count, previousCount) << "blur " << blur;
        previousCount = count;
    }
}

// The caption's drop shadow blurred: its colour spreads over more of the face the wider the
// blur, further out from the glyphs, and fainter at its strongest; a blur of 0 is the hard copy.
TEST(LooksCaptionShadow, ABlurSpreadsTheShadowsColour) {
    const RgbColor shadow = makeRgb(255, 0, 0);
    struct Seen {
        int changed = 0, strongest = 0;
        QRect reach;
    };
    const auto look = [&](int blur, bool aa) {
        Design d = looksDesign(kRectangle, aa);
        d.autoWidth = d.autoHeight = 0;
        d.width = QStringLiteral("160");
        d.height = QStringLiteral("60");
        // The text in the face's own colour: only the shadow shows.
        d.colors[kTextSlot] = kInlay;
        d.colors[kTextShadowSlot] = shadow;
        d.shadowDepthText = QStringLiteral("2");
        d.textShadowBlur = blur;
        Rendered r;
        const QImage face = r.face(d);
        const QImage& image = r.image(d);
        Seen s;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y), f = face.pixel(x, y);
                if (p == f) continue;
                ++s.changed;
                s.reach |= QRect(x, y, 1, 1);
                // How far towards the shadow's red the pixel moved.
                s.strongest = std::max(s.strongest, qRed(p) - qRed(f));
            }
        return s;
    };
    for (bool aa : {false, true}) {
        SCOPED_TRACE(aa ? "aa" : "exact");
        Seen previous = look(0, aa);
        EXPECT_GT(previous.changed, 0);
        for (int blur : {1, 2, 4, 8}) {
            SCOPED_TRACE("blur " + std::to_string(blur));
            const Seen s = look(blur, aa);
            EXPECT_GT(s.changed, previous.changed);
            EXPECT_TRUE(s.reach.contains(previous.reach));
            EXPECT_GT(s.reach.width(), previous.reach.width());
            if (blur >= 4) {
                EXPECT_LT(s.strongest, previous.strongest);
            }
            previous = s;
        }
    }
}

// The soft shadow's image and buffers, and the blurred caption shadow's, count with the button on
// the memory budget: a button that fits the budget alone is refused with a shadow or a blur that
// does not fit beside it, and drawn with one that does.
TEST(LooksMemory, TheShadowsBuffersAreHeldWithTheButton) {
    Design d = looksDesign(kRoundedCorners, true);
    d.autoWidth = d.autoHeight = 0;
    d.width = QStringLiteral("200");
    d.height = QStringLiteral("50");
    const qint64 button = buttonMemory(200, 50);
    struct Case {
        BoxShadow shadow;
        int textBlur;
    };
    const Case cases[] = {{{true, 0, 2, 6, 0, makeRgb(0, 0, 0), 77}, 0},
                          {{true, 10, 10, 40, 5, makeRgb(0, 0, 0), 255}, 0},
                          {{}, 8}};
    for (const Case& c : cases) {
        Design looked = d;
        looked.boxShadow = c.shadow;
        looked.textShadowBlur = c.textBlur;
        const qint64 looks = looksMemory(looked, 200, 50);
        ASSERT_GT(looks, 0);
        if (c.shadow.on) {
            const QSize image = imageSizeOf(looked, QSize(200, 50));
            EXPECT_GE(looks, qint64{image.width()} * image.height() * 8)
                << "at least the layer and a blur plane";
        }
        for (const auto& [total, refused] :
             {std::pair{button + looks - 1, true}, std::pair{button + looks, false}}) {
            QTemporaryDir dir;
            MemoryBudget budget(total);
            RenderContext context(dir.path(), &budget);
            RenderOptions options;
            options.captionThroughScratch = false;
            EXPECT_TRUE(renderDesign(d, context, options).sizing.ok()) << "the button alone fits";
            const RenderResult r = renderDesign(looked, context, options);
            EXPECT_EQ(r.sizing.code() == Status::kRefused, refused)
                << total << ": " << r.sizing.reason().toStdString();
        }
    }
}
