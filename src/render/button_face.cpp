// The face renderer: clears the button surface to the backing colour, settles the bevel
// colours, draws the selected shape, closes the gaps of curved shapes, flood-fills the inlay
// and shows the fitted size in the size boxes. A failing element is skipped and the next runs.

#include "model/number_text.h"
#include "render/gap_fill.h"
#include "render/pipeline.h"
#include "render/shapes.h"

namespace tessaro {

void DrawButtonFace(frmTessaro& form) {
    if (form.renderSuspended) return;
    Canvas& pic = form.ButtonPic.canvas;
    pic.discardPicture();

    FaceContext f(pic, form.Check1.ticked());
    f.backingColor = form.Picture1.point(0, 0);
    form.Picture1.setBackColor(f.backingColor);
    pic.setBackColor(f.backingColor);
    f.surfaceBackColor = pic.point(0, 0);

    const bool reversed = form.Check7.ticked();
    f.hiLightColor = form.slotColor(reversed ? kShadowSlot : kHiLightSlot);
    f.shadowColor = form.slotColor(reversed ? kHiLightSlot : kShadowSlot);
    pic.setForeColor(form.slotColor(kBevelSlot));
    pic.setFillColor(form.slotColor(kInlaySlot));
    f.bevelColor = pic.foreColor();
    f.inlayColor = pic.fillColor();

    const QString& bevelText = form.BevelSize.text();
    form.bevelPixels = bevelText.isEmpty() ? 0.0 : readNumber(bevelText);
    f.bevelPixels = form.bevelPixels;
    f.computeColors();

    f.rightX = static_cast<float>(pic.width() - 1);
    f.bottomY = static_cast<float>(pic.height() - 1);
    f.shortSide = f.rightX >= f.bottomY ? f.bottomY : f.rightX;

    const int shape = form.shape();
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

    if (form.Check4.ticked()) form.WidthText.setText(writeNumber(static_cast<double>(pic.width())));
    if (form.Check5.ticked()) form.HeightText.setText(writeNumber(static_cast<double>(pic.height())));
}

}  // namespace tessaro
