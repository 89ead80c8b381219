#pragma once
// The look the export tests give a design: seven colours apart from each other, a 4-pixel
// bevel and a 12 pt bold caption, on a chosen shape, smoothed or not; and a render context of
// their own to export it with.

#include <QString>
#include <QTemporaryDir>

#include "export/row_threads.h"
#include "model/design.h"
#include "model/design_rules.h"
#include "render/engine.h"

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

// A render context in an application folder of its own, as the window starts with one.
struct Exporter {
    QTemporaryDir dir;
    RenderContext context{dir.path()};
};

// Threads for an export with the context's application folder and way of measuring.
inline RowThreads threadsOf(Exporter& s, int threads = 1) {
    RowThreads pool;
    pool.threads = threads;
    pool.applicationFolder = s.dir.path();
    pool.measurer = s.context.measurer;
    return pool;
}

// The design the window starts with, settled as its first render leaves it, with the look.
inline Design exportDesign(Exporter& s, int shape, bool smooth, const QString& caption) {
    return withExportLook(settleDesign(startupDesign(), s.context), shape, smooth, caption);
}

}  // namespace tessaro::test
