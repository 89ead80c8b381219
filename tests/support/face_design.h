#pragma once
// The design the window starts with, rendered by the engine with one design changed: shape,
// bevel, bevel mode and either auto size or a fixed width and height. The caption is measured
// with the fonts, as the window measures it.

#include <QTemporaryDir>

#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "model/number_text.h"
#include "render/engine.h"

namespace tessaro::test {

struct FaceDesign {
    int shape = kRectangle;
    double bevel = 8;
    bool gradient = true;
    int width = 0, height = 0;  // 0: auto size
};

class FaceRender {
  public:
    QTemporaryDir dir;
    Design design = startupDesign();
    RenderContext context{dir.path()};
    RenderResult result;

    // The design with the face's fields set, rendered without its caption as the window's
    // preview is; the surface as the render left it.
    const Canvas& render(const FaceDesign& d) {
        const bool fixed = d.width > 0;
        design.autoWidth = fixed ? 0 : 1;
        design.autoHeight = fixed ? 0 : 1;
        if (fixed) {
            design.width = QString::number(d.width);
            design.height = QString::number(d.height);
        }
        design.shape = d.shape;
        design.gradient = d.gradient ? 1 : 0;
        design.bevel = writeNumber(d.bevel);
        return render();
    }
    // The design as it stands.
    const Canvas& render() {
        RenderOptions options;
        options.burnIn = false;
        result = renderDesign(design, context, options);
        design = result.rendered;
        return context.surface;
    }
    RgbColor slotColor(int slot) const { return design.colors[static_cast<std::size_t>(slot)]; }
};

}  // namespace tessaro::test
