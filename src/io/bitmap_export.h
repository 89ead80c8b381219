#pragma once
// Save Current Button As BMP: the caption burnt into the image, the image saved where the user
// chooses, the preview rendered again, and the offer to save the template.

#include <QByteArray>
#include <QString>

#include "io/file_outcome.h"
#include "io/safe_save.h"
#include "model/form.h"

namespace tessaro {

// The file bytes of the button image for a name: PNG when the name ends in ".png", otherwise
// the 24-bit bitmap.
QByteArray buttonImageFile(const Canvas& pic, const QString& path);

// Writes the button image to path without ever leaving half a file there.
bool saveButtonImage(const Canvas& pic, const QString& path, const SaveOptions& options, QString* why);

// The prompt shown after a bitmap save and after a batch: OK runs Save Template.
void OfferTemplateSave(frmTessaro& form);

// Save Current Button As BMP (Command5). A save that fails is reported in a message box, the
// button is rendered again, and the template prompt is not shown.
FileOutcome SaveCurrentButtonAsBmp(frmTessaro& form);

}  // namespace tessaro
