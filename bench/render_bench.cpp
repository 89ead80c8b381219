// Whole renders of the start-up design, and a wide rectangle face alone.

#include <benchmark/benchmark.h>

#include "model/form.h"
#include "model/headless_platform.h"
#include "render/steps.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;

// The form is built and started once, outside the timed loop, so each iteration measures only a
// RenderButton call on unchanged controls.
static void BM_RenderDefaultButton(benchmark::State& state) {
    HeadlessPlatform platform;
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    for (auto _ : state) {
        RenderButton(form);
        // constBits reads the pixels without detaching the QImage, so no deep copy is added to the
        // timing.
        benchmark::DoNotOptimize(form.ButtonPic.canvas.image().constBits());
    }
}
BENCHMARK(BM_RenderDefaultButton)->Unit(benchmark::kMicrosecond);

static void BM_RectangleFace600x200(benchmark::State& state) {
    HeadlessPlatform platform;
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    form.WidthText.setText(QStringLiteral("600"));
    form.HeightText.setText(QStringLiteral("200"));
    // Taken once, after the last control is set: a control changed below this line would not reach
    // the design, and the loop times drawButtonFace without takeDesign.
    const Design design = takeDesign(form);
    for (auto _ : state) {
        drawButtonFace(design, form.ButtonPic.canvas, form.bevelPixels);
        benchmark::DoNotOptimize(form.ButtonPic.canvas.image().constBits());
    }
}
BENCHMARK(BM_RectangleFace600x200)->Unit(benchmark::kMicrosecond);
