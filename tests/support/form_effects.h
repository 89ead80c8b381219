#pragma once
// The image effects of a form's render context, called as the window's render calls them: the
// reader and smoothing on ButtonPic, their notices shown in the platform's message boxes.

#include "imagefx/bitmap_reader.h"
#include "imagefx/smoothing.h"
#include "model/form.h"
#include "ui/render_button.h"

namespace tessaro::test {

inline EffectsContext& effectsOf(frmTessaro& form) { return renderContextOf(form).effects; }

inline void showNotices(frmTessaro& form) {
    EffectsContext& fx = effectsOf(form);
    for (const EffectsNotice& n : fx.notices)
        form.platform.messageBox(n.text, n.caption, MsgButtons::Ok, MsgIcon::Question);
    fx.notices.clear();
}

inline bool readBitmapPixels(frmTessaro& form) {
    const bool ok = ReadBitmapPixels(effectsOf(form), form.ButtonPic.canvas);
    showNotices(form);
    return ok;
}

inline void smoothEdges(frmTessaro& form) {
    form.scratchFailure.clear();
    SmoothEdges(effectsOf(form), form.ButtonPic.canvas, form.Picture1.backColor(), form.shape(),
                &form.scratchFailure);
    showNotices(form);
}

}  // namespace tessaro::test
