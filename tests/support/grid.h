#pragma once
// Helpers for pixel checks: print a region of a surface when a check fails.

#include <QImage>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cstdlib>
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

// The largest difference of one colour channel between two images of one size, read as
// opaque colours; *where, when given, is told the first pixel with it.
inline int largestChannelDifference(const QImage& a, const QImage& b, QPoint* where = nullptr) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > worst) {
                worst = d;
                if (where) *where = QPoint(c, r);
            }
        }
    return worst;
}

}  // namespace tessaro::test
