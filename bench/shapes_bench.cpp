// The curved shapes' faces on a large button: every ring, gap filling and the inlay fill.
// Goal: "Rounded Corners", 994 x 994, bevel 40, under 20 ms median.

#include <benchmark/benchmark.h>

#include "model/form.h"
#include "model/headless_platform.h"
#include "render/gap_fill.h"
#include "render/steps.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;

namespace {

void setUpLargeButton(frmTessaro& form, int shape) {
    attachHandlers(form);
    StartUp(form);
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    form.WidthText.setText(QStringLiteral("994"));
    form.HeightText.setText(QStringLiteral("994"));
    form.ShapeOpt.select(shape);
    form.BevelSize.setText(QStringLiteral("40"));
}

void BM_CurvedFace994(benchmark::State& state) {
    HeadlessPlatform platform;
    frmTessaro form(platform);
    setUpLargeButton(form, static_cast<int>(state.range(0)));
    const Design design = takeDesign(form);
    for (auto _ : state) {
        drawButtonFace(design, form.ButtonPic.canvas, form.bevelPixels);
        benchmark::DoNotOptimize(form.ButtonPic.canvas.image().constBits());
    }
}

// Gap filling alone, over the rings of a drawn face before its inlay fill.
void BM_GapFill994(benchmark::State& state) {
    Canvas surface(994, 994, 0);
    for (int r = 40; r < 480; r += 2) surface.circle(497, 497, r, 0x00FF00FF, 0, 6.283184);
    for (auto _ : state) {
        state.PauseTiming();
        Canvas work = surface;
        work.image().detach();
        state.ResumeTiming();
        fillRingGaps(work, 0, true);
        benchmark::DoNotOptimize(work.image().constBits());
    }
}

}  // namespace

BENCHMARK(BM_CurvedFace994)
    ->Arg(kRoundedCorners)
    ->Arg(kRoundedEnds)
    ->Arg(kRoundedRect)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GapFill994)->Unit(benchmark::kMillisecond);
