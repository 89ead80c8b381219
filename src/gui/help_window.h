#pragma once
#include <QString>
#include <QWidget>

namespace tessaro {

// Where the help page is: with the installed program's data, or in the sources of a build.
// Empty when it cannot be found.
QString findHelpFile();

// Shows the help page at its contents in a help window of the program. Returns false with a
// description when the page cannot be shown.
bool showHelp(QWidget* parent, QString* failure);

}  // namespace tessaro
