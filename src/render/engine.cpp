// The engine: a design and a context in, the finished button out. The steps run in the fixed
// order of the window's render: sizing, the face, text placement, smoothing when the design
// asks for it, then the caption burn-in.

#include "render/engine.h"

#include "imagefx/smoothing.h"
#include "model/design_kinds.h"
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

RenderResult renderDesign(const Design& design, RenderContext& context, const RenderOptions& options) {
    RenderResult result;
    result.rendered = design;
    sizeButton(design, context, result);
    // The face and placement use the bevel as sizing settled it.
    const Design& d = result.rendered;
    // Anti-aliased, a curved outline is drawn from its continuous shape; a straight one is the
    // same either way.
    if (d.antialias && hasCurvedOutline(d.shape))
        drawAntialiasedFace(d, context.surface, result.bevelPixels, options.edgeCoverage ? &result.coverage : nullptr,
                            options.edgeCoverage ? &result.unblended : nullptr);
    else
        drawButtonFace(d, context.surface, result.bevelPixels);
    Canvas& pic = context.surface;
    result.caption = placeCaption(d, context, pic.width(), pic.height(), &result.placedShadowDepth);
    result.rendered.textLeft = result.caption.textLeft;
    result.rendered.textTop = result.caption.textTop;
    if (d.smoothing != 0 && !d.antialias) smoothInto(d, context, result);
    result.face = pic.image();
    result.image = result.face;
    if (options.burnIn) {
        QImage burned = result.face.copy();
        if (burnInCaption(d, context, result, burned, options.captionThroughScratch)) result.image = burned;
    }
    return result;
}

}  // namespace tessaro
