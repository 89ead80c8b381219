#pragma once
// render: turns the design held by the form into the finished preview. RenderButton runs
// button sizing, the face renderer, text placement and, when "Smooth Edges" is ticked, edge
// smoothing, with the busy notice and the hourglass around them.

#include "model/form.h"

namespace tessaro {

void RenderButton(frmTessaro& form);
void SizeButton(frmTessaro& form);
void DrawButtonFace(frmTessaro& form);
void PlaceButtonText(frmTessaro& form);

// The offset of the drop shadow from the caption for a shadow kind 0 to 3 and a depth.
struct ShadowOffset {
    double dx, dy;
};
bool shadowOffset(int shadowType, double depth, ShadowOffset& out);

}  // namespace tessaro
