#pragma once
// Script files ("*.txt"): one button a line, its save name, a comma, then its caption (the
// first comma divides; the caption keeps any further commas). Reading stops at the first empty
// line; a line without a comma ends the read there. The rows go into two side-by-side lists:
// List1 the save names, List2 the captions.

#include <QString>
#include <vector>

#include "io/file_outcome.h"
#include "model/form.h"

namespace tessaro {

// Scripts larger than this are not read.
inline constexpr qint64 kMaxScriptBytes = 16LL * 1024 * 1024;

struct ScriptRow {
    QString saveName;
    QString caption;
};

struct ScriptRead {
    std::vector<ScriptRow> rows;
    int lineWithoutComma = 0;  // the line (from 1) that ended the read, 0 when none did
    // The empty line (from 1) that ended the read with lines still after it, and how many of
    // those were not empty; 0 when no such line ended it (empty lines at the end are nothing).
    int blankLine = 0;
    int linesNotRead = 0;
};

ScriptRead parseScript(const QString& text);

// "1 row was read", "3 rows were read".
QString rowsRead(const ScriptRead& read);

// What the user is told of a script whose reading an empty line ended, with lines after it
// left unread ("line 3 is empty: the 5 lines after it were not read"); empty otherwise.
QString blankLineWarning(const ScriptRead& read);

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

// A save name as ButtonNameLabel shows it: without a ".bmp" at its end.
QString saveNameWithoutExtension(const QString& name);

}  // namespace tessaro
