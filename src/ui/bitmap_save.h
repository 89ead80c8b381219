#pragma once
// Save Current Button As BMP: the caption burnt into the image, the image saved where the user
// chooses, the preview rendered again, and the offer to save the template.

#include "io/file_outcome.h"
#include "model/form.h"

namespace tessaro {

// The prompt shown after a bitmap save and after a batch: OK runs Save Template.
void OfferTemplateSave(frmTessaro& form);

// Save Current Button As BMP (Command5). A save that fails is reported in a message box, the
// button is rendered again, and the template prompt is not shown.
FileOutcome SaveCurrentButtonAsBmp(frmTessaro& form);

}  // namespace tessaro
