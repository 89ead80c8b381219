#pragma once
// Template files ("*.but"): one design in 29 records, each a value followed by a comma and a
// label, except the caption's length and the caption itself. Records are told apart by their
// place; the labels are never read.

#include <QString>
#include <vector>

#include "io/file_outcome.h"
#include "model/design.h"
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
    int record = 0;  // the record that could not be read (1 to 29), 0 when complete
    QString reason;  // what was wrong with it
};

// Something in a template that reads but is probably not what its writer meant.
struct TemplateWarning {
    int record;
    QString text;
};

// A template's text read into a design, record by record, without touching a form.
struct TemplateParse {
    Design design;    // the records read; the others keep a default design's values
    int records = 0;  // records 1 to this one were read whole
    TemplateRead read;
    std::vector<TemplateWarning> warnings;  // a caption length that does not fit its caption
};

// The 29 records of a design, every line ended by CR LF.
QString templateText(const Design& design);
// The 29 records of the current design.
QString templateText(const frmTessaro& form);

// Reads a template's records; stops at the first record that is missing, has no comma or holds
// a value that does not convert.
TemplateParse parseTemplateText(const QString& text);

// Puts the records that were read into the controls, one after the other in file order, each
// control's own change handling running as it changes. Record 1 is ignored and record 6 only
// sets templateSmoothing, as a template load does.
void applyTemplateRecords(frmTessaro& form, const TemplateParse& parsed);

// Reads a template's text and puts its records into the controls.
TemplateRead applyTemplateText(frmTessaro& form, const QString& text);

// Loads the template at path as Open Template does once the file is chosen: rendering
// suspended and smoothing unticked, the records applied, then the closing steps (label,
// smoothing, one render) whether or not the read got to the end.
TemplateRead loadTemplate(frmTessaro& form, const QString& path,
                          std::vector<TemplateWarning>* warnings = nullptr);

// The message a template that stopped loading part way is told with.
QString templateFailureText(const QString& path, const QString& reason);

// Save Template (Command1): asks for a file, offering the template label's name, and writes
// the design. A save that fails is reported in a message box and leaves any earlier file
// as it was.
FileOutcome SaveTemplate(frmTessaro& form);
// Save Template As: the same save, offering the design's own template file (the one last
// opened or saved, with its folder) where there is one.
FileOutcome SaveTemplateAs(frmTessaro& form);

// Open Template (Command4): asks for a file and loads it. A read that stops part way keeps what
// it read, is told in a message naming the file, the record and why, and the outcome says so.
FileOutcome OpenTemplate(frmTessaro& form);

// Open Template on a file chosen beforehand, as when the program is started with a template:
// the common dialog is left as choosing that file in it would leave it, then the file is
// loaded as Open Template loads it, with the same message when it stops part way.
FileOutcome OpenTemplateFile(frmTessaro& form, const QString& path);

}  // namespace tessaro
