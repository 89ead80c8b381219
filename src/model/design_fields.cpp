// The table of a design's fields and the forms of their values.

#include "model/design_fields.h"

#include <QColor>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "model/number_text.h"
#include "model/text_codec.h"
#include "raster/canvas.h"
#include "raster/rounding.h"

namespace tessaro {

namespace {

constexpr const char* kColourValues = "#RRGGBB, #RGB or a CSS colour name";

// clang-format off
constexpr DesignField kFields[] = {
    {Field::Name, 1, "name", nullptr, 0, ",BUTTON NAME",
     "the template's name: the file name of the template opened last", "TEXT", FieldKind::Text, true},
    {Field::Width, 2, "width", nullptr, 0, ",BUTTON WIDTH",
     "button width in pixels; a number turns auto width off", "1 to 16384", FieldKind::Size, true},
    {Field::Height, 3, "height", nullptr, 0, ",BUTTON HEIGHT",
     "button height in pixels; a number turns auto height off", "1 to 16384", FieldKind::Size, true},
    {Field::Shape, 4, "shape", nullptr, 0, ",BUTTON SHAPE",
     "the button's shape", "rectangle, rounded-ends, rounded-corners, rounded-rect, rectangle-gradient",
     FieldKind::Choice, true},
    {Field::Gradient, 5, "gradient", "flat", 0, ",CHECK BOX-1 GRADIENT BEVEL",
     "bevel shaded as a gradient (on) or flat", "on, off", FieldKind::Switch, true},
    {Field::Smoothing, 6, "smooth", "no-smooth", 0, ",CHECK BOX-2 USE SMOOTHING",
     "edges smoothed", "on, off", FieldKind::Switch, true},
    {Field::AutoWidth, 7, "auto-width", "no-auto-width", 0, ",CHECK BOX-4 AUTO WIDTH BUTTON",
     "width fitted to the caption", "on, off", FieldKind::Switch, true},
    {Field::AutoHeight, 8, "auto-height", "no-auto-height", 0, ",CHECK BOX-5 AUTO HEIGHT BUTTON",
     "height fitted to the caption", "on, off", FieldKind::Switch, true},
    {Field::AutoAlign, 9, "auto-align", "no-auto-align", 0, ",CHECK BOX-6 AUTO ALIGN TEXT",
     "caption centred on the button", "on, off", FieldKind::Switch, true},
    {Field::Bevel, 10, "bevel", nullptr, 0, ",BUTTON BEVEL SIZE",
     "bevel size in pixels", "0 to 16384", FieldKind::Number, true},
    {Field::BevelColour, 11, "bevel-colour", nullptr, 0, ",BUTTON BEVEL COLOUR",
     "innermost bevel ring; the whole face of rectangle-gradient", kColourValues, FieldKind::Colour, true},
    {Field::HiLightColour, 12, "hilight-colour", nullptr, 0, ",BUTTON HI-LIGHT COLOUR",
     "outer edge of the lit top and left sides", kColourValues, FieldKind::Colour, true},
    {Field::ShadowColour, 13, "shadow-colour", nullptr, 0, ",BUTTON SHADOW COLOUR",
     "outer edge of the shaded bottom and right sides", kColourValues, FieldKind::Colour, true},
    {Field::BackingColour, 14, "backing-colour", nullptr, 0, ",BUTTON BACKING COLOUR",
     "background around the button's shape", kColourValues, FieldKind::Colour, true},
    {Field::InlayColour, 15, "inlay-colour", nullptr, 0, ",BUTTON INLAY COLOUR",
     "the face inside the bevel", kColourValues, FieldKind::Colour, true},
    {Field::CaptionLength, 16, "caption-length", nullptr, 0, "",
     "length of the caption, each line break counting two", "worked out from the caption",
     FieldKind::CaptionLength, false},
    {Field::Caption, 17, "caption", nullptr, 'c', "",
     "the caption; \\n starts a new line, \\\\ is a backslash", "TEXT", FieldKind::Caption, true},
    {Field::Font, 18, "font", nullptr, 0, ",BUTTON TEXT FONT NAME",
     "the caption's font family", "NAME", FieldKind::Text, true},
    {Field::FontSize, 19, "font-size", nullptr, 0, ",BUTTON TEXT FONT SIZE",
     "font size in points", "1 to 1000", FieldKind::FontSize, true},
    {Field::Bold, 20, "bold", "no-bold", 0, ",BUTTON TEXT FONT BOLD",
     "bold caption", "on, off", FieldKind::Switch, true},
    {Field::Italic, 21, "italic", "no-italic", 0, ",BUTTON TEXT FONT ITALIC",
     "italic caption", "on, off", FieldKind::Switch, true},
    {Field::Strikeout, 22, "strikeout", "no-strikeout", 0, ",BUTTON TEXT FONT STRIKETHRU",
     "caption struck through", "on, off", FieldKind::Switch, true},
    {Field::Underline, 23, "underline", "no-underline", 0, ",BUTTON TEXT FONT UNDERLINE",
     "caption underlined", "on, off", FieldKind::Switch, true},
    {Field::TextColour, 24, "text-colour", nullptr, 0, ",BUTTON TEXT COLOUR",
     "the caption's colour", kColourValues, FieldKind::Colour, true},
    {Field::TextShadowColour, 25, "text-shadow-colour", nullptr, 0, ",BUTTON TEXT SHADOW COLOUR",
     "the caption's drop shadow colour", kColourValues, FieldKind::Colour, true},
    {Field::ShadowKind, 26, "shadow", nullptr, 0, ",BUTTON TEXT DROP SHADOW TYPE",
     "where the drop shadow falls", "right-below, left-below, left-above, right-above", FieldKind::Choice, true},
    {Field::ShadowDepth, 27, "shadow-depth", nullptr, 0, ",BUTTON TEXT DROP SHADOW DEPTH",
     "drop shadow offset in pixels", "-16384 to 16384", FieldKind::Number, true},
    {Field::TextTop, 28, "text-top", nullptr, 0, ",BUTTON TEXT TOP",
     "top of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, true},
    {Field::TextLeft, 29, "text-left", nullptr, 0, ",BUTTON TEXT LEFT",
     "left of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, true},
    {Field::Reverse, 0, "reverse", "no-reverse", 0, "",
     "lit and shaded bevel colours swapped", "on, off", FieldKind::Switch, true},
    {Field::NudgeStep, 0, "nudge-step", nullptr, 0, "",
     "step of the window's nudge arrows", "-9 to 99", FieldKind::Number, false},
};
// clang-format on
static_assert(std::size(kFields) == kFieldCount);

const QStringList& shapeNames() {
    static const QStringList names{"rectangle", "rounded-ends", "rounded-corners", "rounded-rect",
                                   "rectangle-gradient"};
    return names;
}
const QStringList& shadowNames() {
    static const QStringList names{"right-below", "left-below", "left-above", "right-above"};
    return names;
}

constexpr double kMaxPosition = std::numeric_limits<float>::max();

std::optional<double> numberValue(const QString& value) {
    return numberText(value);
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

std::optional<int> onOffValue(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == u"on" || v == u"true" || v == u"1" || v == u"yes") return 1;
    if (v == u"off" || v == u"false" || v == u"0" || v == u"no") return 0;
    return std::nullopt;
}

int colourSlotOf(Field id) {
    switch (id) {
        case Field::BevelColour:
            return 0;
        case Field::HiLightColour:
            return 1;
        case Field::ShadowColour:
            return 2;
        case Field::BackingColour:
            return 3;
        case Field::InlayColour:
            return 4;
        case Field::TextColour:
            return 5;
        case Field::TextShadowColour:
            return 6;
        default:
            return -1;
    }
}

// The text a text-valued field is held as; nullptr for other fields.
QString* textOf(Design& d, Field id) {
    switch (id) {
        case Field::Name:
            return &d.name;
        case Field::Width:
            return &d.width;
        case Field::Height:
            return &d.height;
        case Field::Bevel:
            return &d.bevel;
        case Field::ShadowDepth:
            return &d.shadowDepth;
        case Field::Font:
            return &d.font.name;
        case Field::NudgeStep:
            return &d.nudgeStep;
        default:
            return nullptr;
    }
}
const QString* textOf(const Design& d, Field id) {
    return textOf(const_cast<Design&>(d), id);
}

// A switch's value: a check-box value, or a font flag as 0 or 1.
int switchOf(const Design& d, Field id) {
    switch (id) {
        case Field::Gradient:
            return d.gradient;
        case Field::Smoothing:
            return d.smoothing;
        case Field::AutoWidth:
            return d.autoWidth;
        case Field::AutoHeight:
            return d.autoHeight;
        case Field::AutoAlign:
            return d.autoAlign;
        case Field::Reverse:
            return d.reverse;
        case Field::Bold:
            return d.font.bold ? 1 : 0;
        case Field::Italic:
            return d.font.italic ? 1 : 0;
        case Field::Strikeout:
            return d.font.strikeout ? 1 : 0;
        case Field::Underline:
            return d.font.underline ? 1 : 0;
        default:
            return 0;
    }
}
void setSwitch(Design& d, Field id, int v) {
    switch (id) {
        case Field::Gradient:
            d.gradient = v;
            break;
        case Field::Smoothing:
            d.smoothing = v;
            break;
        case Field::AutoWidth:
            d.autoWidth = v;
            break;
        case Field::AutoHeight:
            d.autoHeight = v;
            break;
        case Field::AutoAlign:
            d.autoAlign = v;
            break;
        case Field::Reverse:
            d.reverse = v;
            break;
        case Field::Bold:
            d.font.bold = v != 0;
            break;
        case Field::Italic:
            d.font.italic = v != 0;
            break;
        case Field::Strikeout:
            d.font.strikeout = v != 0;
            break;
        case Field::Underline:
            d.font.underline = v != 0;
            break;
        default:
            break;
    }
}
bool isFontFlag(Field id) {
    return id == Field::Bold || id == Field::Italic || id == Field::Strikeout ||
           id == Field::Underline;
}

int choiceOf(const Design& d, Field id) {
    return id == Field::Shape ? d.shape : d.shadowType;
}
float positionOf(const Design& d, Field id) {
    return id == Field::TextTop ? d.textTop : d.textLeft;
}

int captionLength(const Design& d) {
    return static_cast<int>(withCrLf(d.caption).size());
}

// The range a Number or Size field accepts from people.
struct Range {
    double lo, hi;
    bool whole;
};
Range rangeOf(Field id) {
    switch (id) {
        case Field::Width:
        case Field::Height:
            return {1, kMaxSurfaceSide, true};
        case Field::Bevel:
            return {0, kMaxSurfaceSide, false};
        case Field::ShadowDepth:
            return {-kMaxSurfaceSide, kMaxSurfaceSide, false};
        case Field::NudgeStep:
            return {-9, 99, true};
        default:
            return {0, 0, false};
    }
}

}  // namespace

std::span<const DesignField> designFields() {
    return kFields;
}

const DesignField& designField(Field id) {
    return kFields[static_cast<int>(id)];
}

const DesignField* findDesignField(const QString& key) {
    for (const DesignField& f : kFields)
        if (key == QLatin1String(f.key) || (f.offKey && key == QLatin1String(f.offKey))) return &f;
    return nullptr;
}

int fieldColourSlot(Field id) {
    return colourSlotOf(id);
}

QStringList choiceNames(Field id) {
    if (id == Field::Shape) return shapeNames();
    if (id == Field::ShadowKind) return shadowNames();
    return {};
}

void copyField(Design& to, const Design& from, Field id) {
    switch (designField(id).kind) {
        case FieldKind::Text:
        case FieldKind::Size:
        case FieldKind::Number:
            *textOf(to, id) = *textOf(from, id);
            break;
        case FieldKind::Switch:
            setSwitch(to, id, switchOf(from, id));
            break;
        case FieldKind::Choice:
            (id == Field::Shape ? to.shape : to.shadowType) = choiceOf(from, id);
            break;
        case FieldKind::Colour:
            to.colors[static_cast<std::size_t>(fieldColourSlot(id))] =
                from.colors[static_cast<std::size_t>(fieldColourSlot(id))];
            break;
        case FieldKind::CaptionLength:
        case FieldKind::Caption:
            to.caption = from.caption;
            break;
        case FieldKind::FontSize:
            to.font.size = from.font.size;
            break;
        case FieldKind::Position:
            (id == Field::TextTop ? to.textTop : to.textLeft) = positionOf(from, id);
            break;
    }
}

bool sameFieldValue(const Design& a, const Design& b, Field id) {
    switch (designField(id).kind) {
        case FieldKind::Switch:
            return switchOf(a, id) == switchOf(b, id);
        case FieldKind::Caption:
        case FieldKind::CaptionLength:
            return a.caption == b.caption;
        default:
            return fieldText(a, id) == fieldText(b, id);
    }
}

QString colourText(RgbColor c) {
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
        if (!kHex.match(t).hasMatch()) return false;
        c = QColor::fromString(t);
    } else {
        // CSS names: Qt knows the SVG list, which CSS took over; CSS added rebeccapurple.
        static const QRegularExpression kName(QStringLiteral("^[A-Za-z]+$"));
        if (!kName.match(t).hasMatch()) return false;
        const QString lower = t.toLower();
        if (lower == u"transparent") return false;
        if (lower == u"rebeccapurple") {
            out = makeRgb(0x66, 0x33, 0x99);
            return true;
        }
        if (!QColor::colorNames().contains(lower)) return false;
        c = QColor::fromString(lower);
    }
    if (!c.isValid()) return false;
    out = makeRgb(c.red(), c.green(), c.blue());
    return true;
}

QString escapeCaption(const QString& caption) {
    QString out;
    const QString s = withCrLf(caption);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            out += QStringLiteral("\\n");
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
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            out += QStringLiteral("\r\n");
            ++i;
        } else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'\\') {
            out += u'\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return withCrLf(out);
}

QString fieldText(const Design& d, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Size:
        case FieldKind::Number:
            return *textOf(d, id);
        case FieldKind::Switch:
            return switchOf(d, id) != 0 ? QStringLiteral("on") : QStringLiteral("off");
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            const int v = choiceOf(d, id);
            return v >= 0 && v < names.size() ? names[v] : QString::number(v);
        }
        case FieldKind::Colour:
            return colourText(d.colors[static_cast<std::size_t>(colourSlotOf(id))]);
        case FieldKind::CaptionLength:
            return QString::number(captionLength(d));
        case FieldKind::Caption:
            return escapeCaption(d.caption);
        case FieldKind::FontSize:
            return writeNumber(d.font.size);
        case FieldKind::Position:
            return writeNumber(positionOf(d, id));
    }
    return {};
}

QString parseFieldText(Design& d, Field id, const QString& text) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
            if (text.contains(u',') || text.contains(u'\r') || text.contains(u'\n'))
                return QStringLiteral("a text without commas or line breaks");
            *textOf(d, id) = text;
            return {};
        case FieldKind::Size:
        case FieldKind::Number: {
            const Range r = rangeOf(id);
            const auto v = numberValue(text);
            if (!v || *v < r.lo || *v > r.hi || (r.whole && *v != std::floor(*v)))
                return QStringLiteral("a %1 from %2 to %3")
                    .arg(r.whole ? QStringLiteral("whole number") : QStringLiteral("number"))
                    .arg(r.lo)
                    .arg(r.hi);
            *textOf(d, id) = writeNumber(*v);
            return {};
        }
        case FieldKind::Switch: {
            const auto v = onOffValue(text);
            if (!v) return QStringLiteral("on or off");
            setSwitch(d, id, *v);
            return {};
        }
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            const qsizetype i = names.indexOf(text.trimmed().toLower());
            if (i < 0) return QStringLiteral("one of %1").arg(names.join(QStringLiteral(", ")));
            (id == Field::Shape ? d.shape : d.shadowType) = static_cast<int>(i);
            return {};
        }
        case FieldKind::Colour: {
            RgbColor c = 0;
            if (!parseColourText(text, c)) return QString::fromLatin1(kColourValues);
            d.colors[static_cast<std::size_t>(colourSlotOf(id))] = c;
            return {};
        }
        case FieldKind::CaptionLength:
            return QStringLiteral("worked out from the caption, not set");
        case FieldKind::Caption:
            d.caption = unescapeCaption(text);
            return {};
        case FieldKind::FontSize: {
            const auto v = numberValue(text);
            if (!v || *v < 1 || *v > 1000)
                return QStringLiteral("a number of points from 1 to 1000");
            d.font.size = static_cast<float>(*v);
            return {};
        }
        case FieldKind::Position: {
            const auto v = numberValue(text);
            if (!v || std::fabs(*v) > kMaxPosition) return QStringLiteral("a number of pixels");
            (id == Field::TextTop ? d.textTop : d.textLeft) = static_cast<float>(*v);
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
            const QString t = *textOf(d, id);
            const auto v = numberValue(t);
            if (v && writeNumber(*v) == t) return *v;
            return t;
        }
        case FieldKind::Switch:
            return switchOf(d, id) != 0;
        case FieldKind::CaptionLength:
            return captionLength(d);
        case FieldKind::Caption:
            return withCrLf(d.caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        case FieldKind::FontSize:
        case FieldKind::Position:
            return fieldText(d, id).toDouble();
        default:
            return fieldText(d, id);
    }
}

QString parseFieldJson(Design& d, Field id, const QJsonValue& value) {
    const DesignField& f = designField(id);
    if (f.kind == FieldKind::Caption) {
        if (!value.isString()) return QStringLiteral("a text");
        d.caption = withCrLf(value.toString());
        return {};
    }
    if (value.isBool())
        return parseFieldText(d, id, value.toBool() ? QStringLiteral("on") : QStringLiteral("off"));
    if (value.isDouble()) return parseFieldText(d, id, writeNumber(value.toDouble()));
    if (value.isString()) return parseFieldText(d, id, value.toString());
    return QStringLiteral("%1 (a JSON %2)")
        .arg(QString::fromLatin1(f.values), f.kind == FieldKind::Switch
                                                ? QStringLiteral("true or false")
                                                : QStringLiteral("string or number"));
}

QString templateValue(const Design& d, Field id) {
    const DesignField& f = designField(id);
    if (isFontFlag(id))
        return switchOf(d, id) != 0 ? QStringLiteral("True") : QStringLiteral("False");
    switch (f.kind) {
        case FieldKind::Switch:
            return switchOf(d, id) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        case FieldKind::Choice:
            return QString::number(choiceOf(d, id));
        case FieldKind::Colour:
            return QString::number(
                static_cast<qint32>(d.colors[static_cast<std::size_t>(colourSlotOf(id))]));
        case FieldKind::Caption:
            return withCrLf(d.caption);
        default:
            return fieldText(d, id);
    }
}

QString parseTemplateValue(Design& d, Field id, const QString& v) {
    switch (id) {
        case Field::Name:
        case Field::Font:
        case Field::ShadowDepth:
        case Field::NudgeStep:
            *textOf(d, id) = v;
            return {};
        case Field::Width:
        case Field::Height:
        case Field::Bevel:
            // Sizes and the bevel beyond what a surface can take count as values that do not
            // convert.
            if (!(readNumber(v) <= kMaxSurfaceSide))
                return QStringLiteral("'%1' is larger than %2 pixels").arg(v).arg(kMaxSurfaceSide);
            *textOf(d, id) = v;
            return {};
        case Field::Shape: {
            const auto n = wholeValue(v, 0, 4);
            if (!n) return QStringLiteral("the shape index '%1' is not 0 to 4").arg(v);
            d.shape = static_cast<int>(*n);
            return {};
        }
        case Field::Smoothing:
            // Any value reads: the number 1 is on, everything else off.
            d.smoothing = readNumber(v) == 1 ? 1 : 0;
            return {};
        case Field::Gradient:
        case Field::AutoWidth:
        case Field::AutoHeight:
        case Field::AutoAlign:
        case Field::Reverse: {
            const auto n = wholeValue(v, 0, 2);
            if (!n) return QStringLiteral("the switch value '%1' is not 0, 1 or 2").arg(v);
            setSwitch(d, id, static_cast<int>(*n));
            return {};
        }
        case Field::BevelColour:
        case Field::HiLightColour:
        case Field::ShadowColour:
        case Field::BackingColour:
        case Field::InlayColour:
        case Field::TextColour:
        case Field::TextShadowColour: {
            const auto c = wholeValue(v, 0, 16777215);
            if (!c)
                return QStringLiteral("the colour '%1' is not a number from 0 to 16777215").arg(v);
            d.colors[static_cast<std::size_t>(colourSlotOf(id))] = static_cast<RgbColor>(*c);
            return {};
        }
        case Field::FontSize: {
            const auto size = numberValue(v);
            if (!size || *size < 1 || *size > 1000)
                return QStringLiteral("the font size '%1' is not a number from 1 to 1000").arg(v);
            d.font.size = static_cast<float>(*size);
            return {};
        }
        case Field::Bold:
        case Field::Italic:
        case Field::Strikeout:
        case Field::Underline: {
            const auto on = flagValue(v);
            if (!on) return QStringLiteral("'%1' is neither True nor False").arg(v);
            setSwitch(d, id, *on ? 1 : 0);
            return {};
        }
        case Field::ShadowKind: {
            const auto kind = wholeValue(v, 0, 3);
            if (!kind) return QStringLiteral("the drop shadow type '%1' is not 0 to 3").arg(v);
            d.shadowType = static_cast<int>(*kind);
            return {};
        }
        case Field::TextTop:
        case Field::TextLeft: {
            const auto p = numberValue(v);
            if (!p || std::fabs(*p) > kMaxPosition)
                return QStringLiteral("the position '%1' is not a number of pixels").arg(v);
            (id == Field::TextTop ? d.textTop : d.textLeft) = static_cast<float>(*p);
            return {};
        }
        case Field::CaptionLength:
        case Field::Caption:
            return QStringLiteral("the caption is read by its length");
    }
    return {};
}

bool fieldIsDerived(const Design& d, Field id) {
    switch (id) {
        case Field::CaptionLength:
            return true;
        case Field::Width:
            return d.autoWidth != 0;
        case Field::Height:
            return d.autoHeight != 0;
        case Field::Bevel:
            return d.shape == 4 && d.autoWidth != 0;
        case Field::TextTop:
        case Field::TextLeft:
            return d.autoAlign != 0;
        default:
            return false;
    }
}

QStringList designOptions(const Design& d) {
    QStringList out;
    for (const DesignField& f : kFields) {
        if (!f.option || fieldIsDerived(d, f.id)) continue;
        if (f.kind == FieldKind::Switch) {
            const bool on = switchOf(d, f.id) != 0;
            out << QStringLiteral("--%1").arg(QLatin1String(on ? f.key : f.offKey));
        } else {
            out << QStringLiteral("--%1").arg(QLatin1String(f.key)) << fieldText(d, f.id);
        }
    }
    return out;
}

}  // namespace tessaro
