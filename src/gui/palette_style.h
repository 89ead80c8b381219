#pragma once
// The window's chrome in the desktop's palette: whatever the window draws around the design
// (boxes, labels, strips, check boxes and radio buttons) takes its colours from the palette,
// so that a light palette shows the window as it always was and a dark one keeps every text
// and every check box readable. The design's own colours (swatches, preview, picture) are
// drawn as they are.
//
// Installs a style on the application (it wraps the style in use, changing nothing under a
// light palette): call on the window's thread.

#include <QColor>
#include <QPalette>

namespace tessaro {

// Whether a palette draws light text on a dark window.
bool isDarkPalette(const QPalette& palette);

// The colour check boxes and radio buttons are outlined in under a dark palette: the window's
// text colour moved towards the window's colour while it keeps at least 3:1 against it, so
// that the box shows without shouting.
QColor indicatorOutline(const QPalette& palette);

// Wraps the application's style (once) so that, under a dark palette, check boxes and radio
// buttons are outlined where the style draws them nearly in the window's own colour. Under a
// light palette everything is drawn by the wrapped style alone.
void outlineIndicatorsInDarkPalettes();

}  // namespace tessaro
