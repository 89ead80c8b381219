#pragma once
// The colour readouts: "HEX (#RRGGBB)", "RGB(r,g,b)" and the tooltip that joins them.

#include <QString>

#include "raster/color.h"

namespace tessaro {

QString hexReadout(RgbColor c);
QString rgbReadout(RgbColor c);
QString colorToolTip(RgbColor c);

}  // namespace tessaro
