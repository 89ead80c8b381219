#pragma once
// export: output beyond the single bitmap. Each image is a variant of the design (a state, a
// scale) made on a copy of the design and rendered by the engine; transparency
// comes from rendering over two backings; a row of a script is one function from a design to
// files, the loop over rows a separate small piece; the web sheet shows the set working.
//
// This file: the variants themselves, as changes of a design value.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/design.h"
#include "render/engine.h"

namespace tessaro {

// The looks of a button on a page.
enum class ButtonState { Normal, Hover, Pressed, Disabled };

// "normal", "hover", "pressed", "disabled".
QString stateName(ButtonState state);
std::optional<ButtonState> stateFromName(const QString& name);
const std::vector<ButtonState>& allStates();

// Hover: a colour moved in lightness, towards white when it is dark (CIELAB lightness below 50)
// and towards black when it is light, just far enough to look plainly different: mixed with
// white or black until the CIEDE2000 difference reaches kHoverDifference.
inline constexpr double kHoverDifference = 8;
RgbColor hoverColour(RgbColor c);
// The grey of a colour: round(0.299 R + 0.587 G + 0.114 B) in all three channels.
RgbColor greyOf(RgbColor c);
// The colour half way from one grey colour to another, channel by channel.
RgbColor halfWay(RgbColor from, RgbColor to);

// The design of a state, from the design as rendered at its scale (`placed`: its caption's
// position as text placement left it). `scale` is the caption's shift when pressed.
//   hover:    inlay, bevel, hi-light and shadow colours moved by hoverColour, and the face
//             gradient's colour when there is one;
//   pressed:  Reverse Colours on, the caption moved `scale` pixels right and down (auto align
//             off, from where it was placed);
//   disabled: every colour its grey (the slots, the outline, the face gradient, the soft
//             shadow's), the text colour half way to the face.
// A state whose face or text colour the design gives (Design::stateColours) takes exactly that
// colour as its inlay or text colour instead; a face gradient then moves, channel by channel, as
// far as the given face is from the inlay colour.
Design stateDesign(const Design& placed, ButtonState state, int scale);

// The design at `scale` times the size of `rendered`, a design as the form held it right after
// its render, whose button surface was `size`: the width and height fixed at scale times that
// size, every other length the field table marks as scaling multiplied (the bevel, font size,
// shadow depth, padding, the corner radius unless it follows the bevel, the outline, the soft
// shadow's offset, blur and spread, the caption shadow's blur), and with auto align off the caption
// placed so that its centre is scale times its 1x centre (measured as `context` measures).
Design scaledDesign(const Design& rendered, QSize size, int scale, RenderContext& context);

// The largest side that smoothing accepts; a larger smoothed image is refused.
inline constexpr int kLargestSmoothedSide = 994;

}  // namespace tessaro
