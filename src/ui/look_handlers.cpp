// The looks beyond the classic bevel (the form's LookValues): a change by the Look dialog, or by
// whatever writes them, draws the button again, as a change of the window's own controls does.

#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

void attachLookHandlers(frmTessaro& form) {
    // A load or an undo writes them with rendering suspended and draws once at its end.
    const auto render = [&form] {
        if (!form.renderSuspended) RenderButton(form);
    };
    LookValues& looks = form.looks;
    looks.cornerRadius.changed.connect(render);
    looks.outline.changed.connect(render);
    looks.outlineColour.changed.connect(render);
    looks.faceGradient.changed.connect(render);
    looks.boxShadow.changed.connect(render);
    looks.textShadowBlur.changed.connect(render);
    for (FormValue<RgbColor>& state : looks.stateColours) state.changed.connect(render);
}

}  // namespace tessaro
