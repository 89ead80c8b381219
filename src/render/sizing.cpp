// Button sizing: measures the caption, refreshes the bevel, sets the size of the button
// surface (fitted to the caption or typed), sizes the preview area around it, centres the
// button and settles the fitted size. A step whose value the surface refuses is skipped.

#include <algorithm>
#include <cmath>

#include "model/design_kinds.h"
#include "model/number_text.h"
#include "raster/rounding.h"
#include "render/steps.h"

namespace tessaro {

namespace {
constexpr double kPreviewWidth = 617;
constexpr double kPreviewHeight = 200;
constexpr double kGrowWidthAbove = 600;
constexpr double kGrowHeightAbove = 200;

// The size wanted for the design's button, fitted or typed, and whether each side is fitted.
struct WantedSize {
    double width, height;
    bool autoWidth, autoHeight;
    QSizeF caption;
};

// The caption's label keeps its extent in 32-bit floats, which hold whole pixels exactly up to
// 2^24: a caption measuring more than that cannot be placed, and its button is refused.
constexpr double kLargestCaptionSide = 1 << 24;

QString captionTooLarge(const WantedSize& s) {
    if (s.caption.width() <= kLargestCaptionSide && s.caption.height() <= kLargestCaptionSide) return {};
    return QStringLiteral("the caption measures %1 x %2 pixels, more than the %3 pixels a caption can measure; "
                          "the button is not made")
        .arg(writeNumber(s.caption.width()), writeNumber(s.caption.height()))
        .arg(writeNumber(kLargestCaptionSide));
}

WantedSize wantedSize(const Design& d, RenderContext& context, double bevelPixels) {
    const QSizeF caption = context.measure(d.font, d.caption);
    // The label keeps its extent in 32-bit floats.
    const double w = static_cast<float>(caption.width());
    const double h = static_cast<float>(caption.height());
    const bool gradientShape = d.shape == kRectangleGradient;
    WantedSize s{0, 0, d.autoWidth != 0, d.autoHeight != 0, caption};
    if (s.autoWidth && gradientShape) s.width = w + 16;
    else if (s.autoWidth) s.width = (w + 8) + 2 * bevelPixels;
    else s.width = readNumber(d.width);
    if (s.autoHeight && gradientShape) s.height = h + 8;
    else if (s.autoHeight) s.height = (h + 2) + 2 * bevelPixels;
    else s.height = readNumber(d.height);
    // Room asked for on each side of the caption widens and heightens a fitted button.
    if (s.autoWidth) s.width += 2.0 * d.paddingX;
    if (s.autoHeight) s.height += 2.0 * d.paddingY;
    // So does the outline, around the bevel on every side.
    if (d.outline > 0) {
        if (s.autoWidth) s.width += 2.0 * d.outline;
        if (s.autoHeight) s.height += 2.0 * d.outline;
    }
    return s;
}

bool sideFits(double v) { return std::isfinite(v) && toPixel(v) > 0 && toPixel(v) <= kMaxSurfaceSide; }

// Why a button of the wanted size may not be drawn under the context's memory limit, or an
// empty text when it may. Sizes the surface refuses anyway count as fitting.
QString memoryRefusal(const Design& d, RenderContext& context, double width, double height) {
    if (!sideFits(width) || !sideFits(height)) return {};
    const long long w = toPixel(width), h = toPixel(height);
    const qint64 limit = context.memoryLimit > 0 ? context.memoryLimit : context.budget().total();
    // The looks' images and buffers (a soft shadow, a blurred caption shadow) are the button's too.
    const qint64 need = buttonMemory(w, h) + looksMemory(d, w, h);
    if (need <= limit) return {};
    return QStringLiteral("a button of %1 x %2 pixels needs %3 of memory, more than the %4 allowed%5")
        .arg(w)
        .arg(h)
        .arg(describeBytes(need), describeBytes(limit),
             context.memoryLimit > 0 ? QStringLiteral(" for a template that did not load whole")
                                     : QStringLiteral(" (TESSARO_MAX_MEMORY)"));
}

// Why a typed size cannot be made.
QString sizeProblemText(double width, double height) {
    return QStringLiteral("a button of %1 x %2 pixels cannot be made: each side is 1 to %3 pixels")
        .arg(writeNumber(width), writeNumber(height))
        .arg(kMaxSurfaceSide);
}

// What keeps the wanted size from being made, the typed size first: a typed side the surface
// refuses, or a side fitted around the caption that would be larger than the largest button
// (the size the caption needs is said, the typed side as typed). Success when neither.
bool typedSideRefused(const WantedSize& want) {
    return (!want.autoWidth && !sideFits(want.width)) || (!want.autoHeight && !sideFits(want.height));
}

bool fittedSideTooLarge(const WantedSize& want) {
    return (want.autoWidth && !(toPixel(want.width) <= kMaxSurfaceSide)) ||
           (want.autoHeight && !(toPixel(want.height) <= kMaxSurfaceSide));
}

Status sideStatus(const WantedSize& want) {
    if (typedSideRefused(want)) return Status::failure(sizeProblemText(want.width, want.height));
    if (fittedSideTooLarge(want))
        return Status::failure(
            QStringLiteral("the caption needs a button of %1 x %2 pixels, more than the largest "
                           "of %3 x %3")
                .arg(writeNumber(std::round(want.width)), writeNumber(std::round(want.height)))
                .arg(kMaxSurfaceSide));
    return {};
}

}  // namespace

qint64 buttonMemory(qint64 width, qint64 height) { return width * height * kButtonBytesPerPixel; }

Result<QSize> designButtonSize(const Design& design, RenderContext& context) {
    const WantedSize s = wantedSize(design, context, readNumber(design.bevel));
    if (const QString tooLarge = captionTooLarge(s); !tooLarge.isEmpty())
        return Status::failure(tooLarge, Status::kRefused);
    if (Status sides = sideStatus(s); !sides.ok()) return sides;
    if (!sideFits(s.width) || !sideFits(s.height))
        return Status::failure(sizeProblemText(s.width, s.height));
    return QSize(static_cast<int>(toPixel(s.width)), static_cast<int>(toPixel(s.height)));
}

void planButtonSize(const Design& d, RenderContext& context, RenderResult& result, int& W, int& H) {
    const Canvas& pic = context.surface;
    result.bevelPixels = readNumber(d.bevel);
    const WantedSize want = wantedSize(d, context, result.bevelPixels);

    const QString tooLarge = captionTooLarge(want);
    // A typed size the surface refuses leaves that side as it was, and a side fitted around a
    // caption larger than the largest button is refused by the surface too (the caption is cut
    // off): the window draws the button as it can, every other output refuses it.
    result.sizing = sideStatus(want);
    result.captionCutOff = !typedSideRefused(want) && fittedSideTooLarge(want);

    // A button that would need more memory than it may take keeps the surface it has; the
    // render goes on, and the refusal stops it from being saved.
    W = pic.width();
    H = pic.height();
    const QString refusal =
        tooLarge.isEmpty() ? memoryRefusal(d, context, want.width, want.height) : tooLarge;
    if (!refusal.isEmpty()) {
        result.sizing = Status::failure(refusal, Status::kRefused);
    } else {
        if (sideFits(want.width)) W = static_cast<int>(toPixel(want.width));
        // The gradient's bevel follows the width (in the window, writing the box renders the
        // button once more, nested, with that bevel).
        if (want.autoWidth && d.shape == kRectangleGradient) {
            // Inside an outline, the width within it.
            result.rendered.bevel = writeNumber((W - 2.0 * std::max(0, d.outline)) / 2.0);
            result.bevelPixels = readNumber(result.rendered.bevel);
        }
        if (sideFits(want.height)) H = static_cast<int>(toPixel(want.height));
    }

    result.previewWidth = W > kGrowWidthAbove ? static_cast<double>(static_cast<float>(W + 20)) : kPreviewWidth;
    result.previewHeight = H > kGrowHeightAbove ? static_cast<double>(static_cast<float>(H + 20)) : kPreviewHeight;
    result.buttonLeft = static_cast<float>(result.previewWidth / 2 - W / 2.0);
    result.buttonTop = static_cast<float>(result.previewHeight / 2 - H / 2.0);

    if (want.autoWidth) result.rendered.width = writeNumber(static_cast<double>(W));
    if (want.autoHeight) result.rendered.height = writeNumber(static_cast<double>(H));
}

void sizeButton(const Design& d, RenderContext& context, RenderResult& result) {
    int W = 0, H = 0;
    planButtonSize(d, context, result, W, H);
    context.surface.resize(W, H);
}

Design settleDesign(const Design& design, RenderContext& context) {
    RenderResult result;
    result.rendered = design;
    int W = 0, H = 0;
    planButtonSize(design, context, result, W, H);
    const CaptionPlacement p = placeCaption(result.rendered, context, W, H);
    result.rendered.textLeft = p.textLeft;
    result.rendered.textTop = p.textTop;
    return result.rendered;
}

}  // namespace tessaro
