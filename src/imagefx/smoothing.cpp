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

// round(n / 9) of a sum that is never negative; a ninth never ends in a half, so no tie
// arises.
inline unsigned ninthRounded(unsigned n) {
    return (n + 4) / 9;
}

// out[i] = a[i] + b[i] + c[i] for i < n, in fixed blocks that the compiler turns into vector
// code. The inputs may overlap one another but not the output.
void addThree(const std::int16_t* __restrict a, const std::int16_t* __restrict b,
              const std::int16_t* __restrict c, std::int16_t* __restrict out, int n) {
    constexpr int kBlock = 16;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int j = 0; j < kBlock; ++j)
            out[i + j] = static_cast<std::int16_t>(a[i + j] + b[i + j] + c[i + j]);
    for (; i < n; ++i) out[i] = static_cast<std::int16_t>(a[i] + b[i] + c[i]);
}

inline QRgb component(unsigned v) {
    return std::min(v, unsigned{kLargestComponent});
}

}  // namespace

RgbColor darkenedBacking(RgbColor backing) {
    auto dark = [](int c) { return static_cast<int>(roundHalfEven(c / kDarkening)); };
    return makeRgb(dark(RedOf(backing)), dark(GreenOf(backing)), dark(BlueOf(backing)));
}

void filterPixelGrid(EffectsContext& context, Canvas& out, int width, int height) {
    ImageFxState& fx = context.state();
    if (width < 3 || height < 3 || width > ImageFxState::kGridSide ||
        height > ImageFxState::kGridSide || out.width() < width || out.height() < height)
        return;
    const bool paletted = fx.bitmapInfoHeader.biBitCount == 8;
    constexpr int kCells = ImageFxState::kRowCells;
    // Per row: the sums of three grid rows for each column and plane, then the sums of the
    // nine cells around each pixel. Both are independent from pixel to pixel; only the
    // carried sums run pixel after pixel.
    std::int16_t* columnSums = context.columnSums.data();
    std::int16_t* nineSums = context.nineSums.data();
    static_assert(kCells == ImageFxState::kRowCells);
    // The sums are means of cells of 0 to 255 carried from zero, so never negative.
    auto start = [&](int k) {
        return static_cast<unsigned>(std::max<int>(0, fx.channelSums[static_cast<std::size_t>(k)]));
    };
    unsigned sum0 = start(0), sum1 = start(1), sum2 = start(2);
    QImage& image = out.image();
    const int cells = 3 * width;
    for (int y = 1; y <= height - 2; ++y) {
        const std::int16_t* below = fx.row(y - 1);
        const std::int16_t* here = fx.row(y);
        const std::int16_t* above = fx.row(y + 1);
        addThree(below, here, above, columnSums, cells);
        addThree(columnSums, columnSums + 3, columnSums + 6, nineSums + 3, cells - 6);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - y));
        const std::int16_t* nine = nineSums + 3;
        for (int x = 1; x <= width - 2; ++x, nine += 3) {
            sum0 = ninthRounded(sum0 + static_cast<unsigned>(nine[0]));
            sum1 = ninthRounded(sum1 + static_cast<unsigned>(nine[1]));
            sum2 = ninthRounded(sum2 + static_cast<unsigned>(nine[2]));
            // 8 bits: planes red, green, blue; 24 bits: blue, green, red.
            const unsigned red = paletted ? sum0 : sum2, blue = paletted ? sum2 : sum0;
            line[x] =
                0xFF000000u | (component(red) << 16) | (component(sum1) << 8) | component(blue);
        }
    }
    fx.channelSums[0] = static_cast<std::int16_t>(sum0);
    fx.channelSums[1] = static_cast<std::int16_t>(sum1);
    fx.channelSums[2] = static_cast<std::int16_t>(sum2);
}

Status SmoothEdges(EffectsContext& context, Canvas& pic, RgbColor backing, int shape) {
    Canvas& source = context.buffer;
    Canvas& result = context.buffer2;
    const int pw = pic.width(), ph = pic.height();

    // A button the reader would refuse is told so before any buffer is built or file written.
    if (smoothingRefusesSize(context, pic, kMargin)) return Status::success();

    // The source buffer: the preview framed by the margin, all backing colour to begin with.
    // Setting the back colour repaints the whole surface, so it also discards the picture.
    source.setBackColor(backing);
    if (!source.resize(pw + 2 * kMargin, ph + 2 * kMargin)) return Status::success();

    // The result buffer, of the same size.
    result.setBackColor(backing);
    result.setFillColor(backing);
    if (!result.resize(source.width(), source.height())) return Status::success();

    source.setFillColor(darkenedBacking(backing));
    source.blockCopy(kMargin, kMargin, pic, 0, 0, pw, ph);

    // The margin, and every backing-coloured area touching it, becomes the darkened colour.
    source.floodFill(1, 1, source.point(1, 1));

    // When the scratch bitmap cannot be written, once more after looking whether the scratch
    // folder is still there.
    const QByteArray bitmap = source.bitmapFileBytes();
    QString path;  // the file the last try used, for the message
    const auto write = [&](bool recheck) {
        const Result<ScratchFile> scratch = scratchBitmapFile(context, recheck);
        if (!scratch) {
            path = context.applicationFolder + u'/' + QLatin1String(kSmoothingScratchFile);
            return scratch.status();
        }
        path = scratch->path;
        return writeScratchFile(*scratch, bitmap);
    };
    Status written = write(false);
    if (!written) written = write(true);
    if (!written)
        return Status::failure(
            QStringLiteral("the smoothing scratch file \"%1\" could not be written: %2")
                .arg(path, written.reason()));
    if (!ReadBitmapPixels(context, pic, &bitmap)) return Status::success();

    const ImageFxState& fx = context.state();
    const int w = source.width(), h = source.height();
    // The buffer took the bitmap's size, which is the grid's; anything else is not ours.
    if (w != fx.gridWidth || h != fx.gridHeight || result.width() < w || result.height() < h)
        return Status::success();

    pic.clear();
    if (!context.carrySums) context.state().channelSums = {0, 0, 0, 0};
    filterPixelGrid(context, result, w, h);
    pic.blockCopy(0, 0, result, kMargin, kMargin, pw, ph);

    // Fill the outside of rounded shapes back to the exact backing colour: all four corners of
    // the rounded ends and rounded corners, the two left ones of rounded + rect.
    if (shape != kRoundedEnds && shape != kRoundedCorners && shape != kRoundedRect)
        return Status::success();
    const int seeds[4][2] = {{0, 0}, {pw - 1, 0}, {0, ph - 1}, {pw - 1, ph - 1}};
    pic.setFillColor(backing);
    for (const auto& seed : seeds) {
        if (shape == kRoundedRect && seed[0] != 0) continue;
        pic.floodFill(seed[0], seed[1], pic.point(seed[0], seed[1]));
    }
    return Status::success();
}

}  // namespace tessaro
