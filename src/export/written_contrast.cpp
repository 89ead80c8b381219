/*
 * Renders each asked state of one settled design and compares the caption's colour with the face
 * colour measured under its box, giving a ratio per rendered state.
 */
#include "export/written_contrast.h"

namespace tessaro {

WrittenContrast contrastAsWritten(const RenderResult& r, ButtonState state) {
    const Design& d = r.rendered;
    const RgbColor text = d.colors[kTextSlot];
    const QRectF box(r.caption.textLeft, r.caption.textTop, r.caption.width, r.caption.height);
    const RgbColor face = colourUnderCaption(r.face, box, text, captionContrast(d).face);
    return {state, text, face, contrastRatio(text, face)};
}

std::vector<WrittenContrast> writtenContrast(const Design& design, RenderContext& context,
                                             const std::vector<ButtonState>& states) {
    std::vector<WrittenContrast> out;
    // Settled once before the loop, so all states start from the same placed design.
    const Design placed = settleDesign(design, context);
    for (ButtonState state : states) {
        if (state == ButtonState::Disabled) continue;
        RenderOptions options;
        options.burnIn = false;
        const RenderResult r = renderDesign(stateDesign(placed, state, 1), context, options);
        // Skipped states leave no gap: match results by `state`, not by index into `states`.
        if (r.ok()) out.push_back(contrastAsWritten(r, state));
    }
    return out;
}

}  // namespace tessaro
