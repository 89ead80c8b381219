#include "gui/zoom_steps.h"

namespace tessaro {

namespace {
// Scales are compared with a margin: a step's scale is exact, Fit's a quotient.
constexpr double kMargin = 1e-9;
}  // namespace

const QVector<int>& zoomSteps() {
    static const QVector<int> steps{100, 200, 400, 800};
    return steps;
}

int zoomStepIn(double shown) {
    for (int step : zoomSteps())
        if (step / 100.0 > shown + kMargin) return step;
    return zoomSteps().last();
}

int zoomStepOut(double shown, double fitScale, int current) {
    for (auto it = zoomSteps().rbegin(); it != zoomSteps().rend(); ++it)
        if (*it / 100.0 < shown - kMargin) return *it;
    return fitScale < shown - kMargin ? kFitZoom : current;
}

}  // namespace tessaro
