// Where the form keeps each field of a design, and the design taken from and given back to it.

#include "model/form_fields.h"

#include <type_traits>

#include "model/form.h"

namespace tessaro {

namespace {

// The control is a template argument, not a captured variable, because only lambdas without
// captures convert to the plain function pointers of FormAccess. Each text box therefore gets its
// own set of three functions. The field's value must be a QString, since std::get throws on
// another type.
template <TextBox frmTessaro::*Box>
constexpr FormAccess textBox{
    [](const frmTessaro& f) { return FieldValue((f.*Box).text()); },
    [](frmTessaro& f, const FieldValue& v) { (f.*Box).setText(std::get<QString>(v)); },
    [](frmTessaro& f, const std::function<void()>& notify) { (f.*Box).change.connect(notify); },
};

// A check box is watched through its click event, which also fires when the program changes the
// value, so a write from a design is heard too. The value travels as an int, not a bool.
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
        // The click event passes the option's index while notify takes nothing, hence the wrapper.
        // It captures notify by value because the connection outlives the reference passed in.
        f.ShapeOpt.click.connect([notify](int) { notify(); });
    },
};

template <int Slot>
constexpr FormAccess swatch{
    [](const frmTessaro& f) { return FieldValue(f.slotColor(Slot)); },
    [](frmTessaro& f, const FieldValue& v) {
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
        // The plain swatch does the storing, and Picture1 only follows it: reading and watching go
        // to the swatch alone, so the preview's back colour is never taken as the field's value.
        swatch<kBackingSlot>.write(f, v);
        f.Picture1.setBackColor(std::get<RgbColor>(v));
    },
    swatch<kBackingSlot>.watch,
};

// The caption label holds the font and the caption's position: every field it holds is
// watched through this one function.
void watchCaptionLabel(frmTessaro& f, const std::function<void()>& notify) {
    // Needs to be one named function: a lambda inside each FormAccess would give every field a
    // different pointer, and a watcher could no longer tell that the font and position fields
    // share one control. Only ButtonText[0] holds fields of the design.
    f.ButtonText[0].changed.connect(notify);
}

// A part of the caption's font, written as a change of the whole font.
template <auto Part>
constexpr FormAccess captionFont{
    [](const frmTessaro& f) { return toFieldValue(f.ButtonText[0].font().*Part); },
    [](frmTessaro& f, const FieldValue& v) {
        // Copies the font, changes one part and sets it back whole, so the other parts keep what
        // the label holds now. Fields are written one at a time: a design that changes both bold
        // and italic calls setFont twice, the second time starting from the font that is already
        // bold.
        FontSpec font = f.ButtonText[0].font();
        font.*Part = fromFieldValue<std::remove_cvref_t<decltype(font.*Part)>>(v);
        f.ButtonText[0].setFont(font);
    },
    watchCaptionLabel,
};

// The font's name also shows beside the font button.
constexpr FormAccess captionFontName{
    captionFont<&FontSpec::name>.read,
    [](frmTessaro& f, const FieldValue& v) {
        // Changes the caption's own font first, then the label that repeats its name. That label
        // is display only, as read takes the name from ButtonText[0].
        captionFont<&FontSpec::name>.write(f, v);
        f.TextLabel[1].setCaption(std::get<QString>(v));
    },
    watchCaptionLabel,
};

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
        // With four pictures the kinds run from 0 to 3. For 4 or -1 both shadowType and the marker
        // stay as they were, and the index below is never out of range.
        if (kind < 0 || kind >= static_cast<int>(f.DropButton.size())) return;
        // Stored before the marker moves, because the move is what notifies watchers and they must
        // read the new kind. For kind 2 the picture is at 64, 262, so the marker goes to 62, 260.
        f.shadowType = kind;
        const PictureBox& drop = f.DropButton[static_cast<std::size_t>(kind)];
        f.Shape2.moveTo(drop.left() - 2, drop.top() - 2);
    },
    [](frmTessaro& f, const std::function<void()>& notify) {
        // The user's click on a kind, and the marker moving to the kind chosen.
        for (PictureBox& drop : f.DropButton) drop.click.connect(notify);
        // shadowType is a plain int without an event of its own, so the marker's change stands in
        // for it when the program writes a kind.
        f.Shape2.changed.connect(notify);
    },
};

// The View menu's anti-aliased preview: the window draws as an anti-aliased export draws.
constexpr FormAccess antialiasPreview{
    [](const frmTessaro& f) { return toFieldValue(f.antialiasPreview); },
    nullptr,
    nullptr,
};

// A look of the design, held in a form-level value of its own.
template <auto Member>
constexpr FormAccess lookValue{
    [](const frmTessaro& f) { return toFieldValue((f.looks.*Member).value()); },
    [](frmTessaro& f, const FieldValue& v) {
        // Has to be a reference: a copy would take the new value and leave the form's own
        // unchanged. The type to convert to is read from value(), stripped of its const reference,
        // so one template serves int, colour and shadow looks. Setting an equal value fires
        // nothing.
        auto& held = f.looks.*Member;
        held.setValue(fromFieldValue<std::remove_cvref_t<decltype(held.value())>>(v));
    },
    [](frmTessaro& f, const std::function<void()>& notify) {
        (f.looks.*Member).changed.connect(notify);
    },
};

// The state colours are elements of one array, which a pointer to a member of LookValues cannot
// single out, so they are reached by index. The number of each StateColour must stay below the
// array's size of 6.
template <StateColour Which>
constexpr FormAccess stateColourValue{
    [](const frmTessaro& f) {
        return FieldValue(f.looks.stateColours[static_cast<std::size_t>(Which)].value());
    },
    [](frmTessaro& f, const FieldValue& v) {
        f.looks.stateColours[static_cast<std::size_t>(Which)].setValue(std::get<RgbColor>(v));
    },
    [](frmTessaro& f, const std::function<void()>& notify) {
        f.looks.stateColours[static_cast<std::size_t>(Which)].changed.connect(notify);
    },
};

// clang-format off
struct FormField {
    // Not used for the lookup itself, which goes by position; it lets the check below prove at
    // compile time that the position is right.
    Field id;
    FormAccess access;
};
// Row n must describe the field numbered n, so a new Field needs its row at the same place. A
// field the form does not hold still needs a row, with {} leaving its three functions null;
// dropping it would shift every row after it.
constexpr FormField kFormFields[] = {
    {Field::Name, label<&frmTessaro::ButtonTempLabel>},
    {Field::Width, textBox<&frmTessaro::WidthText>},
    {Field::Height, textBox<&frmTessaro::HeightText>},
    {Field::Shape, shapeOptions},
    {Field::Gradient, checkBox<&frmTessaro::Check1>},
    {Field::Smoothing, checkBox<&frmTessaro::Check2>},
    {Field::AutoWidth, checkBox<&frmTessaro::Check4>},
    {Field::AutoHeight, checkBox<&frmTessaro::Check5>},
    {Field::AutoAlign, checkBox<&frmTessaro::Check6>},
    {Field::Bevel, textBox<&frmTessaro::BevelSize>},
    {Field::BevelColour, swatch<kBevelSlot>},
    {Field::HiLightColour, swatch<kHiLightSlot>},
    {Field::ShadowColour, swatch<kShadowSlot>},
    {Field::BackingColour, backingSwatch},
    {Field::InlayColour, swatch<kInlaySlot>},
    {Field::CaptionLength, {}},  // worked out from the caption
    {Field::Caption, textBox<&frmTessaro::TextOnButton>},
    {Field::Font, captionFontName},
    {Field::FontSize, captionFont<&FontSpec::size>},
    {Field::Bold, captionFont<&FontSpec::bold>},
    {Field::Italic, captionFont<&FontSpec::italic>},
    {Field::Strikeout, captionFont<&FontSpec::strikeout>},
    {Field::Underline, captionFont<&FontSpec::underline>},
    {Field::TextColour, swatch<kTextSlot>},
    {Field::TextShadowColour, swatch<kTextShadowSlot>},
    {Field::ShadowKind, shadowKinds},
    {Field::ShadowDepth, textBox<&frmTessaro::DropShadText>},
    {Field::TextTop, captionTop},
    {Field::TextLeft, captionLeft},
    {Field::Reverse, checkBox<&frmTessaro::Check7>},
    {Field::NudgeStep, textBox<&frmTessaro::IncTxt>},
    {Field::Antialias, antialiasPreview},
    {Field::Padding, {}},  // drawing settings of the exports only
    {Field::CornerRadius, lookValue<&LookValues::cornerRadius>},
    {Field::Outline, lookValue<&LookValues::outline>},
    {Field::OutlineColour, lookValue<&LookValues::outlineColour>},
    {Field::FaceGradient, lookValue<&LookValues::faceGradient>},
    {Field::BoxShadow, lookValue<&LookValues::boxShadow>},
    {Field::TextShadowBlur, lookValue<&LookValues::textShadowBlur>},
    {Field::HoverColour, stateColourValue<StateColour::HoverFace>},
    {Field::PressedColour, stateColourValue<StateColour::PressedFace>},
    {Field::DisabledColour, stateColourValue<StateColour::DisabledFace>},
    {Field::HoverTextColour, stateColourValue<StateColour::HoverText>},
    {Field::PressedTextColour, stateColourValue<StateColour::PressedText>},
    {Field::DisabledTextColour, stateColourValue<StateColour::DisabledText>},
};
// clang-format on
static_assert(std::size(kFormFields) == kFieldCount);

// Runs in the compiler. Were the Width and Height rows swapped, row 1 would carry the number 2 and
// the build would stop, instead of each box silently receiving the other's value.
constexpr bool formRowsInFieldOrder() {
    for (int i = 0; i < kFieldCount; ++i)
        if (static_cast<int>(kFormFields[i].id) != i) return false;
    return true;
}
static_assert(formRowsInFieldOrder(), "formAccess() finds a row by its field's number");

}  // namespace

// The index is not checked, so id must be a real field, below kFieldCount. The reference points
// into a constant table and stays valid, but its functions may be null and callers test them
// before use.
const FormAccess& formAccess(Field id) {
    return kFormFields[static_cast<int>(id)].access;
}

Design takeDesign(const frmTessaro& form) {
    Design d;
    // Fields without a read function, such as CaptionLength and Padding, are not set here and keep
    // what a default Design and the other setters give them.
    for (const DesignField& f : designFields())
        if (const FormAccess& a = formAccess(f.id); a.read) f.design.set(d, a.read(form));
    return d;
}

// Does nothing for a field without a write function. It does not compare first: whether an equal
// value runs any handling is up to the control.
void applyField(frmTessaro& form, const Design& d, Field field) {
    if (const FormAccess& a = formAccess(field); a.write)
        a.write(form, designField(field).design.get(d));
}

void applyDesign(frmTessaro& form, const Design& design) {
    // The list of differences is made once, before the first write. Shape comes before Bevel in
    // it, so when both differ the design's bevel is written after whatever the shape's handling
    // did to it.
    for (Field f : changedFields(takeDesign(form), design)) applyField(form, design, f);
}

std::vector<Field> changedControls(const Design& from, const Design& to) {
    std::vector<Field> out = changedFields(from, to);
    // Drops what could not be given back, such as CaptionLength, Padding and Antialias. If a
    // caption goes from "OK" to "Send", Caption stays in the list while its length, 2 to 4, does
    // not. The order is kept, and the result may be empty.
    std::erase_if(out, [](Field f) { return formAccess(f).write == nullptr; });
    return out;
}

}  // namespace tessaro
