// Button sizing: measures the caption, refreshes the bevel, sets the size of the button
// surface (fitted to the caption or typed), sizes the preview area around it, centres the
// button and shows the fitted size. A step whose value the surface refuses is skipped.

#include <cmath>

#include "model/number_text.h"
#include "raster/memory_budget.h"
#include "raster/rounding.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {
constexpr double kPreviewWidth = 617;
constexpr double kPreviewHeight = 200;
constexpr double kGrowWidthAbove = 600;
constexpr double kGrowHeightAbove = 200;
}  // namespace

qint64 buttonMemory(qint64 width, qint64 height) { return width * height * kButtonBytesPerPixel; }

bool buttonFitsMemory(const frmTessaro& form, double width, double height, QString* why) {
    if (!std::isfinite(width) || !std::isfinite(height)) return true;
    const long long w = toPixel(width), h = toPixel(height);
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return true;  // refused anyway
    const qint64 limit = form.memoryLimit > 0 ? form.memoryLimit : memoryBudget();
    const qint64 need = buttonMemory(w, h);
    if (need <= limit) return true;
    if (why) {
        *why = QStringLiteral("a button of %1 x %2 pixels needs %3 of memory, more than the %4 allowed%5")
                   .arg(w)
                   .arg(h)
                   .arg(describeBytes(need), describeBytes(limit),
                        form.memoryLimit > 0 ? QStringLiteral(" for a template that did not load whole")
                                             : QStringLiteral(" (TESSARO_MAX_MEMORY)"));
    }
    return false;
}

void SizeButton(frmTessaro& form) {
    if (form.renderSuspended) return;
    form.ButtonText[0].setCaption(form.TextOnButton.text());
    form.ButtonText[1].setCaption(form.TextOnButton.text());
    form.bevelPixels = readNumber(form.BevelSize.text());

    Canvas& pic = form.ButtonPic.canvas;
    const bool gradientShape = form.shape() == kRectangleGradient;

    // The size the button is to take, fitted or typed.
    const double w = form.ButtonText[0].width();
    const double h = form.ButtonText[0].height();
    double wantW, wantH;
    if (form.Check4.ticked() && gradientShape) wantW = w + 16;
    else if (form.Check4.ticked()) wantW = (w + 8) + 2 * form.bevelPixels;
    else wantW = readNumber(form.WidthText.text());
    if (form.Check5.ticked() && gradientShape) wantH = h + 8;
    else if (form.Check5.ticked()) wantH = (h + 2) + 2 * form.bevelPixels;
    else wantH = readNumber(form.HeightText.text());

    // A fitted size beyond the largest surface is refused by the surface, and the caption
    // is cut off: that is said, for the commands to warn of.
    const bool wideFit = form.Check4.ticked() && !(toPixel(wantW) <= kMaxSurfaceSide);
    const bool highFit = form.Check5.ticked() && !(toPixel(wantH) <= kMaxSurfaceSide);
    if (wideFit || highFit) {
        form.captionWarning = QStringLiteral("the caption needs a button of %1 x %2 pixels, more than the largest "
                                             "of %3 x %3; it does not fit and is cut off")
                                  .arg(wideFit ? writeNumber(std::round(wantW)) : QString::number(pic.width()),
                                       highFit ? writeNumber(std::round(wantH)) : QString::number(pic.height()))
                                  .arg(kMaxSurfaceSide);
    }

    // A button that would need more memory than it may take keeps the surface it has; the
    // render goes on, and the refusal stops it from being saved.
    QString why;
    if (!buttonFitsMemory(form, wantW, wantH, &why)) {
        form.designRefusal = why;
    } else {
        pic.setWidth(wantW);
        // The gradient's bevel follows the width; writing the box renders the button at once,
        // nested.
        if (form.Check4.ticked() && gradientShape) form.BevelSize.setText(writeNumber(pic.width() / 2.0));
        pic.setHeight(wantH);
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
