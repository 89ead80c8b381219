#pragma once
// The window's render glue: RenderButton takes the design the form's controls hold, renders it
// with the window's RenderContext (renderDesign) and writes what the render settled back into
// the form: the fitted size into the size boxes, the gradient's bevel into its box, the caption
// labels' colours, extents and places, the preview area's size and the button's place in it,
// and the image. The busy notice and the hourglass are shown around it. These adapt the form
// to the engine, which knows nothing of the form; they live with the window's other routines.

#include <functional>

#include "model/form.h"
#include "render/engine.h"

namespace tessaro {

// The window's render context, made on first use: its scratch files are the platform's.
RenderContext& renderContextOf(frmTessaro& form);

void RenderButton(frmTessaro& form);

// Text placement alone (auto-align, shadow direction and depth): the labels placed on the
// button as it stands. Does nothing while renderSuspended is set.
void PlaceButtonText(frmTessaro& form);

// A size typed into a size box: the button surface takes that side at once when the design
// fits the memory budget (the next render says why not otherwise).
void resizeButtonSurface(frmTessaro& form, double width, double height);

// Prints the caption and its shadow into the image of ButtonPic. Does nothing while
// renderSuspended is set. False, with the reason in form.renderStatus (unless the render was
// refused, which stays there), when the caption could not be printed because its scratch file
// could not be made, written or read back (nothing is printed then).
bool BurnInText(frmTessaro& form);
// The same, telling `printed` about every line right after it is printed.
bool BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed);

// The lines the burn-in would print for the form's caption as it stands, laid out without the
// scratch file (the round trip is done in memory) and without touching the form.
std::vector<PrintedLine> captionAsPrinted(frmTessaro& form);

}  // namespace tessaro
