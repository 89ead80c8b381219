// The window's render through the engine: the form's design in, the render's results written
// back into the form's controls, labels and surfaces.

#include "ui/render_button.h"

#include <QCoreApplication>
#include <cmath>

#include "imagefx/contrast.h"
#include "model/design.h"
#include "raster/rounding.h"
#include "render/burn_in.h"
#include "render/steps.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct RenderText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

namespace {

// What the engine carries over from the form before a render: the surface as it stands (a
// typed size may have changed it), the labels' places for a shadow kind it cannot place, the
// memory limit of the moment.
RenderContext& prepare(frmTessaro& form) {
    RenderContext& context = renderContextOf(form);
    context.surface = form.ButtonPic.canvas;
    context.memoryLimit = form.memoryLimit;
    context.shadowLeft = form.ButtonText[1].left();
    context.shadowTop = form.ButtonText[1].top();
    context.measureLeft = form.ButtonText[2].left();
    return context;
}

// The caption labels as text placement leaves them.
void writePlacement(frmTessaro& form, const Design& design, const CaptionPlacement& p) {
    CaptionLabel& text = form.ButtonText[0];
    CaptionLabel& shadow = form.ButtonText[1];
    text.assign(design.caption, design.font, p.width, p.height);
    shadow.assign(design.caption, design.font, p.width, p.height);
    text.setForeColor(p.textColor);
    shadow.setForeColor(p.shadowColor);
    if (!p.placed) return;
    text.setTop(p.textTop);
    text.setLeft(p.textLeft);
    shadow.setTop(p.shadowTop);
    shadow.setLeft(p.shadowLeft);
}

// The caption labels' places as they stand, as the engine describes a placement.
CaptionPlacement placementOf(const frmTessaro& form) {
    const CaptionLabel& text = form.ButtonText[0];
    const CaptionLabel& shadow = form.ButtonText[1];
    CaptionPlacement p;
    p.textLeft = text.left();
    p.textTop = text.top();
    p.shadowLeft = shadow.left();
    p.shadowTop = shadow.top();
    p.width = text.width();
    p.height = text.height();
    p.textColor = text.foreColor();
    p.shadowColor = shadow.foreColor();
    p.placed = true;
    return p;
}

void showNotices(frmTessaro& form, const std::vector<EffectsNotice>& notices) {
    for (const EffectsNotice& n : notices)
        form.platform.messageBox(n.text, n.caption, MsgButtons::Ok, MsgIcon::Question);
}

void writeBack(frmTessaro& form, RenderContext& context, const Design& design, const RenderResult& r) {
    form.bevelPixels = r.bevelPixels;
    form.ButtonPic.canvas = context.surface;
    // Sizing writes the gradient's bevel into its box, whose change renders once more, nested.
    if (r.rendered.bevel != form.BevelSize.text()) form.BevelSize.setText(r.rendered.bevel);
    form.Picture1.setWidth(r.previewWidth);
    form.Picture1.setHeight(r.previewHeight);
    form.ButtonPic.setLeft(r.buttonLeft);
    form.ButtonPic.setTop(r.buttonTop);
    if (form.Check4.ticked()) form.WidthText.setText(r.rendered.width);
    if (form.Check5.ticked()) form.HeightText.setText(r.rendered.height);
    form.Picture1.setBackColor(design.colors[kBackingSlot]);
    writePlacement(form, design, r.caption);
    form.shadowDepth = r.placedShadowDepth;
    // The window draws with a size the surface refused; a refusal and a scratch failure keep
    // the button from being saved.
    form.renderStatus = r.sizing.code() == Status::kRefused ? r.sizing : r.scratch;
}

}  // namespace

RenderContext& renderContextOf(frmTessaro& form) {
    if (!form.renderContext) {
        auto context = std::make_shared<RenderContext>();
        Platform* platform = &form.platform;
        context->effects.scratchFile = [platform](const QString& name, bool recheck) {
            return platform->scratchFile(name, recheck);
        };
        context->effects.pendingEvents = [platform] { platform->processPendingEvents(); };
        form.renderContext = context;
    }
    auto& context = *static_cast<RenderContext*>(form.renderContext.get());
    context.effects.applicationFolder = form.platform.applicationFolder();
    return context;
}

void RenderButton(frmTessaro& form) {
    Platform& platform = form.platform;
    platform.setBusyPointer(true);
    platform.showBusy();
    form.renderStatus = Status::success();
    RenderContext& context = prepare(form);
    const Design design = takeDesign(form);
    FaceRows faceRows;  // where a face gradient runs, once the face is drawn
    QString fontWarning;  // characters of the caption no font has
    if (form.renderSuspended) {
        // Sizing, the face and placement wait for the end of the load; smoothing does not.
        if (form.Check2.ticked() && !design.antialias) {
            RenderResult r;
            smoothSurface(design, context, r);
            form.ButtonPic.canvas = context.surface;
            form.renderStatus = r.scratch;
            showNotices(form, r.notices);
        }
    } else {
        RenderOptions options;
        options.burnIn = false;
        const RenderResult r = renderDesign(design, context, options);
        writeBack(form, context, design, r);
        showNotices(form, r.notices);
        faceRows = r.faceRows;
        fontWarning = missingCharactersWarning(r.captionText, r.missingCharacters);
    }
    platform.setBusyPointer(false);
    platform.hideBusy();
    form.ButtonPic.refresh();
    const CaptionPlacement placed = placementOf(form);
    form.drawnDesignFace = captionContrast(design).face;
    // The colour the caption is read against as drawn; on a face gradient, the row under the
    // caption it contrasts with least where that is lower.
    const QImage& drawn = form.ButtonPic.canvas.image();
    const QRectF captionBox(placed.textLeft, placed.textTop, placed.width, placed.height);
    const RgbColor text = form.slotColor(kTextSlot);
    form.drawnCaptionFace =
        lowerContrast(text, colourUnderCaption(drawn, captionBox, text, kNoColor),
                      worstRowUnderCaption(drawn, captionBox, faceRows.top, faceRows.bottom, text, kNoColor));
    form.rendered();
    // Characters the caption shows as boxes are told in the status note once, when they come.
    if (!form.renderSuspended && fontWarning != form.shownFontWarning) {
        form.shownFontWarning = fontWarning;
        if (!fontWarning.isEmpty()) {
            QString note = fontWarning;
            note[0] = note[0].toUpper();
            form.statusNote({note, {}});
        }
    }
    // A design too large for the memory budget is told once, not at every render.
    const Status& status = form.renderStatus;
    if (status.code() != Status::kRefused) {
        form.shownRefusal.clear();
    } else if (status.reason() != form.shownRefusal) {
        form.shownRefusal = status.reason();
        platform.messageBox(RenderText::tr("The button cannot be drawn: %1.").arg(status.reason()),
                            RenderText::tr("BUTTON SIZE"), MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

void PlaceButtonText(frmTessaro& form) {
    if (form.renderSuspended) return;
    RenderContext& context = prepare(form);
    const Design design = takeDesign(form);
    const Canvas& pic = form.ButtonPic.canvas;
    double depth = 0;
    const CaptionPlacement p = placeCaption(design, context, pic.width(), pic.height(), &depth);
    writePlacement(form, design, p);
    form.shadowDepth = depth;
}

void resizeButtonSurface(frmTessaro& form, double width, double height) {
    if (form.renderSuspended) return;
    RenderContext& context = renderContextOf(form);
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    const long long w = toPixel(width), h = toPixel(height);
    if (w > 0 && h > 0 && w <= kMaxSurfaceSide && h <= kMaxSurfaceSide) {
        const qint64 limit = form.memoryLimit > 0 ? form.memoryLimit : context.budget().total();
        if (buttonMemory(w, h) > limit) return;
    }
    form.ButtonPic.canvas.resize(width, height);
}

bool BurnInText(frmTessaro& form) { return BurnInText(form, {}); }

bool BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed) {
    if (form.renderSuspended) return true;
    RenderContext& context = prepare(form);
    const Design design = takeDesign(form);
    RenderResult r;
    r.caption = placementOf(form);
    QImage image = form.ButtonPic.canvas.image();
    if (!burnInCaption(design, context, r, image, true)) {
        // A refusal of the render stays what keeps the button from being saved.
        if (form.renderStatus.code() != Status::kRefused) form.renderStatus = r.scratch;
        return false;
    }
    form.ButtonPic.canvas.image() = image;
    // The measuring label is left on the last line printed.
    if (!r.lines.empty()) {
        CaptionLabel& measure = form.ButtonText[2];
        measure.setCaption(r.lines.back().text);
        measure.setLeft(r.lines.back().left);
        measure.setTop(r.lines.back().top);
    }
    if (printed)
        for (const PrintedLine& l : r.lines) printed(l);
    return true;
}

std::vector<PrintedLine> captionAsPrinted(frmTessaro& form) {
    RenderContext& context = renderContextOf(form);
    return captionAsPrinted(takeDesign(form), placementOf(form), form.ButtonPic.canvas.width(),
                            form.ButtonText[2].left(), context);
}

}  // namespace tessaro
