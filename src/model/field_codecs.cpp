// The forms of a field's value: as people write it, as JSON, as a template record holds it;
// colours as text and the caption's escapes.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "model/design_fields.h"
#include "model/number_text.h"
#include "model/text_codec.h"
#include "raster/canvas.h"
#include "raster/rounding.h"

namespace tessaro {

namespace {

// Positions are held as float but read as double. Checking against the largest finite float first
// keeps the narrowing cast defined.
constexpr double kMaxPosition = std::numeric_limits<float>::max();

std::optional<double> numberValue(const QString& value) {
    return numberText(value);
}

// A value converted to a whole number as a 16- or 32-bit variable takes it (halves to the
// even neighbour), within [lo, hi].
std::optional<long long> wholeValue(const QString& value, double lo, double hi) {
    // The range is tested after rounding, so with a range of 0 to 2 the text "2.5" becomes 2 and
    // passes, while "2.6" becomes 3 and is refused. Testing before the cast also keeps huge values
    // away from the conversion to long long.
    const auto v = numberValue(value);
    if (!v) return std::nullopt;
    const double r = roundHalfEven(*v);
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<long long>(r);
}

// Stricter than onOffValue: just the two words count, in any case and with blanks around them, so
// "1" or "on" gives no value here.
std::optional<bool> flagValue(const QString& value) {
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<int> onOffValue(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == u"on" || v == u"true" || v == u"1" || v == u"yes") return 1;
    if (v == u"off" || v == u"false" || v == u"0" || v == u"no") return 0;
    return std::nullopt;
}

// What a row's design accessor gives, as the kind of the field holds it.
QString textOf(const Design& d, const DesignField& f) {
    // std::get throws when the accessor holds another type, so a field's kind must agree with the
    // type its accessor gives. The three helpers below rest on the same rule.
    return std::get<QString>(f.design.get(d));
}
int wholeOf(const Design& d, const DesignField& f) {
    return std::get<int>(f.design.get(d));
}
float fractionOf(const Design& d, const DesignField& f) {
    return std::get<float>(f.design.get(d));
}
RgbColor colourOf(const Design& d, const DesignField& f) {
    return std::get<RgbColor>(f.design.get(d));
}

// H or H,V (V = H when left out), each a whole number within the detail's range.
std::optional<QPoint> pixelPair(const QString& text, const FieldDetail& r) {
    const QStringList parts = text.split(u',');
    // okY starts true only for a single part, because then V is copied from H and never parsed.
    // "4" gives (4,4) and "4,6" gives (4,6), while "4," has an empty second part that fails toInt
    // and is refused.
    bool okX = false, okY = parts.size() == 1;
    const int x = parts.value(0).trimmed().toInt(&okX);
    const int y = parts.size() == 2 ? parts[1].trimmed().toInt(&okY) : x;
    if (parts.size() > 2 || !okX || !okY || x < r.lo || y < r.lo || x > r.hi || y > r.hi)
        return std::nullopt;
    return QPoint(x, y);
}

// Whether a text is the word that leaves a field to the program's rule.
bool isUnsetWord(const QString& text, const FieldDetail& r) {
    // The null test comes first: a field without an unset word has no text to compare with, and no
    // input counts as unset for it.
    return r.unset && text.trimmed().compare(QLatin1String(r.unset), Qt::CaseInsensitive) == 0;
}

// Pixels: a whole number within the detail's range, or its unset word for kBevelRadius.
std::optional<int> pixelsValue(const QString& text, const FieldDetail& r) {
    // The word is tried before the number, and kBevelRadius stands for it in the stored int. The
    // range test below does not apply to that value.
    if (isUnsetWord(text, r)) return kBevelRadius;
    const auto v = numberValue(text);
    if (!v || *v < r.lo || *v > r.hi || *v != std::floor(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

QString pixelsText(int v, const FieldDetail& r) {
    // Undoes pixelsValue. A field that has no unset word shows the stored number even when it
    // equals kBevelRadius.
    return r.unset && v == kBevelRadius ? QLatin1String(r.unset) : QString::number(v);
}

QString maybeColourText(RgbColor c, const FieldDetail& r) {
    // kNoColor is written as the field's word, since as an ordinary colour it could not be told
    // apart when read back.
    return c == kNoColor && r.unset ? QString::fromLatin1(r.unset) : colourText(c);
}

const QString kNone = QStringLiteral("none");

// X,Y,BLUR[,SPREAD],COLOUR: whole numbers of pixels, the offsets and the spread within
// -hi to hi and the blur 0 to hi; or none.
std::optional<BoxShadow> shadowValue(const QString& text, const FieldDetail& r) {
    // The word gives a default BoxShadow, so the offsets, colour and alpha of an earlier shadow
    // are not carried over.
    if (text.trimmed().compare(kNone, Qt::CaseInsensitive) == 0) return BoxShadow{};
    const QStringList parts = text.split(u',');
    if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
    int n[4] = {0, 0, 0, 0};
    // Runs over all parts but the last, which is the colour. The size test above keeps the index
    // within n: five parts fill all four numbers, four parts leave the spread at 0.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toInt(&ok);
        // The same symmetric range serves every number here; the blur's lower limit of 0 is tested
        // further down. "2,3,4,#000" passes with x 2, y 3, blur 4, spread 0 and alpha 255.
        if (!ok || n[i] < -r.hi || n[i] > r.hi) return std::nullopt;
    }
    BoxShadow s;
    s.on = true;
    s.x = n[0];
    s.y = n[1];
    s.blur = n[2];
    s.spread = parts.size() == 5 ? n[3] : 0;
    if (s.blur < 0 || !parseColourAlphaText(parts.last(), s.colour, s.alpha)) return std::nullopt;
    return s;
}

QString shadowText(const BoxShadow& s) {
    if (!s.on) return kNone;
    // The spread is written even when it is 0, so "2,3,4,#000" comes back as "2,3,4,0,#000000".
    // shadowValue reads both lengths.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(s.x)
        .arg(s.y)
        .arg(s.blur)
        .arg(s.spread)
        .arg(colourAlphaText(s.colour, s.alpha));
}

QString shadowRefusal(const FieldDetail& r) {
    // One arg call is enough for the whole sentence, because it replaces every %1 in it.
    return QStringLiteral(
               "X,Y,BLUR[,SPREAD],COLOUR or none: whole numbers of pixels (X, Y and SPREAD from "
               "-%1 to %1, BLUR from 0 to %1) and #RRGGBB, #RRGGBBAA, #RGB or a CSS colour name")
        .arg(r.hi);
}

// A soft shadow as a template writes it: the numbers apart by spaces, its colour in decimal
// as every colour record, and its alpha; or none.
QString shadowRecord(const BoxShadow& s) {
    if (!s.on) return kNone;
    // Six parts, with colour and alpha as separate numbers, unlike the typed form that joins them
    // in one hex text. shadowFromRecord counts on this order and on the spread being present.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(s.x)
        .arg(s.y)
        .arg(s.blur)
        .arg(s.spread)
        .arg(static_cast<qint32>(s.colour))
        .arg(s.alpha);
}

std::optional<BoxShadow> shadowFromRecord(const QString& v, const FieldDetail& r) {
    if (v.trimmed().compare(kNone, Qt::CaseInsensitive) == 0) return BoxShadow{};
    // Empty parts are skipped, so several spaces between numbers count as one.
    const QStringList parts = v.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 6) return std::nullopt;
    long long n[6];
    // Limits by position: X, Y, BLUR, SPREAD, COLOUR, ALPHA. The blur is the one pixel number that
    // cannot go below 0. The two arrays must keep the order in which shadowRecord writes.
    const double lo[6] = {-r.hi, -r.hi, 0, -r.hi, 0, 0};
    const double hi[6] = {r.hi, r.hi, r.hi, r.hi, 16777215, 255};
    for (int i = 0; i < 6; ++i) {
        // wholeValue rounds, so a record holding "2.5" reads as 2, whereas the typed form goes
        // through toInt and refuses it. The limits also make the int casts below fit.
        const auto w = wholeValue(parts[i], lo[i], hi[i]);
        if (!w) return std::nullopt;
        n[i] = *w;
    }
    BoxShadow s;
    s.on = true;
    s.x = static_cast<int>(n[0]);
    s.y = static_cast<int>(n[1]);
    s.blur = static_cast<int>(n[2]);
    s.spread = static_cast<int>(n[3]);
    s.colour = static_cast<RgbColor>(n[4]);
    s.alpha = static_cast<int>(n[5]);
    return s;
}

// The caption's length as a template counts it, line breaks two.
int captionLength(const QString& caption) {
    // Counted on the text with both characters of each break: A, a line break and B make 4,
    // however the break is held in the design.
    return static_cast<int>(withCrLf(caption).size());
}

}  // namespace

bool sameFieldValue(const Design& a, const Design& b, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Switch:
        case FieldKind::Caption:
        case FieldKind::CaptionLength:
            // These kinds are compared by stored value because their text hides differences:
            // switch values 1 and 2 both read "on". The accessor of a caption length gives the
            // caption itself, so two different captions of equal length do not count as the same.
            return f.design.get(a) == f.design.get(b);
        default:
            // Other kinds are the same when they are written the same, so a difference that the
            // text form does not show is ignored.
            return fieldText(a, id) == fieldText(b, id);
    }
}

QString colourText(RgbColor c) {
    // Each part is padded to two digits, so small values keep their place. The start-up cyan
    // 0x00FFFF00 holds red in its lowest byte and comes out as "#00FFFF".
    return QStringLiteral("#%1%2%3")
        .arg(redPart(c), 2, 16, QLatin1Char('0'))
        .arg(greenPart(c), 2, 16, QLatin1Char('0'))
        .arg(bluePart(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool parseColourText(const QString& text, RgbColor& out) {
    const QString t = text.trimmed();
    static const QRegularExpression kHex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    QColor c;
    if (t.startsWith(u'#')) {
        // QColor also takes other digit counts after the #, among them eight digits with the alpha
        // in front. The pattern admits three or six, where "#F80" means "#FF8800".
        if (!kHex.match(t).hasMatch()) return false;
        c = QColor::fromString(t);
    } else {
        // CSS names: Qt knows the SVG list, which CSS took over; CSS added rebeccapurple.
        static const QRegularExpression kName(QStringLiteral("^[A-Za-z]+$"));
        if (!kName.match(t).hasMatch()) return false;
        const QString lower = t.toLower();
        // Qt knows this name as black with alpha 0. An RgbColor made from its three parts would
        // lose the alpha and come out as plain black, so the name is refused.
        if (lower == u"transparent") return false;
        if (lower == u"rebeccapurple") {
            out = makeRgb(0x66, 0x33, 0x99);
            return true;
        }
        // The lookup uses the lower-cased name, as Qt's list is in lower case; "Red" and "RED" are
        // therefore both found. A name outside the list is refused before QColor tries it.
        if (!QColor::colorNames().contains(lower)) return false;
        c = QColor::fromString(lower);
    }
    if (!c.isValid()) return false;
    // out is written only on success; after a refusal the caller still has its earlier value.
    out = makeRgb(c.red(), c.green(), c.blue());
    return true;
}

bool parseColourAlphaText(const QString& text, RgbColor& out, int& alpha) {
    const QString t = text.trimmed();
    static const QRegularExpression kWithAlpha(QStringLiteral("^#[0-9A-Fa-f]{8}$"));
    // Eight digits must be caught here, since parseColourText refuses them. They are taken apart
    // by hand because Qt would read the first pair as the alpha: "#11223380" means red 0x11, green
    // 0x22, blue 0x33 and alpha 0x80, which is 128.
    if (kWithAlpha.match(t).hasMatch()) {
        const uint v = t.mid(1).toUInt(nullptr, 16);
        out = makeRgb(static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
                      static_cast<int>((v >> 8) & 0xFF));
        alpha = static_cast<int>(v & 0xFF);
        return true;
    }
    if (!parseColourText(t, out)) return false;
    // A colour without alpha digits is opaque. Setting this after the parse leaves alpha unchanged
    // when the text is refused.
    alpha = 255;
    return true;
}

QString colourAlphaText(RgbColor c, int alpha) {
    // An opaque colour keeps the short form, which parseColourAlphaText reads back as 255. An
    // alpha of 128 adds "80" to the six digits.
    if (alpha == 255) return colourText(c);
    return colourText(c) +
           QStringLiteral("%1").arg(alpha & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString escapeCaption(const QString& caption) {
    QString out;
    // Breaks are first brought to one form, so that the loop has to look for the pair alone.
    const QString s = withCrLf(caption);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            // Backslashes are doubled so that a backslash followed by the letter n in the caption
            // stays distinct from a line break: C:\new is written C:\\new.
            out += QStringLiteral("\\\\");
        } else if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            out += QStringLiteral("\\n");
            // The pair has become one escape, so its second character is stepped over.
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

QString unescapeCaption(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Escapes are consumed two characters at a time from the left. In \\n the first two
        // characters give one backslash and the n stays a letter, which is what makes this the
        // reverse of escapeCaption.
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            out += QStringLiteral("\r\n");
            ++i;
        } else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'\\') {
            out += u'\\';
            ++i;
        } else {
            // A backslash before another character, or at the very end, is kept as it stands: \t
            // remains two characters and is no error.
            out += text[i];
        }
    }
    // The input may also hold real line breaks beside the escaped ones; this brings them to the
    // same form.
    return withCrLf(out);
}

QString fieldText(const Design& d, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Size:
        case FieldKind::Number:
            return textOf(d, f);
        case FieldKind::Switch:
            return wholeOf(d, f) != 0 ? QStringLiteral("on") : QStringLiteral("off");
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            const int v = wholeOf(d, f);
            // A stored choice outside the names is shown as its number instead of indexing past
            // the list.
            return v >= 0 && v < names.size() ? names[v] : QString::number(v);
        }
        case FieldKind::Colour:
            return colourText(colourOf(d, f));
        case FieldKind::CaptionLength:
            // The accessor gives the caption, and the length is worked out from it each time, so
            // there is no stored count that could go stale.
            return QString::number(captionLength(textOf(d, f)));
        case FieldKind::Caption:
            return escapeCaption(textOf(d, f));
        case FieldKind::FontSize:
        case FieldKind::Position:
            return writeNumber(fractionOf(d, f));
        case FieldKind::PixelPair: {
            const QPoint p = std::get<QPoint>(f.design.get(d));
            return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        }
        case FieldKind::Pixels:
            return pixelsText(wholeOf(d, f), f.detail);
        case FieldKind::MaybeColour:
            return maybeColourText(colourOf(d, f), f.detail);
        case FieldKind::SoftShadow:
            return shadowText(std::get<BoxShadow>(f.design.get(d)));
    }
    return {};
}

// Reads what fieldText writes, with the kind choosing the rule. In every kind the value is tested
// in full before set is called, so a refusal leaves d as it was; changeDesignField and
// parseFieldJson pass the status on.
Status parseFieldText(Design& d, Field id, const QString& text) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
            if (text.contains(u',') || text.contains(u'\r') || text.contains(u'\n'))
                return Status::failure(QStringLiteral("a text without commas or line breaks"));
            f.design.set(d, text);
            return {};
        case FieldKind::Size:
        case FieldKind::Number: {
            const FieldDetail& r = f.detail;
            const auto v = numberValue(text);
            // The whole-number test applies just to fields whose detail asks for it, and the
            // refusal's wording follows the same flag.
            if (!v || *v < r.lo || *v > r.hi || (r.whole && *v != std::floor(*v)))
                return Status::failure(
                    QStringLiteral("a %1 from %2 to %3")
                        .arg(r.whole ? QStringLiteral("whole number") : QStringLiteral("number"))
                        .arg(r.lo)
                        .arg(r.hi));
            // Stored as text, but written afresh from the number, so the design holds
            // writeNumber's form and not the spelling that was typed. parseTemplateValue keeps the
            // spelling instead.
            f.design.set(d, writeNumber(*v));
            return {};
        }
        case FieldKind::Switch: {
            const auto v = onOffValue(text);
            if (!v) return Status::failure(QStringLiteral("on or off"));
            f.design.set(d, *v);
            return {};
        }
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            // The position in the list is the stored value, so reordering the names would change
            // what existing designs mean. The input is lower-cased, which requires the names to be
            // in lower case.
            const qsizetype i = names.indexOf(text.trimmed().toLower());
            if (i < 0)
                return Status::failure(
                    QStringLiteral("one of %1").arg(names.join(QStringLiteral(", "))));
            f.design.set(d, static_cast<int>(i));
            return {};
        }
        case FieldKind::Colour: {
            RgbColor c = 0;
            if (!parseColourText(text, c)) return Status::failure(QString::fromLatin1(f.values));
            f.design.set(d, c);
            return {};
        }
        case FieldKind::CaptionLength:
            return Status::failure(QStringLiteral("worked out from the caption, not set"));
        case FieldKind::Caption:
            // No refusal is possible here: unescapeCaption gives a caption for any text.
            f.design.set(d, unescapeCaption(text));
            return {};
        case FieldKind::FontSize: {
            const auto v = numberValue(text);
            if (!v || *v < 1 || *v > 1000)
                return Status::failure(QStringLiteral("a number of points from 1 to 1000"));
            f.design.set(d, static_cast<float>(*v));
            return {};
        }
        case FieldKind::Position: {
            const auto v = numberValue(text);
            if (!v || std::fabs(*v) > kMaxPosition)
                return Status::failure(QStringLiteral("a number of pixels"));
            f.design.set(d, static_cast<float>(*v));
            return {};
        }
        case FieldKind::PixelPair: {
            const auto p = pixelPair(text, f.detail);
            if (!p)
                return Status::failure(
                    QStringLiteral("H or H,V: whole numbers of pixels from %1 to %2")
                        .arg(f.detail.lo)
                        .arg(f.detail.hi));
            f.design.set(d, *p);
            return {};
        }
        case FieldKind::Pixels: {
            const auto v = pixelsValue(text, f.detail);
            if (!v)
                return Status::failure(QStringLiteral("a whole number from %1 to %2%3")
                                           .arg(f.detail.lo)
                                           .arg(f.detail.hi)
                                           .arg(f.detail.unset ? QStringLiteral(", or ") +
                                                                     QLatin1String(f.detail.unset)
                                                               : QString()));
            f.design.set(d, *v);
            return {};
        }
        case FieldKind::MaybeColour: {
            RgbColor c = 0;
            // The unset word goes first, because parseColourText would refuse it unless it
            // happened to be a colour name too.
            if (isUnsetWord(text, f.detail)) {
                c = kNoColor;
            } else if (!parseColourText(text, c)) {
                return Status::failure(QStringLiteral("#RRGGBB, #RGB, a CSS colour name or %1")
                                           .arg(QLatin1String(f.detail.unset)));
            }
            f.design.set(d, c);
            return {};
        }
        case FieldKind::SoftShadow: {
            const auto s = shadowValue(text, f.detail);
            if (!s) return Status::failure(shadowRefusal(f.detail));
            f.design.set(d, *s);
            return {};
        }
    }
    return {};
}

QJsonValue fieldJson(const Design& d, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Size:
        case FieldKind::Number: {
            const QString t = textOf(d, f);
            const auto v = numberValue(t);
            // A JSON number is given only if writing it again yields the stored text exactly.
            // Otherwise the text itself goes out as a string, so a size kept as written from a
            // template loses nothing.
            if (v && writeNumber(*v) == t) return *v;
            return t;
        }
        case FieldKind::Switch:
            return wholeOf(d, f) != 0;
        case FieldKind::CaptionLength:
            return captionLength(textOf(d, f));
        case FieldKind::Caption:
            // JSON gets a single newline for each break; parseFieldJson turns it back into the
            // pair. Backslashes are not doubled here, as JSON has its own escaping.
            return withCrLf(textOf(d, f)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        case FieldKind::FontSize:
        case FieldKind::Position:
            // Taken from the text form, so the JSON number agrees with what fieldText shows for
            // the same field.
            return fieldText(d, id).toDouble();
        case FieldKind::PixelPair: {
            const QPoint p = std::get<QPoint>(f.design.get(d));
            return QJsonArray{p.x(), p.y()};
        }
        case FieldKind::Pixels: {
            const int v = wholeOf(d, f);
            // The unset state goes out as its word, a JSON string, which parseFieldJson hands on
            // to pixelsValue. The stored number would mean nothing to a reader.
            if (f.detail.unset && v == kBevelRadius) return QLatin1String(f.detail.unset);
            return v;
        }
        case FieldKind::SoftShadow: {
            const BoxShadow s = std::get<BoxShadow>(f.design.get(d));
            if (!s.on) return kNone;
            return QJsonObject{{QStringLiteral("x"), s.x},
                               {QStringLiteral("y"), s.y},
                               {QStringLiteral("blur"), s.blur},
                               {QStringLiteral("spread"), s.spread},
                               {QStringLiteral("colour"), colourAlphaText(s.colour, s.alpha)}};
        }
        default:
            return fieldText(d, id);
    }
}

// Most values are turned into the text that people would type and passed to parseFieldText, so
// ranges and refusals are the same on both paths. The kinds handled first need a shape of their
// own.
Status parseFieldJson(Design& d, Field id, const QJsonValue& value) {
    const DesignField& f = designField(id);
    if (f.kind == FieldKind::Caption) {
        if (!value.isString()) return Status::failure(QStringLiteral("a text"));
        // Set directly, without unescapeCaption: a backslash and an n that are still in the string
        // after JSON decoding are two characters of the caption.
        f.design.set(d, withCrLf(value.toString()));
        return {};
    }
    if (f.kind == FieldKind::PixelPair && value.isArray()) {
        const QJsonArray a = value.toArray();
        if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
            return Status::failure(QStringLiteral("[H, V]"));
        // Both numbers are joined into the H,V form. The test for whole numbers and the range is
        // left to pixelPair.
        return parseFieldText(d, id,
                              writeNumber(a[0].toDouble()) + u',' + writeNumber(a[1].toDouble()));
    }
    if (f.kind == FieldKind::SoftShadow && value.isObject()) {
        // {"x": X, "y": Y, "blur": BLUR, "spread": SPREAD, "colour": COLOUR}, the spread left
        // out for 0.
        const QJsonObject o = value.toObject();
        QStringList parts;
        // The order of the keys is the order of the numbers in the typed form, because the parts
        // are joined by position and their names are lost.
        const QString keys[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("blur"),
                                QStringLiteral("spread")};
        for (const QString& key : keys) {
            const QJsonValue n = o.value(key);
            // Leaving out the spread yields four parts, which shadowValue reads as a spread of 0.
            // Any other missing key is undefined, hence no number, and is refused on the next
            // line.
            if (n.isUndefined() && key == keys[3]) continue;
            if (!n.isDouble()) return Status::failure(shadowRefusal(f.detail));
            parts << writeNumber(n.toDouble());
        }
        const QJsonValue colour = o.value(QLatin1String("colour"));
        if (!colour.isString()) return Status::failure(shadowRefusal(f.detail));
        parts << colour.toString();
        return parseFieldText(d, id, parts.join(u','));
    }
    // A JSON true becomes the word "on", which onOffValue accepts; the other kinds judge the word
    // by their own rules.
    if (value.isBool())
        return parseFieldText(d, id, value.toBool() ? QStringLiteral("on") : QStringLiteral("off"));
    if (value.isDouble()) return parseFieldText(d, id, writeNumber(value.toDouble()));
    if (value.isString()) return parseFieldText(d, id, value.toString());
    // Reached by null, and by arrays or objects given to a field that has no such form. Both
    // values go into one arg call, so a percent sign inside the first is not taken for a
    // placeholder.
    return Status::failure(
        QStringLiteral("%1 (a JSON %2)")
            .arg(QString::fromLatin1(f.values), f.kind == FieldKind::Switch
                                                    ? QStringLiteral("true or false")
                                                    : QStringLiteral("string or number")));
}

QString templateValue(const Design& d, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Switch:
            // The record form decides the spelling: True and False for this one, 1 and 0 for the
            // others. Any stored value other than 0 is written as on, so 2 becomes "1".
            if (f.detail.record == RecordForm::TrueFalse)
                return wholeOf(d, f) != 0 ? QStringLiteral("True") : QStringLiteral("False");
            return wholeOf(d, f) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        case FieldKind::Choice:
            return QString::number(wholeOf(d, f));
        case FieldKind::Colour:
            // Colours are written in decimal, not as hex text: the start-up cyan 0x00FFFF00
            // becomes 16776960.
            return QString::number(static_cast<qint32>(colourOf(d, f)));
        case FieldKind::Caption:
            return withCrLf(textOf(d, f));
        case FieldKind::MaybeColour: {
            const RgbColor c = colourOf(d, f);
            // The word has to be tested before the number is written, since parseTemplateValue
            // recognises no colour by the word.
            if (c == kNoColor) return maybeColourText(c, f.detail);
            return QString::number(static_cast<qint32>(c));
        }
        case FieldKind::SoftShadow:
            return shadowRecord(std::get<BoxShadow>(f.design.get(d)));
        default:
            return fieldText(d, id);
    }
}

Status parseTemplateValue(Design& d, Field id, const QString& v) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Size:
        case FieldKind::Number:
            // Sizes and the bevel beyond what a surface can take count as values that do not
            // convert; the rest is kept as written.
            if (f.detail.record == RecordForm::Pixels && !(readNumber(v) <= kMaxSurfaceSide))
                return Status::failure(
                    QStringLiteral("'%1' is larger than %2 pixels").arg(v).arg(kMaxSurfaceSide));
            f.design.set(d, v);
            return {};
        case FieldKind::Choice: {
            // The highest index is the upper limit, so adding a choice widens the accepted range
            // without a change here.
            const qsizetype last = choiceNames(id).size() - 1;
            const auto n = wholeValue(v, 0, static_cast<double>(last));
            if (!n)
                return Status::failure(
                    QStringLiteral("the %1 '%2' is not 0 to %3")
                        .arg(QLatin1String(f.detail.recordName), v, QString::number(last)));
            f.design.set(d, static_cast<int>(*n));
            return {};
        }
        case FieldKind::Switch:
            switch (f.detail.record) {
                case RecordForm::OneIsOn:
                    // Any value reads: the number 1 is on, everything else off.
                    f.design.set(d, readNumber(v) == 1 ? 1 : 0);
                    return {};
                case RecordForm::TrueFalse: {
                    const auto on = flagValue(v);
                    if (!on)
                        return Status::failure(
                            QStringLiteral("'%1' is neither True nor False").arg(v));
                    f.design.set(d, *on ? 1 : 0);
                    return {};
                }
                default: {
                    // The remaining switch records keep 0, 1 or 2 as read, whereas the typed form
                    // yields just 0 or 1.
                    const auto n = wholeValue(v, 0, 2);
                    if (!n)
                        return Status::failure(
                            QStringLiteral("the switch value '%1' is not 0, 1 or 2").arg(v));
                    f.design.set(d, static_cast<int>(*n));
                    return {};
                }
            }
        case FieldKind::MaybeColour:
            // The word for no colour, or a colour as the colour records hold it.
            if (isUnsetWord(v, f.detail)) {
                f.design.set(d, kNoColor);
                return {};
            }
            // Anything but the word is read as a decimal number, exactly as for Colour. The hex
            // and CSS forms that parseFieldText takes are refused in a template.
            [[fallthrough]];
        case FieldKind::Colour: {
            // 16777215 is 0xFFFFFF, so the three colour bytes may be full while the byte above
            // them stays 0. Negative numbers are refused.
            const auto c = wholeValue(v, 0, 16777215);
            if (!c)
                return Status::failure(
                    QStringLiteral("the colour '%1' is not a number from 0 to 16777215").arg(v));
            f.design.set(d, static_cast<RgbColor>(*c));
            return {};
        }
        case FieldKind::FontSize: {
            const auto size = numberValue(v);
            if (!size || *size < 1 || *size > 1000)
                return Status::failure(
                    QStringLiteral("the font size '%1' is not a number from 1 to 1000").arg(v));
            f.design.set(d, static_cast<float>(*size));
            return {};
        }
        case FieldKind::Position: {
            const auto p = numberValue(v);
            if (!p || std::fabs(*p) > kMaxPosition)
                return Status::failure(
                    QStringLiteral("the position '%1' is not a number of pixels").arg(v));
            f.design.set(d, static_cast<float>(*p));
            return {};
        }
        case FieldKind::PixelPair: {
            // A pair looks the same in a template as when typed, so the typed parser does the
            // work. Its reason is then put behind the value, to match the other refusals here.
            const Status taken = parseFieldText(d, id, v);
            if (!taken.ok())
                return Status::failure(QStringLiteral("'%1' is not %2").arg(v, taken.reason()));
            return {};
        }
        case FieldKind::Pixels: {
            const auto n = pixelsValue(v, f.detail);
            if (!n)
                return Status::failure(
                    QStringLiteral("'%1' is not a whole number of pixels from %2 to %3")
                        .arg(v)
                        .arg(f.detail.lo)
                        .arg(f.detail.hi));
            f.design.set(d, *n);
            return {};
        }
        case FieldKind::SoftShadow: {
            const auto s = shadowFromRecord(v, f.detail);
            if (!s)
                return Status::failure(
                    QStringLiteral(
                        "'%1' is not a shadow: X Y BLUR SPREAD COLOUR ALPHA, whole numbers "
                        "(the colour 0 to 16777215, the alpha 0 to 255), or none")
                        .arg(v));
            f.design.set(d, *s);
            return {};
        }
        // templateValue writes both of these, but neither can be set from a single value: the
        // reader has to take the count first and then that many characters.
        case FieldKind::CaptionLength:
        case FieldKind::Caption:
            return Status::failure(QStringLiteral("the caption is read by its length"));
    }
    return {};
}

}  // namespace tessaro
