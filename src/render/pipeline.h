#pragma once
// render: turns the design held by the form into the finished preview. RenderButton runs
// button sizing, the face renderer, text placement and, when "Smooth Edges" is ticked, edge
// smoothing, with the busy notice and the hourglass around them.

#include "model/form.h"

namespace tessaro {

void RenderButton(frmTessaro& form);

// The memory a button of width x height pixels takes while it is drawn and saved: its 32-bit
// surface, a second image of that size while the surface is resized or converted, and the
// 24-bit file it is saved as. Sizing refuses a design whose button would need more than the
// memory budget.
inline constexpr qint64 kButtonBytesPerPixel = 4 + 4 + 3;
qint64 buttonMemory(qint64 width, qint64 height);
// Whether a button surface of width x height may be allocated under the form's memory limit;
// false with the reason in *why when not. Sizes no surface takes count as fitting (the surface
// refuses them itself).
bool buttonFitsMemory(const frmTessaro& form, double width, double height, QString* why = nullptr);
void SizeButton(frmTessaro& form);
void DrawButtonFace(frmTessaro& form);
void PlaceButtonText(frmTessaro& form);

// The offset of the drop shadow from the caption for a shadow kind 0 to 3 and a depth.
struct ShadowOffset {
    double dx, dy;
};
bool shadowOffset(int shadowType, double depth, ShadowOffset& out);

}  // namespace tessaro
