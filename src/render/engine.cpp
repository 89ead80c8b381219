// The engine: a design and a context in, the finished button out. The steps run in the fixed
// order of the window's render: sizing, the face, text placement, smoothing when the design
// asks for it, then the caption burn-in.

#include "render/engine.h"

#include <algorithm>
#include <cmath>

#include "imagefx/smoothing.h"
#include "model/design_kinds.h"
#include "render/burn_in.h"
#include "render/outline.h"
#include "render/soft_shadow.h"
#include "render/steps.h"

namespace tessaro {

RenderContext::RenderContext(QString applicationFolder, MemoryBudget* budget)
    : applicationFolder_(std::move(applicationFolder)) {
    if (!budget) {
        ownBudget_ = std::make_unique<MemoryBudget>();
        budget = ownBudget_.get();
    }
    budget_ = budget;
    effects.applicationFolder = applicationFolder_;
    effects.scratchFile = [this](const QString& name, bool recheck) {
        return scratch_.file(applicationFolder_, name, recheck);
    };
}

QSizeF RenderContext::measure(const FontSpec& font, const QString& text) {
    return measurer ? measurer(font, text) : measureText(font, text, &fonts);
}

Result<ScratchFile> RenderContext::scratchFile(const QString& name, bool recheck) {
    if (!effects.scratchFile)
        return Status::failure(QStringLiteral("there is no scratch folder"), Status::kNotFound);
    return effects.scratchFile(name, recheck);
}

QStringList RenderResult::warnings() const {
    QStringList out;
    for (const EffectsNotice& n : notices) out << QStringLiteral("it is not smoothed: %1").arg(n.text);
    if (const QString missing = missingCharactersWarning(captionText, missingCharacters);
        !missing.isEmpty())
        out << missing;
    return out;
}

QString missingCharactersWarning(const QString& caption, const QList<char32_t>& missing) {
    if (missing.isEmpty()) return {};
    QString quoted = splitCaptionLines(caption).join(QStringLiteral(" / "));
    if (quoted.size() > 40) {
        qsizetype cut = 40;
        if (quoted.at(cut).isLowSurrogate()) --cut;
        quoted = quoted.left(cut) + QStringLiteral("...");
    }
    QStringList named;
    for (const char32_t c : missing) named << codePointText(c);
    const QString last = named.takeLast();
    const QString list =
        named.isEmpty() ? last : named.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("the caption '%1' has %2, which no installed font has: %3 drawn as %4")
        .arg(quoted, list,
             missing.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"),
             missing.size() == 1 ? QStringLiteral("a box") : QStringLiteral("boxes"));
}

QString captionFontWarning(const Design& design, RenderContext& context) {
    return missingCharactersWarning(design.caption,
                                    missingCharacters(design.font, design.caption, &context.fonts));
}

namespace {

void smoothInto(const Design& design, RenderContext& context, RenderResult& result) {
    if (Status smoothed = SmoothEdges(context.effects, context.surface, design.colors[kBackingSlot],
                                      design.shape);
        !smoothed.ok())
        result.scratch = std::move(smoothed);
    for (EffectsNotice& n : context.effects.notices) result.notices.push_back(std::move(n));
    context.effects.notices.clear();
}

}  // namespace

void smoothSurface(const Design& design, RenderContext& context, RenderResult& result) {
    smoothInto(design, context, result);
    result.face = context.surface.image();
    result.image = result.face;
}

namespace {

// A pixel the caption was printed on counts as covered.
void markCaption(QImage& coverage, const QImage& face, const QImage& printed) {
    if (coverage.isNull() || face.size() != coverage.size() || printed.size() != coverage.size()) return;
    const int w = coverage.width(), h = coverage.height();
    for (int y = 0; y < h; ++y) {
        const auto* f = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        const auto* p = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
        uchar* c = coverage.scanLine(y);
        for (int x = 0; x < w; ++x)
            if (f[x] != p[x]) c[x] = 255;
    }
}

// Where the caption was printed over a button with a soft shadow, what lies over the backing
// there exactly: the caption printed once more over black and over white gives, channel by
// channel, what it adds and how much of what was under it shows through; with what lay under
// it (the button over the shadow, result.coverage and unblended) that is the alpha and colour
// of the whole. `under` and `printed` are the button's box before and after the caption.
void exactCaption(const Design& d, RenderContext& context, RenderResult& result, const QImage& under,
                  const QImage& printed) {
    const QRect box = result.buttonBox;
    QImage black(box.size(), QImage::Format_RGB32), white(box.size(), QImage::Format_RGB32);
    for (QImage* image : {&black, &white}) {
        image->setDotsPerMeterX(printed.dotsPerMeterX());
        image->setDotsPerMeterY(printed.dotsPerMeterY());
    }
    black.fill(0xFF000000u);
    white.fill(0xFFFFFFFFu);
    drawCaptionLines(black, d.font, result.lines, d.textShadowBlur, &context.fonts);
    drawCaptionLines(white, d.font, result.lines, d.textShadowBlur, &context.fonts);
    for (int y = 0; y < box.height(); ++y) {
        const auto* u = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        const auto* p = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
        const auto* k = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        uchar* cover = result.coverage.scanLine(y + box.top()) + box.left();
        auto* colour = reinterpret_cast<QRgb*>(result.unblended.scanLine(y + box.top())) + box.left();
        for (int x = 0; x < box.width(); ++x) {
            if (p[x] == u[x] && k[x] == 0xFF000000u && w[x] == 0xFFFFFFFFu) continue;
            const int add[3] = {qRed(k[x]), qGreen(k[x]), qBlue(k[x])};
            // How much of what was under shows through: one share for the three channels.
            const double through = ((qRed(w[x]) - add[0]) + (qGreen(w[x]) - add[1]) + (qBlue(w[x]) - add[2])) / (3 * 255.0);
            const double below = cover[x] / 255.0;
            const double alpha = 1 - through * (1 - below);
            // Each of these is 0 or more: adding a half and cutting off rounds it.
            const int a = static_cast<int>(alpha * 255 + 0.5);
            if (a <= 0) {
                cover[x] = 0;
                continue;
            }
            const int was[3] = {qRed(colour[x]), qGreen(colour[x]), qBlue(colour[x])};
            int c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = std::min(static_cast<int>((add[i] + through * below * was[i]) / alpha + 0.5), 255);
            cover[x] = static_cast<uchar>(a);
            colour[x] = qRgb(c[0], c[1], c[2]);
        }
    }
}

// The soft shadow's layer for the design's button of the surface's size, the context's kept
// one when it was drawn from the same.
const QImage& shadowLayerFor(const Design& d, RenderContext& context, double bevelPixels, QMargins m) {
    const Canvas& pic = context.surface;
    const BoxShadow& s = d.boxShadow;
    std::vector<double> key{static_cast<double>(pic.width()), static_cast<double>(pic.height()),
                            static_cast<double>(d.shape), cornerRadiusOf(d, bevelPixels),
                            d.antialias ? 1.0 : 0.0, static_cast<double>(s.x), static_cast<double>(s.y),
                            static_cast<double>(s.blur), static_cast<double>(s.spread),
                            static_cast<double>(s.alpha)};
    RenderContext::ShadowLayer& kept = context.shadowLayer;
    if (kept.key != key || kept.alpha.isNull()) {
        kept.alpha = softShadowAlpha(d, bevelPixels, pic.width(), pic.height(), m);
        kept.key = std::move(key);
    }
    return kept.alpha;
}

}  // namespace

RenderResult renderDesign(const Design& design, RenderContext& context, const RenderOptions& options) {
    RenderResult result;
    result.rendered = design;
    sizeButton(design, context, result);
    // The face and placement use the bevel as sizing settled it.
    const Design& d = result.rendered;
    const bool shadow = d.boxShadow.on;
    // Anti-aliased, a curved outline is drawn from its continuous shape; a straight one is the
    // same either way. Its coverage lays it over a soft shadow.
    QImage coverage, colours;
    const bool curved = d.antialias && hasCurvedOutline(d.shape);
    const bool wantCoverage = curved && (options.edgeCoverage || shadow);
    if (curved)
        result.faceRows = drawAntialiasedFace(d, context.surface, result.bevelPixels,
                                              wantCoverage ? &coverage : nullptr,
                                              wantCoverage ? &colours : nullptr);
    else
        result.faceRows = drawButtonFace(d, context.surface, result.bevelPixels);
    Canvas& pic = context.surface;
    result.caption = placeCaption(d, context, pic.width(), pic.height(), &result.placedShadowDepth);
    result.captionText = d.caption;
    result.missingCharacters = missingCharacters(d.font, d.caption, &context.fonts);
    result.rendered.textLeft = result.caption.textLeft;
    result.rendered.textTop = result.caption.textTop;
    if (d.smoothing != 0 && !d.antialias) smoothInto(d, context, result);
    result.face = pic.image();
    result.image = result.face;
    result.buttonBox = QRect(0, 0, pic.width(), pic.height());
    if (options.burnIn && !shadow) {
        QImage burned = result.face.copy();
        if (burnInCaption(d, context, result, burned, options.captionThroughScratch)) result.image = burned;
    }
    if (!shadow) {
        if (options.edgeCoverage && curved) {
            markCaption(coverage, result.face, result.image);
            result.coverage = std::move(coverage);
            result.unblended = std::move(colours);
        }
        return result;
    }
    // The button over its shadow, then the caption printed into the button's box over both, so
    // that it blends with what lies under it there.
    const QMargins m = shadowMargins(d);
    const QImage& layer = shadowLayerFor(d, context, result.bevelPixels, m);
    const ButtonLayer button{result.face, curved ? &coverage : nullptr, curved ? &colours : nullptr,
                             d.colors[kBackingSlot]};
    result.buttonBox.moveTo(m.left(), m.top());
    result.image = composeOverShadow(button, layer, d.boxShadow.colour, result.buttonBox.topLeft(),
                                     options.edgeCoverage ? &result.coverage : nullptr,
                                     options.edgeCoverage ? &result.unblended : nullptr);
    if (options.burnIn) {
        const QImage under = result.image.copy(result.buttonBox);
        QImage printed = under;
        if (burnInCaption(d, context, result, printed, options.captionThroughScratch)) {
            const QRect& box = result.buttonBox;
            for (int y = 0; y < box.height(); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(printed.constScanLine(y)), box.width(),
                            reinterpret_cast<QRgb*>(result.image.scanLine(y + box.top())) + box.left());
            if (options.edgeCoverage) exactCaption(d, context, result, under, printed);
        }
    }
    return result;
}

}  // namespace tessaro
