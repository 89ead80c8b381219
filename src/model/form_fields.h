#pragma once
// The form's side of the table of a design's fields: for each field, the control that holds
// it in the window, read, written as a change of that control and watched; and the design as a
// value taken from the form and given back to it. A snapshot is taken from the form's controls
// and given back to them as control changes, so whatever a control does when its value changes
// (render, couple the bevel to the shape, enable a box) happens as if the user had made the
// change.

#include <functional>
#include <vector>

#include "model/design_fields.h"

namespace tessaro {

class frmTessaro;

// Where the form keeps a field: how to read it from its control, how to write it as a change
// of that control (so that the control's own handling runs), and how to hear of its changes,
// by the user or the program. Fields that share a control share its watch function, so that
// whoever watches every field connects to the control once. All null for a field the form does
// not hold; `read` alone for one the form shows but no design gives back (the anti-aliased
// preview is a View setting of the window, not a control of the design).
struct FormAccess {
    FieldValue (*read)(const frmTessaro&) = nullptr;
    void (*write)(frmTessaro&, const FieldValue&) = nullptr;
    void (*watch)(frmTessaro&, const std::function<void()>& notify) = nullptr;
};

const FormAccess& formAccess(Field id);

// The design the form's controls hold now.
Design takeDesign(const frmTessaro& form);

// Writes one field of the design into its control as a change of that control.
void applyField(frmTessaro& form, const Design& design, Field field);

// Writes every field whose control holds another value, in field order. Each change runs the
// control's own handling; to draw once, suspend rendering around the call and render after it.
void applyDesign(frmTessaro& form, const Design& design);

// The fields whose values differ between two designs that the form writes back, in field
// order: what an undo step records.
std::vector<Field> changedControls(const Design& from, const Design& to);

}  // namespace tessaro
