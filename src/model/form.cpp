/*
 * Puts the main window's form into its starting state. Members that need a run-time value or a
 * place from FrameLayout (label captions, swatches, markers) are set in the constructor's
 * initialiser list, and the rest take their defaults from the class. The constructor body then
 * adjusts controls that already exist: it disables the size boxes and lays out the shadow-kind
 * pictures.
 */
#include "model/form.h"

#include "model/design_rules.h"

namespace tessaro {

namespace {
std::array<Label, 16> nameLabels() {
    // The position here is the index into Label1, so the empty ninth entry holds index 8 and keeps
    // "Button Save Name" at 9. QT_TRANSLATE_NOOP only marks a text for translation and yields it
    // unchanged, so the labels hold the source texts.
    return {Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Bevel Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Hi-Light Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Shadow Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Backing Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Inlay Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Text Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Shadow Colour"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Bevel Size"))},
            Label{},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Button Save Name"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Text To Appear On The Button"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Button Name"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Button Template"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Width"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Height"))},
            Label{QStringLiteral(QT_TRANSLATE_NOOP("frmTessaro", "Nudge Text"))}};
}

}  // namespace

// The swatches start with the start-up design's colours.
frmTessaro::frmTessaro(Platform& p)
    : platform(p),
      ComDlg(p),
      Label1(nameLabels()),
      SelectedColor{ColorSwatch{startupColours()[0], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[0]},
                    ColorSwatch{startupColours()[1], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[1]},
                    ColorSwatch{startupColours()[2], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[2]},
                    ColorSwatch{startupColours()[3], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[3]},
                    ColorSwatch{startupColours()[4], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[4]},
                    ColorSwatch{startupColours()[5], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[5]},
                    ColorSwatch{startupColours()[6], FrameLayout::kSwatchLeft, FrameLayout::kSwatchTop[6]}},
      Shape1(FrameLayout::kSwatchLeft - 2, FrameLayout::kSwatchTop[0] - 2, true),
      Shape3(FrameLayout::kSwatchLeft - 2, FrameLayout::kSwatchTop[5] - 2, false),
      Shape2(FrameLayout::kDropLeft0 - 2, FrameLayout::kDropTop - 2, true) {
    // Matches Check4 and Check5, which start at 1: width and height begin as automatic.
    WidthText.setEnabled(false);
    HeightText.setEnabled(false);
    for (std::size_t i = 0; i < DropButton.size(); ++i) {
        // Gives lefts of 12, 38, 64 and 90. Shape2 was placed from the same constants, 2 pixels
        // outside the first picture, which agrees with shadowType starting at 0.
        DropButton[i].setLeft(FrameLayout::kDropLeft0 + FrameLayout::kDropStep * static_cast<double>(i));
        DropButton[i].setTop(FrameLayout::kDropTop);
    }
    ButtonText[2].setVisible(false);
}

}  // namespace tessaro
