// The engine: a design and a context in, the finished button out. The steps run in the fixed
// order of the window's render: sizing, the face, text placement, smoothing when the design
// asks for it, then the caption burn-in.

#include "render/engine.h"

#include "imagefx/smoothing.h"
#include "model/design_kinds.h"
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
    return out;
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
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* f = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        const auto* p = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
        uchar* c = coverage.scanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            if (f[x] != p[x]) c[x] = 255;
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
    result.rendered.textLeft = result.caption.textLeft;
    result.rendered.textTop = result.caption.textTop;
    if (d.smoothing != 0 && !d.antialias) smoothInto(d, context, result);
    result.face = pic.image();
    result.image = result.face;
    result.buttonBox = QRect(0, 0, pic.width(), pic.height());
    if (options.burnIn) {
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
    const QMargins m = shadowMargins(d);
    const QImage& layer = shadowLayerFor(d, context, result.bevelPixels, m);
    ButtonLayer button{result.face, result.image, curved ? &coverage : nullptr, curved ? &colours : nullptr,
                       d.colors[kBackingSlot]};
    result.buttonBox.moveTo(m.left(), m.top());
    result.image = composeOverShadow(button, layer, d.boxShadow.colour, result.buttonBox.topLeft(),
                                     options.edgeCoverage ? &result.coverage : nullptr,
                                     options.edgeCoverage ? &result.unblended : nullptr);
    return result;
}

}  // namespace tessaro
