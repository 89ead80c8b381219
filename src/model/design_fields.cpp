// The table of a design's fields, what reads and writes each, and the forms of their values.

#include "model/design_fields.h"

#include <QColor>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "model/form.h"
#include "model/number_text.h"
#include "model/text_codec.h"
#include "raster/canvas.h"
#include "raster/rounding.h"

namespace tessaro {

namespace {

constexpr const char* kColourValues = "#RRGGBB, #RGB or a CSS colour name";

// A member's value as the table passes it: a font flag as 0 or 1, anything else as it is.
template <typename T>
FieldValue toValue(const T& v) {
    // A bool becomes an int because wholeOf() and the check-box writers take a switch's value out
    // with std::get<int>, whichever member it came from.
    if constexpr (std::is_same_v<T, bool>)
        return v ? 1 : 0;
    else
        return FieldValue(v);
}
// The reverse of toValue(). std::get throws when the value holds another type, so the accessors of
// one row must agree on the type they pass.
template <typename T>
T fromValue(const FieldValue& v) {
    if constexpr (std::is_same_v<T, bool>)
        return std::get<int>(v) != 0;
    else
        return std::get<T>(v);
}

// --- Where a Design keeps a field.

// The member at the end of a path of member pointers (&Design::font, &FontSpec::bold).
// clang-format off
template <auto... Path>
constexpr DesignAccess held{
    [](const Design& d) { return toValue((d .* ... .* Path)); },
    [](Design& d, const FieldValue& v) {
        // The fold applies the pointers from left to right: for bold it is
        // (d.*&Design::font).*&FontSpec::bold. The reference is needed so that the next line
        // changes the design and not a copy.
        auto& member = (d .* ... .* Path);
        member = fromValue<std::remove_cvref_t<decltype(member)>>(v);
    },
};
// clang-format on

template <int Slot>
constexpr DesignAccess colourIn{
    [](const Design& d) { return FieldValue(d.colors[static_cast<std::size_t>(Slot)]); },
    [](Design& d, const FieldValue& v) {
        d.colors[static_cast<std::size_t>(Slot)] = std::get<RgbColor>(v);
    },
};

// --- Where the form keeps a field.

template <TextBox frmTessaro::*Box>
constexpr FormAccess textBox{
    [](const frmTessaro& f) { return FieldValue((f.*Box).text()); },
    [](frmTessaro& f, const FieldValue& v) { (f.*Box).setText(std::get<QString>(v)); },
    [](frmTessaro& f, const std::function<void()>& notify) { (f.*Box).change.connect(notify); },
};

// setValue returns early on an equal value, so writing back what a box already holds sends no
// click and starts none of its handling.
template <CheckBox frmTessaro::*Box>
constexpr FormAccess checkBox{
    [](const frmTessaro& f) { return FieldValue((f.*Box).value()); },
    [](frmTessaro& f, const FieldValue& v) { (f.*Box).setValue(std::get<int>(v)); },
    [](frmTessaro& f, const std::function<void()>& notify) { (f.*Box).click.connect(notify); },
};

template <Label frmTessaro::*Text>
constexpr FormAccess label{
    [](const frmTessaro& f) { return FieldValue((f.*Text).caption()); },
    [](frmTessaro& f, const FieldValue& v) { (f.*Text).setCaption(std::get<QString>(v)); },
    [](frmTessaro& f, const std::function<void()>& notify) { (f.*Text).changed.connect(notify); },
};

constexpr FormAccess shapeOptions{
    [](const frmTessaro& f) { return FieldValue(f.shape()); },
    [](frmTessaro& f, const FieldValue& v) { f.ShapeOpt.select(std::get<int>(v)); },
    [](frmTessaro& f, const std::function<void()>& notify) {
        // This click signal carries the chosen option's index, while notify takes no argument; the
        // lambda drops the index and holds its own copy of notify.
        f.ShapeOpt.click.connect([notify](int) { notify(); });
    },
};

template <int Slot>
constexpr FormAccess swatch{
    [](const frmTessaro& f) { return FieldValue(f.slotColor(Slot)); },
    [](frmTessaro& f, const FieldValue& v) {
        // setColor drops an equal colour, so a watcher connected below runs only when the slot's
        // colour really differs.
        f.SelectedColor[static_cast<std::size_t>(Slot)].setColor(std::get<RgbColor>(v));
    },
    [](frmTessaro& f, const std::function<void()>& notify) {
        f.SelectedColor[static_cast<std::size_t>(Slot)].changed.connect(notify);
    },
};

// The preview area around the button always shows the backing colour too.
constexpr FormAccess backingSwatch{
    swatch<kBackingSlot>.read,
    [](frmTessaro& f, const FieldValue& v) {
        // The slot's watchers run inside this call, before Picture1 has the new colour. Picture1
        // is set even when the slot already held it, since setColor's early return ends only that
        // call.
        swatch<kBackingSlot>.write(f, v);
        f.Picture1.setBackColor(std::get<RgbColor>(v));
    },
    swatch<kBackingSlot>.watch,
};

// The caption label holds the font and the caption's position: every field it holds is
// watched through this one function.
void watchCaptionLabel(frmTessaro& f, const std::function<void()>& notify) {
    // The same signal also fires for a new fore colour, a new size or a refresh, and setFont,
    // setLeft and setTop send it for equal values too. A notification therefore does not prove
    // that a given field changed.
    f.ButtonText[0].changed.connect(notify);
}

// A part of the caption's font, written as a change of the whole font.
template <auto Part>
constexpr FormAccess captionFont{
    [](const frmTessaro& f) { return toValue(f.ButtonText[0].font().*Part); },
    [](frmTessaro& f, const FieldValue& v) {
        // setFont replaces the whole font, so the present one is copied and one part changed:
        // writing bold keeps the name and size. It also marks the label's extent for measuring
        // again.
        FontSpec font = f.ButtonText[0].font();
        font.*Part = fromValue<std::remove_cvref_t<decltype(font.*Part)>>(v);
        f.ButtonText[0].setFont(font);
    },
    watchCaptionLabel,
};

// The font's name also shows beside the font button.
constexpr FormAccess captionFontName{
    captionFont<&FontSpec::name>.read,
    [](frmTessaro& f, const FieldValue& v) {
        captionFont<&FontSpec::name>.write(f, v);
        f.TextLabel[1].setCaption(std::get<QString>(v));
    },
    watchCaptionLabel,
};

// Positions pass as float, the type top() returns and the design keeps. setTop has no equality
// test, so each write notifies the label's watchers.
constexpr FormAccess captionTop{
    [](const frmTessaro& f) { return FieldValue(f.ButtonText[0].top()); },
    [](frmTessaro& f, const FieldValue& v) { f.ButtonText[0].setTop(std::get<float>(v)); },
    watchCaptionLabel,
};
constexpr FormAccess captionLeft{
    [](const frmTessaro& f) { return FieldValue(f.ButtonText[0].left()); },
    [](frmTessaro& f, const FieldValue& v) { f.ButtonText[0].setLeft(std::get<float>(v)); },
    watchCaptionLabel,
};

// The shadow kind is a form value; its marker moves to the picture of the kind. A kind with
// no picture is not written.
constexpr FormAccess shadowKinds{
    [](const frmTessaro& f) { return FieldValue(f.shadowType); },
    [](frmTessaro& f, const FieldValue& v) {
        const int kind = std::get<int>(v);
        // This test has to come before DropButton is indexed: a kind of -1 cast to size_t would
        // become a huge index. A refused kind leaves both the value and the marker alone.
        if (kind < 0 || kind >= static_cast<int>(f.DropButton.size())) return;
        // Assigning shadowType sends no signal; watchers hear of it through the marker's move. The
        // value is set first, or a watcher that reads the form during moveTo would find the old
        // kind.
        f.shadowType = kind;
        const PictureBox& drop = f.DropButton[static_cast<std::size_t>(kind)];
        f.Shape2.moveTo(drop.left() - 2, drop.top() - 2);
    },
    [](frmTessaro& f, const std::function<void()>& notify) {
        // The user's click on a kind, and the marker moving to the kind chosen.
        for (PictureBox& drop : f.DropButton) drop.click.connect(notify);
        f.Shape2.changed.connect(notify);
    },
};

// The limits and the whole-number rule bind parseFieldText() only. A template record is tested
// against kMaxSurfaceSide alone, so a width of 0 is refused as typed text but read from a
// template.
constexpr FieldDetail kPixelSize{
    .lo = 1, .hi = kMaxSurfaceSide, .whole = true, .record = RecordForm::Pixels};
// Makes the four font switches read and write True or False in a template, where the other
// switches use numbers.
constexpr FieldDetail kFontFlag{.record = RecordForm::TrueFalse};

// clang-format off
constexpr DesignField kFields[] = {
    {Field::Name, 1, "name", nullptr, 0, ",BUTTON NAME",
     "the template's name: the file name of the template opened last", "TEXT", FieldKind::Text, true,
     {}, held<&Design::name>, label<&frmTessaro::ButtonTempLabel>},
    {Field::Width, 2, "width", nullptr, 0, ",BUTTON WIDTH",
     "button width in pixels; a number turns auto width off", "1 to 16384", FieldKind::Size, true,
     kPixelSize, held<&Design::width>, textBox<&frmTessaro::WidthText>},
    {Field::Height, 3, "height", nullptr, 0, ",BUTTON HEIGHT",
     "button height in pixels; a number turns auto height off", "1 to 16384", FieldKind::Size, true,
     kPixelSize, held<&Design::height>, textBox<&frmTessaro::HeightText>},
    {Field::Shape, 4, "shape", nullptr, 0, ",BUTTON SHAPE",
     "the button's shape", "rectangle, rounded-ends, rounded-corners, rounded-rect, rectangle-gradient",
     FieldKind::Choice, true,
     {.recordName = "shape index"}, held<&Design::shape>, shapeOptions},
    {Field::Gradient, 5, "gradient", "flat", 0, ",CHECK BOX-1 GRADIENT BEVEL",
     "bevel shaded as a gradient (on) or flat", "on, off", FieldKind::Switch, true,
     {}, held<&Design::gradient>, checkBox<&frmTessaro::Check1>},
    {Field::Smoothing, 6, "smooth", "no-smooth", 0, ",CHECK BOX-2 USE SMOOTHING",
     "edges smoothed", "on, off", FieldKind::Switch, true,
     {.record = RecordForm::OneIsOn}, held<&Design::smoothing>, checkBox<&frmTessaro::Check2>},
    {Field::AutoWidth, 7, "auto-width", "no-auto-width", 0, ",CHECK BOX-4 AUTO WIDTH BUTTON",
     "width fitted to the caption", "on, off", FieldKind::Switch, true,
     {}, held<&Design::autoWidth>, checkBox<&frmTessaro::Check4>},
    {Field::AutoHeight, 8, "auto-height", "no-auto-height", 0, ",CHECK BOX-5 AUTO HEIGHT BUTTON",
     "height fitted to the caption", "on, off", FieldKind::Switch, true,
     {}, held<&Design::autoHeight>, checkBox<&frmTessaro::Check5>},
    {Field::AutoAlign, 9, "auto-align", "no-auto-align", 0, ",CHECK BOX-6 AUTO ALIGN TEXT",
     "caption centred on the button", "on, off", FieldKind::Switch, true,
     {}, held<&Design::autoAlign>, checkBox<&frmTessaro::Check6>},
    {Field::Bevel, 10, "bevel", nullptr, 0, ",BUTTON BEVEL SIZE",
     "bevel size in pixels", "0 to 16384", FieldKind::Number, true,
     {.lo = 0, .hi = kMaxSurfaceSide, .record = RecordForm::Pixels},
     held<&Design::bevel>, textBox<&frmTessaro::BevelSize>},
    {Field::BevelColour, 11, "bevel-colour", nullptr, 0, ",BUTTON BEVEL COLOUR",
     "innermost bevel ring; the whole face of rectangle-gradient", kColourValues, FieldKind::Colour, true,
     {.slot = kBevelSlot}, colourIn<kBevelSlot>, swatch<kBevelSlot>},
    {Field::HiLightColour, 12, "hilight-colour", nullptr, 0, ",BUTTON HI-LIGHT COLOUR",
     "outer edge of the lit top and left sides", kColourValues, FieldKind::Colour, true,
     {.slot = kHiLightSlot}, colourIn<kHiLightSlot>, swatch<kHiLightSlot>},
    {Field::ShadowColour, 13, "shadow-colour", nullptr, 0, ",BUTTON SHADOW COLOUR",
     "outer edge of the shaded bottom and right sides", kColourValues, FieldKind::Colour, true,
     {.slot = kShadowSlot}, colourIn<kShadowSlot>, swatch<kShadowSlot>},
    {Field::BackingColour, 14, "backing-colour", nullptr, 0, ",BUTTON BACKING COLOUR",
     "background around the button's shape", kColourValues, FieldKind::Colour, true,
     {.slot = kBackingSlot}, colourIn<kBackingSlot>, backingSwatch},
    {Field::InlayColour, 15, "inlay-colour", nullptr, 0, ",BUTTON INLAY COLOUR",
     "the face inside the bevel", kColourValues, FieldKind::Colour, true,
     {.slot = kInlaySlot}, colourIn<kInlaySlot>, swatch<kInlaySlot>},
    {Field::CaptionLength, 16, "caption-length", nullptr, 0, "",
     "length of the caption, each line break counting two", "worked out from the caption",
     FieldKind::CaptionLength, false,
     {}, held<&Design::caption>, {}},
    {Field::Caption, 17, "caption", nullptr, 'c', "",
     "the caption; \\n starts a new line, \\\\ is a backslash", "TEXT", FieldKind::Caption, true,
     {}, held<&Design::caption>, textBox<&frmTessaro::TextOnButton>},
    {Field::Font, 18, "font", nullptr, 0, ",BUTTON TEXT FONT NAME",
     "the caption's font family", "NAME", FieldKind::Text, true,
     {}, held<&Design::font, &FontSpec::name>, captionFontName},
    {Field::FontSize, 19, "font-size", nullptr, 0, ",BUTTON TEXT FONT SIZE",
     "font size in points", "1 to 1000", FieldKind::FontSize, true,
     {}, held<&Design::font, &FontSpec::size>, captionFont<&FontSpec::size>},
    {Field::Bold, 20, "bold", "no-bold", 0, ",BUTTON TEXT FONT BOLD",
     "bold caption", "on, off", FieldKind::Switch, true,
     kFontFlag, held<&Design::font, &FontSpec::bold>, captionFont<&FontSpec::bold>},
    {Field::Italic, 21, "italic", "no-italic", 0, ",BUTTON TEXT FONT ITALIC",
     "italic caption", "on, off", FieldKind::Switch, true,
     kFontFlag, held<&Design::font, &FontSpec::italic>, captionFont<&FontSpec::italic>},
    {Field::Strikeout, 22, "strikeout", "no-strikeout", 0, ",BUTTON TEXT FONT STRIKETHRU",
     "caption struck through", "on, off", FieldKind::Switch, true,
     kFontFlag, held<&Design::font, &FontSpec::strikeout>, captionFont<&FontSpec::strikeout>},
    {Field::Underline, 23, "underline", "no-underline", 0, ",BUTTON TEXT FONT UNDERLINE",
     "caption underlined", "on, off", FieldKind::Switch, true,
     kFontFlag, held<&Design::font, &FontSpec::underline>, captionFont<&FontSpec::underline>},
    {Field::TextColour, 24, "text-colour", nullptr, 0, ",BUTTON TEXT COLOUR",
     "the caption's colour", kColourValues, FieldKind::Colour, true,
     {.slot = kTextSlot}, colourIn<kTextSlot>, swatch<kTextSlot>},
    {Field::TextShadowColour, 25, "text-shadow-colour", nullptr, 0, ",BUTTON TEXT SHADOW COLOUR",
     "the caption's drop shadow colour", kColourValues, FieldKind::Colour, true,
     {.slot = kTextShadowSlot}, colourIn<kTextShadowSlot>, swatch<kTextShadowSlot>},
    {Field::ShadowKind, 26, "shadow", nullptr, 0, ",BUTTON TEXT DROP SHADOW TYPE",
     "where the drop shadow falls", "right-below, left-below, left-above, right-above", FieldKind::Choice, true,
     {.recordName = "drop shadow type"}, held<&Design::shadowType>, shadowKinds},
    {Field::ShadowDepth, 27, "shadow-depth", nullptr, 0, ",BUTTON TEXT DROP SHADOW DEPTH",
     "drop shadow offset in pixels", "-16384 to 16384", FieldKind::Number, true,
     {.lo = -kMaxSurfaceSide, .hi = kMaxSurfaceSide},
     held<&Design::shadowDepth>, textBox<&frmTessaro::DropShadText>},
    {Field::TextTop, 28, "text-top", nullptr, 0, ",BUTTON TEXT TOP",
     "top of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, true,
     {}, held<&Design::textTop>, captionTop},
    {Field::TextLeft, 29, "text-left", nullptr, 0, ",BUTTON TEXT LEFT",
     "left of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, true,
     {}, held<&Design::textLeft>, captionLeft},
    {Field::Reverse, 0, "reverse", "no-reverse", 0, "",
     "lit and shaded bevel colours swapped", "on, off", FieldKind::Switch, true,
     {}, held<&Design::reverse>, checkBox<&frmTessaro::Check7>},
    {Field::NudgeStep, 0, "nudge-step", nullptr, 0, "",
     "step of the window's nudge arrows", "-9 to 99", FieldKind::Number, false,
     {.lo = -9, .hi = 99, .whole = true}, held<&Design::nudgeStep>, textBox<&frmTessaro::IncTxt>},
};
// clang-format on
static_assert(std::size(kFields) == kFieldCount);

// Positions are parsed as double and kept as float. Converting a double beyond float's range is
// undefined, so the parsers compare the magnitude with this before they cast.
constexpr double kMaxPosition = std::numeric_limits<float>::max();

// Unlike readNumber(), whose result is used directly as a number, this can come back empty and
// must be tested before use.
std::optional<double> numberValue(const QString& value) {
    return numberText(value);
}

// A value converted to a whole number as a 16- or 32-bit variable takes it (halves to the
// even neighbour), within [lo, hi].
std::optional<long long> wholeValue(const QString& value, double lo, double hi) {
    const auto v = numberValue(value);
    if (!v) return std::nullopt;
    // Rounding comes before the range test, which comes before the cast. For a switch, 0 to 2, the
    // text 2.5 rounds to 2 and passes, while 2.6 rounds to 3 and is refused; a huge number never
    // reaches the cast.
    const double r = roundHalfEven(*v);
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<long long>(r);
}

// Takes the two words only, in any letter case and with blanks around them. A 1 or 0 gives no
// value, so a font flag written as a number makes parseTemplateValue() report an error.
std::optional<bool> flagValue(const QString& value) {
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (v.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

// The result is 0 or 1 and never 2, so a greyed box cannot be asked for through typed text or
// JSON, though a template record can hold it.
std::optional<int> onOffValue(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == u"on" || v == u"true" || v == u"1" || v == u"yes") return 1;
    if (v == u"off" || v == u"false" || v == u"0" || v == u"no") return 0;
    return std::nullopt;
}

// What a row's design accessor gives, as the kind of the field holds it.
QString textOf(const Design& d, const DesignField& f) {
    // For the kinds kept as QString: text, size, number, caption and caption length. With a row of
    // another kind std::get would throw.
    return std::get<QString>(f.design.get(d));
}
int wholeOf(const Design& d, const DesignField& f) {
    // For switches and choices. The font flags fit as well, because toValue() has already turned
    // their bool into 0 or 1.
    return std::get<int>(f.design.get(d));
}
float fractionOf(const Design& d, const DesignField& f) {
    // For font sizes and positions, the fields kept as float.
    return std::get<float>(f.design.get(d));
}
RgbColor colourOf(const Design& d, const DesignField& f) {
    return std::get<RgbColor>(f.design.get(d));
}

// The caption's length as a template counts it, line breaks two.
int captionLength(const QString& caption) {
    // Counted after the line breaks are made CR LF, so the figure matches the characters
    // templateValue() writes: AB and C on two lines count 2 + 2 + 1 = 5.
    return static_cast<int>(withCrLf(caption).size());
}

// Checked while compiling: row i must describe the field numbered i. If the bold and italic rows
// changed places, the build would stop instead of designField(Field::Bold) returning the italic
// row.
constexpr bool rowsInFieldOrder() {
    for (int i = 0; i < kFieldCount; ++i)
        if (static_cast<int>(kFields[i].id) != i) return false;
    return true;
}
static_assert(rowsInFieldOrder(), "designField() finds a row by its field's number");

}  // namespace

// The table has static storage, so the span, and pointers or references to its rows, stay valid
// for the whole run.
std::span<const DesignField> designFields() {
    return kFields;
}

// There is no range check here: id must be a real Field value. The two static assertions on the
// table ensure that each one has its row.
const DesignField& designField(Field id) {
    return kFields[static_cast<int>(id)];
}

const DesignField* findDesignField(const QString& key) {
    // An off key finds the same row as its key: both bold and no-bold give the bold row, so a
    // caller has to compare the key itself to learn which was meant. Keys match in exact case, and
    // a row without an off key holds null, hence the test.
    for (const DesignField& f : kFields)
        if (key == QLatin1String(f.key) || (f.offKey && key == QLatin1String(f.offKey))) return &f;
    return nullptr;
}

int fieldColourSlot(Field id) {
    // Only the colour rows name a slot; for another field this is just the default of FieldDetail.
    return designField(id).detail.slot;
}

// The values text of a choice row is data as well as help: it is split here, and a name's place is
// the number that gets stored. Shape 2 is rounded-corners, so reordering the names would change
// what existing templates mean.
QStringList choiceNames(Field id) {
    const DesignField& f = designField(id);
    if (f.kind != FieldKind::Choice) return {};
    // A choice's values are its names, in the order of their indices.
    return QString::fromLatin1(f.values).split(QStringLiteral(", "));
}

// Copies through the row's accessor, so a font flag moves without the rest of the font. Copying
// the caption length copies the caption itself, as both rows share that member.
void copyField(Design& to, const Design& from, Field id) {
    const DesignField& f = designField(id);
    f.design.set(to, f.design.get(from));
}

bool sameFieldValue(const Design& a, const Design& b, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Switch:
        case FieldKind::Caption:
        case FieldKind::CaptionLength:
            // These compare the stored values. As text, a ticked 1 and a greyed 2 would both be
            // "on", and two different captions of equal length would leave the caption length
            // unchanged.
            return f.design.get(a) == f.design.get(b);
        default:
            // The rest compare as they print, so two floats that give the same text count as equal
            // and changedFields() does not list them.
            return fieldText(a, id) == fieldText(b, id);
    }
}

// Each part is padded to two hex digits, without which small parts would shift the others: red
// 255, green 0, blue 10 gives #FF000A.
QString colourText(RgbColor c) {
    return QStringLiteral("#%1%2%3")
        .arg(redPart(c), 2, 16, QLatin1Char('0'))
        .arg(greenPart(c), 2, 16, QLatin1Char('0'))
        .arg(bluePart(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Blanks around the text are ignored, and out is written only on success, so a caller's colour
// survives a failed parse.
bool parseColourText(const QString& text, RgbColor& out) {
    const QString t = text.trimmed();
    // QColor also reads longer # forms, among them one with alpha; the pattern admits three or six
    // digits only. With three, each digit is doubled: #F80 becomes FF, 88, 00.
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
        // Qt lists transparent among its colour names, but out holds only red, green and blue, so
        // the name is refused.
        if (lower == u"transparent") return false;
        if (lower == u"rebeccapurple") {
            out = makeRgb(0x66, 0x33, 0x99);
            return true;
        }
        // The list holds lower-case names, so the lowered text is looked up; a word outside it is
        // refused before QColor sees it.
        if (!QColor::colorNames().contains(lower)) return false;
        c = QColor::fromString(lower);
    }
    if (!c.isValid()) return false;
    out = makeRgb(c.red(), c.green(), c.blue());
    return true;
}

// The text stays on one line and unescapeCaption() can turn it back. Backslashes are doubled so
// that a caption holding a real backslash followed by n does not come back as a line break.
QString escapeCaption(const QString& caption) {
    QString out;
    const QString s = withCrLf(caption);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            out += QStringLiteral("\\n");
            // Steps over the LF, as the pair has already been written as one escape.
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Reads from the left and takes two characters for an escape. Given backslash, backslash, n, the
// first two become one backslash and the n stays a letter. A backslash before anything else, or at
// the end, is kept as it is.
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
    // Real line breaks in the text, as opposed to escaped ones, are brought to CR LF here.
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
            // A greyed 2 also reads "on", so this text does not tell it from a ticked box.
            return wholeOf(d, f) != 0 ? QStringLiteral("on") : QStringLiteral("off");
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            const int v = wholeOf(d, f);
            // A number without a name is shown as itself, which keeps the list from being indexed
            // out of range: shape 9 gives "9".
            return v >= 0 && v < names.size() ? names[v] : QString::number(v);
        }
        case FieldKind::Colour:
            return colourText(colourOf(d, f));
        case FieldKind::CaptionLength:
            return QString::number(captionLength(textOf(d, f)));
        case FieldKind::Caption:
            return escapeCaption(textOf(d, f));
        case FieldKind::FontSize:
        case FieldKind::Position:
            return writeNumber(fractionOf(d, f));
    }
    return {};
}

// Returns an empty string on success, otherwise a phrase saying what was expected. Each refusal
// returns before the design is set, so a failed parse leaves d unchanged.
QString parseFieldText(Design& d, Field id, const QString& text) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
            // A comma ends a template record's value and a record is one line, so a name holding
            // either could not be read back.
            if (text.contains(u',') || text.contains(u'\r') || text.contains(u'\n'))
                return QStringLiteral("a text without commas or line breaks");
            f.design.set(d, text);
            return {};
        case FieldKind::Size:
        case FieldKind::Number: {
            const FieldDetail& r = f.detail;
            const auto v = numberValue(text);
            // The limits themselves are allowed. A width of 12.5 fails the floor test because its
            // row asks for whole numbers; a bevel of 2.5 passes, as its row does not.
            if (!v || *v < r.lo || *v > r.hi || (r.whole && *v != std::floor(*v)))
                return QStringLiteral("a %1 from %2 to %3")
                    .arg(r.whole ? QStringLiteral("whole number") : QStringLiteral("number"))
                    .arg(r.lo)
                    .arg(r.hi);
            // Stored as writeNumber() spells it, not as typed; fieldJson() relies on that spelling
            // to give a number instead of a text.
            f.design.set(d, writeNumber(*v));
            return {};
        }
        case FieldKind::Switch: {
            const auto v = onOffValue(text);
            if (!v) return QStringLiteral("on or off");
            f.design.set(d, *v);
            return {};
        }
        case FieldKind::Choice: {
            const QStringList names = choiceNames(id);
            // The place in the list is the stored value: left-below, in any letter case, gives
            // shadow kind 1.
            const qsizetype i = names.indexOf(text.trimmed().toLower());
            if (i < 0) return QStringLiteral("one of %1").arg(names.join(QStringLiteral(", ")));
            f.design.set(d, static_cast<int>(i));
            return {};
        }
        case FieldKind::Colour: {
            RgbColor c = 0;
            if (!parseColourText(text, c)) return QString::fromLatin1(kColourValues);
            f.design.set(d, c);
            return {};
        }
        case FieldKind::CaptionLength:
            return QStringLiteral("worked out from the caption, not set");
        case FieldKind::Caption:
            f.design.set(d, unescapeCaption(text));
            return {};
        case FieldKind::FontSize: {
            const auto v = numberValue(text);
            if (!v || *v < 1 || *v > 1000)
                return QStringLiteral("a number of points from 1 to 1000");
            // The range was tested on the double, so this cast cannot overflow.
            f.design.set(d, static_cast<float>(*v));
            return {};
        }
        case FieldKind::Position: {
            const auto v = numberValue(text);
            if (!v || std::fabs(*v) > kMaxPosition) return QStringLiteral("a number of pixels");
            f.design.set(d, static_cast<float>(*v));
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
            // A size box can hold free text. Only text that writeNumber() would spell the same way
            // goes out as a number; an empty box or an unusual spelling goes out as a string, so
            // nothing of it is lost.
            if (v && writeNumber(*v) == t) return *v;
            return t;
        }
        case FieldKind::Switch:
            return wholeOf(d, f) != 0;
        case FieldKind::CaptionLength:
            return captionLength(textOf(d, f));
        case FieldKind::Caption:
            // JSON gets a plain LF for each line break; parseFieldJson() makes it CR LF again.
            return withCrLf(textOf(d, f)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        case FieldKind::FontSize:
        case FieldKind::Position:
            // Goes through the text to get the number as fieldText() shows it. A float widened
            // directly would carry its rounding along: 0.1 would turn into about 0.100000001.
            return fieldText(d, id).toDouble();
        default:
            return fieldText(d, id);
    }
}

// Apart from the caption, values are turned into text and given to parseFieldText(), so JSON and
// typed text obey the same limits. As there, an empty result means success.
QString parseFieldJson(Design& d, Field id, const QJsonValue& value) {
    const DesignField& f = designField(id);
    // JSON has escapes of its own, so the caption is taken literally: a backslash and an n left in
    // the decoded string stay two characters, where parseFieldText() would make them a line break.
    if (f.kind == FieldKind::Caption) {
        if (!value.isString()) return QStringLiteral("a text");
        f.design.set(d, withCrLf(value.toString()));
        return {};
    }
    // The words are used because onOffValue() accepts them for a switch.
    if (value.isBool())
        return parseFieldText(d, id, value.toBool() ? QStringLiteral("on") : QStringLiteral("off"));
    if (value.isDouble()) return parseFieldText(d, id, writeNumber(value.toDouble()));
    if (value.isString()) return parseFieldText(d, id, value.toString());
    // Reached by null, arrays, objects and a missing value.
    return QStringLiteral("%1 (a JSON %2)")
        .arg(QString::fromLatin1(f.values), f.kind == FieldKind::Switch
                                                ? QStringLiteral("true or false")
                                                : QStringLiteral("string or number"));
}

QString templateValue(const Design& d, Field id) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Switch:
            if (f.detail.record == RecordForm::TrueFalse)
                return wholeOf(d, f) != 0 ? QStringLiteral("True") : QStringLiteral("False");
            // A greyed 2 is written as 1, so only on and off survive being saved.
            return wholeOf(d, f) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        case FieldKind::Choice:
            return QString::number(wholeOf(d, f));
        case FieldKind::Colour:
            // Written as a decimal number, not in the # form; parseTemplateValue() takes back 0 to
            // 16777215.
            return QString::number(static_cast<qint32>(colourOf(d, f)));
        case FieldKind::Caption:
            // Written without escapes, since the length record before it counts exactly these
            // characters. Escaping would make the two disagree.
            return withCrLf(textOf(d, f));
        default:
            return fieldText(d, id);
    }
}

// The template's counterpart of parseFieldText(): also empty on success and with d untouched on
// failure, but with the record's own forms and, for sizes and numbers, far looser checks.
QString parseTemplateValue(Design& d, Field id, const QString& v) {
    const DesignField& f = designField(id);
    switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Size:
        case FieldKind::Number:
            // Sizes and the bevel beyond what a surface can take count as values that do not
            // convert; the rest is kept as written.
            if (f.detail.record == RecordForm::Pixels && !(readNumber(v) <= kMaxSurfaceSide))
                return QStringLiteral("'%1' is larger than %2 pixels").arg(v).arg(kMaxSurfaceSide);
            // Stored character for character, even where it is no number. The size test above is a
            // negated <= so that a NaN would be refused too.
            f.design.set(d, v);
            return {};
        case FieldKind::Choice: {
            const qsizetype last = choiceNames(id).size() - 1;
            // The limit follows from the number of names: five shapes allow 0 to 4. Because of the
            // rounding 4.5 still reads as 4, while 4.6 becomes 5 and is refused.
            const auto n = wholeValue(v, 0, static_cast<double>(last));
            if (!n)
                return QStringLiteral("the %1 '%2' is not 0 to %3")
                    .arg(QLatin1String(f.detail.recordName), v, QString::number(last));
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
                    if (!on) return QStringLiteral("'%1' is neither True nor False").arg(v);
                    f.design.set(d, *on ? 1 : 0);
                    return {};
                }
                default: {
                    // The third value, 2, is a greyed box and is kept as such in the design.
                    const auto n = wholeValue(v, 0, 2);
                    if (!n) return QStringLiteral("the switch value '%1' is not 0, 1 or 2").arg(v);
                    f.design.set(d, static_cast<int>(*n));
                    return {};
                }
            }
        case FieldKind::Colour: {
            // The upper limit is 256 x 256 x 256 - 1, the largest value three 8-bit parts can
            // make. Negative numbers are refused.
            const auto c = wholeValue(v, 0, 16777215);
            if (!c)
                return QStringLiteral("the colour '%1' is not a number from 0 to 16777215").arg(v);
            f.design.set(d, static_cast<RgbColor>(*c));
            return {};
        }
        case FieldKind::FontSize: {
            const auto size = numberValue(v);
            if (!size || *size < 1 || *size > 1000)
                return QStringLiteral("the font size '%1' is not a number from 1 to 1000").arg(v);
            f.design.set(d, static_cast<float>(*size));
            return {};
        }
        case FieldKind::Position: {
            const auto p = numberValue(v);
            // fabs covers both signs, as float's lowest value is the negative of its largest.
            if (!p || std::fabs(*p) > kMaxPosition)
                return QStringLiteral("the position '%1' is not a number of pixels").arg(v);
            f.design.set(d, static_cast<float>(*p));
            return {};
        }
        case FieldKind::CaptionLength:
        case FieldKind::Caption:
            // A caption may contain commas and line breaks, so it cannot be cut out as one value.
            // Whoever reads the records has to take these two itself: first the length, then that
            // many characters.
            return QStringLiteral("the caption is read by its length");
    }
    return {};
}

// True for a field whose value follows from others in this design, so that a stored value says
// nothing of its own. Greyed switches count as on here.
bool fieldIsDerived(const Design& d, Field id) {
    switch (id) {
        case Field::CaptionLength:
            return true;
        case Field::Width:
            return d.autoWidth != 0;
        case Field::Height:
            return d.autoHeight != 0;
        case Field::Bevel:
            // Shape 4 is rectangle-gradient; with another shape, or with auto width off, the bevel
            // is a setting of its own.
            return d.shape == 4 && d.autoWidth != 0;
        case Field::TextTop:
        case Field::TextLeft:
            return d.autoAlign != 0;
        default:
            return false;
    }
}

// Builds the arguments in table order, a value as a separate entry after its key. With auto width
// on, auto height off and a height of 24, the list has --height, 24, --auto-width and
// --no-auto-height, but no --width.
QStringList designOptions(const Design& d) {
    QStringList out;
    for (const DesignField& f : kFields) {
        // Derived fields must stay out: a width given as a number turns auto width off, so listing
        // it would change the design being described.
        if (!f.option || fieldIsDerived(d, f.id)) continue;
        if (f.kind == FieldKind::Switch) {
            const bool on = wholeOf(d, f) != 0;
            // Both states are spelled out, so the list does not lean on defaults. Each switch row
            // therefore needs an off key; a null one would give a bare "--".
            out << QStringLiteral("--%1").arg(QLatin1String(on ? f.key : f.offKey));
        } else {
            // fieldText() escapes the caption, so a caption of several lines still fits in one
            // argument.
            out << QStringLiteral("--%1").arg(QLatin1String(f.key)) << fieldText(d, f.id);
        }
    }
    return out;
}

}  // namespace tessaro
