// A change in the window on a 994 x 994 Rounded Corners design: the click on "Gradient Bevel"
// renders the button (with or without "Smooth Edges") and the preview repaints, as the window
// does it. The goal: under 8 ms without smoothing and under 25 ms with it (medians).

#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui/main_window.h"
#include "gui/preview.h"
#include "gui/qt_platform.h"
#include "model/form.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

struct Window {
    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};

    explicit Window(bool smooth) {
        attachHandlers(form);
        platform.setMainWindow(&window);
        window.resize(1100, 1500);
        window.show();
        StartUp(form);
        form.ShapeOpt.select(kRoundedCorners);
        form.Check4.setValue(0);
        form.Check5.setValue(0);
        form.WidthText.setText(QStringLiteral("994"));
        form.HeightText.setText(QStringLiteral("994"));
        form.Check2.setValue(smooth ? 1 : 0);
        QApplication::processEvents();
    }
};

void changeAndRepaint(benchmark::State& state, bool smooth) {
    Window w(smooth);
    if (w.form.ButtonPic.canvas.width() != 994 || w.window.preview()->width() < 994) {
        state.SkipWithError("the design is not 994 x 994 in the window");
        return;
    }
    int flip = 0;
    for (auto _ : state) {
        w.form.Check1.setValue(flip ^= 1);
        w.window.preview()->repaint();
    }
}

}  // namespace

static void BM_WindowChange994(benchmark::State& state) { changeAndRepaint(state, false); }
BENCHMARK(BM_WindowChange994)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_WindowChange994Smoothed(benchmark::State& state) { changeAndRepaint(state, true); }
BENCHMARK(BM_WindowChange994Smoothed)->Unit(benchmark::kMillisecond)->UseRealTime();
