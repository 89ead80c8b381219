// The table of a design's fields and where a Design keeps each.

#include "model/design_fields.h"

#include <type_traits>

#include "model/design_kinds.h"
#include "raster/canvas.h"

namespace tessaro {

namespace {

// Shared by the plain colour rows. The rows that also take a word such as "none" or "auto" spell
// out their own values, because this text does not mention the word.
constexpr const char* kColourValues = "#RRGGBB, #RGB or a CSS colour name";

// --- Where a Design keeps a field.

// The member at the end of a path of member pointers (&Design::font, &FontSpec::bold).
// clang-format off
template <auto... Path>
constexpr DesignAccess held{
    [](const Design& d) { return toFieldValue((d .* ... .* Path)); },
    [](Design& d, const FieldValue& v) {
        // The fold applies the pointers from left to right: held<&Design::font, &FontSpec::bold>
        // reaches d.font.bold, and a single pointer reaches a direct member. The reference
        // matters, since a copy would take the assignment below and leave the design unchanged.
        auto& member = (d .* ... .* Path);
        // The member's own type picks the variant alternative, so the value must hold exactly that
        // type: width takes a QString, shape an int, textTop a float. Another alternative makes
        // std::get throw instead of converting. A bool member takes an int, with anything but 0 as
        // true. The reference is stripped from the type because the bool test compares bare types.
        member = fromFieldValue<std::remove_cvref_t<decltype(member)>>(v);
    },
};
// clang-format on

template <int Slot>
constexpr DesignAccess colourIn{
    [](const Design& d) { return FieldValue(d.colors[static_cast<std::size_t>(Slot)]); },
    [](Design& d, const FieldValue& v) {
        // The slot is fixed by the row, so one pair of functions is made per slot and no index is
        // passed at run time. The value must hold a colour; std::get throws for anything else and
        // the slot keeps its old colour.
        d.colors[static_cast<std::size_t>(Slot)] = std::get<RgbColor>(v);
    },
};

// Like colourIn, but for the state colours, which live in an array of their own and have no slot
// number. Reading picks the const overload of stateColour; writing picks the one that returns a
// reference, so the assignment lands in the design. kNoColor passes through as an ordinary value.
template <StateColour Which>
constexpr DesignAccess stateColourIn{
    [](const Design& d) { return FieldValue(stateColour(d, Which)); },
    [](Design& d, const FieldValue& v) { stateColour(d, Which) = std::get<RgbColor>(v); },
};

// The caption's padding, across and down.
constexpr DesignAccess padding{
    [](const Design& d) { return FieldValue(QPoint(d.paddingX, d.paddingY)); },
    [](Design& d, const FieldValue& v) {
        // Both lengths travel as one value, so copying or setting the field changes them together:
        // QPoint(6, 2) gives 6 pixels on the left and right and 2 above and below. A value of
        // another type throws here, before either member is written.
        const QPoint p = std::get<QPoint>(v);
        d.paddingX = p.x();
        d.paddingY = p.y();
    },
};

// For width and height, which cannot be 0. The bevel row writes out its own limits because it may
// be 0 and is not held to whole numbers.
constexpr FieldDetail kPixelSize{
    .lo = 1, .hi = kMaxSurfaceSide, .whole = true, .record = RecordForm::Pixels};
// Affects only how a template writes the flag. In a FieldValue a font flag is still the int 0 or
// 1, like other switches.
constexpr FieldDetail kFontFlag{.record = RecordForm::TrueFalse};
// The looks' lengths other than the corner radius.
constexpr int kMaxLookLength = 1000;
// For the outline width and the text shadow's blur. The box shadow's row sets only the upper
// limit, because its offsets and spread also run below 0, down to -1000.
constexpr FieldDetail kLookLength{.lo = 0, .hi = kMaxLookLength};
// "auto" is the written form of kNoColor here. The colour slot stays at -1, so fieldColourSlot
// reports none for the state colours.
constexpr FieldDetail kStateColour{.unset = "auto"};

// clang-format off
constexpr DesignField kFields[] = {
    {Field::Name, 1, "name", nullptr, 0, ",BUTTON NAME",
     "the template's name: the file name of the template opened last", "TEXT", FieldKind::Text, FieldOption::Design, false,
     {}, held<&Design::name>},
    {Field::Width, 2, "width", nullptr, 0, ",BUTTON WIDTH",
     "button width in pixels; a number turns auto width off", "1 to 16384", FieldKind::Size, FieldOption::Design, true,
     kPixelSize, held<&Design::width>},
    {Field::Height, 3, "height", nullptr, 0, ",BUTTON HEIGHT",
     "button height in pixels; a number turns auto height off", "1 to 16384", FieldKind::Size, FieldOption::Design, true,
     kPixelSize, held<&Design::height>},
    {Field::Shape, 4, "shape", nullptr, 0, ",BUTTON SHAPE",
     "the button's shape", "rectangle, rounded-ends, rounded-corners, rounded-rect, rectangle-gradient",
     FieldKind::Choice, FieldOption::Design, false,
     {.recordName = "shape index"}, held<&Design::shape>},
    {Field::Gradient, 5, "gradient", "flat", 0, ",CHECK BOX-1 GRADIENT BEVEL",
     "bevel shaded as a gradient (on) or flat", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {}, held<&Design::gradient>},
    {Field::Smoothing, 6, "smooth", "no-smooth", 0, ",CHECK BOX-2 USE SMOOTHING",
     "edges smoothed", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {.record = RecordForm::OneIsOn}, held<&Design::smoothing>},
    {Field::AutoWidth, 7, "auto-width", "no-auto-width", 0, ",CHECK BOX-4 AUTO WIDTH BUTTON",
     "width fitted to the caption", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {}, held<&Design::autoWidth>},
    {Field::AutoHeight, 8, "auto-height", "no-auto-height", 0, ",CHECK BOX-5 AUTO HEIGHT BUTTON",
     "height fitted to the caption", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {}, held<&Design::autoHeight>},
    {Field::AutoAlign, 9, "auto-align", "no-auto-align", 0, ",CHECK BOX-6 AUTO ALIGN TEXT",
     "caption centred on the button", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {}, held<&Design::autoAlign>},
    {Field::Bevel, 10, "bevel", nullptr, 0, ",BUTTON BEVEL SIZE",
     "bevel size in pixels", "0 to 16384", FieldKind::Number, FieldOption::Design, true,
     {.lo = 0, .hi = kMaxSurfaceSide, .record = RecordForm::Pixels},
     held<&Design::bevel>},
    {Field::BevelColour, 11, "bevel-colour", nullptr, 0, ",BUTTON BEVEL COLOUR",
     "innermost bevel ring; the whole face of rectangle-gradient", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kBevelSlot}, colourIn<kBevelSlot>},
    {Field::HiLightColour, 12, "hilight-colour", nullptr, 0, ",BUTTON HI-LIGHT COLOUR",
     "outer edge of the lit top and left sides", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kHiLightSlot}, colourIn<kHiLightSlot>},
    {Field::ShadowColour, 13, "shadow-colour", nullptr, 0, ",BUTTON SHADOW COLOUR",
     "outer edge of the shaded bottom and right sides", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kShadowSlot}, colourIn<kShadowSlot>},
    {Field::BackingColour, 14, "backing-colour", nullptr, 0, ",BUTTON BACKING COLOUR",
     "background around the button's shape", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kBackingSlot}, colourIn<kBackingSlot>},
    {Field::InlayColour, 15, "inlay-colour", nullptr, 0, ",BUTTON INLAY COLOUR",
     "the face inside the bevel", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kInlaySlot}, colourIn<kInlaySlot>},
    {Field::CaptionLength, 16, "caption-length", nullptr, 0, "",
     "length of the caption, each line break counting two", "worked out from the caption",
     FieldKind::CaptionLength, FieldOption::None, false,
     {}, held<&Design::caption>},
    {Field::Caption, 17, "caption", nullptr, 'c', "",
     "the caption; \\n starts a new line, \\\\ is a backslash", "TEXT", FieldKind::Caption, FieldOption::Design, false,
     {}, held<&Design::caption>},
    {Field::Font, 18, "font", nullptr, 0, ",BUTTON TEXT FONT NAME",
     "the caption's font family", "NAME", FieldKind::Text, FieldOption::Design, false,
     {}, held<&Design::font, &FontSpec::name>},
    {Field::FontSize, 19, "font-size", nullptr, 0, ",BUTTON TEXT FONT SIZE",
     "font size in points", "1 to 1000", FieldKind::FontSize, FieldOption::Design, true,
     {}, held<&Design::font, &FontSpec::size>},
    {Field::Bold, 20, "bold", "no-bold", 0, ",BUTTON TEXT FONT BOLD",
     "bold caption", "on, off", FieldKind::Switch, FieldOption::Design, false,
     kFontFlag, held<&Design::font, &FontSpec::bold>},
    {Field::Italic, 21, "italic", "no-italic", 0, ",BUTTON TEXT FONT ITALIC",
     "italic caption", "on, off", FieldKind::Switch, FieldOption::Design, false,
     kFontFlag, held<&Design::font, &FontSpec::italic>},
    {Field::Strikeout, 22, "strikeout", "no-strikeout", 0, ",BUTTON TEXT FONT STRIKETHRU",
     "caption struck through", "on, off", FieldKind::Switch, FieldOption::Design, false,
     kFontFlag, held<&Design::font, &FontSpec::strikeout>},
    {Field::Underline, 23, "underline", "no-underline", 0, ",BUTTON TEXT FONT UNDERLINE",
     "caption underlined", "on, off", FieldKind::Switch, FieldOption::Design, false,
     kFontFlag, held<&Design::font, &FontSpec::underline>},
    {Field::TextColour, 24, "text-colour", nullptr, 0, ",BUTTON TEXT COLOUR",
     "the caption's colour", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kTextSlot}, colourIn<kTextSlot>},
    {Field::TextShadowColour, 25, "text-shadow-colour", nullptr, 0, ",BUTTON TEXT SHADOW COLOUR",
     "the caption's drop shadow colour", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {.slot = kTextShadowSlot}, colourIn<kTextShadowSlot>},
    {Field::ShadowKind, 26, "shadow", nullptr, 0, ",BUTTON TEXT DROP SHADOW TYPE",
     "where the drop shadow falls", "right-below, left-below, left-above, right-above", FieldKind::Choice, FieldOption::Design, false,
     {.recordName = "drop shadow type"}, held<&Design::shadowType>},
    {Field::ShadowDepth, 27, "shadow-depth", nullptr, 0, ",BUTTON TEXT DROP SHADOW DEPTH",
     "drop shadow offset in pixels", "-16384 to 16384", FieldKind::Number, FieldOption::Design, true,
     {.lo = -kMaxSurfaceSide, .hi = kMaxSurfaceSide},
     held<&Design::shadowDepthText>},
    {Field::TextTop, 28, "text-top", nullptr, 0, ",BUTTON TEXT TOP",
     "top of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, FieldOption::Design, true,
     {.axis = Axis::Down}, held<&Design::textTop>},
    {Field::TextLeft, 29, "text-left", nullptr, 0, ",BUTTON TEXT LEFT",
     "left of the caption in the button, in pixels; a number turns auto align off", "a number",
     FieldKind::Position, FieldOption::Design, true,
     {}, held<&Design::textLeft>},
    {Field::Reverse, 0, "reverse", "no-reverse", 0, "",
     "lit and shaded bevel colours swapped", "on, off", FieldKind::Switch, FieldOption::Design, false,
     {}, held<&Design::reverse>},
    {Field::NudgeStep, 0, "nudge-step", nullptr, 0, "",
     "step of the window's nudge arrows", "-9 to 99", FieldKind::Number, FieldOption::None, false,
     {.lo = -9, .hi = 99, .whole = true}, held<&Design::nudgeStep>},
    {Field::Antialias, 0, "antialias", nullptr, 0, "",
     "anti-aliased edges: curved outlines get partial coverage from the shape's continuous outline, centred in "
     "the button, in the exact ring and face colours; no smoothing, so no blur, no colour shift and no size "
     "limit (with --transparent, the coverage becomes the alpha)",
     "on, off", FieldKind::Switch, FieldOption::Drawing, false,
     {}, held<&Design::antialias>},
    {Field::Padding, 0, "padding", nullptr, 0, "",
     "add H pixels left and right of the caption and V above and below (V = H when left out) to the fitted "
     "width and height; scaled with the image",
     "H or H,V", FieldKind::PixelPair, FieldOption::Drawing, true,
     {.lo = 0, .hi = 1000}, padding},
    {Field::CornerRadius, 0, "corner-radius", nullptr, 0, ",BUTTON CORNER RADIUS",
     "corner radius of rounded-corners in pixels: bevel ring i is rounded at radius N - i",
     "0 to 16384, or bevel: the bevel size", FieldKind::Pixels, FieldOption::Design, true,
     {.lo = 0, .hi = kMaxSurfaceSide, .unset = "bevel"}, held<&Design::cornerRadius>},
    {Field::Outline, 0, "outline", nullptr, 0, ",BUTTON OUTLINE WIDTH",
     "an outline N pixels wide in the outline colour around the bevel, inside the button's box and "
     "following its shape; fitted sizes grow by 2N", "0 to 1000", FieldKind::Pixels, FieldOption::Design, true,
     kLookLength, held<&Design::outline>},
    {Field::OutlineColour, 0, "outline-colour", nullptr, 0, ",BUTTON OUTLINE COLOUR",
     "the outline's colour, black unless given", kColourValues, FieldKind::Colour, FieldOption::Design, false,
     {}, held<&Design::outlineColour>},
    {Field::FaceGradient, 0, "face-gradient", nullptr, 0, ",BUTTON FACE GRADIENT COLOUR",
     "the face runs from the inlay colour at its top to this colour at its bottom",
     "a colour, or none: one flat colour", FieldKind::MaybeColour, FieldOption::Design, false,
     {.unset = "none"}, held<&Design::faceGradient>},
    {Field::BoxShadow, 0, "box-shadow", nullptr, 0, ",BUTTON BOX SHADOW",
     "a soft shadow of the button's shape, X pixels across and Y down, blurred over BLUR pixels, grown by "
     "SPREAD (0 when left out; less than 0 shrinks it), in COLOUR (#RRGGBBAA gives its alpha); the image "
     "grows by the margin it needs",
     "X,Y,BLUR[,SPREAD],COLOUR (a COLOUR may be #RRGGBBAA), or none", FieldKind::SoftShadow, FieldOption::Design, true,
     {.hi = kMaxLookLength}, held<&Design::boxShadow>},
    {Field::TextShadowBlur, 0, "text-shadow-blur", nullptr, 0, ",BUTTON TEXT SHADOW BLUR",
     "blur radius of the caption's drop shadow in pixels; 0 draws it as a hard copy", "0 to 1000",
     FieldKind::Pixels, FieldOption::Design, true,
     kLookLength, held<&Design::textShadowBlur>},
    {Field::HoverColour, 0, "hover-colour", nullptr, 0, ",BUTTON HOVER COLOUR",
     "the face of the hover state", "a colour, or auto: the inlay colour moved in lightness",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::HoverFace>},
    {Field::PressedColour, 0, "pressed-colour", nullptr, 0, ",BUTTON PRESSED COLOUR",
     "the face of the pressed state", "a colour, or auto: the inlay colour",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::PressedFace>},
    {Field::DisabledColour, 0, "disabled-colour", nullptr, 0, ",BUTTON DISABLED COLOUR",
     "the face of the disabled state", "a colour, or auto: the inlay colour's grey",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::DisabledFace>},
    {Field::HoverTextColour, 0, "hover-text-colour", nullptr, 0, ",BUTTON HOVER TEXT COLOUR",
     "the caption's colour in the hover state", "a colour, or auto: the text colour",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::HoverText>},
    {Field::PressedTextColour, 0, "pressed-text-colour", nullptr, 0, ",BUTTON PRESSED TEXT COLOUR",
     "the caption's colour in the pressed state", "a colour, or auto: the text colour",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::PressedText>},
    {Field::DisabledTextColour, 0, "disabled-text-colour", nullptr, 0, ",BUTTON DISABLED TEXT COLOUR",
     "the caption's colour in the disabled state",
     "a colour, or auto: the text colour's grey half way to the disabled face",
     FieldKind::MaybeColour, FieldOption::Design, false,
     kStateColour, stateColourIn<StateColour::DisabledText>},
};
// clang-format on
static_assert(std::size(kFields) == kFieldCount);

// Evaluated at compile time, so a row put in the wrong place stops the build. It compares ids with
// positions, not record numbers: Width is enumerator 1 and must be row 1, although its record is
// 2. The row count is asserted first, which keeps the loop inside the table.
constexpr bool rowsInFieldOrder() {
    for (int i = 0; i < kFieldCount; ++i)
        if (static_cast<int>(kFields[i].id) != i) return false;
    return true;
}
static_assert(rowsInFieldOrder(), "designField() finds a row by its field's number");

}  // namespace

// The span looks at a constant table that lasts as long as the program, so callers may keep it or
// pointers to its rows. Loops over it run in Field order, which is what gives changedFields its
// order.
std::span<const DesignField> designFields() {
    return kFields;
}

const DesignField& designField(Field id) {
    // A direct index with no range check: id must be one of the enumerators. A number cast to
    // Field has to be checked by the caller first.
    return kFields[static_cast<int>(id)];
}

// The match is exact, case included, and the key comes without its dashes. Both names of a switch
// lead to the same row, "gradient" and "flat" for example, so a caller that needs to know on from
// off must compare the key with offKey itself. One-letter options are not looked up here.
const DesignField* findDesignField(const QString& key) {
    for (const DesignField& f : kFields)
        if (key == QLatin1String(f.key) || (f.offKey && key == QLatin1String(f.offKey))) return &f;
    return nullptr;
}

bool isLookRecord(const DesignField& f) {
    // Both tests are needed. Reverse, nudge-step, antialias and padding also have record 0 but an
    // empty label, while caption-length and caption have an empty label but records 16 and 17. The
    // first character is read directly, so a row's label must be "" and not nullptr.
    return f.record == 0 && f.label[0] != '\0';
}

const DesignField* findLookRecord(const QString& label) {
    // Only the outer spaces go; the comma and the inner spaces must match. " ,button outline width
    // " finds the outline's row, while the same words without the comma find nothing. The label of
    // one of the 29 numbered records finds nothing either.
    const QString wanted = label.trimmed();
    for (const DesignField& f : kFields)
        if (isLookRecord(f) && wanted.compare(QLatin1String(f.label), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

int fieldColourSlot(Field id) {
    // Some colour fields give -1 too: the outline colour, the face gradient and the state colours
    // are kept outside Design::colors. Check the result before using it as an index.
    return designField(id).detail.slot;
}

QStringList choiceNames(Field id) {
    const DesignField& f = designField(id);
    // For other kinds the values text is a description for people, and splitting it would yield
    // false names: "on, off" would come out as two choices. For a choice the text is data as well
    // as help, so rewording or reordering it changes the names and the indices they stand for. A
    // name cannot contain a comma followed by a space.
    if (f.kind != FieldKind::Choice) return {};
    // A choice's values are its names, in the order of their indices.
    return QString::fromLatin1(f.values).split(QStringLiteral(", "));
}

// Reader and writer come from the same row, so the value always has the type the writer expects.
// Nothing else follows the copy: copying Width leaves autoWidth as it was in the target.
// CaptionLength shares the caption's access, so copying it copies the whole caption.
void copyField(Design& to, const Design& from, Field id) {
    const DesignField& f = designField(id);
    f.design.set(to, f.design.get(from));
}

// The answer depends on the design's current switches, so it can change once one of them is set.
// The switches are compared with 0, which makes a greyed box (2) count as on.
bool fieldIsDerived(const Design& d, Field id) {
    switch (id) {
        // Has no storage of its own; its access in the table is the caption's.
        case Field::CaptionLength:
            return true;
        case Field::Width:
            return d.autoWidth != 0;
        case Field::Height:
            return d.autoHeight != 0;
        case Field::Bevel:
            // Shape 4 is rectangle-gradient, the last name in the shape row. Its bevel is worked
            // out only while the width is fitted; auto height plays no part, and with auto width
            // off the bevel is the user's own.
            return d.shape == 4 && d.autoWidth != 0;
        // One switch governs both coordinates, so they are derived or free together.
        case Field::TextTop:
        case Field::TextLeft:
            return d.autoAlign != 0;
        default:
            return false;
    }
}

// Fields are written even when they hold their default, so the list does not depend on what the
// start-up values are. With auto width on, the list has --auto-width but no --width; with it off,
// it has --width and its value, then --no-auto-width.
QStringList designOptions(const Design& d) {
    QStringList out;
    for (const DesignField& f : kFields) {
        // The first test drops the caption length, the nudge step and the drawing options. The
        // second drops worked-out values, since giving one can undo the switch behind it: a number
        // for text-top, which comes after auto-align in the table, turns auto align off.
        if (f.option != FieldOption::Design || fieldIsDerived(d, f.id)) continue;
        if (f.kind == FieldKind::Switch) {
            const bool on = std::get<int>(f.design.get(d)) != 0;
            // The off key must exist here. Antialias is the one switch without it, and it never
            // gets this far because it is a drawing option; a new switch with FieldOption::Design
            // needs both keys.
            out << QStringLiteral("--%1").arg(QLatin1String(on ? f.key : f.offKey));
        } else {
            // Option and value are separate list entries, so a value with spaces, such as a font
            // name, stays one argument without quoting. A caption of several lines stays one entry
            // too, as fieldText writes its line breaks as \n.
            out << QStringLiteral("--%1").arg(QLatin1String(f.key)) << fieldText(d, f.id);
        }
    }
    return out;
}

}  // namespace tessaro
