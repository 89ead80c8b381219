// The face renderer: clears the button surface to the backing colour, settles the bevel
// colours, draws the selected shape, closes the gaps of curved shapes and flood-fills the
// inlay. A failing element is skipped and the next runs.

#include "model/design_kinds.h"
#include "render/gap_fill.h"
#include "render/shapes.h"
#include "render/steps.h"

namespace tessaro {

void drawButtonFace(const Design& d, Canvas& pic, double bevelPixels) {
    pic.discardPicture();

    FaceContext f(pic, d.gradient != 0);
    f.backingColor = d.colors[kBackingSlot];
    pic.setBackColor(f.backingColor);
    f.surfaceBackColor = pic.point(0, 0);

    const bool reversed = d.reverse != 0;
    f.hiLightColor = d.colors[reversed ? kShadowSlot : kHiLightSlot];
    f.shadowColor = d.colors[reversed ? kHiLightSlot : kShadowSlot];
    pic.setForeColor(d.colors[kBevelSlot]);
    pic.setFillColor(d.colors[kInlaySlot]);
    f.bevelColor = pic.foreColor();
    f.inlayColor = pic.fillColor();

    f.bevelPixels = bevelPixels;
    f.computeColors();

    f.rightX = static_cast<float>(pic.width() - 1);
    f.bottomY = static_cast<float>(pic.height() - 1);
    f.shortSide = f.rightX >= f.bottomY ? f.bottomY : f.rightX;

    const int shape = d.shape;
    switch (shape) {
        case kRectangle:
            drawRectangleShape(f);
            break;
        case kRoundedEnds:
            drawRoundedEndsShape(f);
            break;
        case kRoundedCorners:
            drawRoundedCornersShape(f);
            break;
        case kRoundedRect:
            drawRoundedRectShape(f);
            break;
        case kRectangleGradient:
            drawRectangleGradientShape(f);
            break;
        default:
            break;
    }

    if (shape == kRoundedEnds || shape == kRoundedCorners || shape == kRoundedRect)
        fillRingGaps(pic, f.surfaceBackColor, shape == kRoundedCorners);

    if (shape <= kRoundedRect) {
        pic.setFillColor(f.inlayColor);
        const RgbColor c = pic.point(0, 0);
        pic.floodFill(pic.width() / 2.0, pic.height() / 2.0, c);
    }
}

}  // namespace tessaro
