#pragma once
// A Platform for tests that records what the program asked of it and answers from a script.

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "model/platform.h"

namespace tessaro::test {

struct MessageRecord {
    QString text, caption;
    MsgButtons buttons;
    MsgIcon icon;
};

class FakePlatform : public Platform {
public:
    // What was asked.
    std::vector<MessageRecord> messages;
    std::vector<FileRequest> fileRequests;
    std::vector<FontRequest> fontRequests;
    std::vector<std::pair<RgbColor, int>> colorRequests;
    int busyShown = 0, busyHidden = 0, eventsProcessed = 0;
    std::vector<std::pair<int, int>> progress;  // (row, rows) as reported
    bool busyVisible = false, pointerBusy = false;

    // Scripted answers, first in first out; when a queue is empty the dialog is cancelled and
    // a message box answers OK.
    std::deque<MsgResult> messageAnswers;
    // "Save changes to NAME?": asked texts, and the answers (Discard when none is left).
    QStringList saveQuestions;
    std::deque<SaveChoice> saveAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<std::optional<RgbColor>> colorAnswers;
    QString folder;

    MsgResult messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                         MsgIcon icon) override;
    SaveChoice askSaveChanges(const QString& text, const QString& caption) override;
    void showBusy() override;
    void hideBusy() override;
    void setBusyPointer(bool busy) override { pointerBusy = busy; }
    void setProgress(int row, int rows) override { progress.emplace_back(row, rows); }
    void processPendingEvents() override { ++eventsProcessed; }
    QString applicationFolder() const override { return folder; }
    bool showFontDialog(FontRequest& request) override;
    bool showColorDialog(RgbColor& color, int flags) override;
    bool showOpenDialog(FileRequest& request) override { return file(request); }
    bool showSaveDialog(FileRequest& request) override { return file(request); }

private:
    bool file(FileRequest& request);
};

}  // namespace tessaro::test
