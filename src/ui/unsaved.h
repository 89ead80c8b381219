#pragma once
// ui: whether the design differs from the template last opened or saved, and asking before a
// changed design is thrown away. Free of any widget toolkit; the question goes through the
// form's Platform.

#include <QString>

#include "model/form.h"

namespace tessaro {

// Whether a record a template keeps differs from the last opened or saved template (reverse
// colours and the nudge step are not kept, so they change nothing).
bool designChanged(const frmTessaro& form);
// The name the design goes by (the window's title shows it): the file name of its template,
// or the template label; after a read that stopped part way, the name it had before.
QString designName(const frmTessaro& form);

// Before a changed design is replaced or closed: asks "Save changes to NAME?". Save runs Save
// Template, or Save Template As while the template label names a file that failed to read;
// true when the design may go (unchanged, saved or discarded), false on Cancel or when the
// save did not happen.
bool confirmDiscardChanges(frmTessaro& form);

// Opens the template at path (a file dropped on the window) after the same question; false when
// the user kept the current design.
bool openTemplateFile(frmTessaro& form, const QString& path);

}  // namespace tessaro
