#include "io/script_file.h"

#include <QCoreApplication>

#include "model/text_codec.h"

#include <cstring>

#include "base/bounded_read.h"
#include "model/text_codec.h"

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

void ScriptRows::appendUtf8(const char* name, qsizetype nameBytes, const char* caption,
                            qsizetype captionBytes) {
    text_.append(name, nameBytes);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(caption, captionBytes);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

QString ScriptRows::piece(std::size_t index) const {
    const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
    return QString::fromUtf8(text_.constData() + start,
                             static_cast<qsizetype>(ends_[index] - start));
}

QString ScriptRows::saveName(int row) const {
    return piece(static_cast<std::size_t>(row) * 2);
}

QString ScriptRows::caption(int row) const {
    return piece(static_cast<std::size_t>(row) * 2 + 1);
}

namespace {

// The rows of a script line by line: the first comma divides a line; an empty line or a line
// without a comma ends the read (the lines after an empty one are only counted).
class RowReader {
  public:
    // One line, without its break, as UTF-8.
    void line(const char* text, qsizetype size) {
        ++line_;
        if (stopped_) return;
        if (ended_) {
            if (size > 0) ++read_.linesNotRead;
        } else if (size == 0) {
            ended_ = true;
            read_.blankLine = line_;
        } else if (const void* comma = std::memchr(text, ',', static_cast<std::size_t>(size));
                   !comma) {
            read_.lineWithoutComma = line_;
            stopped_ = true;
        } else {
            const qsizetype c = static_cast<const char*>(comma) - text;
            read_.rows.appendUtf8(text, c, text + c + 1, size - c - 1);
        }
    }
    int lines() const { return line_; }
    ScriptRead finish() {
        // Empty lines at the end are nothing.
        if (read_.linesNotRead == 0) read_.blankLine = 0;
        return std::move(read_);
    }

  private:
    ScriptRead read_;
    int line_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

// Hands every line of `text` to `line`: lines end at CR LF, a lone CR or a lone LF (as
// splitTextLines has them), a break at the very end opens no further line. Unless `last`, the
// text is a part of a longer one: a line whose end is not in it yet is not handed over. Returns
// how many bytes were taken.
template <typename Line>
qsizetype splitLines(const char* text, qsizetype size, bool last, Line&& line) {
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        if (!last && (end == size || (text[end] == '\r' && end + 1 == size)))
            break;  // more to come
        const qsizetype next =
            end + ((end + 1 < size && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
        line(text + start, end - start);
        start = next;
    }
    return std::min(start, size);
}

// The rows of UTF-8 text.
ScriptRead parseUtf8(const char* text, qsizetype size) {
    RowReader reader;
    splitLines(text, size, true,
               [&reader](const char* line, qsizetype n) { reader.line(line, n); });
    return reader.finish();
}

// Whether the bytes hold one at or above 0x80.
bool holdsHighBytes(const char* text, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    return false;
}

// What readScriptFile reads into: the rows as the lines come, and what is seen of the file's
// encoding on the way. A line of bytes that are not UTF-8 is decoded as Windows-1252, as the
// whole file is when it is not UTF-8; a file that mixes the two (some line not UTF-8, some
// line with a UTF-8 sequence of more than one byte) is refused at the end, as
// checkTextBytes refuses it.
class ScriptStream {
  public:
    void take(const char* bytes, qsizetype size) {
        if (first_) {
            first_ = false;
            // Judged on the start of the file, as wideTextEncoding judges it.
            wide_ =
                wideTextEncoding(QByteArray::fromRawData(bytes, std::min<qsizetype>(size, 512)));
            // A byte-order mark is not part of the first line.
            if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
                bytes += 3;
                size -= 3;
                sawUtf8_ = true;
            }
        }
        if (!wide_.isEmpty()) return;
        pending_.append(bytes, size);
        const qsizetype used =
            splitLines(pending_.constData(), pending_.size(), false,
                       [this](const char* line, qsizetype n) { this->line(line, n); });
        pending_.remove(0, used);
    }

    Result<ScriptRead> finish() {
        if (!wide_.isEmpty())
            return Status::failure(
                QStringLiteral("the file is %1 text, which is not read; save it as UTF-8")
                    .arg(wide_));
        splitLines(pending_.constData(), pending_.size(), true,
                   [this](const char* line, qsizetype n) { this->line(line, n); });
        if (sawUtf8_ && firstBad_ > 0)
            return Status::failure(
                QStringLiteral(
                    "line %1 holds bytes that are not UTF-8, while other lines are UTF-8; "
                    "save the file in one encoding")
                    .arg(firstBad_));
        return reader_.finish();
    }

  private:
    void line(const char* text, qsizetype size) {
        if (!holdsHighBytes(text, size)) {
            reader_.line(text, size);
            return;
        }
        const QByteArray bytes = QByteArray::fromRawData(text, size);
        if (isUtf8(bytes)) {
            sawUtf8_ = true;
            reader_.line(text, size);
            return;
        }
        if (firstBad_ == 0) firstBad_ = reader_.lines() + 1;
        if (mixedEncodingLine(bytes) > 0) sawUtf8_ = true;
        const QByteArray utf8 = decodeText(bytes).toUtf8();
        reader_.line(utf8.constData(), utf8.size());
    }

    RowReader reader_;
    QByteArray pending_;  // the start of a line whose end has not been read yet
    QString wide_;
    int firstBad_ = 0;
    bool sawUtf8_ = false;
    bool first_ = true;
};

// What readScriptFile reads at a time.
constexpr qint64 kScriptBlock = 1024 * 1024;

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
    // Read a block at a time into the rows, so that a large script is never held twice.
    ScriptStream stream;
    const Status read = readBoundedBlocks(
        path, kMaxScriptBytes, kScriptBlock,
        [&stream](const char* bytes, qsizetype size) { stream.take(bytes, size); });
    if (!read) return read;
    return stream.finish();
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
    // Takes off one ending in either case: "Start.BMP" becomes "Start", "a.bmp.bmp" becomes
    // "a.bmp", and "a.png" is unchanged.
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return name.chopped(4);
    return name;
}

}  // namespace tessaro
