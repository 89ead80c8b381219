// Template files: the 29 records of a design and its look records written, and read back into
// a design record by record.

#include "io/template_file.h"

#include <QCoreApplication>

#include <cmath>

#include "model/design_fields.h"
#include "model/number_text.h"
#include "model/text_codec.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct FileText {
    Q_DECLARE_TR_FUNCTIONS(Files)
};
}  // namespace

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The file's text with every line break as CR LF, read line by line or by a count of
// characters.
class RecordCursor {
  public:
    explicit RecordCursor(QString text) : text_(std::move(text)) {}

    bool line(QString& out) {
        if (pos_ >= text_.size()) return false;
        const qsizetype end = text_.indexOf(kCrLf, pos_);
        if (end < 0) {
            out = text_.mid(pos_);
            pos_ = text_.size();
        } else {
            out = text_.mid(pos_, end - pos_);
            pos_ = end + 2;
        }
        return true;
    }
    // The next line, left unread.
    bool peekLine(QString& out) const {
        RecordCursor copy = *this;
        return copy.line(out);
    }
    qsizetype remaining() const { return text_.size() - pos_; }
    // Passes the next character when it is c.
    void skip(QChar c) {
        if (pos_ < text_.size() && text_[pos_] == c) ++pos_;
    }
    QString take(qsizetype n) {
        QString out = text_.mid(pos_, n);
        pos_ += n;
        return out;
    }

  private:
    QString text_;
    qsizetype pos_ = 0;
};

// Whether a template line reads as the font name record: a value that is not a number,
// followed by the font name's label or by a label no other record has.
bool looksLikeFontNameRecord(const QString& line) {
    const qsizetype comma = line.indexOf(u',');
    if (comma <= 0) return false;
    const QString value = line.left(comma).trimmed();
    if (value.isEmpty() || numberText(value)) return false;
    const QString label = line.mid(comma).trimmed();
    for (const DesignField& f : designFields()) {
        if (f.record == 0 || QLatin1String(f.label).isEmpty()) continue;
        if (label.compare(QLatin1String(f.label), Qt::CaseInsensitive) == 0)
            return f.id == Field::Font;
    }
    return true;
}

QString quoted(const QString& s) {
    return u'"' + escapeCaption(s) + u'"';
}

// Reads the records one by one into a design; stops at the first that cannot be read.
class TemplateParser {
  public:
    explicit TemplateParser(const QString& text) : in_(withCrLf(text)) {}

    TemplateParse run() {
        for (const DesignField& f : designFields()) {
            if (f.record == 0 || f.id == Field::Caption) continue;
            const bool ok = f.id == Field::CaptionLength ? readCaption() : valueRecord(f);
            if (!ok) return std::move(result_);
            result_.records = f.id == Field::CaptionLength ? 17 : f.record;
        }
        result_.read.complete = true;
        readLookRecords();
        return std::move(result_);
    }

  private:
    // The records after the 29, to the end of the file. A blank line holds none.
    void readLookRecords() {
        constexpr int kWarnedRecords = 10;
        int record = kTemplateRecords, leftOut = 0;
        QString line;
        while (in_.line(line)) {
            ++record;
            if (line.trimmed().isEmpty()) continue;
            const qsizetype comma = line.indexOf(u',');
            const DesignField* f = comma < 0 ? nullptr : findLookRecord(line.mid(comma));
            QString why;
            if (!f) {
                why = QStringLiteral(
                          "%1 is not a record this version of Tessaro knows; it is left out")
                          .arg(quoted(shortened(line)));
            } else if (const Status taken =
                           parseTemplateValue(result_.design, f->id, line.left(comma));
                       !taken.ok()) {
                why = QStringLiteral("%1: %2; the record is left out")
                          .arg(QLatin1String(f->key), taken.reason());
            } else {
                result_.looks.push_back({record, f->id});
                continue;
            }
            if (++leftOut <= kWarnedRecords) result_.warnings.push_back({record, why});
        }
        if (leftOut > kWarnedRecords)
            result_.warnings.push_back(
                {record, QStringLiteral("%1 more records up to this one are left out as well")
                             .arg(leftOut - kWarnedRecords)});
    }

    // A line as a warning quotes it: its first 60 characters.
    static QString shortened(const QString& line) {
        constexpr qsizetype kShown = 60;
        return line.size() <= kShown ? line : line.left(kShown) + QStringLiteral("...");
    }

    bool stop(int record, const QString& reason) {
        result_.read.record = record;
        result_.read.reason = reason;
        return false;
    }

    // Reads a record's line and takes the text before its first comma as the field's value.
    bool valueRecord(const DesignField& f) {
        QString line;
        if (!in_.line(line))
            return stop(f.record, f.record == 1 ? QStringLiteral("the file is empty")
                                                : QStringLiteral("the file ends before it"));
        if (f.id == Field::Name) {
            // The name is shown, never applied; a line without a comma is still read whole.
            const qsizetype comma = line.indexOf(u',');
            result_.design.name = comma < 0 ? line : line.left(comma);
            return true;
        }
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0)
            return stop(f.record, QStringLiteral("the line has no comma after its value"));
        const Status taken = parseTemplateValue(result_.design, f.id, line.left(comma));
        if (!taken.ok()) return stop(f.record, taken.reason());
        return true;
    }

    // Record 16, the caption's length L, then the caption: L characters and the CR LF that
    // ends them. A length that does not fit the caption is read as it stands and reported.
    bool readCaption() {
        QString line;
        if (!in_.line(line)) return stop(16, QStringLiteral("the file ends before it"));
        const auto length = numberText(line);
        if (!length || *length < 0 || *length != std::floor(*length))
            return stop(16,
                        QStringLiteral("the caption length '%1' is not a whole number of 0 or more")
                            .arg(line));
        if (*length + 2 > static_cast<double>(in_.remaining()))
            return stop(16,
                        QStringLiteral("the caption length %1 is longer than the rest of the file")
                            .arg(line));
        QString caption = in_.take(static_cast<qsizetype>(*length) + 2);
        const QString end = caption.right(2);
        // A length that ends between the CR and the LF of a line break takes the LF with it,
        // so that the next record's line does not begin with it.
        if (caption.endsWith(u'\r')) in_.skip(u'\n');
        caption.chop(2);
        // Line breaks in the box are CR LF, as the file stores them (a CR cut from its LF
        // becomes a whole break).
        caption = withCrLf(caption);
        result_.design.caption = caption;

        const QString mismatch =
            QStringLiteral("the caption length %1 does not match the caption: ").arg(line);
        QString next;
        if (end != kCrLf) {
            result_.warnings.push_back(
                {16,
                 mismatch + QStringLiteral("it ends inside a line, and %1 is read as the caption")
                                .arg(quoted(caption))});
        } else if (in_.peekLine(next) && !looksLikeFontNameRecord(next)) {
            result_.warnings.push_back(
                {16, mismatch + QStringLiteral("the record after it, %1, is not a font name")
                                    .arg(quoted(next))});
        }
        return true;
    }

    RecordCursor in_;
    TemplateParse result_;
};

}  // namespace

QString templateText(const Design& d) {
    QString out;
    const Design defaults;
    for (const DesignField& f : designFields()) {
        // The looks follow the 29 records, each only when it is not at its default.
        if (f.record == 0 && (!isLookRecord(f) || sameFieldValue(d, defaults, f.id))) continue;
        QString value = templateValue(d, f.id);
        // A record of one line never holds a line break, whatever the control holds (a file
        // name may): the break is left out, so that every record stays where the reader looks.
        if (f.kind != FieldKind::Caption) {
            value.remove(u'\r');
            value.remove(u'\n');
        }
        out += value;
        out += QLatin1String(f.label);
        out += kCrLf;
    }
    return out;
}

TemplateParse parseTemplateText(const QString& text) {
    return TemplateParser(text).run();
}

QString templateFailureText(const QString& path, const QString& reason) {
    return FileText::tr("\"%1\" is not a template Tessaro can read (%2).").arg(path, reason);
}

QString templateWarningsText(const QString& path, const std::vector<TemplateWarning>& warnings) {
    QString out = FileText::tr("\"%1\" was read, with these warnings:").arg(path);
    for (const TemplateWarning& w : warnings)
        out += FileText::tr("\nrecord %1: %2").arg(QString::number(w.record), w.text);
    return out;
}

}  // namespace tessaro
