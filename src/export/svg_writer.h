#pragma once
// export: a button as SVG. The same design as the images, drawn as shapes: each bevel ring of a
// curved shape as the band between two outlines, in its lit and shaded parts and colours as the
// anti-aliased image draws them (render/outline.h); a straight shape, whose rings are whole
// pixels, as rectangles of its pixels' colours; the face; the caption as text, one element a
// line, with its drop shadow as the same text offset in the shadow colour; a title with the
// caption. The looks beyond the bevel: Rounded Corners at the design's corner radius; the
// outline as the button's shape (a path of arcs) in its colour under the rings, which lie its
// width inside; the face gradient as a linearGradient over the face; the soft shadow as the
// button's shape grown by its spread, moved and blurred (feGaussianBlur), in an image grown by
// the shadow's margins as the bitmap's is; a blurred caption shadow through a blur filter. No
// raster is embedded. An SVG scales, so scales are not separate files.

#include <QByteArray>

#include "render/engine.h"

namespace tessaro {

// The SVG of a rendered button (`r`: a render with its caption printed, whose settled design,
// size, bevel and caption lines it takes). `transparent` leaves the backing out; `lang`, when
// given, is the caption's language.
QByteArray buttonSvg(const RenderResult& r, bool transparent, FontCache* fonts = nullptr, const QString& lang = {});

}  // namespace tessaro
