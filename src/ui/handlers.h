#pragma once
// ui: the event handling of the main window's controls, free of any widget toolkit. Each
// attach function connects one panel's handlers to the form's control events; the window and
// the command line attach the same handlers to the same form. Beside the handlers live the
// window's render glue (ui/render_button.h: the form's design through the engine and the
// results written back) and every routine that drives the form through a file
// (ui/file_actions.h: templates, scripts, the bitmap save and the batch, which runs the
// command's batch from export/). Nothing in raster/, imagefx/, render/, io/ or export/ knows
// the form.

#include <QStringList>

#include "io/file_outcome.h"
#include "model/form.h"

namespace tessaro {

// Every handler of the window.
void attachHandlers(frmTessaro& form);

// "Button Settings": shapes, auto size, size and bevel boxes, the three switches.
void attachShapeSizeHandlers(frmTessaro& form);
// "Text Settings": caption, font, nudging, auto-align, shadow kind and depth.
void attachTextHandlers(frmTessaro& form);
// Moves the caption and its shadow together, as the nudge arrows do; nothing is redrawn.
void NudgeCaption(frmTessaro& form, double dx, double dy);
// The file buttons (templates, script, bitmap, batch) and the click and scroll of List2.
void attachFileHandlers(frmTessaro& form);

// The looks beyond the classic bevel (corner radius, outline, face gradient, soft shadow, caption
// shadow blur, state colours): each change draws the button again.
void attachLookHandlers(frmTessaro& form);

// The seven colour slots, their tooltips and the preview's colour tooltips.
void attachColorSlotHandlers(frmTessaro& form);

// Selects colour slot i as a click on its swatch does: moves the marker, then opens the colour
// dialog, or with picking switched on makes it the slot picked colours go to.
void selectColorSlot(frmTessaro& form, int slot);

// Importing a picture into the viewer, scrolling it, and picking colours from it.
void attachImageHandlers(frmTessaro& form);
// Puts the picture at path into the viewer as Import Image/ Logo does once its dialog has
// chosen the file; false (and nothing changed) when it does not load or is too large.
bool ImportPictureFile(frmTessaro& form, const QString& path);
// Picking by a pixel of the whole picture, for a viewer zoomed away from its 128 x 128 window:
// while picking is on, the colour of the picture's pixel (x, y) is shown in the readouts, or
// taken into the current colour slot, as a move or a release over the viewer does.
void ShowPictureColour(frmTessaro& form, int x, int y);
void TakePictureColour(frmTessaro& form, int x, int y);

enum class WindowState { Normal, Minimised, Maximised };

// Runs after every change of the main window's size or state.
void ResizeMainWindow(frmTessaro& form, WindowState state);

// The start-up of the main window on the form: caption font, caption, bevel, shadow kind,
// backing colour black, the dialog's initial folder, one render.
void StartUp(frmTessaro& form);

// The template the window opens at start, as a desktop's file manager or `tessaro FILE.but`
// names it: the one argument when it is not an option and looks like a file (it holds a point
// or a slash, which no command does). Empty for no arguments or a command.
QString templateArgument(const QStringList& args);

// Opens that template once the window has started, as Open Template does after its dialog. A
// file that cannot be read to its end is named in a message box with what was wrong with it.
FileOutcome OpenStartTemplate(frmTessaro& form, const QString& path);

}  // namespace tessaro
