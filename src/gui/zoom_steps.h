#pragma once
// The zoom of the preview and of the picture viewer: Fit, or one of the whole-number steps, and
// how Zoom In and Zoom Out move between them.

#include <QVector>

namespace tessaro {

inline constexpr int kFitZoom = 0;

// 100, 200, 400 and 800 (per cent): each pixel a block of 1, 2, 4 or 8 screen pixels a side.
const QVector<int>& zoomSteps();

// The zoom one step in from the scale shown now (from Fit too); the largest step stays.
int zoomStepIn(double shown);
// The zoom one step out: the next smaller step, else Fit where Fit shows smaller than now
// (a picture or button larger than its area), else the zoom in use (`current`).
int zoomStepOut(double shown, double fitScale, int current);

}  // namespace tessaro
