#pragma once
// The one common-dialog object of the main window. Each operation sets the properties it
// needs; the others keep the values an earlier operation left. Show* return false when the
// user cancelled (the dialog's cancel error).

#include <QString>

#include "model/platform.h"

namespace tessaro {

class CommonDialog {
public:
    explicit CommonDialog(Platform& platform) : platform_(platform) {}

    bool CancelError = false;
    int Flags = 0;
    QString Filter;
    QString DefaultExt;
    QString FileName;
    QString InitDir;
    QString DialogTitle;
    RgbColor Color = 0;
    FontSpec Font;  // FontName, FontSize, FontBold, FontItalic, FontStrikethru, FontUnderline

    bool ShowFont();
    bool ShowColor();
    bool ShowOpen();
    bool ShowSave();

private:
    bool showFile(bool save);
    Platform& platform_;
};

}  // namespace tessaro
