// Handlers of the "Text Settings" panel.

#include "render/pipeline.h"
#include "ui/handlers.h"

namespace tessaro {

void attachTextHandlers(frmTessaro& form) {
    form.TextOnButton.change.connect([&form] { RenderButton(form); });
    // Any key in the caption box switches smoothing off; its click handling renders.
    form.TextOnButton.keyDown.connect([&form](int) { form.Check2.setValue(0); });
}

}  // namespace tessaro
