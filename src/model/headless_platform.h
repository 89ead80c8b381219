#pragma once
// A Platform for running without a window: nothing is shown, message boxes are answered from
// a rule the caller sets (OK unless told otherwise), and the dialogs return the next answer
// queued by the caller or report a cancel when none is queued.

#include <QStringList>
#include <deque>
#include <functional>

#include "model/platform.h"

namespace tessaro {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(QString folder = {}) : folder_(std::move(folder)) {}

    // Answers a message box; the default answers OK.
    std::function<MsgResult(const QString& text, const QString& caption)> answer;
    // File names the next file dialogs return, first in first out.
    QStringList fileAnswers;
    // What the next font and colour dialogs return, first in first out; with none queued the
    // dialog is cancelled.
    std::deque<FontSpec> fontAnswers;
    std::deque<RgbColor> colorAnswers;

    MsgResult messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    // A command has no window whose work could be lost: nothing is kept.
    SaveChoice askSaveChanges(const QString&, const QString&) override { return SaveChoice::Discard; }
    void showBusy() override {}
    void hideBusy() override {}
    void setBusyPointer(bool) override {}
    void processPendingEvents() override {}
    QString applicationFolder() const override { return folder_; }
    void setApplicationFolder(const QString& f) { folder_ = f; }

    bool showFontDialog(FontRequest& request) override;
    bool showColorDialog(RgbColor& color, int flags) override;
    bool showOpenDialog(FileRequest& request) override { return nextFile(request); }
    bool showSaveDialog(FileRequest& request) override { return nextFile(request); }

private:
    bool nextFile(FileRequest& request);
    QString folder_;
};

}  // namespace tessaro
