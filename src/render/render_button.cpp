#include "imagefx/smoothing.h"
#include "render/pipeline.h"

namespace tessaro {

void RenderButton(frmTessaro& form) {
    Platform& platform = form.platform;
    platform.setBusyPointer(true);
    platform.showBusy();
    form.scratchFailure.clear();
    SizeButton(form);
    DrawButtonFace(form);
    PlaceButtonText(form);
    if (form.Check2.ticked()) SmoothEdges(form);
    platform.setBusyPointer(false);
    platform.hideBusy();
    form.ButtonPic.refresh();
}

}  // namespace tessaro
