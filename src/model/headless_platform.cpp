#include "model/headless_platform.h"

namespace tessaro {

MsgResult HeadlessPlatform::messageBox(const QString& text, const QString& caption, MsgButtons,
                                       MsgIcon) {
    return answer ? answer(text, caption) : MsgResult::Ok;
}

bool HeadlessPlatform::nextFile(FileRequest& request) {
    if (fileAnswers.isEmpty()) return false;
    request.fileName = fileAnswers.takeFirst();
    return true;
}

}  // namespace tessaro
