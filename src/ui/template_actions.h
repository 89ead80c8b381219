#pragma once
// Templates in the window: the form's design written as a template's 29 records, a template's
// records put into the controls (each control's own change handling running as it changes),
// and Open Template, Save Template and Save Template As with their dialogs and messages. The
// file format itself is io/template_file.h.

#include <QString>
#include <vector>

#include "io/file_outcome.h"
#include "io/template_file.h"
#include "model/form.h"

namespace tessaro {

// The 29 records of the current design.
QString templateText(const frmTessaro& form);

// Puts the records that were read into the controls, one after the other in file order, each
// control's own change handling running as it changes. Record 1 is ignored and record 6 only
// sets templateSmoothing, as a template load does.
void applyTemplateRecords(frmTessaro& form, const TemplateParse& parsed);

// Reads a template's text and puts its records into the controls.
TemplateRead applyTemplateText(frmTessaro& form, const QString& text);

// Where a template that is loaded comes from: a file, which becomes the design's own (Save
// Template As offers it, Open Recent lists it), or a preset shipped with the program, which the
// design starts from as from the start-up design: counted as saved, with no file of its own.
enum class TemplateSource { File, Preset };

// Loads the template at path as Open Template does once the file is chosen: rendering
// suspended and smoothing unticked, the records applied, then the closing steps (label,
// smoothing, one render) whether or not the read got to the end.
TemplateRead loadTemplate(frmTessaro& form, const QString& path,
                          std::vector<TemplateWarning>* warnings = nullptr,
                          TemplateSource source = TemplateSource::File);
// Save Template (Command1): asks for a file, offering the template label's name, and writes
// the design. A save that fails is reported in a message box and leaves any earlier file
// as it was.
FileOutcome SaveTemplate(frmTessaro& form);
// Save Template As: the same save, offering the design's own template file (the one last
// read in full or saved, with its folder) where there is one, else the name the design goes by
// (designName): never a file that failed to read because the label shows it.
FileOutcome SaveTemplateAs(frmTessaro& form);

// Open Template (Command4): asks for a file and loads it. A read that stops part way keeps what
// it read, is told in a message naming the file, the record and why, and the outcome says so.
FileOutcome OpenTemplate(frmTessaro& form);

// Open Template on a file chosen beforehand, as when the program is started with a template:
// the common dialog is left as choosing that file in it would leave it, then the file is
// loaded as Open Template loads it, with the same message when it stops part way.
FileOutcome OpenTemplateFile(frmTessaro& form, const QString& path);

}  // namespace tessaro
