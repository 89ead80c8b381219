/*
 * Runs one render in a fixed order: size, face, caption, then optional smoothing. The messages are
 * cleared first, so what is read afterwards belongs to this render.
 */
#include "imagefx/smoothing.h"
#include "render/pipeline.h"

namespace tessaro {

void RenderButton(frmTessaro& form) {
    Platform& platform = form.platform;
    platform.setBusyPointer(true);
    platform.showBusy();
    form.scratchFailure.clear();
    form.designRefusal.clear();
    form.captionWarning.clear();
    SizeButton(form);
    DrawButtonFace(form);
    PlaceButtonText(form);
    if (form.Check2.ticked()) SmoothEdges(form);
    platform.setBusyPointer(false);
    platform.hideBusy();
    form.ButtonPic.refresh();
    // A design too large for the memory budget is told once, not at every render.
    if (form.designRefusal.isEmpty()) {
        // A render without a refusal forgets the last one, so the same reason is told again if it
        // returns later.
        form.shownRefusal.clear();
    } else if (form.designRefusal != form.shownRefusal) {
        form.shownRefusal = form.designRefusal;
        platform.messageBox(QStringLiteral("The button cannot be drawn: %1.").arg(form.designRefusal),
                            QStringLiteral("BUTTON SIZE"), MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

}  // namespace tessaro
