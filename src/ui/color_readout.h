#pragma once
// The colour readouts: "HEX (#RRGGBB)", "RGB(r,g,b)" and the tooltip that joins them, and the
// caption's contrast.

#include <QString>
#include <optional>

#include "imagefx/contrast.h"
#include "raster/color.h"

namespace tessaro {

QString hexReadout(RgbColor c);
QString rgbReadout(RgbColor c);
QString colorToolTip(RgbColor c);

// "Contrast 7.03:1", or with a warning mark and what is needed when that is too little. When
// the button as drawn puts the caption on another colour than the design's (smoothing
// brightens the face), `written` is the ratio against that colour, and the readout gives it
// first: "Contrast 4.36:1 as drawn (5.16:1 set)", judged by it.
QString contrastReadout(const CaptionContrast& c, std::optional<double> written = std::nullopt);

}  // namespace tessaro
