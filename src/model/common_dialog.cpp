/*
 * Each Show call copies the current properties into a request, runs the platform's dialog on it
 * and copies the choice back only on success, so a cancelled dialog leaves the properties as they
 * were.
 */
#include "model/common_dialog.h"

namespace tessaro {

bool CommonDialog::ShowFont() {
    FontRequest req{Font, Flags};
    if (!platform_.showFontDialog(req)) return false;
    Font = req.font;
    return true;
}

bool CommonDialog::ShowColor() {
    RgbColor c = Color;
    if (!platform_.showColorDialog(c, Flags)) return false;
    Color = c;
    return true;
}

bool CommonDialog::showFile(bool save) {
    FileRequest req{Filter, DefaultExt, FileName, InitDir, DialogTitle, Flags};
    const bool ok = save ? platform_.showSaveDialog(req) : platform_.showOpenDialog(req);
    if (!ok) return false;
    FileName = req.fileName;
    return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

}  // namespace tessaro
