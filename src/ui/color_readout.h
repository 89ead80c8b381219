#pragma once
// The colour readouts: "HEX (#RRGGBB)", "RGB(r,g,b)" and the tooltip that joins them, and the
// caption's contrast.

#include <QString>

#include "imagefx/contrast.h"
#include "raster/color.h"

namespace tessaro {

QString hexReadout(RgbColor c);
QString rgbReadout(RgbColor c);
QString colorToolTip(RgbColor c);

// "Contrast 7.03:1", or with a warning mark and what is needed when that is too little.
QString contrastReadout(const CaptionContrast& c);

}  // namespace tessaro
