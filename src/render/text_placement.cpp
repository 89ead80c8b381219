// Text placement: colours the caption and its shadow label, gives the shadow the caption's
// font and size, reads the shadow depth and positions the pair (centred on the button while
// auto-align is on; otherwise only the shadow follows the caption).

#include "model/number_text.h"
#include "render/pipeline.h"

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

void PlaceButtonText(frmTessaro& form) {
    if (form.renderSuspended) return;
    CaptionLabel& text = form.ButtonText[0];
    CaptionLabel& shadow = form.ButtonText[1];
    text.setForeColor(form.slotColor(kTextSlot));
    shadow.setForeColor(form.slotColor(kTextShadowSlot));
    shadow.setFont(text.font());
    shadow.setSize(text.width(), text.height());
    text.refresh();
    shadow.refresh();
    form.shadowDepth = readNumber(form.DropShadText.text());

    ShadowOffset o{};
    if (!shadowOffset(form.shadowType, form.shadowDepth, o)) return;
    const double W = form.ButtonPic.canvas.width(), H = form.ButtonPic.canvas.height();
    const double w = text.width(), h = text.height();
    if (form.Check6.ticked()) text.setTop((H - (h + o.dy)) / 2);
    if (form.Check6.ticked()) text.setLeft((W - (w + o.dx)) / 2);
    shadow.setTop(static_cast<double>(text.top()) + o.dy);
    shadow.setLeft(static_cast<double>(text.left()) + o.dx);
}

}  // namespace tessaro
