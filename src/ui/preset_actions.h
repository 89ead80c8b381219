#pragma once
// ui: File > New from Preset on the form: a preset (io/presets.h) loaded as Open Template loads
// a file, with the template label naming it ("primary.but"), one undo step like any other load.
// The design starts from the preset as from the start-up design: it counts as saved and has no
// file of its own, so Save Template offers the preset's name in the templates folder and the
// shipped file is never written or listed among the recent templates. Toolkit-free.

#include "io/file_outcome.h"
#include "io/presets.h"
#include "model/form.h"

namespace tessaro {

// Loads the preset into the form. A template that stops part way keeps what it read and is told
// in a message naming the preset, the record and why, as Open Template tells a file.
FileOutcome OpenPreset(frmTessaro& form, const Preset& preset);

}  // namespace tessaro
