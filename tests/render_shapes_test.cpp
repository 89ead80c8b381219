// Faces of every shape drawn by the engine from the start-up design: the straight lines of every ring pixel for
// pixel, the "Rectangle Gradient" surface pixel for pixel, and for the shapes with an inlay a
// solid bevel that keeps the inlay inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "support/face_design.h"
#include "support/grid.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// An inlay colour that no ring of the start-up colours takes.
constexpr RgbColor kInlay = 0x00406080;

enum Role { HiRamp, ShadowRamp, HiColor, ShadowColor, HiBright, ShadowBright };

// The ring colours of the design's colours and bevel, worked out independently of the
// renderer: components rounded to nearest even, clamped at 255.
struct Colours {
    int bevel[3], hi[3], shadow[3];
    double b;

    explicit Colours(const Design& design, double bevelPixels) : b(bevelPixels) {
        const auto slot = [&](int s) { return design.colors[static_cast<std::size_t>(s)]; };
        split(slot(kBevelSlot), bevel);
        split(slot(design.reverse == 1 ? kShadowSlot : kHiLightSlot), hi);
        split(slot(design.reverse == 1 ? kHiLightSlot : kShadowSlot), shadow);
    }
    static void split(RgbColor c, int out[3]) {
        out[0] = redPart(c);
        out[1] = greenPart(c);
        out[2] = bluePart(c);
    }
    static int part(double v) { return static_cast<int>(std::min(std::nearbyint(v), 255.0)); }
    // Below a bevel of 1 there are no steps; only ring 0 of "Rectangle Gradient" is drawn then.
    double step(int to, int from) const { return b >= 1 ? (to - from) / b : 0.0; }

    RgbColor operator()(Role role, double i) const {
        switch (role) {
            case HiRamp:
                return makeRgb(part(hi[0] + i * step(bevel[0], hi[0])),
                               part(hi[1] + i * step(bevel[1], hi[1])),
                               part(hi[2] + i * step(bevel[2], hi[2])));
            case ShadowRamp:  // the blue step is a whole number
                return makeRgb(part(shadow[0] + i * step(bevel[0], shadow[0])),
                               part(shadow[1] + i * step(bevel[1], shadow[1])),
                               part(shadow[2] + i * std::nearbyint(step(bevel[2], shadow[2]))));
            case HiColor:
                return makeRgb(hi[0], hi[1], hi[2]);
            case ShadowColor:
                return makeRgb(shadow[0], shadow[1], shadow[2]);
            case HiBright:
                return makeRgb(part(hi[0] + 32), part(hi[1] + 32), part(hi[2] + 32));
            case ShadowBright:
                return makeRgb(part(shadow[0] + 32), part(shadow[1] + 32), part(shadow[2] + 32));
        }
        return 0;
    }
};

// One straight element: painted from its first point up to, not including, its second.
struct Line {
    double x1, y1, x2, y2;
    Role role;
};

// The straight elements of ring i, in drawing order, as each shape defines them.
std::vector<Line> ringLines(int shape, bool g, double i, double b, double rx, double by) {
    const double r = std::min(rx, by) / 2;
    switch (shape) {
        case kRectangle:
            return {{i, i, i, by - i, g ? HiRamp : HiBright},
                    {i, i, rx - i, i, g ? HiRamp : HiColor},
                    {rx - i, i, rx - i, by - i, g ? ShadowRamp : ShadowBright},
                    {i, by - i, rx + 1 - i, by - i, g ? ShadowRamp : ShadowColor}};
        case kRoundedEnds:
            return {{r - 1, i, rx + 1 - r, i, g ? HiRamp : HiColor},
                    {r - 1, by - i, rx + 1 - r, by - i, g ? ShadowRamp : ShadowColor}};
        case kRoundedCorners:
            return {{b, i, rx + 1 - b, i, g ? HiRamp : HiColor},
                    {i, b - 1, i, by - b, g ? HiRamp : HiBright},
                    {rx - 1 - i, b, rx - 1 - i, by + 1 - b, g ? ShadowRamp : ShadowBright},
                    {b - 1, by - i, g ? rx + 1 - b : rx - b, by - i, g ? ShadowRamp : ShadowColor}};
        case kRoundedRect:
            return {{r, i, rx - i, i, g ? HiRamp : HiColor},
                    {rx - i, i, rx - i, by - i, g ? ShadowRamp : ShadowBright},
                    {r - 1, by - i, rx + 1 - i, by - i, g ? ShadowRamp : ShadowColor}};
        default:
            return {};
    }
}

// Whether ring i is drawn at all: the rectangle's fit test, also used by "Rounded + Rect".
bool ringDrawn(int shape, double i, double shortSide) {
    return (shape != kRectangle && shape != kRoundedRect) || 2 * i <= shortSide;
}

using PixelMap = std::map<std::pair<int, int>, RgbColor>;

// Paints an axis-parallel line into the map: whole pixels by rounding half to even, the last
// point left out, in whichever direction the line runs.
void paint(PixelMap& map, const Line& l, RgbColor c, int w, int h) {
    const int x1 = static_cast<int>(std::nearbyint(l.x1)),
              y1 = static_cast<int>(std::nearbyint(l.y1));
    const int x2 = static_cast<int>(std::nearbyint(l.x2)),
              y2 = static_cast<int>(std::nearbyint(l.y2));
    ASSERT_TRUE(x1 == x2 || y1 == y2);
    if (y1 == y2 && y1 >= 0 && y1 < h && x1 != x2) {
        const int lo = x1 < x2 ? x1 : x2 + 1, hi = x1 < x2 ? x2 - 1 : x1;
        for (int x = std::max(lo, 0); x <= std::min(hi, w - 1); ++x) map[{x, y1}] = c;
    } else if (x1 == x2 && x1 >= 0 && x1 < w && y1 != y2) {
        const int lo = y1 < y2 ? y1 : y2 + 1, hi = y1 < y2 ? y2 - 1 : y1;
        for (int y = std::max(lo, 0); y <= std::min(hi, h - 1); ++y) map[{x1, y}] = c;
    }
}

std::string describe(const FaceDesign& d) {
    std::ostringstream s;
    s << "shape " << d.shape << " bevel " << d.bevel << (d.gradient ? " gradient" : " flat")
      << " size " << d.width << " x " << d.height;
    return s.str();
}

}  // namespace

// Every straight line of every ring keeps its colour in the finished face, wherever a later
// line does not cross it. Curved pieces are drawn before the lines of their ring and never
// reach an earlier ring's lines; gap filling and the inlay change background pixels only.
TEST(ShapeLines, EveryLineOfEveryRingPixelForPixel) {
    const std::vector<FaceDesign> designs = {
        {kRectangle, 8, true, 120, 34},
        {kRectangle, 8, false, 120, 34},
        {kRectangle, 12, true, 40, 20},
        {kRoundedEnds, 8, true, 120, 34},
        {kRoundedEnds, 8, false, 120, 34},
        {kRoundedEnds, 6, true, 40, 120},
        {kRoundedEnds, 5, false, 121, 40},
        {kRoundedCorners, 8, true, 120, 34},
        {kRoundedCorners, 8, false, 120, 34},
        {kRoundedCorners, 1, true, 30, 12},
        {kRoundedCorners, 12, false, 61, 90},
        {kRoundedRect, 8, true, 120, 34},
        {kRoundedRect, 8, false, 120, 34},
        {kRoundedRect, 12, true, 120, 20},
        {kRoundedRect, 12, false, 120, 20},
        // Bevels far beyond the surface, as a template can bring them: the lines of the early
        // rings cross the whole surface, caps and corners run out or stay far away.
        {kRoundedEnds, 1e8, true, 120, 34},
        {kRoundedCorners, 1e8, false, 120, 34},
        {kRoundedCorners, 5000, true, 40, 90},
        // Fractional bevels: centres and line ends between pixels.
        {kRoundedCorners, 8.5, true, 120, 34},
        {kRoundedCorners, 6.75, false, 80, 30},
        {kRoundedEnds, 6.5, false, 121, 40},
        {kRoundedRect, 4.25, true, 90, 31},
    };
    FaceRender f;
    f.design.colors[kInlaySlot] = kInlay;
    for (const FaceDesign& d : designs) {
        SCOPED_TRACE(describe(d));
        const Canvas& pic = f.render(d);
        ASSERT_EQ(pic.width(), d.width);
        ASSERT_EQ(pic.height(), d.height);
        const double rx = d.width - 1, by = d.height - 1;
        const Colours colour(f.design, d.bevel);
        PixelMap expected;
        // Rings beyond both sides of the surface put no line on it.
        for (double i = 1; i <= std::min(d.bevel, rx + by + 2); ++i) {
            if (!ringDrawn(d.shape, i, std::min(rx, by))) continue;
            for (const Line& l : ringLines(d.shape, d.gradient, i, d.bevel, rx, by))
                paint(expected, l, colour(l.role, i), d.width, d.height);
        }
        ASSERT_FALSE(expected.empty());
        int wrong = 0;
        for (const auto& [at, c] : expected) {
            if (pic.point(at.first, at.second) == c) continue;
            if (++wrong > 3) break;
            ADD_FAILURE() << "pixel (" << at.first << ", " << at.second << ") is " << std::hex
                          << pic.point(at.first, at.second) << ", expected " << c << "\n"
                          << dumpRegion(pic, std::max(0, at.first - 3), std::max(0, at.second - 3),
                                        7, 7);
        }
    }
}

// The lines the shapes' own examples name, on a 120 x 34 surface with bevel 8: ring 1.
TEST(ShapeLines, RingOneOfTheWorkedExamples) {
    struct Span {
        int shape;
        bool gradient;
        int x0, x1, y0, y1;  // inclusive
        Role role;
    };
    const Span spans[] = {
        {kRoundedEnds, true, 16, 103, 1, 1, HiRamp},  // 15.5 to 103.5, end left out
        {kRoundedEnds, true, 16, 103, 32, 32, ShadowRamp},
        {kRoundedCorners, true, 8, 111, 1, 1, HiRamp},
        {kRoundedCorners, true, 1, 1, 7, 24, HiRamp},
        {kRoundedCorners, true, 117, 117, 8, 25, ShadowRamp},
        {kRoundedCorners, true, 7, 111, 32, 32, ShadowRamp},
        {kRoundedCorners, false, 7, 110, 32, 32, ShadowColor},
        {kRoundedCorners, false, 117, 117, 8, 25, ShadowBright},
        {kRoundedRect, true, 16, 117, 1, 1, HiRamp},  // from the cap's centre, 16.5
        {kRoundedRect, true, 118, 118, 1, 31, ShadowRamp},
        {kRoundedRect, true, 16, 118, 32, 32, ShadowRamp},  // from 15.5 through 118
    };
    FaceRender f;
    f.design.colors[kInlaySlot] = kInlay;
    for (const Span& s : spans) {
        const Canvas& pic = f.render({s.shape, 8, s.gradient, 120, 34});
        const RgbColor want = Colours(f.design, 8)(s.role, 1);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                ASSERT_EQ(pic.point(x, y), want)
                    << "shape " << s.shape << " at (" << x << ", " << y << ")\n"
                    << dumpRegion(pic, x - 2, y - 2, 5, 5);
    }
}

// After gap filling and the inlay fill, every row and every column of the face crosses the
// button once: the pixels that are not background form one unbroken run, so no background is
// left between two rings and none inside the face. The inlay never reaches the surface's
// outermost pixels, so it did not leak out between the rings.
TEST(ShapeFaces, SolidBevelAndInlayInside) {
    struct Size {
        int width, height;
        bool tallNarrow;
    };
    // Auto size, the start-up boxes, wide, odd, and tall narrow buttons.
    const Size sizes[] = {
        {0, 0, false}, {128, 128, false}, {300, 90, false}, {121, 87, false}, {90, 300, true}};
    // Every whole bevel from 1 to 40, and fractional ones, which put centres between pixels.
    std::vector<double> bevels = {2.5, 8.25, 8.5, 8.75, 17.5};
    for (int b = 1; b <= 40; ++b) bevels.push_back(b);
    FaceRender f;
    f.design.colors[kInlaySlot] = kInlay;
    int failures = 0;
    for (int shape : {kRectangle, kRoundedEnds, kRoundedCorners, kRoundedRect})
        for (const Size& size : sizes) {
            // The capped shapes keep their caps at the top of a button taller than wide, which
            // leaves their sides open there; they are for buttons at least as wide as tall.
            if (size.tallNarrow && (shape == kRoundedEnds || shape == kRoundedRect)) continue;
            for (bool gradient : {true, false})
                for (double bevel : bevels) {
                    if (failures >= 5) break;
                    if (shape == kRoundedCorners && bevel == 1) continue;  // see below
                    const FaceDesign d{shape, bevel, gradient, size.width, size.height};
                    const Canvas& pic = f.render(d);
                    const RgbColor back = f.slotColor(kBackingSlot);
                    const int w = pic.width(), h = pic.height();
                    auto broken = [&](int n, int len,
                                      auto at) {  // a background pixel between two others
                        int first = -1, last = -1;
                        for (int k = 0; k < len; ++k)
                            if (at(n, k) != back) {
                                if (first < 0) first = k;
                                last = k;
                            }
                        for (int k = first + 1; k < last; ++k)
                            if (at(n, k) == back) return k;
                        return -1;
                    };
                    auto inRow = [&](int y, int x) { return pic.point(x, y); };
                    auto inColumn = [&](int x, int y) { return pic.point(x, y); };
                    for (int y = 0; y < h; ++y)
                        if (int x = broken(y, w, inRow); x >= 0) {
                            ++failures;
                            ADD_FAILURE()
                                << describe(d) << ": background inside the face at (" << x << ", "
                                << y << ")\n"
                                << dumpRegion(pic, std::max(0, x - 4), std::max(0, y - 4), 9, 9);
                            break;
                        }
                    for (int x = 0; x < w; ++x)
                        if (int y = broken(x, h, inColumn); y >= 0) {
                            ++failures;
                            ADD_FAILURE()
                                << describe(d) << ": background inside the face at (" << x << ", "
                                << y << ")\n"
                                << dumpRegion(pic, std::max(0, x - 4), std::max(0, y - 4), 9, 9);
                            break;
                        }
                    for (int k = 0; k < std::max(w, h); ++k)
                        for (auto [x, y] : {std::pair{k, 0}, std::pair{k, h - 1}, std::pair{0, k},
                                            std::pair{w - 1, k}})
                            if (x < w && y < h && pic.point(x, y) == kInlay) {
                                ++failures;
                                ADD_FAILURE() << describe(d) << ": inlay at the edge (" << x << ", "
                                              << y << ")";
                                k = std::max(w, h);
                                break;
                            }
                    // The face inside the rings is filled.
                    if (pic.point(w / 2, h / 2) == back) {
                        ++failures;
                        ADD_FAILURE() << describe(d) << ": the face is not filled";
                    }
                }
        }
}

namespace {

// The expected "Rectangle Gradient" surface: the bevel colour, then for each ring i from 0 the
// left column i and the right column rightX - i over the rows that the bands cover, later
// lines winning. Rows covered, by the bevel against the height:
//   2b < bottomY:      left b .. bottomY - b - 1,   right b .. bottomY - b
//   2b > bottomY + 1:  left bottomY - b + 1 .. b,   right bottomY - b + 2 .. b
std::vector<std::vector<RgbColor>> gradientSurface(const Colours& colour, bool gradient, int w,
                                                   int h, int b, RgbColor bevel) {
    std::vector<std::vector<RgbColor>> img(
        static_cast<std::size_t>(h), std::vector<RgbColor>(static_cast<std::size_t>(w), bevel));
    const int rx = w - 1, by = h - 1;
    const bool down = 2 * b < by;
    EXPECT_TRUE(down || 2 * b > by + 1);
    const int leftTop = down ? b : by - b + 1, leftBottom = down ? by - b - 1 : b;
    const int rightTop = down ? b : by - b + 2, rightBottom = down ? by - b : b;
    auto column = [&](int x, int top, int bottom, RgbColor c) {
        for (int y = std::max(top, 0); y <= std::min(bottom, by); ++y)
            if (x >= 0 && x <= rx)
                img[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
    };
    for (int i = 0; i <= std::min(b, w); ++i) {  // later rings lie beyond both sides
        column(i, leftTop, leftBottom, gradient ? colour(HiRamp, i) : colour(HiBright, i));
        column(rx - i, rightTop, rightBottom,
               gradient ? colour(ShadowRamp, i) : colour(ShadowBright, i));
    }
    return img;
}

}  // namespace

TEST(RectangleGradient, WholeSurfacePixelForPixel) {
    struct Case {
        int width, height, bevel;
        bool gradient;
    };
    const Case cases[] = {
        {112, 24, 56, true}, {112, 24, 56, false}, {200, 40, 8, true}, {200, 40, 8, false},
        {40, 24, 20, true},  {60, 31, 0, true},    {60, 31, 0, false}, {120, 34, 100000000, true},
    };
    FaceRender f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " bevel " << c.bevel
                                          << (c.gradient ? " gradient" : " flat"));
        const Canvas& pic = f.render(
            {kRectangleGradient, static_cast<double>(c.bevel), c.gradient, c.width, c.height});
        ASSERT_EQ(f.result.bevelPixels, c.bevel);
        const auto want = gradientSurface(Colours(f.design, c.bevel), c.gradient, c.width, c.height,
                                          c.bevel, f.slotColor(kBevelSlot));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(pic.point(x, y),
                          want[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    << "at (" << x << ", " << y << ")\n"
                    << dumpRegion(pic, std::max(0, x - 3), std::max(0, y - 3), 7, 7);
    }
}

// The shape's own examples, stated column by column.
TEST(RectangleGradient, WhereTheBandsMeet) {
    FaceRender f;
    const Canvas& pic = f.render({kRectangleGradient, 56, true, 112, 24});
    const Colours colour(f.design, 56);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x <= 54; ++x)
            ASSERT_EQ(pic.point(x, y), colour(HiRamp, x)) << x << ", " << y;
        ASSERT_EQ(pic.point(55, y), colour(ShadowRamp, 56)) << y;
        ASSERT_EQ(pic.point(56, y), colour(HiRamp, 56)) << y;
        for (int x = 57; x <= 111; ++x)
            ASSERT_EQ(pic.point(x, y), colour(ShadowRamp, 111 - x)) << x << ", " << y;
        ASSERT_EQ(pic.point(0, y), f.slotColor(kHiLightSlot));
        ASSERT_EQ(pic.point(111, y), f.slotColor(kShadowSlot));
    }

    // Bevel 0: ring 0 alone; the left column stops short of the bottom row.
    f.render({kRectangleGradient, 0, true, 60, 31});
    EXPECT_EQ(pic.point(0, 29), f.slotColor(kHiLightSlot));
    EXPECT_EQ(pic.point(0, 30), f.slotColor(kBevelSlot));
    EXPECT_EQ(pic.point(59, 30), f.slotColor(kShadowSlot));
    EXPECT_EQ(pic.point(30, 15), f.slotColor(kBevelSlot));
}

// Without a bevel the curved shapes draw nothing, gap filling leaves the empty surface as it
// is and the inlay covers the whole button.
TEST(ShapeFaces, NoBevelGivesAPlainInlay) {
    FaceRender f;
    f.design.colors[kInlaySlot] = kInlay;
    for (int shape : {kRoundedEnds, kRoundedCorners, kRoundedRect})
        for (double bevel : {0.0, -7.0}) {
            const Canvas& pic = f.render({shape, bevel, true, 50, 20});
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 50; ++x)
                    ASSERT_EQ(pic.point(x, y), kInlay) << "shape " << shape << " bevel " << bevel
                                                       << " at (" << x << ", " << y << ")";
        }
}

// "Rounded Corners" with bevel 1: the left line starts in row 0, so gap filling gives (0, 0)
// the ring's colour; the inlay fill then fills over that colour from the centre, which is
// background, and paints nothing. Inside, the right line (column 37 of 40) has grown two
// pixels to the left: one from the right neighbour, one from two to the right.
TEST(ShapeFaces, RoundedCornersBevelOneLeavesTheFaceBare) {
    FaceRender f;
    f.design.colors[kInlaySlot] = kInlay;
    const Canvas& pic = f.render({kRoundedCorners, 1, true, 40, 16});
    const RgbColor back = f.slotColor(kBackingSlot);
    const RgbColor lit = Colours(f.design, 1)(HiRamp, 1), shaded = Colours(f.design, 1)(ShadowRamp, 1);
    EXPECT_EQ(pic.point(1, 0), lit);
    EXPECT_EQ(pic.point(0, 0), lit);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_NE(pic.point(x, y), kInlay) << x << ", " << y;
    for (int y = 2; y <= 12; ++y) {
        EXPECT_EQ(pic.point(20, y), back) << y;
        EXPECT_EQ(pic.point(34, y), back) << y;
        EXPECT_EQ(pic.point(35, y), shaded) << y;
        EXPECT_EQ(pic.point(36, y), shaded) << y;
        EXPECT_EQ(pic.point(37, y), shaded) << y;
    }
}

// A bevel too large to be a number (from a template) finishes like a merely huge one and draws
// the same face: every ring that could reach the surface has the same place and colour.
TEST(ShapeFaces, InfiniteBevelDrawsLikeAHugeOne) {
    FaceRender f;
    for (int shape :
         {kRectangle, kRoundedEnds, kRoundedCorners, kRoundedRect, kRectangleGradient}) {
        const QImage huge = f.render({shape, 1e8, true, 120, 34}).image().copy();
        f.design.bevel = QStringLiteral("1e999");
        f.render();
        EXPECT_TRUE(std::isinf(f.result.bevelPixels));
        EXPECT_TRUE(f.context.surface.image() == huge) << "shape " << shape;
    }
}
