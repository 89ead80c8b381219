/*
 * Measures caption contrast on rendered buttons: the design is settled once, each requested state
 * is rendered from it, and each successful render is reduced to one text and face pair.
 */
#include "export/written_contrast.h"

namespace tessaro {

WrittenContrast contrastAsWritten(const RenderResult& r, ButtonState state) {
    const Design& d = r.rendered;
    const RgbColor text = d.colors[kTextSlot];
    const QRectF box(r.caption.textLeft, r.caption.textTop, r.caption.width, r.caption.height);
    // On a face gradient the row the caption contrasts with least decides, where it is lower.
    const RgbColor face = lowerContrast(
        text, colourUnderCaption(r.face, box, text, captionContrast(d).face),
        worstRowUnderCaption(r.face, box, r.faceRows.top, r.faceRows.bottom, text, kNoColor));
    // The ratio is taken from the face chosen above, so the returned colours and number agree.
    return {state, text, face, contrastRatio(text, face)};
}

std::vector<WrittenContrast> writtenContrast(const Design& design, RenderContext& context,
                                             const std::vector<ButtonState>& states) {
    std::vector<WrittenContrast> out;
    const Design placed = settleDesign(design, context);
    for (ButtonState state : states) {
        if (state == ButtonState::Disabled) continue;
        RenderOptions options;
        options.burnIn = false;
        const RenderResult r = renderDesign(stateDesign(placed, state, 1), context, options);
        // Skipped states leave no gap: three requested states may give two entries, so match
        // results by `state`, not by index.
        if (r.ok()) out.push_back(contrastAsWritten(r, state));
    }
    return out;
}

}  // namespace tessaro
