#include "export/png_writer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdlib>
#include <vector>

#include "export/deflate.h"
#include "export/png_chunks.h"

namespace tessaro {

namespace {

// The plain writer: each row unfiltered (a button's long runs of one colour are what deflate
// finds anyway), deflate's fastest level.
QByteArray quickBytes(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage image =
        source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = image.width(), h = image.height(), channels = alpha ? 4 : 3;
    if (w <= 0 || h <= 0) return {};
    const qsizetype stride = 1 + static_cast<qsizetype>(w) * channels;

    QByteArray raw(stride * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* row = raw.data() + stride * y;
        row[0] = 0;  // no filter
        char* p = row + 1;
        for (int x = 0; x < w; ++x) {
            *p++ = static_cast<char>(qRed(px[x]));
            *p++ = static_cast<char>(qGreen(px[x]));
            *p++ = static_cast<char>(qBlue(px[x]));
            if (alpha) *p++ = static_cast<char>(qAlpha(px[x]));
        }
    }
    return pngFile(w, h, alpha ? 6 : 2, 8, {}, {}, raw.constData(), raw.size(), kFastestDeflate);
}

// ---------------------------------------------------------------------------------------------
// Choosing the layout.

// What one pass over the pixels learns: whether every pixel is opaque or grey, at how few bits
// the grey levels are exact, the colours with each pixel's index while there are at most 256,
// and how many pixels are new (unlike both the one to their left and the one above).
struct Survey {
    bool opaque = true, grey = true;
    bool grey1 = true, grey2 = true, grey4 = true;
    bool fits = true;
    qint64 fresh = 0;
    std::vector<QRgb> colours;  // in order of first appearance
    std::vector<uchar> indices;
};

Survey survey(const QImage& image) {
    Survey s;
    const int w = image.width(), h = image.height();
    s.indices.resize(size_t(w) * size_t(h));
    s.colours.reserve(256);
    // Open addressing, a quarter full at most: colour and its index.
    constexpr int kSlots = 1024;
    std::array<QRgb, kSlots> keys;
    std::array<qint16, kSlots> slot;
    slot.fill(-1);
    QRgb last = ~*reinterpret_cast<const QRgb*>(image.constScanLine(0));
    uchar lastIndex = 0;
    uchar* index = s.indices.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* above = y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : px;
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            if (c != last) {  // runs of one colour are the common case: one test a pixel
                last = c;
                if (y == 0 || c != above[x]) ++s.fresh;
                if (qAlpha(c) != 255) s.opaque = false;
                const int r = qRed(c);
                if (r != qGreen(c) || r != qBlue(c)) {
                    s.grey = false;
                } else {
                    s.grey1 = s.grey1 && (r == 0 || r == 255);
                    s.grey2 = s.grey2 && r % 85 == 0;
                    s.grey4 = s.grey4 && r % 17 == 0;
                }
                if (s.fits) {
                    unsigned k = (c * 2654435761u) >> 22;
                    while (slot[k] >= 0 && keys[k] != c) k = (k + 1) & (kSlots - 1);
                    if (slot[k] < 0) {
                        if (s.colours.size() == 256) {
                            s.fits = false;
                        } else {
                            keys[k] = c;
                            slot[k] = static_cast<qint16>(s.colours.size());
                            s.colours.push_back(c);
                        }
                    }
                    lastIndex = static_cast<uchar>(std::max<qint16>(slot[k], 0));
                }
            }
            *index++ = lastIndex;
        }
        if (!s.fits && !s.opaque && !s.grey) {
            // Whole colours and alpha it is: what is left to learn is how many pixels are new.
            for (int y2 = y + 1; y2 < h; ++y2) {
                const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y2));
                const QRgb* up = reinterpret_cast<const QRgb*>(image.constScanLine(y2 - 1));
                for (int x = 0; x < w; ++x) {
                    if (row[x] != last && row[x] != up[x]) ++s.fresh;
                    last = row[x];
                }
            }
            break;
        }
    }
    if (!s.fits) s.indices = {};
    return s;
}

int paletteDepth(size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

int greyDepth(const Survey& s) {
    return s.grey1 ? 1 : s.grey2 ? 2 : s.grey4 ? 4 : 8;
}

// How the pixels are laid out in the file: PNG colour type and bits per sample.
struct Layout {
    int colourType = 6;
    int depth = 8;
    int channels() const {
        return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    }
};

// The palette's entries reordered so those with any transparency come first: the tRNS chunk then
// ends at the last of them. The new index of each old one, the PLTE and the tRNS bodies.
struct Palette {
    std::array<uchar, 256> remap{};
    QByteArray plte, trns;
};

Palette palette(const std::vector<QRgb>& colours) {
    Palette p;
    int next = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < colours.size(); ++i)
            if ((qAlpha(colours[i]) != 255) == (pass == 0)) p.remap[i] = static_cast<uchar>(next++);
    p.plte.resize(qsizetype(colours.size()) * 3);
    for (size_t i = 0; i < colours.size(); ++i) {
        const qsizetype at = p.remap[i];
        p.plte[at * 3] = static_cast<char>(qRed(colours[i]));
        p.plte[at * 3 + 1] = static_cast<char>(qGreen(colours[i]));
        p.plte[at * 3 + 2] = static_cast<char>(qBlue(colours[i]));
        if (qAlpha(colours[i]) != 255) {
            if (p.trns.size() <= at) p.trns.resize(at + 1);
            p.trns[at] = static_cast<char>(qAlpha(colours[i]));
        }
    }
    return p;
}

// The image's rows in the layout, unfiltered, written `pitch` bytes apart into rows, which is
// zeros where samples take fewer than 8 bits.
void plainRows(const QImage& image, const Survey& s, const Palette& pal, const Layout& layout,
               uchar* rows, qsizetype pitch) {
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        uchar* out = rows + pitch * y;
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (layout.colourType == 3 || (layout.colourType == 0 && layout.depth < 8)) {
            // Samples of fewer than 8 bits packed from each byte's high bits.
            const int d = layout.depth, perByte = 8 / d;
            const int greyStep = d == 1 ? 255 : d == 2 ? 85 : d == 4 ? 17 : 1;
            const uchar* idx = layout.colourType == 3 ? s.indices.data() + size_t(w) * y : nullptr;
            for (int x = 0; x < w; ++x) {
                const int v = idx ? pal.remap[idx[x]] : qRed(px[x]) / greyStep;
                if (d == 8)
                    out[x] = static_cast<uchar>(v);
                else
                    out[x / perByte] |= static_cast<uchar>(v << (8 - d * (x % perByte + 1)));
            }
            continue;
        }
        switch (layout.colourType) {
            case 0:
                for (int x = 0; x < w; ++x) out[x] = static_cast<uchar>(qRed(px[x]));
                break;
            case 4:
                for (int x = 0; x < w; ++x, out += 2)
                    out[0] = static_cast<uchar>(qRed(px[x])),
                    out[1] = static_cast<uchar>(qAlpha(px[x]));
                break;
            case 2:
                for (int x = 0; x < w; ++x, out += 3) {
                    out[0] = static_cast<uchar>(qRed(px[x]));
                    out[1] = static_cast<uchar>(qGreen(px[x]));
                    out[2] = static_cast<uchar>(qBlue(px[x]));
                }
                break;
            default:
                for (int x = 0; x < w; ++x, out += 4) {
                    out[0] = static_cast<uchar>(qRed(px[x]));
                    out[1] = static_cast<uchar>(qGreen(px[x]));
                    out[2] = static_cast<uchar>(qBlue(px[x]));
                    out[3] = static_cast<uchar>(qAlpha(px[x]));
                }
                break;
        }
    }
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row through PNG filter type 0 to 4 (none, sub, up, average, Paeth); prev is the row above
// (zeros above the first), bpp the bytes of a whole pixel (at least one).
void filterRow(int type, const uchar* cur, const uchar* prev, qsizetype n, int bpp, uchar* out) {
    switch (type) {
        case 0:
            std::copy(cur, cur + n, out);
            break;
        case 1:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - (i >= bpp ? cur[i - bpp] : 0));
            break;
        case 2:
            for (qsizetype i = 0; i < n; ++i) out[i] = uchar(cur[i] - prev[i]);
            break;
        case 3:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - ((i >= bpp ? cur[i - bpp] : 0) + prev[i]) / 2);
            break;
        default:
            for (qsizetype i = 0; i < n; ++i)
                out[i] = uchar(cur[i] - paeth(i >= bpp ? cur[i - bpp] : 0, prev[i],
                                              i >= bpp ? prev[i - bpp] : 0));
            break;
    }
}

// The bytes read as signed differences from zero: the smaller, the better deflate tends to do.
int distanceFromZero(const uchar* row, qsizetype n) {
    int sum = 0;
    for (qsizetype i = 0; i < n; ++i) sum += row[i] < 128 ? row[i] : 256 - row[i];
    return sum;
}

constexpr int kAdaptive = -1;  // each row's filter the one with the smallest distance from zero

// The rows, each after its filter byte: the compressor's input.
QByteArray filteredRows(const QImage& image, const Survey& s, const Palette& pal,
                        const Layout& layout, qsizetype rowBytes, int bpp, int filter) {
    const int h = image.height();
    const qsizetype stride = rowBytes + 1;
    QByteArray out(stride * h, '\0');
    uchar* dst = reinterpret_cast<uchar*>(out.data());
    if (filter == 0) {  // straight into place, the filter bytes left zero
        plainRows(image, s, pal, layout, dst + 1, stride);
        return out;
    }
    std::vector<uchar> rows(static_cast<size_t>(rowBytes * h), 0);
    plainRows(image, s, pal, layout, rows.data(), rowBytes);
    const std::vector<uchar> zeros(static_cast<size_t>(rowBytes), 0);
    std::vector<uchar> trial(static_cast<size_t>(rowBytes));
    for (int y = 0; y < h; ++y, dst += stride) {
        const uchar* cur = rows.data() + rowBytes * y;
        const uchar* prev = y > 0 ? cur - rowBytes : zeros.data();
        int type = filter;
        if (filter == kAdaptive) {
            type = 0;
            int best = distanceFromZero(cur, rowBytes);
            for (int t = 1; t <= 4 && best > 0; ++t) {
                filterRow(t, cur, prev, rowBytes, bpp, trial.data());
                const int d = distanceFromZero(trial.data(), rowBytes);
                if (d < best) best = d, type = t;
            }
        }
        dst[0] = static_cast<uchar>(type);
        filterRow(type, cur, prev, rowBytes, bpp, dst + 1);
    }
    return out;
}

// One way to write the image: a layout and the filter of its rows.
struct Trial {
    Layout layout;
    int filter;
};

// The deflate level of the default effort: on exported buttons its files are smaller than those
// of the row encoder it replaced, in a fraction of the time.
constexpr int kGoodDeflate = 6;

// The PNG file of a trial: its rows compressed at each of the levels given, the smallest kept.
QByteArray trialFile(const QImage& image, const Survey& s, const Palette& pal, const Trial& t,
                     std::initializer_list<int> levels = {kGoodDeflate}) {
    const int w = image.width(), h = image.height();
    const Layout& l = t.layout;
    const qsizetype rowBytes = (qsizetype(w) * l.channels() * l.depth + 7) / 8;
    const int bpp = std::max(1, l.channels() * l.depth / 8);
    const QByteArray raw = filteredRows(image, s, pal, l, rowBytes, bpp, t.filter);
    const bool indexed = l.colourType == 3;
    QByteArray smallest;
    for (const int level : levels) {
        QByteArray f = pngFile(w, h, l.colourType, l.depth, indexed ? pal.plte : QByteArray(),
                               indexed ? pal.trns : QByteArray(), raw.constData(), raw.size(),
                               level);
        if (f.isEmpty()) continue;
        if (smallest.isEmpty() || f.size() < smallest.size()) smallest = std::move(f);
    }
    return smallest;
}

QByteArray encode(const QImage& image, PngEffort effort) {
    const int w = image.width(), h = image.height();
    const Survey s = survey(image);
    const int pd = s.fits ? paletteDepth(s.colours.size()) : 8;
    const int gd = greyDepth(s);
    const Palette pal = s.fits ? palette(s.colours) : Palette();
    const bool opaqueGrey = s.opaque && s.grey;
    const int trueType = s.grey ? (s.opaque ? 0 : 4) : (s.opaque ? 2 : 6);

    if (effort == PngEffort::Good) {
        // The fewest bits a pixel: grey before a palette of as many (it needs no PLTE), then the
        // palette, then whole colours. Rows unfiltered, so that deflate repeats whole rows from
        // above, which most of a button's are; filtered where most pixels are new (a photo, a
        // smooth gradient), as filters then pay.
        const bool busy = 2 * s.fresh > qint64(w) * h;
        Trial t{{trueType, 8}, busy ? kAdaptive : 0};
        if (opaqueGrey && gd <= pd)
            return trialFile(image, s, pal, {{0, gd}, gd == 8 && busy ? kAdaptive : 0});
        if (!s.fits) return trialFile(image, s, pal, t);
        QByteArray indexed = trialFile(image, s, pal, {{3, pd}, 0});
        // A palette that outweighs the rest of the file half as much again (hundreds of colours,
        // each in few places: a gradient) may cost more than whole colours do.
        const qsizetype paletteBytes = pal.plte.size() + pal.trns.size();
        if (2 * paletteBytes > 3 * (indexed.size() - paletteBytes)) {
            QByteArray whole = trialFile(image, s, pal, t);
            if (whole.size() < indexed.size()) return whole;
        }
        return indexed;
    }

    // Best: every layout that holds the pixels, unfiltered and filtered, at the default's level;
    // the smallest of them again at deflate's strongest. (Deflate ranks the trials at its
    // strongest as it does at the default's level, closely enough; the strongest costs about
    // as much as all the trials together.)
    std::vector<Trial> trials;
    for (int filter : {0, kAdaptive}) {
        if (opaqueGrey) {
            trials.push_back({{0, gd}, filter});
            if (gd < 8) trials.push_back({{0, 8}, filter});
        }
        if (s.fits) {
            trials.push_back({{3, pd}, filter});
            if (pd < 8) trials.push_back({{3, 8}, filter});
        }
        if (!opaqueGrey) trials.push_back({{trueType, 8}, filter});
    }
    QByteArray smallest;
    size_t best = 0;
    for (size_t i = 0; i < trials.size(); ++i) {
        QByteArray file = trialFile(image, s, pal, trials[i]);
        if (smallest.isEmpty() || (!file.isEmpty() && file.size() < smallest.size()))
            smallest = std::move(file), best = i;
    }
    if (smallest.isEmpty()) return {};
    QByteArray strongest = trialFile(image, s, pal, trials[best], {kStrongestDeflate});
    if (!strongest.isEmpty() && strongest.size() < smallest.size()) smallest = std::move(strongest);
    return smallest;
}

}  // namespace

QByteArray pngBytes(const QImage& source, PngEffort effort) {
    if (effort == PngEffort::Quick) return quickBytes(source);
    if (source.width() <= 0 || source.height() <= 0) return {};
    return encode(source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32),
                  effort);
}

QByteArray quickPngBytes(const QImage& image) {
    return pngBytes(image, PngEffort::Quick);
}

}  // namespace tessaro
