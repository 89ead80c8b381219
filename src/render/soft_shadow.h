#pragma once
// The soft shadow (a box shadow, as a style sheet draws one): the button's shape grown by the
// spread, moved by the offset and blurred, in the shadow's colour and alpha, under the button.
// The image grows by the margins the shadow needs (shadowMargins, engine.h); the button keeps
// its size and sits in it at (left, top) margin. Internal to the engine.

#include <QImage>
#include <QMargins>
#include <QPoint>

#include "model/design.h"

namespace tessaro {

// (shadowMargins, imageSizeOf and looksMemory are the engine's, engine.h.)

// The shadow's alpha over the whole image of a width x height button placed `margins` in
// (Format_Alpha8): the coverage of the grown, moved shape by the continuous outline
// (anti-aliased; the drawn exactly, whole pixels by their centres), blurred, times the
// shadow's alpha. Never above the shadow colour's alpha.
QImage softShadowAlpha(const Design& design, double bevelPixels, int width, int height,
                       QMargins margins);

// The button as drawn, for laying it over its shadow: the face, and for an anti-aliased
// outline its coverage and colours before blending (else null: every pixel of the face not in
// the backing colour is the button's).
struct ButtonLayer {
    const QImage& face;
    const QImage* coverage = nullptr;
    const QImage* colours = nullptr;
    RgbColor backing = 0;
};

// The image without its caption: the shadow over the backing, the button over both at `at`.
// With `coverage` and `colours`, also what lies over the backing at each pixel (its alpha, 0
// to 255, and its colour) from which the image over any backing follows exactly.
QImage composeOverShadow(const ButtonLayer& button, const QImage& shadow, RgbColor shadowColour,
                         QPoint at, QImage* coverage = nullptr, QImage* colours = nullptr);

}  // namespace tessaro
