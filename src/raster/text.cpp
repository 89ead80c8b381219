#include "raster/text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tessaro {

namespace {

// A tiny image at the fixed text resolution, used as the paint device for font metrics.
const QImage& metricsDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return device;
}

ResolvedFont resolveFont(const FontSpec& spec) {
    const QFont font = toQFont(spec);
    return {spec, font, QFontMetricsF(font, &metricsDevice())};
}

// The font from the cache, or resolved into `once` when there is no cache.
const ResolvedFont& resolved(const FontSpec& spec, FontCache* cache, std::optional<ResolvedFont>& once) {
    if (cache) return cache->resolve(spec);
    once.emplace(resolveFont(spec));
    return *once;
}

// Font metrics add advances up in 26.6 fixed point, which wraps around past 2^25 pixels. A
// line that could come near that is measured in pieces, each far below it, added up here; any
// other line is measured whole, as it always was.
double lineAdvance(const QFontMetricsF& fm, const QString& line) {
    constexpr double kSafeSum = 1 << 22;
    const double widest = std::max({fm.maxWidth(), 2 * fm.height(), 1.0});
    if (static_cast<double>(line.size()) * widest < kSafeSum) return fm.horizontalAdvance(line);
    const qsizetype piece = std::max<qsizetype>(2, static_cast<qsizetype>(kSafeSum / widest));
    double sum = 0;
    for (qsizetype at = 0; at < line.size();) {
        qsizetype n = std::min(piece, line.size() - at);
        // A surrogate pair stays in one piece.
        if (at + n < line.size() && line.at(at + n).isLowSurrogate()) --n;
        sum += fm.horizontalAdvance(line.mid(at, n));
        at += n;
    }
    return sum;
}

// A text's extent: its widest line and all its lines' height.
QSizeF measureWith(const QFontMetricsF& fm, const QString& text) {
    const QStringList lines = splitCaptionLines(text);
    double widest = 0;
    for (const QString& l : lines) widest = std::max(widest, std::ceil(lineAdvance(fm, l)));
    return {widest, static_cast<double>(lines.size()) * std::ceil(fm.height())};
}

}  // namespace

size_t FontCache::index(const FontSpec& spec) {
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].spec == spec) return i;
    if (fonts_.size() >= 32) {
        fonts_.erase(fonts_.begin());
        extents_.erase(extents_.begin());
    }
    fonts_.push_back(resolveFont(spec));
    extents_.emplace_back();
    return fonts_.size() - 1;
}

const ResolvedFont& FontCache::resolve(const FontSpec& spec) {
    return fonts_[index(spec)];
}

QSizeF FontCache::extent(const FontSpec& spec, const QString& text) {
    const size_t i = index(spec);
    QHash<QString, QSizeF>& known = extents_[i];
    if (const auto at = known.constFind(text); at != known.constEnd()) return *at;
    // A few thousand texts a font: a long run of rows starts over rather than grow without end.
    if (known.size() >= 4096) known.clear();
    const QSizeF size = measureWith(fonts_[i].metrics, text);
    known.insert(text, size);
    return size;
}

QFont toQFont(const FontSpec& spec) {
    QFont f(spec.name);
    f.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setStrikeOut(spec.strikeout);
    f.setUnderline(spec.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QList<char32_t> missingCharacters(const FontSpec& font, const QString& text, FontCache* cache) {
    std::optional<ResolvedFont> once;
    // Over a font resolved from its family, the metrics ask the font and the fallback families
    // the font database gives for each script.
    const QFontMetricsF& fm = resolved(font, cache, once).metrics;
    QList<char32_t> missing;
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                continue;
            default:
                break;
        }
        if (!missing.contains(c) && !fm.inFontUcs4(c)) missing << c;
    }
    return missing;
}

QString codePointText(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QStringList splitCaptionLines(const QString& text) {
    QStringList lines;
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            lines << cur;
            cur.clear();
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            lines << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    lines << cur;
    return lines;
}

FontFacts fontFacts(const FontSpec& font, FontCache* cache) {
    std::optional<ResolvedFont> once;
    const ResolvedFont& rf = resolved(font, cache, once);
    return {QFontInfo(rf.font).family(), (font.size > 0 ? font.size : 1.0) * kTextDpi / 72.0, rf.metrics.ascent()};
}

double lineHeight(const FontSpec& font, FontCache* cache) {
    std::optional<ResolvedFont> once;
    return std::ceil(resolved(font, cache, once).metrics.height());
}

QSizeF measureText(const FontSpec& font, const QString& text, FontCache* cache) {
    if (cache) return cache->extent(font, text);
    return measureWith(resolveFont(font).metrics, text);
}

void drawTextLine(QImage& image, const FontSpec& font, RgbColor color, double x, double y,
                  const QString& line, FontCache* cache) {
    if (line.isEmpty()) return;
    std::optional<ResolvedFont> once;
    const ResolvedFont& rf = resolved(font, cache, once);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(rf.font);
    p.setPen(QColor(redPart(color), greenPart(color), bluePart(color)));
    // Surfaces are kept at the text resolution, so the cached metrics are the image's own.
    p.drawText(QPointF(x, y + rf.metrics.ascent()), line);
}

void drawLabelText(QImage& image, const FontSpec& font, RgbColor color, double x, double y,
                   const QString& text, FontCache* cache) {
    std::optional<ResolvedFont> once;
    const ResolvedFont& rf = resolved(font, cache, once);
    const QSizeF size = measureText(font, text, cache);
    const QFontMetricsF& fm = rf.metrics;
    const double lh = std::ceil(fm.height());
    const QStringList lines = splitCaptionLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const double lw = std::ceil(lineAdvance(fm, lines[i]));
        drawTextLine(image, font, color, x + (size.width() - lw) / 2.0, y + i * lh, lines[i], cache);
    }
}

}  // namespace tessaro
