#pragma once
// Caption burn-in: on screen the caption is an overlay of labels, so before the button is
// saved as an image the caption and its drop shadow are printed into the button image itself,
// line by line, each line centred on its own. The preview draws the caption by the same layout
// and the same text drawing, so what the window shows is what is saved.

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "render/engine.h"

namespace tessaro {

// The scratch file the caption is split into lines through, in the context's scratch folder.
inline constexpr const char* kCaptionScratchFile = "Temp.txt";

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
std::vector<PrintedLine> captionLayout(const Design& design, const CaptionPlacement& placement,
                                       double buttonWidth, const QStringList& lines, int lineCount,
                                       double lastLeft, RenderContext& context);

// The caption's lines exactly as the round trip through the scratch file gives them back.
QStringList captionLinesReadBack(const QString& caption);

// The caption's line feeds, counted as the burn-in's 16-bit counter counts them; `overflow`
// when there are more than it holds.
int countLineFeeds(const QString& caption, bool& overflow);

// The lines the burn-in would print for a design placed as `placement` on a button
// `buttonWidth` wide, with the round trip done in memory.
std::vector<PrintedLine> captionAsPrinted(const Design& design, const CaptionPlacement& placement,
                                          double buttonWidth, double lastLeft, RenderContext& context);

// Draws laid-out lines into an image, as the burn-in prints them into the surface.
void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines,
                      FontCache* cache = nullptr);
// The same with the drop shadow blurred by `shadowBlur` pixels (a radius as a style sheet's
// text-shadow means it; 0 draws exactly as above): every line's shadow (the lines from the
// first, every other one) drawn together, blurred and laid over the image in the shadow's
// colour by its coverage, then every line's text.
void drawCaptionLines(QImage& image, const FontSpec& font, const std::vector<PrintedLine>& lines,
                      int shadowBlur, FontCache* cache);

}  // namespace tessaro
