#pragma once
// Scripts in the window: Open Script File with its dialog and messages, which fills the two
// script lists (List1 the save names, List2 the captions), and the click and scroll of the
// caption list. The file format itself is io/script_file.h.

#include "io/file_outcome.h"
#include "io/script_file.h"
#include "model/form.h"

namespace tessaro {

// Open Script File (Command2): asks for a script and loads its rows into the lists. When the
// whole script was read, ticks Auto Width, unticks Auto Height and ticks Auto Align. A read
// that an empty line ended with lines after it, a line without a comma and a file that cannot
// be read are told in a message box.
FileOutcome OpenScriptFile(frmTessaro& form);

// Click of List2: selects the same row of List1, shows its save name in ButtonNameLabel and
// puts its caption on the button.
void ShowScriptRow(frmTessaro& form);

// Scroll of List2: List1 shows the same top row.
void FollowScriptScroll(frmTessaro& form);

}  // namespace tessaro
