#pragma once
// gui: what each control of the main window does, and for a switch what changes it elsewhere,
// as its tooltip; one table, applied by the controls' object names.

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

// Gives each named child of `window` its tooltip from the table.
void applyControlTips(QWidget* window);

}  // namespace tessaro
