#pragma once
// ui: undo and redo of the design, free of any widget toolkit. The form's controls hold the
// design; the history keeps the design as it stood after the last user action, and when an
// action ends it records one step: the fields whose values changed, with their values before
// and after. Undo and redo write those values back into the controls with rendering suspended,
// so that every control shows them and the button is drawn once.

#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

#include "model/design.h"
#include "model/form.h"

namespace tessaro {

// How one user action ended: when, and whether it was typing into a text box (typing into the
// same box merges into one step until a pause or another action).
struct UserAction {
    qint64 timeMs = 0;
    std::optional<Field> typedInto;
};

class DesignHistory {
public:
    // Typing into the same box this soon after the last keystroke belongs to the same step.
    static constexpr qint64 kTypingPauseMs = 1000;

    // Starts with the design the form holds now and nothing to undo.
    explicit DesignHistory(frmTessaro& form);

    // Ends a user action: records a step when the design differs from the one after the last
    // step. Returns whether a step was recorded or merged.
    bool commit(const UserAction& action = {});

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Each first ends the action in progress, then steps back (or forward) once; false when
    // there is nothing to step to.
    bool undo();
    bool redo();
    // Forgets every step; the form's design becomes the start.
    void clear();

    std::size_t stepCount() const { return steps_.size(); }
    // The design after the last recorded step (or as undo and redo left it).
    const Design& current() const { return current_; }

    // Calls `notify` whenever a control holding part of the design changes, by the user or the
    // program; the window uses it to end the action once the event that caused it is handled.
    static void watchDesign(frmTessaro& form, const std::function<void()>& notify);

private:
    struct Step {
        std::vector<Field> fields;  // the changed fields the controls hold, in field order
        Design before, after;       // the whole design before and after the action
        std::optional<Field> typedInto;
        qint64 timeMs = 0;
    };
    void restore(const Step& step, const Design& values);

    frmTessaro& form_;
    Design current_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are applied
    bool mergeable_ = false;  // the last step may take more typing
};

}  // namespace tessaro
