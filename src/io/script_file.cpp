#include "io/script_file.h"

#include <QCoreApplication>

#include "model/text_codec.h"

#include <cstring>

#include "base/bounded_read.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct FileText {
    Q_DECLARE_TR_FUNCTIONS(Files)
};
}  // namespace

ScriptRows::ScriptRows(const QStringList& names, const QStringList& captions) {
    ends_.reserve(static_cast<std::size_t>(names.size()) * 2);
    for (qsizetype i = 0; i < names.size(); ++i) append(names[i], captions.value(i));
}

void ScriptRows::append(QStringView saveName, QStringView caption) {
    text_ += saveName.toUtf8();
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_ += caption.toUtf8();
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void ScriptRows::appendUtf8(const char* name, qsizetype nameBytes, const char* caption, qsizetype captionBytes) {
    text_.append(name, nameBytes);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(caption, captionBytes);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

QString ScriptRows::piece(std::size_t index) const {
    const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
    return QString::fromUtf8(text_.constData() + start, static_cast<qsizetype>(ends_[index] - start));
}

QString ScriptRows::saveName(int row) const {
    return piece(static_cast<std::size_t>(row) * 2);
}

QString ScriptRows::caption(int row) const {
    return piece(static_cast<std::size_t>(row) * 2 + 1);
}

namespace {

// The rows of UTF-8 text: its lines end at CR LF, a lone CR or a lone LF (as splitTextLines
// has them); the first comma divides a line; an empty line or a line without a comma ends the
// read.
ScriptRead parseUtf8(const char* text, qsizetype size) {
    ScriptRead read;
    qsizetype start = 0;
    int line = 0;
    bool ended = false;  // an empty line ended the read: the rest is only counted
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        const qsizetype next = end + ((end + 1 < size && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
        ++line;
        if (ended) {
            if (end > start) ++read.linesNotRead;
        } else if (end == start) {
            ended = true;
            read.blankLine = line;
        } else {
            const void* comma = std::memchr(text + start, ',', static_cast<std::size_t>(end - start));
            if (!comma) {
                read.lineWithoutComma = line;
                return read;
            }
            const qsizetype c = static_cast<const char*>(comma) - text;
            read.rows.appendUtf8(text + start, c - start, text + c + 1, end - c - 1);
        }
        start = next;
    }
    // Empty lines at the end are nothing.
    if (read.linesNotRead == 0) read.blankLine = 0;
    return read;
}

}  // namespace

ScriptRead parseScript(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return parseUtf8(utf8.constData(), utf8.size());
}

ScriptRead parseScriptBytes(const QByteArray& bytes) {
    if (!isUtf8(bytes)) return parseScript(decodeText(bytes));
    // A byte-order mark is not part of the first line.
    const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return parseUtf8(bytes.constData() + skip, bytes.size() - skip);
}

Result<ScriptRead> readScriptFile(const QString& path) {
    const Result<QByteArray> bytes = readBounded(path, kMaxScriptBytes);
    if (!bytes) return bytes.status();
    if (Status checked = checkTextBytes(*bytes); !checked) return checked;
    return parseScriptBytes(*bytes);
}

QString blankLineWarning(const ScriptRead& read) {
    if (read.blankLine == 0) return {};
    if (read.linesNotRead == 1)
        return FileText::tr("line %1 is empty: the line after it was not read").arg(read.blankLine);
    return FileText::tr("line %1 is empty: the %2 lines after it were not read")
        .arg(QString::number(read.blankLine), QString::number(read.linesNotRead));
}

QString rowsRead(const ScriptRead& read) {
    return read.rows.size() == 1 ? FileText::tr("1 row was read")
                                 : FileText::tr("%1 rows were read").arg(read.rows.size());
}

QString saveNameWithoutExtension(const QString& name) {
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return name.chopped(4);
    return name;
}

}  // namespace tessaro
