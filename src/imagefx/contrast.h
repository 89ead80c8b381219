#pragma once
// Contrast of the caption against what it is drawn on, as WCAG 2.x measures it: the relative
// luminance of each colour, and the ratio (lighter + 0.05) / (darker + 0.05), from 1:1 to 21:1.

#include <QImage>
#include <QRectF>
#include <QString>

#include "model/design.h"
#include "model/design_kinds.h"
#include "raster/color.h"

namespace tessaro {

// Relative luminance, 0 for black to 1 for white, of a colour taken as sRGB.
double relativeLuminance(RgbColor c);
// The contrast ratio of two colours, 1 to 21, whichever is lighter.
double contrastRatio(RgbColor a, RgbColor b);

// Text at least 18 points, or 14 points and bold, counts as large and needs 3:1; other text
// needs 4.5:1.
double requiredContrast(const FontSpec& font);

struct CaptionContrast {
    RgbColor face;        // the colour the caption sits on
    bool onInlay;         // the inlay colour (false: the bevel colour of rectangle-gradient)
    double textOnFace;    // text colour against the face
    double textOnShadow;  // text colour against the text shadow colour
    double required;      // what the caption's size asks of textOnFace
    bool enough() const { return textOnFace >= required; }
};

// The caption sits on the inlay, except on the rectangle-gradient shape, which has no inlay:
// there it sits on the bevel colour that fills the face.
CaptionContrast captionContrast(const Design& design);

// The colour a caption of colour `text` is read against in a drawn image: of the pixels of
// `face` (the button without its caption) under the caption's box, within the image, the one
// that 90 % of them contrast with the text at least as much as. On a plain face that is the
// face's colour; on a gradient or over rings, the low end of what the caption crosses, without
// letting a few stray pixels decide. `fallback` when the box lies outside the image.
RgbColor colourUnderCaption(const QImage& face, const QRectF& caption, RgbColor text, RgbColor fallback);

// The colour a caption of colour `text` is read against on a face gradient, which changes from
// row to row: of the gradient's rows `top` to `bottom` of `face` that the caption's box crosses,
// the one the text contrasts with least, read at the box's middle column. `fallback` when the
// box crosses none of them (or top is below 0: no gradient).
RgbColor worstRowUnderCaption(const QImage& face, const QRectF& caption, int top, int bottom, RgbColor text,
                              RgbColor fallback);

// Of two colours a caption of colour `text` may be read against, the one it contrasts with
// least; when one of them is kNoColor, the other.
RgbColor lowerContrast(RgbColor text, RgbColor a, RgbColor b);

// A ratio as "4.48:1", cut (not rounded) to two decimals so that a ratio just under a threshold
// never reads as reaching it.
QString ratioText(double ratio);

}  // namespace tessaro
