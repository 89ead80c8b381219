#pragma once
// gui: what each control of the main window (and of its Look window) does, and for a switch what
// changes it elsewhere, as its tooltip; one table a window, applied by the controls' object
// names.

#include <QString>
#include <vector>

class QWidget;

namespace tessaro {

struct ControlTip {
    const char* control;  // the control's object name
    const char* text;
};

// Every tooltip the table gives, in the window's order.
const std::vector<ControlTip>& controlTips();

// The tooltips of the Look window's controls (gui/look_dialog.h), in its order.
const std::vector<ControlTip>& lookControlTips();

// Gives each named child of `window` its tooltip from the table (or from `tips`).
void applyControlTips(QWidget* window);
void applyControlTips(QWidget* window, const std::vector<ControlTip>& tips);

}  // namespace tessaro
