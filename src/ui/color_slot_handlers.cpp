// The seven colour slots: a click moves the red marker to the slot, then either opens the
// colour dialog on the slot's colour or, while picking from an imported image is on, makes it
// the slot that picked colours go to. Mouse moves over a slot or the preview set the tooltip
// to the colour under the mouse.

#include "model/design.h"
#include "ui/color_readout.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

void selectColorSlot(frmTessaro& form, int i) {
    if (i < 0 || i >= static_cast<int>(form.SelectedColor.size())) return;
    const auto slot = static_cast<std::size_t>(i);
    form.ComDlg.CancelError = true;
    const ColorSwatch& swatch = form.SelectedColor[slot];
    Marker& shown = i <= kInlaySlot ? form.Shape1 : form.Shape3;
    Marker& hidden = i <= kInlaySlot ? form.Shape3 : form.Shape1;
    shown.moveTo(swatch.left() - 2, swatch.top() - 2);
    shown.setVisible(true);
    hidden.setVisible(false);

    if (!form.Check3.ticked()) {
        form.ComDlg.Flags = 3;  // start from the given colour, custom colours open
        form.ComDlg.Color = swatch.color();
        if (!form.ComDlg.ShowColor()) return;  // cancelled: the marker has moved, nothing else
        form.SelectedColor[slot].setColor(form.ComDlg.Color);
        form.Picture1.setBackColor(form.slotColor(kBackingSlot));
        RenderButton(form);
    } else {
        form.currentSlot = i;
        form.ClientColorLabel.setCaption(form.Label1[slot].caption());
        form.HEXLabel.setCaption(hexReadout(swatch.color()));
        form.RGBLabel.setCaption(rgbReadout(swatch.color()));
        form.Picture1.setBackColor(form.slotColor(kBackingSlot));
    }
}

namespace {
// The design's contrast, and the button's as drawn once a render has measured the colour under
// its caption.
void showContrast(frmTessaro& form) {
    const Design design = takeDesign(form);
    std::optional<double> drawn;
    const CaptionContrast c = captionContrast(design);
    if (form.drawnCaptionFace != kNoColor && form.drawnDesignFace == c.face)
        drawn = contrastRatio(design.colors[kTextSlot], form.drawnCaptionFace);
    form.ContrastLabel.setCaption(contrastReadout(c, drawn));
}
}  // namespace

void attachColorSlotHandlers(frmTessaro& form) {
    // The contrast follows every colour, font and shape change, whoever makes it.
    for (ColorSwatch& s : form.SelectedColor) s.changed.connect([&form] { showContrast(form); });
    form.ButtonText[0].changed.connect([&form] { showContrast(form); });
    form.ShapeOpt.click.connect([&form](int) { showContrast(form); });
    form.rendered.connect([&form] { showContrast(form); });
    showContrast(form);

    for (std::size_t i = 0; i < form.SelectedColor.size(); ++i) {
        ColorSwatch& s = form.SelectedColor[i];
        s.click.connect([&form, i] { selectColorSlot(form, static_cast<int>(i)); });
        s.mouseMove.connect([&s] { s.setToolTip(colorToolTip(s.color())); });
    }
    form.ButtonPic.mouseMove.connect([&form](double x, double y) {
        const RgbColor c = form.ButtonPic.canvas.point(x, y);
        if (c != kNoColor) form.ButtonPic.setToolTip(colorToolTip(c));
    });
    form.Picture1.mouseMove.connect([&form](double x, double y) {
        form.Picture1.setToolTip(colorToolTip(form.Picture1.point(x, y)));
    });
}

}  // namespace tessaro
