#pragma once
// cli: what the commands say on standard error, one line a message, with the control
// characters a name may hold shown rather than acted on.

#include <QString>
#include <vector>

#include "io/template_file.h"

namespace tessaro {

// A message as the terminal should show it: control characters (a name may hold escape
// sequences, bells or a null) written as \xNN, so that they are seen and never acted on.
QString printable(const QString& s);

// "tessaro: " and the message, printable, on standard error.
void err(const QString& s);

// A template's warnings, each with its file and record.
void reportWarnings(const QString& path, const std::vector<TemplateWarning>& warnings);

}  // namespace tessaro
