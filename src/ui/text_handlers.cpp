// Handlers of the "Text Settings" panel: the caption, its font, nudging with the step from the
// increment box, auto-align, and the kind and depth of the drop shadow.

#include <algorithm>
#include <limits>

#include "model/number_text.h"
#include "raster/rounding.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

namespace {

void chooseFont(frmTessaro& form) {
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Flags = 259;  // screen and printer fonts, with effects
    dlg.Font = form.ButtonText[0].font();
    if (!dlg.ShowFont()) return;  // cancelled: nothing changes
    // Face, size, bold, italic, strikeout and underline, to the caption and then its shadow.
    form.ButtonText[0].setFont(dlg.Font);
    form.ButtonText[1].setFont(dlg.Font);
    form.TextLabel[1].setCaption(dlg.Font.name);
    RenderButton(form);
}

int nudgeStep(const QString& text) {
    const double v = roundHalfEven(readNumber(text));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0, lo, hi));
}

}  // namespace

void NudgeCaption(frmTessaro& form, double dx, double dy) {
    for (int i : {0, 1}) {
        CaptionLabel& l = form.ButtonText[static_cast<std::size_t>(i)];
        if (dx != 0) l.setLeft(static_cast<double>(l.left()) + dx);
        if (dy != 0) l.setTop(static_cast<double>(l.top()) + dy);
    }
}

void attachTextHandlers(frmTessaro& form) {
    form.TextOnButton.change.connect([&form] { RenderButton(form); });
    // Any key in the caption box switches smoothing off; its click handling renders.
    form.TextOnButton.keyDown.connect([&form](int) { form.Check2.setValue(0); });

    form.TextFrameFont.click.connect([&form] { chooseFont(form); });

    form.UpDown1.down.connect([&form] { NudgeCaption(form, 0, form.UpDown1.increment()); });
    form.UpDown1.up.connect([&form] { NudgeCaption(form, 0, -form.UpDown1.increment()); });
    form.UpDown2.down.connect([&form] { NudgeCaption(form, -form.UpDown2.increment(), 0); });
    form.UpDown2.up.connect([&form] { NudgeCaption(form, form.UpDown2.increment(), 0); });
    form.IncTxt.change.connect([&form] {
        const int step = nudgeStep(form.IncTxt.text());
        form.UpDown1.setIncrement(step);
        form.UpDown2.setIncrement(step);
    });

    form.Check6.click.connect([&form] { PlaceButtonText(form); });
    for (std::size_t i = 0; i < form.DropButton.size(); ++i) {
        form.DropButton[i].click.connect([&form, i] {
            form.shadowType = static_cast<int>(i);
            form.Shape2.moveTo(form.DropButton[i].left() - 2, form.DropButton[i].top() - 2);
            PlaceButtonText(form);
        });
    }
    form.DropShadText.change.connect([&form] { PlaceButtonText(form); });
}

}  // namespace tessaro
