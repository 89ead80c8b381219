#pragma once
// A design as a value: what a template keeps, plus the settings a template does not keep
// (reverse colours, the nudge step, and how the button is drawn). Its fields, their names and
// the forms of their values are the rows of model/design_fields.h; the form's controls that
// hold them, model/form_fields.h.

#include <QString>
#include <array>
#include <vector>

#include "raster/color.h"
#include "raster/text.h"

namespace tessaro {

// The fields of a design, in template record order; those after TextLeft are not among the
// 29 records (the looks from CornerRadius on are kept after them, each when it is not at its
// default).
enum class Field {
    Name,
    Width,
    Height,
    Shape,
    Gradient,
    Smoothing,
    AutoWidth,
    AutoHeight,
    AutoAlign,
    Bevel,
    BevelColour,
    HiLightColour,
    ShadowColour,
    BackingColour,
    InlayColour,
    CaptionLength,
    Caption,
    Font,
    FontSize,
    Bold,
    Italic,
    Strikeout,
    Underline,
    TextColour,
    TextShadowColour,
    ShadowKind,
    ShadowDepth,
    TextTop,
    TextLeft,
    Reverse,
    NudgeStep,
    Antialias,
    Padding,
    CornerRadius,
    Outline,
    OutlineColour,
    FaceGradient,
    BoxShadow,
    TextShadowBlur,
    HoverColour,
    PressedColour,
    DisabledColour,
    HoverTextColour,
    PressedTextColour,
    DisabledTextColour,
};
inline constexpr int kFieldCount = static_cast<int>(Field::DisabledTextColour) + 1;

// Rounded Corners' radius when it follows the bevel size.
inline constexpr int kBevelRadius = -1;

// A soft shadow of the button's shape: offset across (x) and down (y), the blur radius and the
// spread (grown by, negative shrunk) in pixels, and its colour with its alpha (255 opaque).
struct BoxShadow {
    bool on = false;
    int x = 0, y = 0, blur = 0, spread = 0;
    RgbColor colour = 0;
    int alpha = 255;

    bool operator==(const BoxShadow&) const = default;
};

// The state colours a design may set, in Design::stateColours order.
enum class StateColour { HoverFace, PressedFace, DisabledFace, HoverText, PressedText, DisabledText };

struct Design {
    QString name;           // the template label
    QString width, height;  // as the size boxes hold them
    int shape = 0;          // 0 to 4
    // Check-box values: 0 unticked, 1 ticked, 2 greyed.
    int gradient = 1, smoothing = 0, autoWidth = 1, autoHeight = 1, autoAlign = 1;
    QString bevel;
    std::array<RgbColor, 7> colors{};  // the colour slots, in slot order
    QString caption;                   // lines CR LF apart
    FontSpec font;
    int shadowType = 0;  // 0 right below, 1 left below, 2 left above, 3 right above
    QString shadowDepthText;  // the drop shadow depth as its box holds it
    float textTop = 0, textLeft = 0;
    int reverse = 0;
    QString nudgeStep;

    // How the button is drawn beyond what a template keeps. Anti-aliased: the curved edges get
    // partial coverage from the shape's continuous outline, centred in the button, and the
    // image is never smoothed. Padding: pixels added on each side of the caption to the fitted
    // width (x) and height (y).
    bool antialias = false;
    int paddingX = 0, paddingY = 0;

    // The looks beyond the classic bevel. Each default draws the button exactly as without it.
    // Rounded Corners' corner radius in pixels; ring i follows the outline at radius
    // cornerRadius - i. kBevelRadius: the bevel size.
    int cornerRadius = kBevelRadius;
    // An outline of `outline` pixels in one colour around the bevel, inside the button's box and
    // following its shape; fitted sizes grow by twice its width.
    int outline = 0;
    RgbColor outlineColour = 0;
    // The face runs from the inlay colour at its top to this colour at its bottom; kNoColor:
    // one flat colour.
    RgbColor faceGradient = kNoColor;
    // A blurred shadow of the button's shape (see BoxShadow); the image grows by the margin it
    // needs and the button keeps its size.
    BoxShadow boxShadow;
    // The blur radius of the caption's drop shadow in pixels; 0: the hard copy.
    int textShadowBlur = 0;
    // The colours a state uses, by StateColour; kNoColor: the state's own rule from the normal
    // colours.
    std::array<RgbColor, 6> stateColours{kNoColor, kNoColor, kNoColor,
                                         kNoColor, kNoColor, kNoColor};
};

// The colour a design sets for a state (kNoColor: the state's own rule), and the place it is
// kept.
inline RgbColor stateColour(const Design& d, StateColour which) {
    return d.stateColours[static_cast<std::size_t>(which)];
}
inline RgbColor& stateColour(Design& d, StateColour which) {
    return d.stateColours[static_cast<std::size_t>(which)];
}

// Two designs are equal when every field holds the same value (changedFields finds none).
bool operator==(const Design& a, const Design& b);

// The fields whose values differ between two designs, in field order. The caption length
// counts as changed with the caption.
std::vector<Field> changedFields(const Design& from, const Design& to);

}  // namespace tessaro
