#pragma once
// A form with image effects of its own, wired as the window wires its render's (the scratch
// files and the pending events are the platform's), and the effects called as the window's
// render calls them: the reader and smoothing on ButtonPic, their notices shown in the
// platform's message boxes.

#include "imagefx/bitmap_reader.h"
#include "imagefx/module_state.h"
#include "imagefx/smoothing.h"
#include "model/form.h"

namespace tessaro::test {

struct EffectsForm : frmTessaro {
    explicit EffectsForm(Platform& platform) : frmTessaro(platform) {
        Platform* p = &platform;
        effects.scratchFile = [p](const QString& name, bool recheck) {
            return p->scratchFile(name, recheck);
        };
        effects.pendingEvents = [p] { p->processPendingEvents(); };
        effects.applicationFolder = platform.applicationFolder();
    }
    EffectsContext effects;
};

inline EffectsContext& effectsOf(EffectsForm& form) {
    form.effects.applicationFolder = form.platform.applicationFolder();
    return form.effects;
}

inline void showNotices(EffectsForm& form) {
    EffectsContext& fx = effectsOf(form);
    for (const EffectsNotice& n : fx.notices)
        form.platform.messageBox(n.text, n.caption, MsgButtons::Ok, MsgIcon::Question);
    fx.notices.clear();
}

inline bool readBitmapPixels(EffectsForm& form) {
    const bool ok = ReadBitmapPixels(effectsOf(form), form.ButtonPic.canvas);
    showNotices(form);
    return ok;
}

inline void smoothEdges(EffectsForm& form) {
    // A refusal of the render stays what keeps the button from being saved.
    const Status smoothed = SmoothEdges(effectsOf(form), form.ButtonPic.canvas,
                                        form.Picture1.backColor(), form.shape());
    if (form.renderStatus.code() != Status::kRefused) form.renderStatus = smoothed;
    showNotices(form);
}

}  // namespace tessaro::test
