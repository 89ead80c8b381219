#pragma once
// Helpers for pixel checks: print a region of a surface when a check fails.

#include <QString>
#include <string>

#include "raster/canvas.h"

namespace tessaro::test {

// The region as rows of hex colours (0xBBGGRR), one row a line.
inline std::string dumpRegion(const Canvas& c, int x0, int y0, int w, int h) {
    std::string out;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const RgbColor p = c.point(x, y);
            out += p == kNoColor ? QStringLiteral("   --- ").toStdString()
                                 : QStringLiteral(" %1").arg(p, 6, 16, QLatin1Char('0')).toStdString();
        }
        out += '\n';
    }
    return out;
}

// A surface painted from rows of characters: '.' is `back`, any other character `ink`.
inline Canvas canvasFrom(const std::vector<std::string>& rows, RgbColor back, RgbColor ink) {
    Canvas c(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), back);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '.') c.setPixel(x, y, ink);
    return c;
}

}  // namespace tessaro::test
