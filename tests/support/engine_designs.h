#pragma once
// Designs for the engine's tests, and the bytes of the bitmap the engine renders for one.

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "model/design_rules.h"
#include "raster/canvas.h"
#include "render/engine.h"

namespace tessaro::test {

struct EngineCase {
    std::string what;
    Design design;
};

// A table of designs: every shape, gradient and flat, smoothing on and off, one and three lines,
// the four shadow kinds, bevels from 0 to 56, auto and fixed sizes (odd and even, up to 994 x 994),
// a nudged caption and a reversed one.
inline std::vector<EngineCase> designTable() {
    const QString captions[] = {QStringLiteral("Home"),
                                QStringLiteral("Three\r\nlines of\r\ncaption"),
                                QStringLiteral("Contact us")};
    const char* bevels[] = {"0", "1", "3", "8", "20", "56"};
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{0, 0}, {131, 37}, {200, 60}, {994, 994}, {0, 0}, {333, 101}};
    std::vector<EngineCase> cases;
    int i = 0;
    for (int shape = 0; shape <= 4; ++shape) {
        for (int gradient : {1, 0}) {
            for (int smooth : {0, 1}) {
                Design d = startupDesign();
                d.shape = shape;
                d.gradient = gradient;
                d.smoothing = smooth;
                d.caption = captions[i % 3];
                d.bevel = QString::fromLatin1(bevels[i % 6]);
                d.shadowType = i % 4;
                d.shadowDepthText = QString::number(1 + i % 3);
                d.font.name = QStringLiteral("Liberation Sans");
                d.font.size = 9.0f + static_cast<float>(i % 4) * 2.5f;
                d.font.italic = i % 5 == 0;
                d.colors = {makeRgb(40, 90 + i, 200), makeRgb(180, 200, 220),
                            makeRgb(10, 30, 90),      makeRgb(i * 11 % 256, 60, 60),
                            makeRgb(70, 140, 60),     makeRgb(250, 250, 240),
                            makeRgb(20, 20, 20)};
                d.reverse = i % 7 == 3 ? 1 : 0;
                const Size s = sizes[i % 6];
                // The largest size with a small bevel only: a 994 x 994 face of 56 rings takes
                // long.
                if (s.w > 0 && (s.w < 900 || i % 6 == 3)) {
                    d.autoWidth = 0;
                    d.autoHeight = 0;
                    d.width = QString::number(s.w);
                    d.height = QString::number(s.h);
                }
                if (i % 4 == 1) nudgeCaption(d, 3, -2);
                cases.push_back({"case " + std::to_string(i) + ": shape " + std::to_string(shape) +
                                     (gradient ? " gradient" : " flat") +
                                     (smooth ? " smoothed" : ""),
                                 d});
                ++i;
            }
        }
    }
    return cases;
}

inline QByteArray engineBytes(const Design& d, RenderContext& context) {
    const RenderResult r = renderDesign(d, context);
    EXPECT_TRUE(r.ok()) << r.failure().reason().toStdString();
    return bitmapFileBytes(r.image);
}

}  // namespace tessaro::test
