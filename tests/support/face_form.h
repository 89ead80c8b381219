#pragma once
// A form on a recording platform, started as the window starts, with a way to render one
// design: shape, bevel, bevel mode and either auto size or a fixed width and height.

#include "model/form.h"
#include "model/number_text.h"
#include "support/face_design.h"
#include "support/fake_platform.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro::test {

class FaceForm {
  public:
    FakePlatform platform;
    frmTessaro form{platform};

    FaceForm() {
        attachHandlers(form);
        StartUp(form);
    }

    // Sets the design's controls the way a user would and renders once more at the end.
    const Canvas& render(const FaceDesign& d) {
        const bool fixed = d.width > 0;
        form.Check4.setValue(fixed ? 0 : 1);
        form.Check5.setValue(fixed ? 0 : 1);
        if (fixed) {
            form.WidthText.setText(QString::number(d.width));
            form.HeightText.setText(QString::number(d.height));
        }
        form.ShapeOpt.select(d.shape);
        form.Check1.setValue(d.gradient ? 1 : 0);
        form.BevelSize.setText(writeNumber(d.bevel));
        RenderButton(form);
        return form.ButtonPic.canvas;
    }
};

}  // namespace tessaro::test
