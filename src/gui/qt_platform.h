#pragma once
// gui: the Qt Widgets skin over the form. The main window lays the controls out, mirrors each
// form control in a widget both ways, paints the preview (button surface plus caption overlay)
// and implements Platform with Qt's message boxes and common dialogs.

#include <QPointer>
#include <QWidget>

#include "model/platform.h"

namespace tessaro {

class BusyNotice;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void setMainWindow(QWidget* window) { main_ = window; }

    MsgResult messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    SaveChoice askSaveChanges(const QString& text, const QString& caption) override;
    void showBusy() override;
    void hideBusy() override;
    void setProgress(int row, int rows) override;
    void setBusyPointer(bool busy) override;
    void processPendingEvents() override;
    QString applicationFolder() const override;

    bool showFontDialog(FontRequest& request) override;
    bool showColorDialog(RgbColor& color, int flags) override;
    bool showOpenDialog(FileRequest& request) override;
    bool showSaveDialog(FileRequest& request) override;

    BusyNotice* busyNotice() const { return busy_; }

private:
    bool fileDialog(FileRequest& request, bool save);
    void raiseBusyNotice();
    QPointer<QWidget> main_;
    BusyNotice* busy_ = nullptr;
    int busyDepth_ = 0;
    int pointerDepth_ = 0;
    bool progressActive_ = false;
};

// Qt's filter form of "Name|*.ext|Name|*.ext": "Name (*.ext);;Name (*.ext)".
// A filter of several picture kinds with "All pictures" (every picture format the program
// reads) put first, so that the dialog opens showing every picture; other filters as given.
QString withAllPictures(const QString& filter);
// Whether every kind in the filter is a picture format the program reads.
bool isPictureFilter(const QString& filter);
// The folder of the last picture opened, kept in the settings between runs; empty when none
// was opened or the folder is gone.
QString lastPictureFolder();
void rememberPictureFile(const QString& path);

// The kind of files a dialog is for, by its filter: "pictures" (opening), "templates" (opening
// or saving), "scripts" (opening), "bitmaps" (saving); empty for any other dialog.
QString dialogFolderKind(const QString& filter, bool save);
// The folder of the last file of that kind chosen in a dialog, kept in the settings between
// runs; empty when none was chosen or the folder is gone.
QString lastFolder(const QString& kind);
void rememberFolderOf(const QString& kind, const QString& path);
// Before a dialog opens: a dialog of a kind used before starts in the folder last used for it;
// otherwise the request keeps its own starting folder.
void startInLastFolder(FileRequest& request, bool save);
QString toQtFilter(const QString& filter);

}  // namespace tessaro
