#pragma once
// Template files ("*.but"): one design in 29 records, each a value followed by a comma and a
// label, except the caption's length and the caption itself. Records are told apart by their
// place; the labels are never read.

#include <QString>

#include "io/file_outcome.h"
#include "model/form.h"

namespace tessaro {

inline constexpr int kTemplateRecords = 29;
// No template is anywhere near this size; a larger file is not read.
inline constexpr qint64 kMaxTemplateBytes = 1024 * 1024;
// The memory the render that ends a failed load may give the button (a 500 x 500 button
// fits).
inline constexpr qint64 kFailedTemplateMemory = 4 * 1024 * 1024;

// Where reading a template's records stopped.
struct TemplateRead {
    bool complete = false;
    int record = 0;   // the record that could not be read (1 to 29), 0 when complete
    QString reason;   // what was wrong with it
};

// The 29 records of the current design, every line ended by CR LF.
QString templateText(const frmTessaro& form);

// Puts the records of a template's text into the controls, one after the other in file order,
// each control's own change handling running as it changes; stops at the first record that is
// missing, has no comma or holds a value that does not convert.
TemplateRead applyTemplateText(frmTessaro& form, const QString& text);

// Loads the template at path as Open Template does once the file is chosen: rendering
// suspended and smoothing unticked, the records applied, then the closing steps (label,
// smoothing, one render) whether or not the read got to the end.
TemplateRead loadTemplate(frmTessaro& form, const QString& path);

// Save Template (Command1): asks for a file, offering the template label's name, and writes
// the design. A save that fails is reported in a message box and leaves any earlier file
// as it was.
FileOutcome SaveTemplate(frmTessaro& form);

// Open Template (Command4): asks for a file and loads it. A read that stops part way shows no
// message; the outcome says at which record and why.
FileOutcome OpenTemplate(frmTessaro& form);

}  // namespace tessaro
