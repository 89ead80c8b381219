#pragma once
// The file part of the main window: the save-name and template labels at the top, the two
// script lists with their headings, and the bitmap and batch buttons under them.

#include <QRect>

#include "model/form.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace tessaro {

// Builds the labels, lists and buttons on the window's client area, each mirroring its form
// control.
void buildFilesPanel(QWidget* client, frmTessaro& form);

// A push button at the given place whose click presses the form's button.
QPushButton* makeCommandButton(QWidget* parent, CommandButton& button, QRect geometry);

// Mirrors a list box both ways: its rows, selection and top row show in the widget; a row the
// user selects or a scroll of the widget goes into the list box, whose events then run.
void bindListBox(QListWidget* widget, ListBox& list);

}  // namespace tessaro
