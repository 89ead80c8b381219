#pragma once
// Two-way mirrors between form controls and their widgets. A user edit goes into the control
// (whose events then run the handlers); a change made by the program shows in the widget at
// once, without running the handlers a second time.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVector>

#include "model/check_box.h"
#include "model/option_group.h"
#include "model/text_box.h"

namespace tessaro {

// A one-line box. Typing beyond the box's limit is refused.
void bindLineEdit(QLineEdit* edit, TextBox& box);
// The multi-line caption box: lines are CR LF in the control, LF in the widget. Key presses
// reach the control's key-down event before the text changes.
void bindCaptionEdit(QPlainTextEdit* edit, TextBox& box);
void bindCheckBox(QCheckBox* widget, CheckBox& box);
void bindOptionGroup(const QVector<QRadioButton*>& buttons, OptionGroup& group);

}  // namespace tessaro
