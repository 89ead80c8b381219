// "Rectangle Gradient" with auto width: sizing writes half the width into the bevel box, and the
// box's change handling renders the whole button once more, nested inside the render that
// sized it. Whenever the face is drawn, the bevel is half the button's width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/face_form.h"

using namespace tessaro;
using namespace tessaro::test;

TEST(GradientAutoWidth, BevelIsHalfTheWidthThroughANestedRender) {
    struct Case {
        double captionWidth;
        int width;
        const char* bevelText;
    };
    for (const Case& c : {Case{96, 112, "56"}, Case{97, 113, "56.5"}}) {
        SCOPED_TRACE(c.bevelText);
        FaceForm f;
        f.form.ShapeOpt.select(kRectangleGradient);
        // The caption measures captionWidth x 16.
        renderContextOf(f.form).measurer = [&c](const FontSpec&, const QString&) { return QSizeF(c.captionWidth, 16); };

        int nestedInside = -1;  // renders open when the bevel box changes
        f.form.BevelSize.change.connect(
            [&] { nestedInside = f.platform.busyShown - f.platform.busyHidden; });
        const int before = f.platform.busyShown;
        RenderButton(f.form);

        const Canvas& pic = f.form.ButtonPic.canvas;
        EXPECT_EQ(pic.width(), c.width);
        EXPECT_EQ(pic.height(), 24);
        EXPECT_EQ(f.form.BevelSize.text(), QString::fromLatin1(c.bevelText));
        EXPECT_EQ(f.form.bevelPixels, c.width / 2.0);
        EXPECT_EQ(f.platform.busyShown - before, 2);  // the outer render and the nested one
        EXPECT_EQ(nestedInside, 1);                   // the nested one ran inside the outer

        // The face was drawn with the half-width bevel: the shaded band's ring 56 lies at
        // column 56 and is not yet the bevel colour when the bevel is 56.5.
        const double b = c.width / 2.0;
        const RgbColor bevel = f.form.slotColor(kBevelSlot), shadow = f.form.slotColor(kShadowSlot);
        auto part = [](double v) { return static_cast<int>(std::min(std::nearbyint(v), 255.0)); };
        const RgbColor ring56 = makeRgb(
            part(redPart(shadow) + 56 * (redPart(bevel) - redPart(shadow)) / b),
            part(greenPart(shadow) + 56 * (greenPart(bevel) - greenPart(shadow)) / b),
            part(bluePart(shadow) + 56 * std::nearbyint((bluePart(bevel) - bluePart(shadow)) / b)));
        EXPECT_EQ(pic.point(c.width - 1 - 56, 12), ring56);
        EXPECT_EQ(pic.point(0, 12), f.form.slotColor(kHiLightSlot));
        EXPECT_EQ(pic.point(c.width - 1, 12), shadow);

        // Rendering again with nothing changed nests nothing.
        const int again = f.platform.busyShown;
        RenderButton(f.form);
        EXPECT_EQ(f.platform.busyShown - again, 1);
        EXPECT_EQ(f.form.bevelPixels, b);
    }
}
