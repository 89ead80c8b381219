#pragma once
// Caption burn-in: on screen the caption is an overlay of labels, so before the button is
// saved as an image the caption and its drop shadow are printed into the button surface
// itself, line by line, each line centred on its own. The preview draws the caption by the
// same layout and the same text drawing, so what the window shows is what is saved.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "model/form.h"

namespace tessaro {

// The scratch file the caption is split into lines through, in the program's scratch folder.
inline constexpr const char* kCaptionScratchFile = "Temp.txt";

// One line printed into the button surface: its text, colour and top-left corner.
struct PrintedLine {
    QString text;
    RgbColor color;
    double left, top;
};

// Where the caption's lines go, in the order they are printed: for every line its shadow, then
// its text. `lines` are the caption's lines as the scratch file gives them back, `lineCount`
// the number of line feeds in the caption (lineCount + 1 rounds are made, fewer when `lines`
// runs out), `lastLeft` the measuring label's left before the first line.
//
// Vertically each line follows its label: the first line at the label's top, each further line
// one line height lower. Horizontally each line is centred on its own on the centre of its
// label; with Auto Align ticked that is the button's centre shifted by half the shadow offset,
// with it unticked it keeps a sideways nudge. With a shadow kind outside the four known ones
// every line starts at `lastLeft`.
std::vector<PrintedLine> captionLayout(const frmTessaro& form, const QStringList& lines, int lineCount,
                                       double lastLeft);

// The caption's lines exactly as the round trip through the scratch file gives them back.
QStringList captionLinesReadBack(const QString& caption);

// The lines the burn-in would print for the form's caption as it stands, laid out without the
// scratch file (the round trip is done in memory) and without touching the form.
std::vector<PrintedLine> captionAsPrinted(const frmTessaro& form);

// Draws laid-out lines into an image, as the burn-in prints them into the surface.
void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines);

// Prints the caption and its shadow into the image of ButtonPic. Does nothing while
// renderSuspended is set. Ends at the first step that fails; false, with the reason in
// form.scratchFailure, when the caption could not be printed because its scratch file could
// not be made, written or read back (nothing is printed then).
bool BurnInText(frmTessaro& form);
// The same, telling `printed` about every line right after it is printed.
bool BurnInText(frmTessaro& form, const std::function<void(const PrintedLine&)>& printed);

}  // namespace tessaro
