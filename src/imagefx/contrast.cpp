#include "imagefx/contrast.h"

#include <algorithm>
#include <cmath>

#include "imagefx/color_parts.h"

namespace tessaro {

namespace {
double linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double relativeLuminance(RgbColor c) {
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

double contrastRatio(RgbColor a, RgbColor b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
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

QString ratioText(double ratio) {
    // A hair of slack keeps 21 from reading as 20.99 through rounding in the sums above.
    const double cut = std::floor(ratio * 100 + 1e-7) / 100;
    return QString::number(cut, 'f', 2) + QStringLiteral(":1");
}

}  // namespace tessaro
