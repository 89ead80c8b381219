#pragma once
// Caption burn-in: on screen the caption is an overlay of labels, so before the button is
// saved as an image the caption and its drop shadow are printed into the button surface
// itself, line by line, each line centred on the button on its own.

#include <QString>
#include <functional>

#include "model/form.h"

namespace tessaro {

// The scratch file the caption is split into lines through, in the application's folder.
inline constexpr const char* kCaptionScratchFile = "Temp.txt";

// One line printed into the button surface: its text, colour and top-left corner.
struct PrintedLine {
    QString text;
    RgbColor color;
    double left, top;
};

// Prints the caption and its shadow into the image of ButtonPic. Does nothing while
// renderSuspended is set. Ends quietly at the first step that fails.
void BurnInText(frmTessaro& form);
// The same, telling `printed` about every line right after it is printed.
void BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed);

}  // namespace tessaro
