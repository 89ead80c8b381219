// The soft shadow: its margins, its layer (coverage of the shape, blurred) and the button laid
// over it.

#include "render/soft_shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/blur.h"
#include "render/engine.h"
#include "render/outline.h"

namespace tessaro {

namespace {

// Blends one colour channel, with alpha from 0 (all under) to 1 (all over), and rounds once at the
// end: alpha 0.25 with 200 over 100 gives 125.
int mix(double alpha, int over, int under) {
    return static_cast<int>(std::lround(alpha * over + (1 - alpha) * under));
}

}  // namespace

// The offset moves room from one side to the other: a reach of 10 with x = 3 gives 7 on the left
// and 13 on the right. A margin never drops below 0, so a strongly negative spread or a large
// offset cannot make the image smaller than the button.
QMargins shadowMargins(const Design& d) {
    const BoxShadow& s = d.boxShadow;
    if (!s.on) return {};
    const int reach = blurReach(std::max(0, s.blur)) + s.spread;
    return QMargins(std::max(0, reach - s.x), std::max(0, reach - s.y), std::max(0, reach + s.x),
                    std::max(0, reach + s.y));
}

QSize imageSizeOf(const Design& d, QSize button) {
    const QMargins m = shadowMargins(d);
    return QSize(button.width() + m.left() + m.right(), button.height() + m.top() + m.bottom());
}

// Counted in 64 bits so that large sides do not overflow the products. The shadow is charged for
// the whole grown image, the blurred caption shadow for the button plus its reach on both sides;
// with both off the result is 0.
qint64 looksMemory(const Design& d, qint64 w, qint64 h) {
    qint64 bytes = 0;
    if (d.boxShadow.on) {
        const QMargins m = shadowMargins(d);
        bytes += (w + m.left() + m.right()) * (h + m.top() + m.bottom()) * kShadowBytesPerPixel;
    }
    if (d.textShadowBlur > 0) {
        const qint64 reach = blurReach(d.textShadowBlur);
        bytes += (w + 2 * reach) * (h + 2 * reach) * kCaptionShadowBytesPerPixel;
    }
    return bytes;
}

// The margins must be those the image is composed with, since they set both the layer's size and
// where the shape lies in it.
QImage softShadowAlpha(const Design& d, double bevelPixels, int w, int h, QMargins m) {
    const BoxShadow& s = d.boxShadow;
    const int iw = w + m.left() + m.right(), ih = h + m.top() + m.bottom();
    QImage out(iw, ih, QImage::Format_Alpha8);
    out.fill(0);
    const Outline shape = designOutline(d, w, h, bevelPixels);
    const double spread = s.spread;
    const Outline grown = spreadOutline(shape, spread);
    // Written as negated comparisons so that a NaN size is caught too. A shape shrunk away by a
    // negative spread leaves the layer fully transparent.
    if (!(grown.width > 0) || !(grown.height > 0) || s.alpha <= 0) return out;
    // The grown shape starts one spread up and left of the moved button. With margins from
    // shadowMargins that were not cut off at 0, ox comes to the blur's reach.
    const double ox = m.left() + s.x - spread, oy = m.top() + s.y - spread;

    // The shape's coverage, on the rows and columns it can touch.
    std::vector<float> plane(static_cast<std::size_t>(iw) * static_cast<std::size_t>(ih), 0.0f);
    // One extra pixel on each side takes in the partly covered edge pixels, and the clamp keeps
    // the loops inside the plane when the offset pushes the shape past it.
    const int x0 = std::clamp(static_cast<int>(std::floor(ox)) - 1, 0, iw);
    const int x1 = std::clamp(static_cast<int>(std::ceil(ox + grown.width)) + 1, 0, iw);
    const int y0 = std::clamp(static_cast<int>(std::floor(oy)) - 1, 0, ih);
    const int y1 = std::clamp(static_cast<int>(std::ceil(oy + grown.height)) + 1, 0, ih);
    for (int y = y0; y < y1; ++y) {
        float* row = plane.data() + static_cast<std::ptrdiff_t>(y) * iw;
        for (int x = x0; x < x1; ++x) {
            const double dist = outlineDistance(grown, x + 0.5 - ox, y + 0.5 - oy);
            // The distance is taken at the pixel's centre and is negative inside: a centre on the
            // edge gives 0.5, one 0.25 pixels inside gives 0.75.
            row[x] = d.antialias ? static_cast<float>(std::clamp(0.5 - dist, 0.0, 1.0))
                                 : (dist < 0 ? 1.0f : 0.0f);
        }
    }
    std::vector<float> scratch;
    // The blur runs over the whole plane, as it carries coverage beyond the shape's rows and
    // columns. The alpha is applied afterwards, so values are rounded to bytes only once.
    gaussianBlur(plane, iw, ih, std::max(0, s.blur), scratch);
    const int alpha = std::min(s.alpha, 255);
    for (int y = 0; y < ih; ++y) {
        const float* row = plane.data() + static_cast<std::ptrdiff_t>(y) * iw;
        uchar* a = out.scanLine(y);
        // Values from 0 to 1: adding a half and cutting off rounds them.
        for (int x = 0; x < iw; ++x) a[x] = static_cast<uchar>(alpha * row[x] + 0.5f);
    }
    return out;
}

QImage composeOverShadow(const ButtonLayer& b, const QImage& shadow, RgbColor shadowColour,
                         QPoint at, QImage* coverage, QImage* colours) {
    const int iw = shadow.width(), ih = shadow.height();
    QImage out(iw, ih, QImage::Format_RGB32);
    // At the face's resolution, which the caption is printed at.
    out.setDotsPerMeterX(b.face.dotsPerMeterX());
    out.setDotsPerMeterY(b.face.dotsPerMeterY());
    const QImage face = b.face.convertToFormat(QImage::Format_RGB32);
    // The outputs are replaced before the layer is read, so they must not be the same images as
    // the layer's own coverage and colours.
    if (coverage) *coverage = QImage(iw, ih, QImage::Format_Alpha8);
    if (colours) *colours = QImage(iw, ih, QImage::Format_RGB32);
    const QRgb back = toQRgb(b.backing);
    const int br = qRed(back), bg = qGreen(back), bb = qBlue(back);
    const QRgb sc = toQRgb(shadowColour);
    const int sr = qRed(sc), sg = qGreen(sc), sb = qBlue(sc);
    // The shadow alone over the backing, by its alpha.
    QRgb alone[256];
    // A table does for every pixel because the shadow's alpha has just 256 values. Black at alpha
    // 51 over a backing channel of 255 gives 204.
    for (int a = 0; a < 256; ++a) {
        const double al = a / 255.0;
        alone[a] = qRgb(mix(al, sr, br), mix(al, sg, bg), mix(al, sb, bb));
    }
    const int bw = face.width(), bh = face.height();
    for (int y = 0; y < ih; ++y) {
        const uchar* s = shadow.constScanLine(y);
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        uchar* oa = coverage ? coverage->scanLine(y) : nullptr;
        auto* oc = colours ? reinterpret_cast<QRgb*>(colours->scanLine(y)) : nullptr;
        const int by = y - at.y();
        const bool inRows = by >= 0 && by < bh;
        const auto* f = inRows ? reinterpret_cast<const QRgb*>(face.constScanLine(by)) : nullptr;
        // Coverage is read as one byte per pixel and colours as 32-bit pixels, without conversion.
        // The two must be given together, because the colour is read wherever coverage is present.
        const uchar* cv = inRows && b.coverage ? b.coverage->constScanLine(by) : nullptr;
        const auto* cl = inRows && b.colours
                             ? reinterpret_cast<const QRgb*>(b.colours->constScanLine(by))
                             : nullptr;
        // The shadow alone beside the button (and on rows without it).
        const auto alongside = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                o[x] = alone[s[x]];
                if (oa) oa[x] = s[x];
                if (oc) oc[x] = s[x] > 0 ? sc : back;
            }
        };
        if (!inRows) {
            alongside(0, iw);
            continue;
        }
        // Right is clamped to no less than left, so the three column ranges never overlap, even
        // when the button lies partly or wholly outside the image.
        const int left = std::clamp(at.x(), 0, iw), right = std::clamp(at.x() + bw, left, iw);
        alongside(0, left);
        alongside(right, iw);
        for (int x = left; x < right; ++x) {
            const int bx = x - at.x();
            // What the button puts over the shadow: its coverage (0 to 255) and colour.
            int cover = 0;
            QRgb colour = 0;
            if (cv) {
                cover = cv[bx];
                colour = cl[bx];
            } else if (f[bx] != back) {
                cover = 255;
                colour = f[bx];
            }
            if (cover == 255) {
                o[x] = f[bx];
                if (oa) oa[x] = 255;
                if (oc) oc[x] = colour | 0xFF000000u;
                continue;
            }
            // Handled before the blend below, which divides by the total: where neither button nor
            // shadow covers the pixel, that total would be 0.
            if (cover == 0) {
                o[x] = alone[s[x]];
                if (oa) oa[x] = s[x];
                if (oc) oc[x] = s[x] > 0 ? sc : back;
                continue;
            }
            // The button's colour at its coverage over the shadow's at its alpha, as one colour
            // at the alpha of both, in the 256 steps an image's alpha has.
            const double c = cover / 255.0, a = s[x] / 255.0;
            // Cover 51 (0.2) over shadow 102 (0.4) gives 0.2 + 0.8 * 0.4 = 0.52, stored as 133. A
            // button channel of 200 over a black shadow then becomes 0.2 * 200 / 0.52, rounded to
            // 77.
            const double total = c + (1 - c) * a;
            const int alpha = static_cast<int>(std::lround(total * 255));
            const auto over = [&](int button, int shade) {
                return std::clamp(
                    static_cast<int>(std::lround((c * button + (1 - c) * a * shade) / total)), 0,
                    255);
            };
            const int r = over(qRed(colour), sr), g = over(qGreen(colour), sg),
                      bl = over(qBlue(colour), sb);
            // Blended from the rounded alpha and colour, not from c and a, so the pixel equals
            // what the coverage and colours outputs give over the same backing.
            const double al = alpha / 255.0;
            o[x] = qRgb(mix(al, r, br), mix(al, g, bg), mix(al, bl, bb));
            if (oa) oa[x] = static_cast<uchar>(alpha);
            if (oc) oc[x] = qRgb(r, g, bl);
        }
    }
    return out;
}

}  // namespace tessaro
