#pragma once
// How the program's text files (templates, scripts, the scratch file "Temp.txt") are encoded.
// Writing: Windows-1252 when every character has a byte there (so older copies of the program
// still read the file), otherwise UTF-8; lines end in CR LF. Reading: UTF-8 when the bytes are
// valid UTF-8 (a leading byte-order mark is dropped), otherwise Windows-1252, and a file that
// mixes UTF-8 sequences with other bytes, or is UTF-16 or UTF-32, is refused; CR LF, a lone LF
// and a lone CR all end a line.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/status.h"

namespace tessaro {

// The bytes for a text: Windows-1252 when every character fits and the bytes cannot be
// mistaken for UTF-8 on reading, otherwise UTF-8. Line ends are left as they are.
QByteArray encodeText(const QString& text);

// The text of a file's bytes: UTF-8 when valid, otherwise Windows-1252.
QString decodeText(const QByteArray& bytes);

// True when every character of the text has a Windows-1252 byte.
bool fitsWindows1252(const QString& text);

// Every line break (CR LF, lone LF, lone CR) written as CR LF.
QString withCrLf(const QString& text);

// The lines of a text. A line ends at CR LF or a lone CR and, when lfEndsLine, also at a lone
// LF; the break is not part of the line. A break at the very end opens no further line, and an
// empty text has no lines.
QStringList splitTextLines(const QString& text, bool lfEndsLine = true);

// The first line (from 1) holding bytes that are not UTF-8 in bytes that also hold well-formed
// UTF-8 sequences of more than one byte: a file that mixes the two encodings, which no reading
// can get right. 0 when the bytes are all UTF-8, or 8-bit text without such sequences.
int mixedEncodingLine(const QByteArray& bytes);

// "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE" for bytes in one of those encodings, known
// by their byte-order mark or, without one, by the zero bytes at the start that characters
// below U+0100 leave in every code unit; empty for any other bytes (8-bit text has no zero
// bytes, so a stray one does not make it wide).
QString wideTextEncoding(const QByteArray& bytes);

// Whether the bytes are well-formed UTF-8 (a leading byte-order mark included), as decodeText
// judges them.
bool isUtf8(const QByteArray& bytes);

// Whether a file's bytes can be read as text: refused, naming what is wrong, when they are
// UTF-16 or UTF-32, or mix UTF-8 with other bytes.
Status checkTextBytes(const QByteArray& bytes);

// Reads a whole text file of at most maxBytes bytes (whatever the file is: a pipe or a device
// too, read with that limit): its text, or the failure with its reason when the file cannot be
// opened or read, is larger than that (kRefused, naming the limit), is UTF-16 or UTF-32
// (naming the encoding), or mixes UTF-8 with other bytes.
Result<QString> readTextFile(const QString& path, qint64 maxBytes);

}  // namespace tessaro
