#include "raster/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "raster/rounding.h"

namespace tessaro {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Directions that differ from a sweep's end by less than this count as inside it, so that an
// arc ending at "2 pi" written with a shortened pi still reaches the +x axis.
constexpr double kAngleTolerance = 1e-5;

QImage blankImage(int w, int h, RgbColor back) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(back));
    // Fixed resolution, so text drawn on the image never depends on the screen.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

// An image's pixels for a loop that writes many of them: the first row, the bytes from one row
// to the next and the size, taken once (the image detached from any copy as it is taken, as a
// writing scanLine() does), so that no pixel asks the image for them again. Valid while the
// image is neither copied nor resized.
struct Pixels {
    uchar* bits;
    qsizetype stride;
    long long w, h;

    explicit Pixels(QImage& img)
        : bits(img.bits()), stride(img.bytesPerLine()), w(img.width()), h(img.height()) {}
    QRgb* row(long long y) const { return reinterpret_cast<QRgb*>(bits + stride * y); }
    // Pixel (x, y) set to p where it lies on the image.
    void put(long long x, long long y, QRgb p) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        row(y)[x] = p;
    }
};

// The whole pixel nearest to v, a point on the side `side` (+1 or -1) of centre c. A tie goes
// towards the centre unless that would cross it.
double towardsCentre(double v, double c, int side) {
    if (side > 0) {
        const double p = std::ceil(v - 0.5);
        return p < c ? std::floor(v + 0.5) : p;
    }
    const double p = std::floor(v + 0.5);
    return p > c ? std::ceil(v - 0.5) : p;
}

bool inSweep(double angle, double start, double end) {
    double sweep = end - start;
    if (sweep < 0) sweep += kTwoPi;
    double d = std::fmod(angle - start, kTwoPi);
    if (d < 0) d += kTwoPi;
    if (d <= sweep + kAngleTolerance) return true;
    // Just below the start, by rounding.
    return kTwoPi - d <= kAngleTolerance;
}

}  // namespace

Canvas::Canvas(int width, int height, RgbColor back)
    : image_(blankImage(std::max(1, width), std::max(1, height), back)), back_(back) {}

bool Canvas::resize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return false;
    long long w = toPixel(width);
    long long h = toPixel(height);
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return false;
    if (w == image_.width() && h == image_.height()) return true;
    QImage next = blankImage(static_cast<int>(w), static_cast<int>(h), back_);
    int cw = std::min<int>(static_cast<int>(w), image_.width());
    int ch = std::min<int>(static_cast<int>(h), image_.height());
    for (int y = 0; y < ch; ++y) {
        std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), cw,
                    reinterpret_cast<QRgb*>(next.scanLine(y)));
    }
    image_ = std::move(next);
    return true;
}

void Canvas::setBackColor(RgbColor c) {
    back_ = c;
    clear();
}

void Canvas::clear() { image_.fill(toQRgb(back_)); }

void Canvas::line(double x1, double y1, double x2, double y2, RgbColor color) {
    const QRgb p = toQRgb(color);
    long long ax = toPixel(x1), ay = toPixel(y1), bx = toPixel(x2), by = toPixel(y2);
    const Pixels px(image_);
    const long long w = px.w, h = px.h;
    if (ay == by) {  // horizontal: [ax, bx) or (bx, ax]
        if (ay < 0 || ay >= h || ax == bx) return;
        long long lo = ax < bx ? ax : bx + 1;
        long long hi = ax < bx ? bx - 1 : ax;
        lo = std::max(lo, 0LL);
        hi = std::min(hi, w - 1);
        QRgb* row = px.row(ay);
        for (long long x = lo; x <= hi; ++x) row[x] = p;
        return;
    }
    if (ax == bx) {  // vertical
        if (ax < 0 || ax >= w) return;
        long long lo = ay < by ? ay : by + 1;
        long long hi = ay < by ? by - 1 : ay;
        lo = std::max(lo, 0LL);
        hi = std::min(hi, h - 1);
        for (long long y = lo; y <= hi; ++y) px.row(y)[ax] = p;
        return;
    }
    long long dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    if (dx > 4 * kMaxSurfaceSide + 4 || -dy > 4 * kMaxSurfaceSide + 4) {
        // A line this long starts or ends far outside any surface; walk only the part that
        // can touch the image.
        double len = std::max<double>(static_cast<double>(dx), static_cast<double>(-dy));
        for (long long s = 0; s < static_cast<long long>(len); ++s) {
            double t = s / len;
            px.put(toPixel(ax + t * (bx - ax)), toPixel(ay + t * (by - ay)), p);
            if (s > 8 * kMaxSurfaceSide) break;
        }
        return;
    }
    long long sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    long long x = ax, y = ay;
    while (!(x == bx && y == by)) {
        px.put(x, y, p);
        long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::circle(double cx, double cy, double r, RgbColor color, double start, double end) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !std::isfinite(start) ||
        !std::isfinite(end) || r < 0)
        return;
    const int w = image_.width(), h = image_.height();
    // A circle that passes nowhere near the image paints nothing; this also keeps huge radii
    // around far-away centres cheap.
    const double nearX = std::clamp(cx, -1.0, static_cast<double>(w));
    const double nearY = std::clamp(cy, -1.0, static_cast<double>(h));
    if (std::hypot(cx - nearX, cy - nearY) > r + 2) return;
    const double farX = std::max(std::abs(cx + 1), std::abs(cx - w));
    const double farY = std::max(std::abs(cy + 1), std::abs(cy - h));
    if (std::hypot(farX, farY) < r - 2) return;  // the image lies wholly inside the circle

    // A pixel belongs to the arc when the direction of its centre lies in the sweep, or when
    // the ray at either end of the sweep crosses the pixel: through its inside, or along an
    // edge (a ray that only touches a corner does not count). The second rule closes the joint
    // between an arc and a line that ends at the arc's centre when the centre is not on a
    // whole pixel; around a whole-pixel centre it adds nothing.
    struct EndRay {
        double c, s, halfWidth;
    };
    auto endRay = [](double a) {
        const double c = std::cos(a), s = std::sin(a);
        const bool alongAxis = std::abs(c) < 1e-5 || std::abs(s) < 1e-5;
        return EndRay{c, s, alongAxis ? 0.51 : 0.5 * (std::abs(c) + std::abs(s)) - 0.01};
    };
    const EndRay rays[2] = {endRay(start), endRay(end)};
    auto crossedByEnd = [&](double dx, double up) {
        for (const EndRay& e : rays)
            if (dx * e.c + up * e.s > 0 && std::abs(dx * e.s - up * e.c) < e.halfWidth) return true;
        return false;
    };

    const QRgb p = toQRgb(color);
    const Pixels pixels(image_);
    auto plot = [&](double px, double py) {
        if (px < 0 || py < 0 || px >= w || py >= h) return;
        const double dx = px - cx, up = cy - py;
        if (dx != 0 || up != 0) {  // the centre itself lies in every sweep
            double angle = std::atan2(up, dx);
            if (angle < 0) angle += kTwoPi;
            if (!inSweep(angle, start, end) && !crossedByEnd(dx, up)) return;
        }
        pixels.row(static_cast<long long>(py))[static_cast<long long>(px)] = p;
    };
    // Which quarters of directions the sweep meets, or comes within a pixel of (the end rays
    // take pixels on both sides): only those quarters are walked.
    const double margin = std::atan2(1.0, r);
    auto meets = [&](double from, double to) {
        from -= margin;
        to += margin;
        return inSweep(from, start, end) || inSweep(to, start, end) || inSweep(start, from, to);
    };
    constexpr double kEighth = kTwoPi / 8;
    const bool right = meets(kTwoPi - kEighth, kEighth), top = meets(kEighth, 3 * kEighth),
               left = meets(3 * kEighth, 5 * kEighth), bottom = meets(5 * kEighth, 7 * kEighth);

    // Where the circle is steeper than 45 degrees each row gets the pixel nearest to it, and
    // where it is flatter each column does (ties towards the centre). A pixel is kept by the
    // walk whose direction it belongs to (|dx| >= |dy| for rows, |dy| >= |dx| for columns), so
    // the two walks meet at the diagonals without a step. Beyond r / sqrt(2) + 1 from the
    // centre no row or column can hold a kept pixel.
    const double reach = r * 0.70710678118654757 + 1;
    if (right || left) {
        const auto y0 = static_cast<long long>(std::ceil(std::clamp(cy - reach, 0.0, double(h))));
        const auto y1 = static_cast<long long>(std::floor(std::clamp(cy + reach, -1.0, h - 1.0)));
        for (long long py = y0; py <= y1; ++py) {
            const double dy = static_cast<double>(py) - cy;
            const double s = std::sqrt(std::max(0.0, r * r - dy * dy));
            if (right) {
                const double px = towardsCentre(cx + s, cx, +1);
                if (px - cx >= std::abs(dy)) plot(px, static_cast<double>(py));
            }
            if (left) {
                const double px = towardsCentre(cx - s, cx, -1);
                if (cx - px >= std::abs(dy)) plot(px, static_cast<double>(py));
            }
        }
    }
    if (top || bottom) {
        const auto x0 = static_cast<long long>(std::ceil(std::clamp(cx - reach, 0.0, double(w))));
        const auto x1 = static_cast<long long>(std::floor(std::clamp(cx + reach, -1.0, w - 1.0)));
        for (long long px = x0; px <= x1; ++px) {
            const double dx = static_cast<double>(px) - cx;
            const double s = std::sqrt(std::max(0.0, r * r - dx * dx));
            if (bottom) {
                const double py = towardsCentre(cy + s, cy, +1);
                if (py - cy >= std::abs(dx)) plot(static_cast<double>(px), py);
            }
            if (top) {
                const double py = towardsCentre(cy - s, cy, -1);
                if (cy - py >= std::abs(dx)) plot(static_cast<double>(px), py);
            }
        }
    }
}

RgbColor Canvas::point(double x, double y) const {
    long long px = toPixel(x), py = toPixel(y);
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return kNoColor;
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(static_cast<int>(py)))[px]);
}

void Canvas::setPixel(double x, double y, RgbColor color) {
    Pixels(image_).put(toPixel(x), toPixel(y), toQRgb(color));
}

void Canvas::floodFill(double x, double y, RgbColor over) {
    const long long sx = toPixel(x), sy = toPixel(y);
    const int w = image_.width(), h = image_.height();
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return;
    const QRgb target = toQRgb(over);
    const QRgb paint = toQRgb(fill_);
    if (target == paint) {
        return;  // already that colour everywhere it could reach
    }
    const Pixels pixels(image_);
    const auto row = [&](int yy) { return pixels.row(yy); };
    if (row(static_cast<int>(sy))[sx] != target) return;
    // Span fill with an explicit stack: each entry is a seed pixel; the whole run of target
    // colour through it is painted and the rows above and below are scanned for new seeds.
    std::vector<std::pair<int, int>> stack;
    stack.reserve(256);
    stack.emplace_back(static_cast<int>(sx), static_cast<int>(sy));
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        QRgb* r = row(py);
        if (r[px] != target) continue;
        int left = px, right = px;
        while (left > 0 && r[left - 1] == target) --left;
        while (right < w - 1 && r[right + 1] == target) ++right;
        std::fill(r + left, r + right + 1, paint);
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h) continue;
            // A seed at the first pixel of each run of the target colour over the span.
            const QRgb* n = row(ny);
            for (int i = left; i <= right;) {
                while (i <= right && n[i] != target) ++i;
                if (i > right) break;
                stack.emplace_back(i, ny);
                while (i <= right && n[i] == target) ++i;
            }
        }
    }
}

void Canvas::printText(const QString& text) {
    drawTextLine(image_, font_, fore_, curX_, curY_, text);
    curY_ += lineHeight(font_);
}

void Canvas::blockCopy(int dx, int dy, const Canvas& src, int sx, int sy, int w, int h) {
    // Clip the rectangle against both images.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, width() - dx});
    h = std::min({h, src.height() - sy, height() - dy});
    if (w <= 0 || h <= 0) return;
    if (&src == this) {
        QImage copy = image_.copy(sx, sy, w, h);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(copy.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx);
        return;
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(src.image_.constScanLine(sy + y)) + sx, w,
                    reinterpret_cast<QRgb*>(image_.scanLine(dy + y)) + dx);
}

void Canvas::setPicture(const QImage& picture, bool adoptSize) {
    if (picture.isNull()) {
        clear();
        return;
    }
    if (adoptSize && picture.width() <= kMaxSurfaceSide && picture.height() <= kMaxSurfaceSide) {
        image_ = blankImage(picture.width(), picture.height(), back_);
    } else {
        clear();
    }
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
}

}  // namespace tessaro
