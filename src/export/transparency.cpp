/*
 * Works out per-pixel alpha for a button image by one of two routes. In the first, the caller
 * renders the design over its own backing and over the one secondBacking picks, solveTransparency
 * compares the two renders, and takeExactCoverage may then replace the partly covered pixels of
 * that result. In the second, transparentFromCoverage builds the image straight from a coverage
 * map and needs no second render. compositeOver goes the other way and flattens a transparent
 * image onto a colour. Alpha is not premultiplied on either route.
 */
#include "export/transparency.h"

#include <algorithm>
#include <cmath>

#include "model/design_kinds.h"

namespace tessaro {

namespace {
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// An image's rows, from its first row and the bytes from one row to the next taken once.
template <typename Pixel, typename Bits>
struct Rows {
    // Borrowed from the image, which must outlive the view and not be reallocated meanwhile.
    Bits* bits;
    // Counted in bytes, since QImage pads its rows: a row of one-byte coverage can be longer than
    // the image is wide.
    qsizetype stride;
    Pixel* operator[](int y) const {
        return reinterpret_cast<Pixel*>(bits + stride * static_cast<qsizetype>(y));
    }
};
Rows<const QRgb, const uchar> rowsOf(const QImage& image) {
    return {image.constBits(), image.bytesPerLine()};
}
// bits() detaches an image that shares its data, so it is called once, before the loops, and not
// for each row.
Rows<QRgb, uchar> writableRowsOf(QImage& image) {
    return {image.bits(), image.bytesPerLine()};
}
Rows<const uchar, const uchar> coverageRowsOf(const QImage& image) {
    return {image.constBits(), image.bytesPerLine()};
}
}  // namespace

RgbColor secondBacking(const Design& design) {
    const RgbColor own = design.colors[kBackingSlot];
    // 100 away in every channel, darker where there is room: smoothing brightens and clips at
    // 255, and a pixel clipped over one backing and not the other cannot be solved.
    auto far = [](int v) { return v >= 100 ? v - 100 : v + 100; };
    // A channel of 192 goes to 92 and one of 60 to 160, so channels may move in opposite
    // directions; solveTransparency allows for that by sign.
    int r = far(redPart(own)), g = far(greenPart(own)), b = far(bluePart(own));
    auto used = [&design](RgbColor c) {
        for (std::size_t i = 0; i < design.colors.size(); ++i)
            if (i != kBackingSlot && design.colors[i] == c) return true;
        return design.outline > 0 && design.outlineColour == c;
    };
    // Step each channel one towards the middle until the colour is free; eight colours can
    // block at most seven steps.
    for (int step = 0; used(makeRgb(r, g, b)) && step < 16; ++step) {
        auto in = [](int v) { return v > 0 ? v - 1 : v + 1; };
        r = in(r), g = in(g), b = in(b);
    }
    return makeRgb(r, g, b);
}

QImage solveTransparency(const QImage& overOwn, RgbColor own, const QImage& overOther,
                         RgbColor other) {
    const QImage a = overOwn.convertToFormat(QImage::Format_RGB32);
    const QImage b = overOther.convertToFormat(QImage::Format_RGB32);
    QImage out(a.size(), QImage::Format_ARGB32);
    const int ownC[3] = {redPart(own), greenPart(own), bluePart(own)};
    const int otherC[3] = {redPart(other), greenPart(other), bluePart(other)};
    // The summed distance between the backings over the three channels, 300 when each is 100
    // apart; a pixel showing only backing moves by this much.
    int spread = 0;
    for (int k = 0; k < 3; ++k) spread += std::abs(otherC[k] - ownC[k]);
    const int w = a.width(), h = a.height();
    const auto rowsA = rowsOf(a), rowsB = rowsOf(b);
    const auto rowsOut = writableRowsOf(out);
    for (int y = 0; y < h; ++y) {
        const QRgb* pa = rowsA[y];
        const QRgb* pb = rowsB[y];
        QRgb* po = rowsOut[y];
        for (int x = 0; x < w; ++x) {
            if (pa[x] == pb[x]) {
                po[x] = pa[x] | 0xFF000000u;
                continue;
            }
            const int va[3] = {qRed(pa[x]), qGreen(pa[x]), qBlue(pa[x])};
            const int vb[3] = {qRed(pb[x]), qGreen(pb[x]), qBlue(pb[x])};
            // How far the pixel followed the backing, weighted by how far each channel of the
            // backing moved: every channel moved the same way by the same share.
            int followed = 0;
            for (int k = 0; k < 3; ++k)
                followed += (vb[k] - va[k]) * (otherC[k] >= ownC[k] ? 1 : -1);
            // With backings 192 and 92 in each channel, a pixel of 146 and then 96 followed by 150
            // of 300, a share of 0.5 and an alpha of 128. The clamp takes in pixels that moved
            // against the backing or further than it; equal backings give share 0, so opaque.
            const double share = spread > 0 ? std::clamp(followed / double(spread), 0.0, 1.0) : 0.0;
            const int alpha = roundEven((1.0 - share) * 255);
            // Leaving here also keeps the division by `al` below away from zero.
            if (alpha <= 0) {
                po[x] = 0;
                continue;
            }
            if (alpha >= 255) {
                po[x] = pa[x] | 0xFF000000u;
                continue;
            }
            const double al = alpha / 255.0;
            int c[3];
            // Solves va = al * c + (1 - al) * own for c: 146 over 192 at alpha 128 gives 100. At a
            // small alpha the division magnifies rounding errors, hence the clamp.
            for (int k = 0; k < 3; ++k)
                c[k] = std::clamp(roundEven((va[k] - (1.0 - al) * ownC[k]) / al), 0, 255);
            po[x] = qRgba(c[0], c[1], c[2], alpha);
        }
    }
    return out;
}

void takeExactCoverage(QImage& transparent, const QImage& coverage, const QImage& colours) {
    // Without a coverage map of matching size the solved image stays as it was. The loops read one
    // byte a pixel from `coverage` and four from the other two, with no conversion here, so
    // callers must pass those formats.
    if (coverage.isNull() || coverage.size() != transparent.size() || colours.size() != transparent.size())
        return;
    const int w = transparent.width(), h = transparent.height();
    const auto covers = coverageRowsOf(coverage);
    const auto colourRows = rowsOf(colours);
    const auto outRows = writableRowsOf(transparent);
    for (int y = 0; y < h; ++y) {
        const uchar* cover = covers[y];
        const QRgb* colour = colourRows[y];
        QRgb* out = outRows[y];
        for (int x = 0; x < w; ++x)
            if (cover[x] > 0 && cover[x] < 255)
                out[x] = (colour[x] & 0x00FFFFFFu) | (static_cast<QRgb>(cover[x]) << 24);
    }
}

QImage transparentFromCoverage(const QImage& coverage, const QImage& colours) {
    QImage out(coverage.size(), QImage::Format_ARGB32);
    if (colours.size() != coverage.size()) return out;
    const int w = out.width(), h = out.height();
    const auto covers = coverageRowsOf(coverage);
    const auto colourRows = rowsOf(colours);
    const auto outRows = writableRowsOf(out);
    for (int y = 0; y < h; ++y) {
        const uchar* cover = covers[y];
        const QRgb* colour = colourRows[y];
        QRgb* o = outRows[y];
        // Zero coverage clears the colour too, so no hidden colour stays under a transparent
        // pixel; 255 gives the colour fully opaque.
        for (int x = 0; x < w; ++x)
            o[x] = cover[x] == 0 ? 0 : (colour[x] & 0x00FFFFFFu) | (static_cast<QRgb>(cover[x]) << 24);
    }
    return out;
}

QImage compositeOver(const QImage& transparent, RgbColor backing) {
    const QImage src = transparent.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const int bc[3] = {redPart(backing), greenPart(backing), bluePart(backing)};
    const int w = src.width(), h = src.height();
    const auto srcRows = rowsOf(src);
    const auto outRows = writableRowsOf(out);
    for (int y = 0; y < h; ++y) {
        const QRgb* ps = srcRows[y];
        QRgb* po = outRows[y];
        for (int x = 0; x < w; ++x) {
            const double al = qAlpha(ps[x]) / 255.0;
            const int v[3] = {qRed(ps[x]), qGreen(ps[x]), qBlue(ps[x])};
            int c[3];
            // The reverse of the solving step: 100 at alpha 128 over 192 comes to 145.8, rounded
            // to the 146 the render had.
            for (int k = 0; k < 3; ++k) c[k] = roundEven(al * v[k] + (1.0 - al) * bc[k]);
            po[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return out;
}

}  // namespace tessaro
