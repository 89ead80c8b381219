/*
 * Each request is recorded first and then answered from the front of its own queue, one entry per
 * call. Tests fill the queues before they trigger the program and read the records afterwards.
 */
#include "support/fake_platform.h"

namespace tessaro::test {

MsgResult FakePlatform::messageBox(const QString& text, const QString& caption, MsgButtons buttons,
                                   MsgIcon icon) {
    messages.push_back({text, caption, buttons, icon});
    if (messageAnswers.empty()) return MsgResult::Ok;
    MsgResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
}

SaveChoice FakePlatform::askSaveChanges(const QString& text, const QString&) {
    saveQuestions << text;
    if (saveAnswers.empty()) return SaveChoice::Discard;
    const SaveChoice c = saveAnswers.front();
    saveAnswers.pop_front();
    return c;
}

void FakePlatform::showBusy() {
    ++busyShown;
    busyVisible = true;
}

void FakePlatform::hideBusy() {
    ++busyHidden;
    busyVisible = false;
}

bool FakePlatform::showFontDialog(FontRequest& request) {
    // Recorded before the answer is written in, so the record keeps what the program passed.
    fontRequests.push_back(request);
    // An empty optional is a scripted cancel and is used up like any other answer: with {nullopt,
    // font} queued, the first call returns false and the second delivers the font.
    if (fontAnswers.empty() || !fontAnswers.front()) {
        if (!fontAnswers.empty()) fontAnswers.pop_front();
        return false;
    }
    request.font = *fontAnswers.front();
    fontAnswers.pop_front();
    return true;
}

bool FakePlatform::showColorDialog(RgbColor& color, int flags) {
    colorRequests.emplace_back(color, flags);
    if (colorAnswers.empty() || !colorAnswers.front()) {
        if (!colorAnswers.empty()) colorAnswers.pop_front();
        return false;
    }
    color = *colorAnswers.front();
    colorAnswers.pop_front();
    return true;
}

// Open and save dialogs share this one queue, so answers must be queued in the order the dialogs
// will appear.
bool FakePlatform::file(FileRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty() || !fileAnswers.front()) {
        if (!fileAnswers.empty()) fileAnswers.pop_front();
        return false;
    }
    request.fileName = *fileAnswers.front();
    fileAnswers.pop_front();
    return true;
}

}  // namespace tessaro::test
