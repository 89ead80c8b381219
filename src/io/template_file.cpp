// Template files: writing the 29 records of the design, and reading them back into the
// controls under renderSuspended with one render at the end.

#include "io/template_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "io/app_folder.h"
#include "io/safe_save.h"
#include "model/number_text.h"
#include "model/text_codec.h"
#include "raster/rounding.h"
#include "render/pipeline.h"

namespace tessaro {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Colour records in file order: slot and label.
struct ColorRecord {
    int slot;
    const char* label;
};
constexpr ColorRecord kFaceColors[] = {{kBevelSlot, ",BUTTON BEVEL COLOUR"},
                                       {kHiLightSlot, ",BUTTON HI-LIGHT COLOUR"},
                                       {kShadowSlot, ",BUTTON SHADOW COLOUR"},
                                       {kBackingSlot, ",BUTTON BACKING COLOUR"},
                                       {kInlaySlot, ",BUTTON INLAY COLOUR"}};
constexpr ColorRecord kTextColors[] = {{kTextSlot, ",BUTTON TEXT COLOUR"},
                                       {kTextShadowSlot, ",BUTTON TEXT SHADOW COLOUR"}};

// Values a template may give before they count as not converting: a colour is 0x00BBGGRR, a
// font between 1 and 1000 points, a position any 32-bit float.
constexpr double kMaxColor = 16777215;
constexpr double kMinFontSize = 1, kMaxFontSize = 1000;
constexpr double kMaxPosition = std::numeric_limits<float>::max();

QString flagWord(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
QString switchDigit(const CheckBox& box) { return box.value() != 0 ? QStringLiteral("1") : QStringLiteral("0"); }

// A value that is a decimal number and nothing else (blanks around it allowed).
std::optional<double> numberValue(const QString& value) {
    static const QRegularExpression kNumber(
        QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?[ \\t]*$"));
    if (!kNumber.match(value).hasMatch()) return std::nullopt;
    const double v = readNumber(value);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A value converted to a whole number as a 16- or 32-bit variable takes it (halves to the
// even neighbour), within [lo, hi].
std::optional<long long> wholeValue(const QString& value, double lo, double hi) {
    const auto v = numberValue(value);
    if (!v) return std::nullopt;
    const double r = roundHalfEven(*v);
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<long long>(r);
}

std::optional<bool> flagValue(const QString& value) {
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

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
    qsizetype remaining() const { return text_.size() - pos_; }
    QString take(qsizetype n) {
        QString out = text_.mid(pos_, n);
        pos_ += n;
        return out;
    }

private:
    QString text_;
    qsizetype pos_ = 0;
};

// Reads the records one by one; each step either applies its value or says why it cannot.
class TemplateReader {
public:
    TemplateReader(frmTessaro& form, const QString& text) : form_(form), in_(withCrLf(text)) {}

    TemplateRead run() {
        if (!readRecord1()) return result_;
        if (!textRecord(2, form_.WidthText, true)) return result_;
        if (!textRecord(3, form_.HeightText, true)) return result_;
        if (!valueRecord(4, [this](const QString& v) -> QString {
                const auto n = wholeValue(v, 0, form_.ShapeOpt.count() - 1);
                if (!n) return QStringLiteral("the shape index '%1' is not 0 to 4").arg(v);
                form_.ShapeOpt.select(static_cast<int>(*n));
                return {};
            }))
            return result_;
        if (!switchRecord(5, form_.Check1)) return result_;
        if (!valueRecord(6, [this](const QString& v) -> QString {
                form_.templateSmoothing = readNumber(v) == 1;
                return {};
            }))
            return result_;
        if (!switchRecord(7, form_.Check4)) return result_;
        if (!switchRecord(8, form_.Check5)) return result_;
        if (!switchRecord(9, form_.Check6)) return result_;
        if (!textRecord(10, form_.BevelSize, true)) return result_;
        int record = 11;
        for (const ColorRecord& c : kFaceColors)
            if (!colorRecord(record++, c.slot)) return result_;
        if (!readCaption()) return result_;
        if (!valueRecord(18, [this](const QString& v) -> QString {
                FontSpec f = form_.ButtonText[0].font();
                f.name = v;
                form_.ButtonText[0].setFont(f);
                form_.TextLabel[1].setCaption(v);
                return {};
            }))
            return result_;
        if (!valueRecord(19, [this](const QString& v) -> QString {
                const auto size = numberValue(v);
                if (!size || *size < kMinFontSize || *size > kMaxFontSize)
                    return QStringLiteral("the font size '%1' is not a number from 1 to 1000").arg(v);
                FontSpec f = form_.ButtonText[0].font();
                f.size = static_cast<float>(*size);
                form_.ButtonText[0].setFont(f);
                return {};
            }))
            return result_;
        if (!fontFlagRecord(20, &FontSpec::bold)) return result_;
        if (!fontFlagRecord(21, &FontSpec::italic)) return result_;
        if (!fontFlagRecord(22, &FontSpec::strikeout)) return result_;
        if (!fontFlagRecord(23, &FontSpec::underline)) return result_;
        record = 24;
        for (const ColorRecord& c : kTextColors)
            if (!colorRecord(record++, c.slot)) return result_;
        if (!valueRecord(26, [this](const QString& v) -> QString {
                const auto kind = wholeValue(v, 0, 3);
                if (!kind) return QStringLiteral("the drop shadow type '%1' is not 0 to 3").arg(v);
                form_.shadowType = static_cast<int>(*kind);
                const PictureBox& drop = form_.DropButton[static_cast<std::size_t>(*kind)];
                form_.Shape2.moveTo(drop.left() - 2, drop.top() - 2);
                return {};
            }))
            return result_;
        if (!textRecord(27, form_.DropShadText, false)) return result_;
        if (!positionRecord(28, [this](double v) { form_.ButtonText[0].setTop(v); })) return result_;
        if (!positionRecord(29, [this](double v) { form_.ButtonText[0].setLeft(v); })) return result_;
        result_.complete = true;
        return result_;
    }

private:
    bool stop(int record, const QString& reason) {
        result_.record = record;
        result_.reason = reason;
        return false;
    }

    bool readRecord1() {
        QString ignored;
        if (!in_.line(ignored)) return stop(1, QStringLiteral("the file is empty"));
        return true;
    }

    // Reads a record's line and hands the text before its first comma to apply, which returns
    // an empty text when the value was taken and otherwise why not.
    bool valueRecord(int record, const std::function<QString(const QString&)>& apply) {
        QString line;
        if (!in_.line(line)) return stop(record, QStringLiteral("the file ends before it"));
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) return stop(record, QStringLiteral("the line has no comma after its value"));
        const QString why = apply(line.left(comma));
        if (!why.isEmpty()) return stop(record, why);
        return true;
    }

    // A text box's text, as it stands. Sizes and the bevel beyond what a surface can take
    // count as values that do not convert.
    bool textRecord(int record, TextBox& box, bool surfaceBound) {
        return valueRecord(record, [&box, surfaceBound](const QString& v) -> QString {
            if (surfaceBound && !(readNumber(v) <= kMaxSurfaceSide))
                return QStringLiteral("'%1' is larger than %2 pixels").arg(v).arg(kMaxSurfaceSide);
            box.setText(v);
            return {};
        });
    }

    bool switchRecord(int record, CheckBox& box) {
        return valueRecord(record, [&box](const QString& v) -> QString {
            const auto n = wholeValue(v, 0, 2);
            if (!n) return QStringLiteral("the switch value '%1' is not 0, 1 or 2").arg(v);
            box.setValue(static_cast<int>(*n));
            return {};
        });
    }

    bool colorRecord(int record, int slot) {
        return valueRecord(record, [this, slot](const QString& v) -> QString {
            const auto c = wholeValue(v, 0, kMaxColor);
            if (!c) return QStringLiteral("the colour '%1' is not a number from 0 to 16777215").arg(v);
            const auto color = static_cast<RgbColor>(*c);
            form_.SelectedColor[static_cast<std::size_t>(slot)].setColor(color);
            if (slot == kBackingSlot) form_.Picture1.setBackColor(color);
            return {};
        });
    }

    bool fontFlagRecord(int record, bool FontSpec::*flag) {
        return valueRecord(record, [this, flag](const QString& v) -> QString {
            const auto on = flagValue(v);
            if (!on) return QStringLiteral("'%1' is neither True nor False").arg(v);
            FontSpec f = form_.ButtonText[0].font();
            f.*flag = *on;
            form_.ButtonText[0].setFont(f);
            return {};
        });
    }

    bool positionRecord(int record, const std::function<void(double)>& apply) {
        return valueRecord(record, [&apply](const QString& v) -> QString {
            const auto p = numberValue(v);
            if (!p || std::fabs(*p) > kMaxPosition)
                return QStringLiteral("the position '%1' is not a number of pixels").arg(v);
            apply(*p);
            return {};
        });
    }

    // Record 16, the caption's length L, then the caption: L characters and the CR LF that
    // ends them.
    bool readCaption() {
        QString line;
        if (!in_.line(line)) return stop(16, QStringLiteral("the file ends before it"));
        const auto length = numberValue(line);
        if (!length || *length < 0 || *length != std::floor(*length))
            return stop(16, QStringLiteral("the caption length '%1' is not a whole number of 0 or more").arg(line));
        if (*length + 2 > static_cast<double>(in_.remaining()))
            return stop(16, QStringLiteral("the caption length %1 is longer than the rest of the file").arg(line));
        QString caption = in_.take(static_cast<qsizetype>(*length) + 2);
        caption.chop(2);
        form_.TextOnButton.setText(QString());
        form_.TextOnButton.setText(caption);
        return true;
    }

    frmTessaro& form_;
    RecordCursor in_;
    TemplateRead result_;
};

}  // namespace

QString templateText(const frmTessaro& form) {
    QString out;
    auto record = [&out](const QString& value, const char* label) {
        out += value;
        out += QLatin1String(label);
        out += kCrLf;
    };
    record(form.ButtonTempLabel.caption(), ",BUTTON NAME");
    record(form.WidthText.text(), ",BUTTON WIDTH");
    record(form.HeightText.text(), ",BUTTON HEIGHT");
    int shape = 0;
    for (int i = 0; i < form.ShapeOpt.count(); ++i)
        if (form.ShapeOpt.value(i)) shape = i;
    record(QString::number(shape), ",BUTTON SHAPE");
    record(switchDigit(form.Check1), ",CHECK BOX-1 GRADIENT BEVEL");
    record(switchDigit(form.Check2), ",CHECK BOX-2 USE SMOOTHING");
    record(switchDigit(form.Check4), ",CHECK BOX-4 AUTO WIDTH BUTTON");
    record(switchDigit(form.Check5), ",CHECK BOX-5 AUTO HEIGHT BUTTON");
    record(switchDigit(form.Check6), ",CHECK BOX-6 AUTO ALIGN TEXT");
    record(form.BevelSize.text(), ",BUTTON BEVEL SIZE");
    for (const ColorRecord& c : kFaceColors)
        record(QString::number(static_cast<qint32>(form.slotColor(c.slot))), c.label);

    // The caption's lines are CR LF apart in the box; any other break is written as CR LF too,
    // so that the length always matches what a reader finds.
    const QString caption = withCrLf(form.TextOnButton.text());
    out += QString::number(caption.size()) + kCrLf;
    out += caption + kCrLf;

    const FontSpec& font = form.ButtonText[0].font();
    record(font.name, ",BUTTON TEXT FONT NAME");
    record(writeNumber(font.size), ",BUTTON TEXT FONT SIZE");
    record(flagWord(font.bold), ",BUTTON TEXT FONT BOLD");
    record(flagWord(font.italic), ",BUTTON TEXT FONT ITALIC");
    record(flagWord(font.strikeout), ",BUTTON TEXT FONT STRIKETHRU");
    record(flagWord(font.underline), ",BUTTON TEXT FONT UNDERLINE");
    for (const ColorRecord& c : kTextColors)
        record(QString::number(static_cast<qint32>(form.slotColor(c.slot))), c.label);
    record(QString::number(form.shadowType), ",BUTTON TEXT DROP SHADOW TYPE");
    record(form.DropShadText.text(), ",BUTTON TEXT DROP SHADOW DEPTH");
    record(writeNumber(form.ButtonText[0].top()), ",BUTTON TEXT TOP");
    record(writeNumber(form.ButtonText[0].left()), ",BUTTON TEXT LEFT");
    return out;
}

TemplateRead applyTemplateText(frmTessaro& form, const QString& text) {
    return TemplateReader(form, text).run();
}

TemplateRead loadTemplate(frmTessaro& form, const QString& path) {
    form.renderSuspended = true;
    form.Check2.setValue(0);

    TemplateRead read;
    QString text, why;
    if (readTextFile(path, kMaxTemplateBytes, text, &why)) {
        read = applyTemplateText(form, text);
    } else {
        read.record = 1;
        read.reason = QStringLiteral("the file cannot be read: %1").arg(why);
    }

    // The closing steps, after a full read or a failed one alike.
    form.renderSuspended = false;
    form.ButtonTempLabel.setCaption(QFileInfo(path).fileName());
    // Ticking smoothing renders; the closing render would only repeat it unseen.
    const bool smoothingRendered = form.templateSmoothing && !form.Check2.ticked();
    if (form.templateSmoothing) form.Check2.setValue(1);
    if (!(form.skipUnseenRenders && smoothingRendered)) RenderButton(form);
    return read;
}

namespace {

void setUpTemplateDialog(frmTessaro& form) {
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Button Templates|*.but");
    dlg.DefaultExt = QStringLiteral("but");
    dlg.InitDir = subfolderForDialog(form.platform.applicationFolder(), kTemplateFolder);
}

}  // namespace

FileOutcome SaveTemplate(frmTessaro& form) {
    FileOutcome outcome;
    setUpTemplateDialog(form);
    form.ComDlg.FileName = form.ButtonTempLabel.caption();
    form.ComDlg.Flags = 2;
    if (!form.ComDlg.ShowSave()) return outcome;
    outcome.chosen = true;
    outcome.path = form.ComDlg.FileName;

    QString why;
    if (!saveFileSafely(outcome.path, encodeText(templateText(form)), SaveOptions{}, &why)) {
        outcome.reason = why;
        form.platform.messageBox(
            QStringLiteral("The template could not be saved as \"%1\": %2.\nNo file was changed.")
                .arg(outcome.path, why),
            QStringLiteral("SAVE BUTTON TEMPLATE"), MsgButtons::Ok, MsgIcon::Exclamation);
        return outcome;
    }
    outcome.done = true;
    return outcome;
}

FileOutcome OpenTemplate(frmTessaro& form) {
    FileOutcome outcome;
    setUpTemplateDialog(form);
    form.ComDlg.FileName.clear();
    if (!form.ComDlg.ShowOpen()) return outcome;
    outcome.chosen = true;
    outcome.path = form.ComDlg.FileName;
    const TemplateRead read = loadTemplate(form, outcome.path);
    outcome.done = read.complete;
    if (!read.complete) outcome.reason = QStringLiteral("record %1: %2").arg(read.record).arg(read.reason);
    return outcome;
}

}  // namespace tessaro
