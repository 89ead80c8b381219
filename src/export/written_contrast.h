#pragma once
// export: the caption's contrast as the images are written. Smoothing brightens the face and a
// hover image lightens it, so the colour a caption is read against in a written image is not
// always the design's: each state's image is rendered at 1x and the face under and around the
// caption measured (imagefx/contrast.h); on a face gradient, also the row under the caption the
// text contrasts with least. The disabled state is left out: text of a control that cannot be
// used needs no contrast.

#include <vector>

#include "export/variants.h"
#include "imagefx/contrast.h"
#include "render/engine.h"

namespace tessaro {

struct WrittenContrast {
    ButtonState state;
    RgbColor text;  // the caption's colour in that image
    RgbColor face;  // the colour it is read against as written
    double ratio;   // text against face
};

// The written contrast of a render of a state's design (`r.face`: the button without its
// caption, smoothing included).
WrittenContrast contrastAsWritten(const RenderResult& r, ButtonState state);

// The written contrast of each state asked for but the disabled one, in the order asked; a
// state whose image cannot be rendered (its own failure is told where it is written) is left
// out.
std::vector<WrittenContrast> writtenContrast(const Design& design, RenderContext& context,
                                             const std::vector<ButtonState>& states);

}  // namespace tessaro
