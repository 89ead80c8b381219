// Text placement: colours the caption and its shadow label, gives the shadow the caption's
// font and size, reads the shadow depth and positions the pair (centred on the button while
// auto-align is on; otherwise only the shadow follows the caption).

#include "model/design_kinds.h"
#include "model/number_text.h"
#include "render/steps.h"

namespace tessaro {

bool shadowOffset(int shadowType, double d, ShadowOffset& out) {
    switch (shadowType) {
        case 0: out = {+d, +d}; return true;
        case 1: out = {-d, +d}; return true;
        case 2: out = {-d, -d}; return true;
        case 3: out = {+d, -d}; return true;
        default: return false;
    }
}

bool designShadowOffset(const Design& d, ShadowOffset& offset, double* depth) {
    const double v = readNumber(d.shadowDepthText);
    if (depth) *depth = v;
    return shadowOffset(d.shadowType, v, offset);
}

CaptionPlacement placeCaption(const Design& d, RenderContext& context, double W, double H, double* placedShadowDepth) {
    CaptionPlacement p;
    const QSizeF extent = context.measure(d.font, d.caption);
    p.width = static_cast<float>(extent.width());
    p.height = static_cast<float>(extent.height());
    p.textColor = d.colors[kTextSlot];
    p.shadowColor = d.colors[kTextShadowSlot];
    p.textLeft = d.textLeft;
    p.textTop = d.textTop;
    p.shadowLeft = context.shadowLeft;
    p.shadowTop = context.shadowTop;

    ShadowOffset o{};
    if (!designShadowOffset(d, o, placedShadowDepth)) return p;
    const double w = p.width, h = p.height;
    if (d.autoAlign != 0) {
        p.textTop = static_cast<float>((H - (h + o.dy)) / 2);
        p.textLeft = static_cast<float>((W - (w + o.dx)) / 2);
    }
    p.shadowTop = static_cast<float>(static_cast<double>(p.textTop) + o.dy);
    p.shadowLeft = static_cast<float>(static_cast<double>(p.textLeft) + o.dx);
    p.placed = true;
    context.shadowLeft = p.shadowLeft;
    context.shadowTop = p.shadowTop;
    return p;
}

}  // namespace tessaro
