// A ring's colour on each part of a curved outline, as the anti-aliased face looks it up once a
// render: one split angle and the colours either side of it give exactly the colour the
// shape's rule gives at every angle (at the split, a bit either side of it, and all round the
// circle), for every curved shape, gradient and flat, reversed or not, thin and thick bevels;
// and a point's place measured without its angle, the angle then taken alone, is the place
// measured at once, to the last bit.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/outline.h"
#include "render/steps.h"

using namespace tessaro;

namespace {

struct Look {
    const char* what;
    int shape;
    bool gradient, reverse;
    double bevel;
};

const Look kLooks[] = {
    {"rounded ends", kRoundedEnds, true, false, 4},
    {"rounded ends flat reversed", kRoundedEnds, false, true, 6},
    {"rounded ends thick", kRoundedEnds, true, false, 13},
    {"rounded corners", kRoundedCorners, true, false, 8},
    {"rounded corners flat", kRoundedCorners, false, false, 5},
    {"rounded corners flat reversed", kRoundedCorners, false, true, 3},
    {"rounded rect", kRoundedRect, true, true, 4},
    {"rounded rect flat", kRoundedRect, false, false, 2},
    {"rounded rect thick", kRoundedRect, true, false, 20},
};

constexpr RingPart kParts[] = {RingPart::Top,        RingPart::Bottom,     RingPart::Left,
                               RingPart::Right,      RingPart::TopLeft,    RingPart::TopRight,
                               RingPart::BottomLeft, RingPart::BottomRight};

Design designOf(const Look& l) {
    Design d = startupDesign();
    d.shape = l.shape;
    d.gradient = l.gradient ? 1 : 0;
    d.reverse = l.reverse ? 1 : 0;
    d.colors[kHiLightSlot] = makeRgb(200, 210, 250);
    d.colors[kShadowSlot] = makeRgb(20, 40, 90);
    return d;
}

}  // namespace

TEST(RingColours, ASpanGivesTheRulesColourAtEveryAngle) {
    for (const Look& l : kLooks) {
        const RingColours rings(designOf(l), l.bevel);
        ASSERT_GT(rings.rings(), 0);
        int changing = 0;
        for (int i = 1; i <= rings.rings() + 1; ++i)
            for (RingPart part : kParts) {
                SCOPED_TRACE(std::string(l.what) + ", ring " + std::to_string(i) + ", part " +
                             std::to_string(int(part)));
                const RingColours::Span span = rings.span(i, part);
                const auto expect = [&](double a) {
                    const auto c = a < span.split ? span.below : span.from;
                    EXPECT_EQ(c, rings.drawnAt(i, part, a)) << "angle " << a;
                };
                if (span.below != span.from) {
                    ++changing;
                    ASSERT_TRUE(std::isfinite(span.split));
                    expect(span.split);
                    expect(std::nextafter(span.split, -1e9));
                    expect(std::nextafter(span.split, 1e9));
                }
                for (int k = 0; k <= 720; ++k) expect(k * 2 * kPi / 720);
            }
        // Every curved shape changes colour somewhere round its corners.
        EXPECT_GT(changing, 0) << l.what;
    }
}

TEST(RingColours, APlaceWithoutItsAngleThenTheAngleIsThePlace) {
    const Outline outlines[] = {
        outlineOf(kRoundedEnds, 96, 28, 0),
        outlineOf(kRoundedCorners, 80, 40, 9.5),
        outlineOf(kRoundedRect, 64, 31, 0),
        outlineOf(kRoundedCorners, 33, 33, 100),
    };
    for (const Outline& o : outlines)
        for (int y = -2; y < int(o.height) + 2; ++y)
            for (int x = -2; x < int(o.width) + 2; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const OutlinePlace at = placeAgainst(o, px, py);
                const OutlinePlace without = placeWithoutAngle(o, px, py);
                ASSERT_EQ(without.distance, at.distance) << x << "," << y;
                ASSERT_EQ(without.part, at.part) << x << "," << y;
                EXPECT_EQ(without.angle, 0);
                const bool corner = at.part != RingPart::Top && at.part != RingPart::Bottom &&
                                    at.part != RingPart::Left && at.part != RingPart::Right;
                if (corner) {
                    EXPECT_EQ(cornerAngle(o, at.part, px, py), at.angle) << x << "," << y;
                } else {
                    EXPECT_EQ(at.angle, 0);
                }
            }
}
