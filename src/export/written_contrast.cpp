#include "export/written_contrast.h"

namespace tessaro {

std::vector<WrittenContrast> writtenContrast(const Design& design, RenderContext& context,
                                             const std::vector<ButtonState>& states) {
    std::vector<WrittenContrast> out;
    const Design placed = settleDesign(design, context);
    for (ButtonState state : states) {
        if (state == ButtonState::Disabled) continue;
        const Design d = stateDesign(placed, state, 1);
        RenderOptions options;
        options.burnIn = false;
        const RenderResult r = renderDesign(d, context, options);
        if (!r.ok()) continue;
        const CaptionContrast byDesign = captionContrast(d);
        const QRectF box(r.caption.textLeft, r.caption.textTop, r.caption.width, r.caption.height);
        WrittenContrast w{state, d.colors[kTextSlot], byDesign.face, byDesign.face, byDesign.textOnFace};
        w.face = colourUnderCaption(r.face, box, w.text, byDesign.face);
        w.ratio = contrastRatio(w.text, w.face);
        out.push_back(w);
    }
    return out;
}

}  // namespace tessaro
