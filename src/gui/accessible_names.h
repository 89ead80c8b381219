#pragma once
// gui: what a screen reader hears for each control of the main window: its name (a box by its
// own label, a colour swatch by its slot and colour, a shadow picture by its direction), its
// role where the widget draws itself (a swatch is a button, a shadow picture a radio button,
// the preview and the picture viewer images), and the labels tied to the boxes they name.
// One table, applied by the controls' object names.

#include <QString>
#include <vector>

#include "raster/color.h"

class QWidget;

namespace tessaro {

class frmTessaro;

struct AccessibleName {
    const char* control;  // the control's object name
    const char* name;
};

// The fixed names the table gives, in the window's order. The swatches, the preview and the
// arrows of the nudge spinners are named from what they show (see applyAccessibleNames).
const std::vector<AccessibleName>& accessibleNames();
// Those of the Look window's controls (gui/look_dialog.h).
const std::vector<AccessibleName>& lookAccessibleNames();
// Gives each named child of `window` its name from a table.
void applyAccessibleNames(QWidget* window, const std::vector<AccessibleName>& names);

// A label and the control it names: Alt with the label's underlined letter (where it has
// one, at `mnemonic` in its text) moves the focus to the control.
struct LabelBuddy {
    const char* label;    // the label's object name
    const char* control;  // the control's object name
    int mnemonic;         // the letter underlined, as an index into the label's text; -1 for none
};
const std::vector<LabelBuddy>& labelBuddies();

// The name a colour slot's swatch is announced by: "Bevel colour, #00FFFF".
QString swatchAccessibleName(int slot, RgbColor color);
// The name the preview is announced by: "Button preview, 103 by 33 pixels".
QString previewAccessibleName(int width, int height);

// Gives each named child of `window` its accessible name and role from the table, ties the
// labels to their controls, and keeps the names that follow the design (swatch colours, the
// preview's size, which shadow picture is chosen) up to date with `form`.
void applyAccessibleNames(QWidget* window, frmTessaro& form);
// Tells a screen reader that the viewports of `window`'s scrolling boxes and areas, which pass
// the focus on to their box, are not focused themselves.
void markFocusProxies(QWidget* window);

}  // namespace tessaro
