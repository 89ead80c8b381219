/*
 * Plays the dialogs from the caller's queues: each successful call takes the front entry, so
 * answers must be queued in the order they will be asked for. Open and save dialogs share one file
 * queue.
 */
#include "model/headless_platform.h"

namespace tessaro {

MsgResult HeadlessPlatform::messageBox(const QString& text, const QString& caption, MsgButtons,
                                       MsgIcon) {
    return answer ? answer(text, caption) : MsgResult::Ok;
}

bool HeadlessPlatform::showFontDialog(FontRequest& request) {
    // A cancel leaves the request as the caller passed it.
    if (fontAnswers.empty()) return false;
    request.font = fontAnswers.front();
    fontAnswers.pop_front();
    return true;
}

bool HeadlessPlatform::showColorDialog(RgbColor& color, int) {
    if (colorAnswers.empty()) return false;
    color = colorAnswers.front();
    colorAnswers.pop_front();
    return true;
}

bool HeadlessPlatform::nextFile(FileRequest& request) {
    if (fileAnswers.isEmpty()) return false;
    request.fileName = fileAnswers.takeFirst();
    return true;
}

}  // namespace tessaro
