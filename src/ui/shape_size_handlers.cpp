// Handlers of the "Button Settings" panel: shape choice with its bevel coupling, the auto
// width and height boxes, the size and bevel boxes and the three drawing switches.

#include "model/design_rules.h"
#include "model/number_text.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

namespace {

const QString kGradientWidthAdvice = QStringLiteral(
    "To create a Smooth Gradient button set the WIDTH to 2 times the size of the BEVEL!");

// The bevel follows the shape by the design's rule (a large bevel goes back to 8, the
// gradient's is half the width); writing the box renders at once.
void onShapeClick(frmTessaro& form, int shape) {
    if (!form.renderSuspended && (shape <= kRoundedRect || shape == kRectangleGradient)) {
        Design d = takeDesign(form);
        d.bevel = writeNumber(form.bevelPixels);
        const QString bevel = bevelForShape(d, shape);
        if (shape == kRectangleGradient || bevel != d.bevel) {
            form.bevelPixels = readNumber(bevel);
            form.BevelSize.setText(bevel);
        }
    }
    RenderButton(form);
}

}  // namespace

void attachShapeSizeHandlers(frmTessaro& form) {
    form.ShapeOpt.click.connect([&form](int shape) { onShapeClick(form, shape); });

    form.Check4.click.connect([&form] {
        if (form.Check4.ticked()) {
            form.WidthText.setEnabled(false);
            RenderButton(form);
        } else {
            form.WidthText.setEnabled(true);
            if (form.shape() == kRectangleGradient)
                form.platform.messageBox(kGradientWidthAdvice, QString(), MsgButtons::Ok, MsgIcon::None);
        }
    });
    form.Check5.click.connect([&form] {
        if (form.Check5.ticked()) {
            form.HeightText.setEnabled(false);
            RenderButton(form);
        } else {
            form.HeightText.setEnabled(true);
        }
    });

    // The surface takes a typed size at once, unless a template is being loaded (its closing
    // render sizes the surface from the loaded values) or the size is beyond the memory limit
    // (the next render says so).
    form.WidthText.change.connect([&form] {
        const double w = readNumber(form.WidthText.text());
        resizeButtonSurface(form, w, form.ButtonPic.canvas.height());
        if (!form.Check4.ticked()) RenderButton(form);
    });
    form.HeightText.change.connect([&form] {
        const double h = readNumber(form.HeightText.text());
        resizeButtonSurface(form, form.ButtonPic.canvas.width(), h);
        if (!form.Check5.ticked()) RenderButton(form);
    });
    form.BevelSize.change.connect([&form] { RenderButton(form); });

    for (CheckBox* box : {&form.Check1, &form.Check2, &form.Check7})
        box->click.connect([&form] { RenderButton(form); });
}

}  // namespace tessaro
