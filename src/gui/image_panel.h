#pragma once
#include <QWidget>

#include "model/form.h"

namespace tessaro {

// The frame "Extract Colours From Image": the picking switch, the import button, the readouts,
// the instructions, the tall swatch and the 128 x 128 viewer with its two scroll bars.
void buildImageFrame(QWidget* frame, frmTessaro& form);

}  // namespace tessaro
