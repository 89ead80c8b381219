#pragma once
// The rules by which one change of a design moves other fields, as the window's controls apply
// them: choosing a shape resets or couples the bevel, reading a script ticks Auto Width and
// Auto Align and unticks Auto Height, a typed size unticks its auto box, a placed or nudged
// caption unticks Auto Align, a template load takes the records it read. The form's handlers
// and the commands both use these, so no path imitates clicks. Toolkit-free, no rendering.

#include <QString>
#include <array>

#include "base/status.h"
#include "model/design.h"

namespace tessaro {

// The caption, font and shadow the window starts with.
QString startupCaption();
FontSpec startupFont();
// The colours of the swatches at start-up, in slot order.
std::array<RgbColor, 7> startupColours();
// The design of the window at start-up, before its first render works out the fitted size and
// the caption's place.
Design startupDesign();

// The bevel a shape choice leaves: a bevel over 32 pixels goes back to 8 for the shapes with a
// bevel of rings, and the gradient's bevel is half the width.
QString bevelForShape(const Design& design, int shape);
// A shape chosen, with its bevel rule.
void chooseShape(Design& design, int shape);

// What reading a script does to the switches: Auto Width and Auto Align ticked, Auto Height
// unticked.
void readScriptSwitches(Design& design);

// The caption moved by (dx, dy) from where it is placed now, Auto Align unticked.
void nudgeCaption(Design& design, double dx, double dy);

// The records 1 to `recordsRead` of a parsed template put into a design as a template load puts
// them: the label becomes the file's name, smoothing is ticked only when the template asks for
// it, every other record read replaces its field, and the fields after a failed record keep
// the design's values. A template read to its last record gives every look its own value: the
// look records' or, for a look it has no record of, the default.
Design withTemplateRecords(const Design& current, const Design& parsed, int recordsRead, const QString& fileName);

// One design option as the commands take it ("--width 120"): the value as people write it, with
// the rule of the control that holds it. Fails, changing nothing, with what the field accepts.
Status changeDesignField(Design& design, Field field, const QString& text);

}  // namespace tessaro
