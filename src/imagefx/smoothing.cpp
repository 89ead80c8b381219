#include "imagefx/smoothing.h"

#include <algorithm>

#include "imagefx/bitmap_reader.h"
#include "imagefx/color_parts.h"
#include "raster/rounding.h"

namespace tessaro {

namespace {

constexpr int kMargin = 3;
constexpr double kDarkening = 1.12;
constexpr int kLargestComponent = 255;

// round(n / 9); a ninth never ends in a half, so no tie arises.
inline int ninthRounded(int n) { return n >= 0 ? (n + 4) / 9 : -((-n + 4) / 9); }

inline QRgb component(int v) {
    return static_cast<QRgb>(std::clamp(v, 0, kLargestComponent));
}

}  // namespace

RgbColor darkenedBacking(RgbColor backing) {
    auto dark = [](int c) { return static_cast<int>(roundHalfEven(c / kDarkening)); };
    return makeRgb(dark(RedOf(backing)), dark(GreenOf(backing)), dark(BlueOf(backing)));
}

void filterPixelGrid(ImageFxState& fx, Canvas& out, int width, int height) {
    if (width < 3 || height < 3 || width > ImageFxState::kGridSide ||
        height > ImageFxState::kGridSide || out.width() < width || out.height() < height)
        return;
    const bool paletted = fx.bitmapInfoHeader.biBitCount == 8;
    // Which plane gives red and which blue.
    const int redPlane = paletted ? 0 : 2;
    const int bluePlane = paletted ? 2 : 0;
    int sum0 = fx.channelSums[0], sum1 = fx.channelSums[1], sum2 = fx.channelSums[2];
    QImage& image = out.image();
    for (int y = 1; y <= height - 2; ++y) {
        const std::int16_t* below = fx.row(y - 1);
        const std::int16_t* here = fx.row(y);
        const std::int16_t* above = fx.row(y + 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        // Column sums of three rows, for the columns left of, at and right of the pixel.
        auto column = [&](int x, int k) { return below[3 * x + k] + here[3 * x + k] + above[3 * x + k]; };
        int left0 = column(0, 0), left1 = column(0, 1), left2 = column(0, 2);
        int mid0 = column(1, 0), mid1 = column(1, 1), mid2 = column(1, 2);
        for (int x = 1; x <= width - 2; ++x) {
            const int right0 = column(x + 1, 0), right1 = column(x + 1, 1), right2 = column(x + 1, 2);
            sum0 = ninthRounded(sum0 + left0 + mid0 + right0);
            sum1 = ninthRounded(sum1 + left1 + mid1 + right1);
            sum2 = ninthRounded(sum2 + left2 + mid2 + right2);
            const int s[3] = {sum0, sum1, sum2};
            line[x] = 0xFF000000u | (component(s[redPlane]) << 16) | (component(sum1) << 8) |
                      component(s[bluePlane]);
            left0 = mid0, left1 = mid1, left2 = mid2;
            mid0 = right0, mid1 = right1, mid2 = right2;
        }
    }
    fx.channelSums[0] = static_cast<std::int16_t>(sum0);
    fx.channelSums[1] = static_cast<std::int16_t>(sum1);
    fx.channelSums[2] = static_cast<std::int16_t>(sum2);
}

void SmoothEdges(frmTessaro& form) {
    Canvas& pic = form.ButtonPic.canvas;
    Canvas& source = form.ButtonBuffer.canvas;
    Canvas& result = form.ButtonBuffer2.canvas;
    const RgbColor backing = form.Picture1.backColor();
    const int pw = pic.width(), ph = pic.height();

    // The source buffer: the preview framed by the margin, all backing colour to begin with.
    source.discardPicture();
    source.setBackColor(backing);
    if (!source.resize(pw + 2 * kMargin, ph + 2 * kMargin)) return;

    // The result buffer, of the same size.
    result.discardPicture();
    result.setBackColor(backing);
    result.setFillColor(backing);
    if (!result.resize(source.width(), source.height())) return;

    source.setFillColor(darkenedBacking(backing));
    source.blockCopy(kMargin, kMargin, pic, 0, 0, pw, ph);

    // The margin, and every backing-coloured area touching it, becomes the darkened colour.
    source.floodFill(1, 1, source.point(1, 1));

    if (!source.saveBitmap(scratchBitmapPath(form.platform))) return;
    if (!ReadBitmapPixels(form)) return;

    ImageFxState& fx = imageFx();
    const int w = source.width(), h = source.height();
    // The buffer took the bitmap's size, which is the grid's; anything else is not ours.
    if (w != fx.gridWidth || h != fx.gridHeight || result.width() < w || result.height() < h) return;

    pic.clear();
    filterPixelGrid(fx, result, w, h);
    pic.blockCopy(0, 0, result, kMargin, kMargin, pw, ph);

    // Fill the outside of rounded shapes back to the exact backing colour: all four corners of
    // the rounded ends and rounded corners, the two left ones of rounded + rect.
    const int shape = form.shape();
    if (shape != kRoundedEnds && shape != kRoundedCorners && shape != kRoundedRect) return;
    const int seeds[4][2] = {{0, 0}, {pw - 1, 0}, {0, ph - 1}, {pw - 1, ph - 1}};
    pic.setFillColor(backing);
    for (const auto& seed : seeds) {
        if (shape == kRoundedRect && seed[0] != 0) continue;
        pic.floodFill(seed[0], seed[1], pic.point(seed[0], seed[1]));
    }
}

}  // namespace tessaro
