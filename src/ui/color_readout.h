#pragma once
// The colour readouts: "HEX (#RRGGBB)", "RGB(r,g,b)" and the tooltip that joins them, and the
// caption's contrast.

#include <QString>
#include <optional>
#include <vector>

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

// The caption's contrast as drawn in each state, named: "Normal 5.16:1, hover 6.70:1, pressed
// 8.72:1"; a state below `required` is marked and says what is needed ("⚠ hover 3.94:1
// (4.5:1 needed)").
struct StateRatio {
    QString state;
    double ratio;
};
QString stateContrastReadout(const std::vector<StateRatio>& states, double required);

}  // namespace tessaro
