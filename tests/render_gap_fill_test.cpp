// Gap filling on small hand-drawn surfaces: which background pixels take a colour, from where,
// and which never do.

#include <gtest/gtest.h>

#include "render/gap_fill.h"
#include "support/grid.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

constexpr RgbColor kBack = 0x00000000;
constexpr RgbColor kInk = 0x0000FF00;

void expectSurface(const Canvas& got, const std::vector<std::string>& want) {
    const Canvas expected = canvasFrom(want, kBack, kInk);
    ASSERT_EQ(got.width(), expected.width());
    ASSERT_EQ(got.height(), expected.height());
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            ASSERT_EQ(got.point(x, y), expected.point(x, y))
                << "at (" << x << ", " << y << ")\n"
                << dumpRegion(got, 0, 0, got.width(), got.height());
}

}  // namespace

TEST(GapFill, CasesDrawnByHand) {
    struct Case {
        const char* name;
        bool twoToTheRight;
        std::vector<std::string> before, after;
    };
    const std::vector<std::string> blank(6, std::string(9, '.'));
    // A pixel alone: it grows one pixel to the left and one upwards, no further (every read sees
    // the surface as it was before the pass); with the look two to the right, two to the left.
    const std::vector<std::string> lone = {
        "..............", "..............", "........#.....", "..............", "..............",
    };
    // Colours beside the last column and above the last row stay where they are: the last row
    // and column are never changed. (4, 0) has colour below it, (1, 3) to its right.
    const std::vector<std::string> edges = {".....", "....#", ".....", "..#.."};
    // The look two to the right works in columns 4 to width - 4 only (width 14: 4 to 10).
    const std::vector<std::string> columns = {
        ".....#........", "..............", "......#.......", "..............",
        "............#.", "..............", ".............#", "..............",
    };
    const Case cases[] = {
        {"all background", false, blank, blank},
        {"all background, two to the right", true, blank, blank},
        {"lone pixel",
         false,
         lone,
         {"..............", "........#.....", ".......##.....", "..............",
          ".............."}},
        {"lone pixel, two to the right",
         true,
         lone,
         {"..............", "........#.....", "......###.....", "..............",
          ".............."}},
        {"last row and column", false, edges, {".....", "...##", "..#..", "..#.."}},
        {"column range",
         true,
         columns,
         {"....##........", "......#.......", "....###.......", "............#.", "..........###.",
          "..............", "............##", ".............."}},
        {"column range, plain",
         false,
         columns,
         {"....##........", "......#.......", ".....##.......", "............#.", "...........##.",
          "..............", "............##", ".............."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas surface = canvasFrom(c.before, kBack, kInk);
        fillRingGaps(surface, kBack, c.twoToTheRight);
        expectSurface(surface, c.after);
    }
}

// The single pixel at (10, 10) of the face renderer's own example, and where the colour comes
// from: the right neighbour first, then the pixel below, then two to the right.
TEST(GapFill, TakesTheRightNeighbourFirst) {
    constexpr RgbColor right = 0x000000FF, below = 0x00FF0000, farRight = 0x0000FFFF;
    Canvas surface(30, 30, kBack);
    surface.setPixel(10, 10, kInk);
    surface.setPixel(21, 5, right);  // (20, 5) sees colour both right and below
    surface.setPixel(20, 6, below);
    surface.setPixel(22, 15, farRight);  // (20, 15) sees only the one two to the right
    fillRingGaps(surface, kBack, true);
    EXPECT_EQ(surface.point(9, 10), kInk);
    EXPECT_EQ(surface.point(10, 9), kInk);
    EXPECT_EQ(surface.point(8, 10), kInk);
    EXPECT_EQ(surface.point(9, 9), kBack);
    EXPECT_EQ(surface.point(20, 5), right);
    EXPECT_EQ(surface.point(20, 15), farRight);
}
