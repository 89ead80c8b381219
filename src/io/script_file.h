#pragma once
// Script files ("*.txt"): one button a line, its save name, a comma, then its caption (the
// first comma divides; the caption keeps any further commas). Reading stops at the first empty
// line; a line without a comma ends the read there. The rows go into two side-by-side lists:
// List1 the save names, List2 the captions. Only the format is here: Open Script File and the
// lists' clicks are in ui/script_actions.h.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "base/status.h"

namespace tessaro {

// Scripts larger than this are not read: room for a few million rows, held as compactly as the
// file itself (ScriptRows).
inline constexpr qint64 kMaxScriptBytes = 64LL * 1024 * 1024;

struct ScriptRow {
    QString saveName;
    QString caption;
};

// A script's rows held in about the bytes of the file itself: every save name and caption as
// UTF-8 one after another, and where each ends. A million rows take some 35 MB, where lists of
// strings would take four times that.
class ScriptRows {
  public:
    ScriptRows() = default;
    // The rows of two side-by-side lists (save names, captions); a caption the list lacks is empty.
    ScriptRows(const QStringList& names, const QStringList& captions);

    int size() const { return static_cast<int>(ends_.size() / 2); }
    bool empty() const { return ends_.empty(); }
    QString saveName(int row) const;
    QString caption(int row) const;
    ScriptRow operator[](int row) const { return {saveName(row), caption(row)}; }

    void append(QStringView saveName, QStringView caption);
    // A row given as UTF-8 bytes, taken as they are.
    void appendUtf8(const char* name, qsizetype nameBytes, const char* caption, qsizetype captionBytes);

  private:
    QString piece(std::size_t index) const;

    QByteArray text_;
    std::vector<std::uint32_t> ends_;  // two a row: where its save name and its caption end
};

struct ScriptRead {
    ScriptRows rows;
    int lineWithoutComma = 0;  // the line (from 1) that ended the read, 0 when none did
    // The empty line (from 1) that ended the read with lines still after it, and how many of
    // those were not empty; 0 when no such line ended it (empty lines at the end are nothing).
    int blankLine = 0;
    int linesNotRead = 0;
};

ScriptRead parseScript(const QString& text);

// The rows of a script file's bytes, decoded as every text file is (UTF-8, or Windows-1252
// when the bytes are not UTF-8). Valid UTF-8 is read without being widened first, so a large
// script costs little more than its own bytes.
ScriptRead parseScriptBytes(const QByteArray& bytes);

// Reads the script file at `path` with the script limit: its rows, or why it could not be read
// (too large, a UTF-16 or UTF-32 file, lines in two encodings, the system's reason).
Result<ScriptRead> readScriptFile(const QString& path);

// "1 row was read", "3 rows were read".
QString rowsRead(const ScriptRead& read);

// What the user is told of a script whose reading an empty line ended, with lines after it
// left unread ("line 3 is empty: the 5 lines after it were not read"); empty otherwise.
QString blankLineWarning(const ScriptRead& read);

// A save name as ButtonNameLabel shows it: without a ".bmp" at its end.
QString saveNameWithoutExtension(const QString& name);

}  // namespace tessaro
