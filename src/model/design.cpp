// Taking a design from the form's controls and giving it back as control changes.

#include "model/design.h"

#include "model/design_fields.h"
#include "model/form.h"

namespace tessaro {

Design takeDesign(const frmTessaro& form) {
    Design d;
    d.name = form.ButtonTempLabel.caption();
    d.width = form.WidthText.text();
    d.height = form.HeightText.text();
    d.shape = form.shape();
    d.gradient = form.Check1.value();
    d.smoothing = form.Check2.value();
    d.autoWidth = form.Check4.value();
    d.autoHeight = form.Check5.value();
    d.autoAlign = form.Check6.value();
    d.bevel = form.BevelSize.text();
    for (std::size_t i = 0; i < d.colors.size(); ++i) d.colors[i] = form.SelectedColor[i].color();
    d.caption = form.TextOnButton.text();
    d.font = form.ButtonText[0].font();
    d.shadowType = form.shadowType;
    d.shadowDepth = form.DropShadText.text();
    d.textTop = form.ButtonText[0].top();
    d.textLeft = form.ButtonText[0].left();
    d.reverse = form.Check7.value();
    d.nudgeStep = form.IncTxt.text();
    return d;
}

std::vector<Field> changedFields(const Design& from, const Design& to) {
    std::vector<Field> out;
    for (const DesignField& f : designFields())
        if (!sameFieldValue(from, to, f.id)) out.push_back(f.id);
    return out;
}

void applyField(frmTessaro& form, const Design& d, Field field) {
    auto setFont = [&form](auto change) {
        FontSpec f = form.ButtonText[0].font();
        change(f);
        form.ButtonText[0].setFont(f);
    };
    switch (field) {
        case Field::Name:
            form.ButtonTempLabel.setCaption(d.name);
            break;
        case Field::Width:
            form.WidthText.setText(d.width);
            break;
        case Field::Height:
            form.HeightText.setText(d.height);
            break;
        case Field::Shape:
            form.ShapeOpt.select(d.shape);
            break;
        case Field::Gradient:
            form.Check1.setValue(d.gradient);
            break;
        case Field::Smoothing:
            form.Check2.setValue(d.smoothing);
            break;
        case Field::AutoWidth:
            form.Check4.setValue(d.autoWidth);
            break;
        case Field::AutoHeight:
            form.Check5.setValue(d.autoHeight);
            break;
        case Field::AutoAlign:
            form.Check6.setValue(d.autoAlign);
            break;
        case Field::Bevel:
            form.BevelSize.setText(d.bevel);
            break;
        case Field::BevelColour:
        case Field::HiLightColour:
        case Field::ShadowColour:
        case Field::BackingColour:
        case Field::InlayColour:
        case Field::TextColour:
        case Field::TextShadowColour: {
            const int slot = fieldColourSlot(field);
            const RgbColor c = d.colors[static_cast<std::size_t>(slot)];
            form.SelectedColor[static_cast<std::size_t>(slot)].setColor(c);
            // The preview area around the button always shows the backing colour.
            if (slot == kBackingSlot) form.Picture1.setBackColor(c);
            break;
        }
        case Field::CaptionLength:
            break;
        case Field::Caption:
            form.TextOnButton.setText(d.caption);
            break;
        case Field::Font:
            setFont([&d](FontSpec& f) { f.name = d.font.name; });
            form.TextLabel[1].setCaption(d.font.name);
            break;
        case Field::FontSize:
            setFont([&d](FontSpec& f) { f.size = d.font.size; });
            break;
        case Field::Bold:
            setFont([&d](FontSpec& f) { f.bold = d.font.bold; });
            break;
        case Field::Italic:
            setFont([&d](FontSpec& f) { f.italic = d.font.italic; });
            break;
        case Field::Strikeout:
            setFont([&d](FontSpec& f) { f.strikeout = d.font.strikeout; });
            break;
        case Field::Underline:
            setFont([&d](FontSpec& f) { f.underline = d.font.underline; });
            break;
        case Field::ShadowKind: {
            if (d.shadowType < 0 || d.shadowType >= static_cast<int>(form.DropButton.size())) break;
            form.shadowType = d.shadowType;
            const PictureBox& drop = form.DropButton[static_cast<std::size_t>(d.shadowType)];
            form.Shape2.moveTo(drop.left() - 2, drop.top() - 2);
            break;
        }
        case Field::ShadowDepth:
            form.DropShadText.setText(d.shadowDepth);
            break;
        case Field::TextTop:
            form.ButtonText[0].setTop(d.textTop);
            break;
        case Field::TextLeft:
            form.ButtonText[0].setLeft(d.textLeft);
            break;
        case Field::Reverse:
            form.Check7.setValue(d.reverse);
            break;
        case Field::NudgeStep:
            form.IncTxt.setText(d.nudgeStep);
            break;
    }
}

void applyDesign(frmTessaro& form, const Design& design) {
    for (Field f : changedFields(takeDesign(form), design)) applyField(form, design, f);
}

}  // namespace tessaro
