// Renders with "Smooth Edges" ticked: the whole RenderButton, the scratch bitmap written and
// read back included, for a large Rounded Corners button and a wide one of the size typing
// most often produces; and the filter alone over a full grid.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "imagefx/smoothing.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;

namespace {

void smoothedRender(benchmark::State& state, const char* width, const char* height) {
    QTemporaryDir tmp;
    HeadlessPlatform platform(tmp.path());
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    form.ShapeOpt.select(kRoundedCorners);
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    form.WidthText.setText(QString::fromLatin1(width));
    form.HeightText.setText(QString::fromLatin1(height));
    form.Check2.setValue(1);
    if (renderContextOf(form).effects.buffer.width() != form.ButtonPic.canvas.width() + 6) {
        state.SkipWithError("smoothing did not run");
        return;
    }
    for (auto _ : state) {
        RenderButton(form);
        benchmark::DoNotOptimize(form.ButtonPic.canvas.image().constBits());
    }
}

}  // namespace

static void BM_SmoothedRoundedCorners994x994(benchmark::State& state) {
    smoothedRender(state, "994", "994");
}
BENCHMARK(BM_SmoothedRoundedCorners994x994)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SmoothedRoundedCorners600x200(benchmark::State& state) {
    smoothedRender(state, "600", "200");
}
BENCHMARK(BM_SmoothedRoundedCorners600x200)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_FilterGrid1000x1000(benchmark::State& state) {
    EffectsContext fx;
    Canvas out(1000, 1000, 0);
    for (auto _ : state) {
        filterPixelGrid(fx, out, 1000, 1000);
        benchmark::DoNotOptimize(out.image().constBits());
    }
}
BENCHMARK(BM_FilterGrid1000x1000)->Unit(benchmark::kMillisecond);
