#pragma once
// The steps of renderDesign, each on the design and the render context. Internal to the engine.

#include "render/engine.h"
#include "render/outline.h"

namespace tessaro {

// Button sizing: measures the caption, refreshes the bevel, sizes the surface (fitted to the
// caption or typed; a side the surface refuses keeps its size), sizes the preview area around
// it, centres the button and settles the fitted size. Refusals go into the result.
void sizeButton(const Design& design, RenderContext& context, RenderResult& result);
// The same without touching the surface: the size it would take, W x H.
void planButtonSize(const Design& design, RenderContext& context, RenderResult& result, int& W, int& H);

// The face renderer on the context's surface: cleared to the backing colour, the outline's and
// the bevel's rings in their colours, the gaps of curved shapes closed, the inlay filled (with
// the face gradient, one colour a row). The rows the face gradient runs over.
FaceRows drawButtonFace(const Design& design, Canvas& surface, double bevelPixels);

// The anti-aliased face of a curved shape on the context's surface: the same rings and face as
// drawButtonFace, laid out from the continuous outline centred in the surface, the outline's
// edge blended with the backing by its coverage. `coverage` and `colours`, when given, receive
// that coverage (0 to 255) and the colour before blending, a pixel each.
FaceRows drawAntialiasedFace(const Design& design, Canvas& surface, double bevelPixels,
                             QImage* coverage = nullptr, QImage* colours = nullptr);

// The caption's shadow kind and depth as text placement reads them.
bool designShadowOffset(const Design& design, ShadowOffset& offset, double* depth = nullptr);

// Prints the caption into `image` (the burn-in), its lines split through the scratch file or
// in memory; the lines printed go to result.lines. False, with result.scratch set, when
// the scratch file could not be made, written or read back (nothing is printed then).
bool burnInCaption(const Design& design, RenderContext& context, RenderResult& result, QImage& image,
                   bool throughScratch);

}  // namespace tessaro
