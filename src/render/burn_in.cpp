// Caption burn-in. The caption goes through the scratch file "Temp.txt": written whole, then
// read back one line at a time; line count + 1 rounds are made, where the line count is the
// number of line feeds in the caption. Each round measures the line with the hidden label
// ButtonText(2), prints it in the shadow colour at the shadow's place and then in the text
// colour at the caption's place.

#include "render/burn_in.h"

#include <cmath>
#include <limits>

#include "model/text_codec.h"
#include "raster/text.h"
#include "render/blur.h"
#include "render/steps.h"

namespace tessaro {

namespace {

// The scratch file is the caption and a line end; a little room above the longest caption a
// template may hold.
constexpr qint64 kScratchLimit = 64LL * 1024 * 1024;

// Positions are kept as the labels keep them, in 32-bit floats.
double asPosition(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace

std::vector<PrintedLine> captionLayout(const Design& design, const CaptionPlacement& placement, double W,
                                       const QStringList& lines, int lineCount, double lastLeft,
                                       RenderContext& context) {
    const FontSpec& font = design.font;
    ShadowOffset offset{};
    const bool knownKind = designShadowOffset(design, offset);
    const bool centred = design.autoAlign != 0;

    struct Label {
        double left, top, width;
        RgbColor color;
    };
    const Label shadow{placement.shadowLeft, placement.shadowTop, placement.width, placement.shadowColor};
    const Label text{placement.textLeft, placement.textTop, placement.width, placement.textColor};

    std::vector<PrintedLine> out;
    const int rounds = std::min<qsizetype>(lineCount + 1, lines.size());
    out.reserve(static_cast<std::size_t>(rounds) * 2);
    double left = lastLeft;
    for (int i = 0; i < rounds; ++i) {
        const QString& line = lines[i];
        const QSizeF size = context.measure(font, line);
        const double wi = size.width();
        const double lh = size.height();
        const auto place = [&](const Label& label, double sign) {
            if (knownKind) {
                left = centred ? asPosition((W - wi + sign * offset.dx) / 2)
                               : asPosition(label.left + (label.width - wi) / 2);
            }
            out.push_back({line, label.color, left, asPosition(label.top + i * lh), wi, lh});
        };
        place(shadow, +1);
        place(text, -1);
    }
    return out;
}

QStringList captionLinesReadBack(const QString& caption) {
    // Reading back, a line ends at CR LF or a lone CR; a lone line feed stays in its line.
    return splitTextLines(decodeText(encodeText(caption + QStringLiteral("\r\n"))), false);
}

int countLineFeeds(const QString& caption, bool& overflow) {
    int n = 0;
    overflow = false;
    for (QChar c : caption) {
        if (c != u'\n') continue;
        if (n == std::numeric_limits<qint16>::max()) {
            overflow = true;
            return n;
        }
        ++n;
    }
    return n;
}

std::vector<PrintedLine> captionAsPrinted(const Design& design, const CaptionPlacement& placement,
                                          double buttonWidth, double lastLeft, RenderContext& context) {
    bool overflow = false;
    const int lineCount = countLineFeeds(design.caption, overflow);
    return captionLayout(design, placement, buttonWidth, captionLinesReadBack(design.caption), lineCount,
                         lastLeft, context);
}

void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines,
                      FontCache* cache) {
    for (const PrintedLine& l : lines) drawTextLine(image, font, l.color, l.left, l.top, l.text, cache);
}

void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines,
                      int shadowBlur, FontCache* cache) {
    if (shadowBlur <= 0 || lines.empty()) {
        drawCaptionLines(image, font, lines, cache);
        return;
    }
    // The shadows in white on black, with room around the image for what the blur carries in.
    const int reach = blurReach(shadowBlur);
    const int w = image.width() + 2 * reach, h = image.height() + 2 * reach;
    QImage shadows(w, h, QImage::Format_RGB32);
    shadows.fill(0xFF000000u);
    shadows.setDotsPerMeterX(image.dotsPerMeterX());
    shadows.setDotsPerMeterY(image.dotsPerMeterY());
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const PrintedLine& l = lines[i];
        drawTextLine(shadows, font, 0x00FFFFFF, l.left + reach, l.top + reach, l.text, cache);
    }
    std::vector<float> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const uchar* const shadowBits = shadows.constBits();
    const qsizetype shadowStride = shadows.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shadowBits + shadowStride * y);
        float* out = plane.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) out[x] = static_cast<float>(qGreen(row[x]) / 255.0);
    }
    shadows = QImage();
    std::vector<float> scratch;
    gaussianBlur(plane, w, h, shadowBlur, scratch);
    scratch = {};
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const RgbColor colour = lines.front().color;
    const int sr = redPart(colour), sg = greenPart(colour), sb = bluePart(colour);
    const auto mix = [](float a, int over, int under) {
        return static_cast<int>(std::lround(a * over + (1 - a) * under));
    };
    const int iw = image.width(), ih = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < ih; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + stride * y);
        const float* m = plane.data() + static_cast<std::ptrdiff_t>(y + reach) * w + reach;
        for (int x = 0; x < iw; ++x) {
            if (m[x] <= 0) continue;
            const QRgb p = row[x];
            row[x] = qRgba(mix(m[x], sr, qRed(p)), mix(m[x], sg, qGreen(p)), mix(m[x], sb, qBlue(p)), qAlpha(p));
        }
    }
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        const PrintedLine& l = lines[i];
        drawTextLine(image, font, l.color, l.left, l.top, l.text, cache);
    }
}

bool burnInCaption(const Design& design, RenderContext& context, RenderResult& result, QImage& image,
                   bool throughScratch) {
    // The line count is a 16-bit counter: a caption with more line feeds than it holds cannot
    // be printed, and nothing is written or drawn.
    const QString& caption = design.caption;
    bool overflow = false;
    const int lineCount = countLineFeeds(caption, overflow);
    if (overflow) {
        result.scratch = Status::failure(
            QStringLiteral("the caption has more than %1 lines").arg(lineCount + 1));
        return false;
    }

    QStringList lines;
    if (throughScratch) {
        // Written whole and read back through one opening of the file; when that fails, once
        // more after looking whether the scratch folder is still there.
        const QByteArray bytes = encodeText(caption + QStringLiteral("\r\n"));
        QString path;  // the file the last try used, for the message
        const auto roundTrip = [&](bool recheck) -> Result<QByteArray> {
            const Result<ScratchFile> scratch =
                context.scratchFile(QLatin1String(kCaptionScratchFile), recheck);
            if (!scratch) {
                path =
                    context.effects.applicationFolder + u'/' + QLatin1String(kCaptionScratchFile);
                return scratch.status();
            }
            path = scratch->path;
            return roundTripScratchFile(*scratch, bytes, kScratchLimit);
        };
        Result<QByteArray> back = roundTrip(false);
        if (!back) back = roundTrip(true);
        if (!back) {
            result.scratch = Status::failure(
                QStringLiteral("the caption's scratch file \"%1\" could not be used: %2")
                    .arg(path, back.reason()));
            return false;
        }
        lines = splitTextLines(decodeText(*back), false);
    } else {
        lines = captionLinesReadBack(caption);
    }

    result.lines = captionLayout(design, result.caption, image.width(), lines, lineCount, context.measureLeft,
                                 context);
    drawCaptionLines(image, design.font, result.lines, design.textShadowBlur, &context.fonts);
    if (!result.lines.empty()) context.measureLeft = static_cast<float>(result.lines.back().left);
    return true;
}

}  // namespace tessaro
