// Button sizing: measures the caption, refreshes the bevel, sets the size of the button
// surface (fitted to the caption or typed), sizes the preview area around it, centres the
// button and shows the fitted size. A step whose value the surface refuses is skipped.

#include "model/number_text.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {
constexpr double kPreviewWidth = 617;
constexpr double kPreviewHeight = 200;
constexpr double kGrowWidthAbove = 600;
constexpr double kGrowHeightAbove = 200;
}  // namespace

void SizeButton(frmTessaro& form) {
    if (form.renderSuspended) return;
    form.ButtonText[0].setCaption(form.TextOnButton.text());
    form.ButtonText[1].setCaption(form.TextOnButton.text());
    form.bevelPixels = readNumber(form.BevelSize.text());

    Canvas& pic = form.ButtonPic.canvas;
    const bool gradientShape = form.shape() == kRectangleGradient;

    const double w = form.ButtonText[0].width();
    if (form.Check4.ticked() && gradientShape) {
        pic.setWidth(w + 16);
        // The bevel follows the width; writing the box renders the button at once, nested.
        form.BevelSize.setText(writeNumber(pic.width() / 2.0));
    } else if (form.Check4.ticked()) {
        pic.setWidth((w + 8) + 2 * form.bevelPixels);
    } else {
        pic.setWidth(readNumber(form.WidthText.text()));
    }

    const double h = form.ButtonText[0].height();
    if (form.Check5.ticked() && gradientShape) {
        pic.setHeight(h + 8);
    } else if (form.Check5.ticked()) {
        pic.setHeight((h + 2) + 2 * form.bevelPixels);
    } else {
        pic.setHeight(readNumber(form.HeightText.text()));
    }

    const double W = pic.width(), H = pic.height();
    if (W > kGrowWidthAbove) form.Picture1.setWidth(W + 20);
    if (H > kGrowHeightAbove) form.Picture1.setHeight(H + 20);
    if (W <= kGrowWidthAbove) form.Picture1.setWidth(kPreviewWidth);
    if (H <= kGrowHeightAbove) form.Picture1.setHeight(kPreviewHeight);

    form.ButtonPic.setLeft(form.Picture1.width() / 2 - W / 2);
    form.ButtonPic.setTop(form.Picture1.height() / 2 - H / 2);

    if (form.Check4.ticked()) form.WidthText.setText(writeNumber(W));
    if (form.Check5.ticked()) form.HeightText.setText(writeNumber(H));
}

}  // namespace tessaro
