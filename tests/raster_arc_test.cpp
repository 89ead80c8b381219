// Arcs: whole-pixel circles match the classic midpoint circle, circles on half pixels are as
// symmetric as the geometry, every circle is one unbroken thin curve, and radii at or below
// zero or far beyond the surface stay cheap and inside it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "raster/canvas.h"
#include "support/grid.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

constexpr RgbColor kBack = 0x00FFFFFF;
constexpr RgbColor kInk = 0x00000000;
constexpr double kFull = 6.283185307179586;

using Pixels = std::set<std::pair<int, int>>;

Pixels inked(const Canvas& c) {
    Pixels out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.point(x, y) == kInk) out.insert({x, y});
    return out;
}

Pixels drawn(int w, int h, double cx, double cy, double r, double from = 0, double to = kFull) {
    Canvas c(w, h, kBack);
    c.circle(cx, cy, r, kInk, from, to);
    return inked(c);
}

// The textbook midpoint circle on whole pixels, as a reference.
Pixels midpoint(int cx, int cy, int r) {
    Pixels out;
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        for (auto [dx, dy] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            out.insert({cx + dx, cy + dy});
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return out;
}

}  // namespace

TEST(Arc, WholePixelCirclesAreMidpointCircles) {
    for (int r = 0; r <= 45; ++r)
        EXPECT_EQ(drawn(100, 100, 50, 50, r), midpoint(50, 50, r)) << "radius " << r;
}

TEST(Arc, HalfPixelCirclesAreSymmetricAndReachTheirBounds) {
    for (double c : {16.0, 16.5})
        for (double r = 0.5; r <= 15.5; r += 0.5) {
            SCOPED_TRACE(::testing::Message() << "centre " << c << " radius " << r);
            const Pixels p = drawn(40, 40, c, c, r);
            ASSERT_FALSE(p.empty());
            const int m = static_cast<int>(2 * c);
            int left = 99, top = 99;
            for (auto [x, y] : p) {
                EXPECT_TRUE(p.count({m - x, y}) && p.count({x, m - y}) && p.count({y, x}))
                    << "(" << x << ", " << y << ") has no mirror image";
                left = std::min(left, x);
                top = std::min(top, y);
            }
            // Where centre and radius put the extreme on a whole pixel, the circle touches it.
            if (std::floor(c - r) == c - r) {
                EXPECT_EQ(left, c - r);
                EXPECT_EQ(top, c - r);
            }
        }
}

// One closed thin curve: every pixel touches exactly two others (through edges or corners)
// along the curve, or, where the curve turns a corner, at most three.
TEST(Arc, CirclesAreUnbrokenThinCurves) {
    for (double cx : {20.0, 20.5, 20.25})
        for (double r = 2; r <= 17; r += 0.75) {
            SCOPED_TRACE(::testing::Message() << "centre " << cx << " radius " << r);
            const Pixels p = drawn(44, 44, cx, 21.5, r);
            for (auto [x, y] : p) {
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) n += (dx || dy) && p.count({x + dx, y + dy});
                EXPECT_GE(n, 2) << "(" << x << ", " << y << ") is a loose end";
                EXPECT_LE(n, 3) << "(" << x << ", " << y << ") is in a clump";
            }
        }
}

TEST(Arc, SweepRunsCounterClockwiseFromStartToEnd) {
    // Upper-left quarter only: left of and above the centre (y grows downwards).
    for (auto [x, y] : drawn(30, 30, 15, 15, 10, kFull / 4, kFull / 2)) {
        EXPECT_LE(x, 15);
        EXPECT_LE(y, 15);
    }
    // From 3/4 of a turn round to the start: the lower right quarter, through the angle 0.
    const Pixels lowerRight = drawn(30, 30, 15, 15, 10, 3 * kFull / 4, 0);
    EXPECT_TRUE(lowerRight.count({25, 15}));
    EXPECT_TRUE(lowerRight.count({15, 25}));
    for (auto [x, y] : lowerRight) {
        EXPECT_GE(x, 15);
        EXPECT_GE(y, 15);
    }
}

// A pixel that the ray at an end of the sweep crosses belongs to the arc, so that a line ending
// at the centre's height meets the arc however the centre falls between pixels. A ray that
// only touches a pixel's corner does not take it.
TEST(Arc, PixelsCrossedByTheEndRaysBelongToTheArc) {
    const double lowerLeftFrom = kFull / 2, lowerLeftTo = 3 * kFull / 4;
    // The lower left quarter of radius 5 around (10, cy). A line down the left side that ends at
    // height cy (rounded half to even, end left out) stops at row 9 for every cy below, so the
    // arc must hold row 10 whenever it lies at or above the centre's height.
    struct Case {
        double cy;
        bool row10, row9;  // whether (5, 10) and (5, 9) are painted
    };
    for (const Case& c : {Case{10, true, false}, Case{10.25, true, false}, Case{10.5, true, false},
                          Case{10.75, false, false}, Case{9.5, true, true}}) {
        const Pixels p = drawn(20, 20, 10, c.cy, 5, lowerLeftFrom, lowerLeftTo);
        EXPECT_EQ(p.count({5, 10}) == 1, c.row10) << "centre height " << c.cy;
        EXPECT_EQ(p.count({5, 9}) == 1, c.row9) << "centre height " << c.cy;
    }
    // A diagonal end ray through a whole-pixel centre touches the pixels beside the diagonal at
    // a corner only: half the circle is exactly the pixels on or above the diagonal.
    Pixels above;
    for (auto [x, y] : drawn(30, 30, 15, 15, 10))
        if (x + y <= 30) above.insert({x, y});
    EXPECT_EQ(drawn(30, 30, 15, 15, 10, kFull / 8, 5 * kFull / 8), above);
}

// Any sweep, walked only where it needs to be, gives exactly the pixels of the whole circle
// that the sweep or its end rays take, judged pixel by pixel.
TEST(Arc, PartialSweepsMatchTheWholeCircleFiltered) {
    auto takes = [](double dx, double up, double from, double to) {
        if (dx == 0 && up == 0) return true;
        double a = std::atan2(up, dx);
        if (a < 0) a += kFull;
        double sweep = to - from, d = std::fmod(a - from + 2 * kFull, kFull);
        if (sweep < 0) sweep += kFull;
        if (d <= sweep + 1e-5 || kFull - d <= 1e-5) return true;
        for (double e : {from, to}) {
            const double c = std::cos(e), s = std::sin(e);
            const bool axis = std::abs(c) < 1e-5 || std::abs(s) < 1e-5;
            const double half = axis ? 0.51 : 0.5 * (std::abs(c) + std::abs(s)) - 0.01;
            if (dx * c + up * s > 0 && std::abs(dx * s - up * c) < half) return true;
        }
        return false;
    };
    int checked = 0;
    for (double cx : {30.0, 30.5, 30.3})
        for (double r : {1.5, 4.0, 9.75, 22.5})
            for (double from = 0; from < kFull; from += 0.37)
                for (double len : {0.05, 0.8, 2.0, 5.5}) {
                    const double to = std::fmod(from + len, kFull);
                    Pixels want;
                    for (auto [x, y] : drawn(60, 60, cx, 29.5, r))
                        if (takes(x - cx, 29.5 - y, from, to)) want.insert({x, y});
                    ASSERT_EQ(drawn(60, 60, cx, 29.5, r, from, to), want)
                        << "centre " << cx << " radius " << r << " from " << from << " to " << to;
                    ++checked;
                }
    EXPECT_GT(checked, 800);
}

TEST(Arc, TinyNegativeAndHugeRadii) {
    EXPECT_EQ(drawn(9, 9, 4, 4, 0), (Pixels{{4, 4}}));
    EXPECT_EQ(drawn(9, 9, 4, 4, 0.3), (Pixels{{4, 4}}));
    EXPECT_EQ(drawn(9, 9, 4.5, 4.5, 0.5), (Pixels{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    EXPECT_TRUE(drawn(9, 9, 4, 4, -0.5).empty());
    EXPECT_TRUE(drawn(9, 9, 4, 4, -1e8).empty());
    // Far away and huge: nothing, and at no cost of the radius.
    EXPECT_TRUE(drawn(120, 34, 1e8, 1e8, 1e8 - 1).empty());
    EXPECT_TRUE(drawn(120, 34, 60, 17, 1e12).empty());
    // Huge, passing through the surface: a straight column there.
    const Pixels edge = drawn(100, 40, -1e8 + 50, 20, 1e8);
    EXPECT_EQ(edge.size(), 40u);
    for (auto [x, y] : edge) EXPECT_EQ(x, 50) << y;
}

// A circle that leaves the surface keeps, inside it, exactly the pixels it has on a larger one.
TEST(Arc, ClippedAtTheSurfaceEdge) {
    for (auto [cx, cy, r] : {std::tuple{5.0, -3.0, 4.0}, {-2.5, 12.5, 6.0}, {9.5, 4.0, 7.25}}) {
        Pixels inside;
        for (auto [x, y] : drawn(40, 40, cx + 15, cy + 15, r))
            if (x >= 15 && y >= 15 && x < 25 && y < 25) inside.insert({x - 15, y - 15});
        EXPECT_EQ(drawn(10, 10, cx, cy, r), inside) << cx << ", " << cy << " radius " << r;
    }
}
