#pragma once
#include <QString>
#include <QWidget>

#include "base/status.h"

namespace tessaro {

// Where the help page is: with the installed program's data, or in the sources of a build.
// Empty when it cannot be found.
QString findHelpFile();

// The help page in `language` ("de"): tessaro_de.html beside the English page; empty where there
// is none (the window then shows the English page and says so in the language).
QString findHelpFile(const QString& language);

// Shows the help page at its contents in a help window of the program; the failure (kNotFound),
// its reason a sentence for the user, when the page cannot be shown.
Status showHelp(QWidget* parent);

}  // namespace tessaro
