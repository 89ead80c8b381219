#pragma once
// What the program asks of the desktop: message boxes, the busy notice, the mouse pointer,
// letting pending window events run, the application folder and the common dialogs. The
// window implements it with Qt widgets; tests script it; the command line answers without
// asking anybody.

#include <QString>

#include "base/status.h"
#include "model/scratch_files.h"
#include "raster/color.h"
#include "raster/text.h"

namespace tessaro {

enum class MsgButtons { Ok, OkCancel };
enum class MsgIcon { None, Question, Information, Exclamation, Critical };
enum class MsgResult { Ok, Cancel };
// The answer to "Save changes to NAME?".
enum class SaveChoice { Save, Discard, Cancel };

// The settings a font dialog starts from and, after OK, returns.
struct FontRequest {
    FontSpec font;
    int flags = 0;
};

// The settings a file dialog starts from and, after OK, returns (fileName).
struct FileRequest {
    QString filter;      // "Name|*.ext|Name|*.ext"
    QString defaultExt;  // without the point
    QString fileName;
    QString initDir;
    QString title;
    int flags = 0;  // 2: ask before replacing an existing file
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual MsgResult messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    // Asks whether to save a changed design before it is replaced or the window closes.
    virtual SaveChoice askSaveChanges(const QString& text, const QString& caption) = 0;
    // The busy notice, centred over the main window while a render runs.
    virtual void showBusy() = 0;
    virtual void hideBusy() = 0;
    // How far a long run has got (row of rows), shown with the busy notice; 0 rows clears it.
    virtual void setProgress(int row, int rows) { (void)row; (void)rows; }
    // Hourglass (true) or the default pointer (false) over the main window.
    virtual void setBusyPointer(bool busy) = 0;
    // Lets pending repaints run once; user input is held back until the caller returns.
    virtual void processPendingEvents() = 0;
    // The folder the program keeps its templates, scripts, batch output and scratch files in.
    virtual QString applicationFolder() const = 0;
    // The scratch file `name` ("Temp.txt", "Temp2.bmp") in this program's own scratch folder
    // inside the application folder; the failure, with its reason, when that folder cannot be
    // made. The folder is looked for on disk only with `recheck` (after a scratch file in it
    // could not be used), and made again when it has gone.
    Result<ScratchFile> scratchFile(const QString& name, bool recheck = false) {
        return scratch_.file(applicationFolder(), name, recheck);
    }

    // Dialogs: false when the user cancels.
    virtual bool showFontDialog(FontRequest& request) = 0;
    virtual bool showColorDialog(RgbColor& color, int flags) = 0;
    virtual bool showOpenDialog(FileRequest& request) = 0;
    virtual bool showSaveDialog(FileRequest& request) = 0;

private:
    ScratchFolder scratch_;
};

}  // namespace tessaro
