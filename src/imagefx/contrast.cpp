/*
 * Turns colours into relative luminance and luminances into contrast ratios, and uses these to
 * judge a caption. captionContrast works from the design's colour slots alone, while
 * colourUnderCaption and worstRowUnderCaption read a drawn image and give back one colour to
 * measure the text against. Nothing is kept between calls.
 */
#include "imagefx/contrast.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "imagefx/color_parts.h"

namespace tessaro {

namespace {
double linear(int component) {
    const double c = component / 255.0;
    // Undoes the sRGB curve, which is a straight line near black and a power above it: component
    // 10 (0.0392) is divided by 12.92, component 11 (0.0431) already takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double relativeLuminance(RgbColor c) {
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

double contrastRatio(RgbColor a, RgbColor b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double requiredContrast(const FontSpec& font) {
    const bool large = font.size >= 18 || (font.bold && font.size >= 14);
    return large ? 3.0 : 4.5;
}

CaptionContrast captionContrast(const Design& d) {
    CaptionContrast c{};
    c.onInlay = d.shape != kRectangleGradient;
    c.face = d.colors[c.onInlay ? kInlaySlot : kBevelSlot];
    const RgbColor text = d.colors[kTextSlot];
    c.textOnFace = contrastRatio(text, c.face);
    c.textOnShadow = contrastRatio(text, d.colors[kTextShadowSlot]);
    c.required = requiredContrast(d.font);
    return c;
}

RgbColor worstRowUnderCaption(const QImage& face, const QRectF& caption, int top, int bottom, RgbColor text,
                              RgbColor fallback) {
    if (top < 0 || bottom < top) return fallback;
    // Rounds the box outwards to whole pixels, then cuts it to the image so that no pixel is read
    // outside it.
    const QRect box = caption.toAlignedRect() & face.rect();
    const int from = std::max(box.top(), top), to = std::min(box.bottom(), bottom);
    if (box.isEmpty() || from > to) return fallback;
    const int x = box.left() + box.width() / 2;
    RgbColor worst = kNoColor;
    // Starting from kNoColor, the first row is taken as it is; later rows replace it only with a
    // strictly lower contrast.
    for (int y = from; y <= to; ++y) worst = lowerContrast(text, worst, fromQRgb(face.pixel(x, y) | 0xFF000000u));
    return worst;
}

RgbColor lowerContrast(RgbColor text, RgbColor a, RgbColor b) {
    if (a == kNoColor) return b;
    if (b == kNoColor) return a;
    return contrastRatio(text, b) < contrastRatio(text, a) ? b : a;
}

RgbColor colourUnderCaption(const QImage& face, const QRectF& caption, RgbColor text, RgbColor fallback) {
    const QRect box = caption.toAlignedRect() & face.rect();
    // Past this check at least one pixel is counted, so the list of colours below cannot be empty.
    if (box.isEmpty()) return fallback;
    // A very large box is sampled on a grid: the most common colour stays the most common.
    const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(box.width()) * box.height() / 1e6)));
    // The scan lines are read as QRgb values below, which needs a format of 32 bits per pixel.
    const QImage rgb = face.format() == QImage::Format_RGB32 || face.format() == QImage::Format_ARGB32
                           ? face
                           : face.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    qint64 total = 0;
    for (int y = box.top(); y <= box.bottom(); y += step) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = box.left(); x <= box.right(); x += step) {
            // With the alpha bits forced on, pixels that differ only in alpha count as one colour.
            ++counts[line[x] | 0xFF000000u];
            ++total;
        }
    }
    // The colours from the least contrast up, until a tenth of the pixels are passed.
    std::vector<std::pair<double, QRgb>> byContrast;
    byContrast.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byContrast.emplace_back(contrastRatio(text, fromQRgb(it.key())), it.key());
    std::sort(byContrast.begin(), byContrast.end());
    qint64 passed = 0;
    for (const auto& [ratio, colour] : byContrast) {
        passed += counts.value(colour);
        // Strictly more than a tenth: of 200 pixels, 20 are passed over and the 21st decides.
        if (passed * 10 > total) return fromQRgb(colour);
    }
    return fromQRgb(byContrast.back().second);
}

QString ratioText(double ratio) {
    // A hair of slack keeps 21 from reading as 20.99 through rounding in the sums above.
    const double cut = std::floor(ratio * 100 + 1e-7) / 100;
    return QString::number(cut, 'f', 2) + QStringLiteral(":1");
}

}  // namespace tessaro
