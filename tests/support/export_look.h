#pragma once
// The look the export tests give a design: seven colours apart from each other, a 4-pixel
// bevel and a 12 pt bold caption, on a chosen shape, smoothed or not.

#include <QString>

#include "model/design.h"

namespace tessaro::test {

inline Design withExportLook(Design d, int shape, bool smooth, const QString& caption) {
    d.shape = shape;
    d.smoothing = smooth ? 1 : 0;
    d.bevel = QStringLiteral("4");
    d.colors = {makeRgb(40, 90, 200), makeRgb(180, 200, 220), makeRgb(10, 30, 90),
                makeRgb(200, 60, 60), makeRgb(70, 140, 60),   makeRgb(250, 250, 240),
                makeRgb(20, 20, 20)};
    d.caption = caption;
    d.font.name = QStringLiteral("Liberation Sans");
    d.font.size = 12;
    d.font.bold = true;
    d.shadowDepthText = QStringLiteral("1");
    return d;
}

}  // namespace tessaro::test
