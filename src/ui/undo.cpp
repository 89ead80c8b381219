// Undo and redo of the design: one step per user action, stored as the values of the fields
// that changed.

#include "ui/undo.h"

#include <algorithm>

#include "model/design_fields.h"
#include "model/form_fields.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

DesignHistory::DesignHistory(frmTessaro& form) : form_(form), current_(takeDesign(form)) {}

bool DesignHistory::commit(const UserAction& action) {
    const Design now = takeDesign(form_);
    const std::vector<Field> fields = changedControls(current_, now);
    if (fields.empty()) return false;

    // Drop the steps that were undone: a new action starts a new branch.
    steps_.resize(done_);
    Step* last = steps_.empty() ? nullptr : &steps_.back();
    const bool merge = mergeable_ && last && action.typedInto && last->typedInto == action.typedInto &&
                       action.timeMs - last->timeMs <= kTypingPauseMs;
    if (merge) {
        // The step keeps its values from before the first keystroke.
        const Design before = last->before;
        last->fields = changedControls(before, now);
        last->after = now;
        last->timeMs = action.timeMs;
        if (last->fields.empty()) {
            // Typing that returned the box to its start leaves nothing to undo.
            steps_.pop_back();
            done_ = steps_.size();
            mergeable_ = false;
        }
    } else {
        steps_.push_back(Step{fields, current_, now, action.typedInto, action.timeMs});
        done_ = steps_.size();
        mergeable_ = action.typedInto.has_value();
    }
    current_ = now;
    return true;
}

void DesignHistory::restore(const Step& step, const Design& values) {
    // Written in field order, so that a shape's bevel coupling runs before the bevel is written
    // back; then whatever a control's own handling changed beside the step is put back too.
    const bool wasSuspended = form_.renderSuspended;
    form_.renderSuspended = true;
    for (Field f : step.fields) applyField(form_, values, f);
    applyDesign(form_, values);
    form_.renderSuspended = wasSuspended;
    if (!wasSuspended) {
        RenderButton(form_);
        // A nudge moves the caption without drawing, and drawing with auto-align on centres it
        // again: put the caption and its shadow back where the step left them, as a nudge does.
        const Design drawn = takeDesign(form_);
        NudgeCaption(form_, static_cast<double>(values.textLeft) - static_cast<double>(drawn.textLeft),
                     static_cast<double>(values.textTop) - static_cast<double>(drawn.textTop));
    }
    current_ = takeDesign(form_);
    mergeable_ = false;
}

bool DesignHistory::undo() {
    commit();
    if (!canUndo()) return false;
    --done_;
    restore(steps_[done_], steps_[done_].before);
    return true;
}

bool DesignHistory::redo() {
    commit();
    if (!canRedo()) return false;
    restore(steps_[done_], steps_[done_].after);
    ++done_;
    return true;
}

void DesignHistory::clear() {
    steps_.clear();
    done_ = 0;
    mergeable_ = false;
    current_ = takeDesign(form_);
}

void DesignHistory::watchDesign(frmTessaro& form, const std::function<void()>& notify) {
    // Fields held by one control share its watch function: each control is watched once.
    std::vector<decltype(FormAccess::watch)> watched;
    for (const DesignField& f : designFields()) {
        const auto watch = formAccess(f.id).watch;
        if (!watch || std::ranges::find(watched, watch) != watched.end()) continue;
        watched.push_back(watch);
        watch(form, notify);
    }
}

}  // namespace tessaro
