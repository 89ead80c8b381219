#pragma once
// Script files ("*.txt"): one button a line, its save name, a comma, then its caption (the
// first comma divides; the caption keeps any further commas). Reading stops at the first empty
// line; a line without a comma ends the read there. The rows go into two side-by-side lists:
// List1 the save names, List2 the captions. Only the format is here: Open Script File and the
// lists' clicks are in ui/script_actions.h.

#include <QString>
#include <vector>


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

// A save name as ButtonNameLabel shows it: without a ".bmp" at its end.
QString saveNameWithoutExtension(const QString& name);

}  // namespace tessaro
