#pragma once
#include <QString>

#include "model/signal.h"

namespace tessaro {

// A text box. Its change event fires whenever the text changes, also when the program writes
// it; writing the text it already holds fires nothing. The typing limit applies to typing only.
class TextBox {
public:
    explicit TextBox(QString text = {}, int maxLength = 0)
        : text_(std::move(text)), maxLength_(maxLength) {}

    const QString& text() const { return text_; }
    // A program write: taken whole, never cut to the typing limit.
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        change();
    }
    // A user edit: refused (false) when it holds more characters than the box takes.
    bool typeText(const QString& text) {
        if (maxLength_ > 0 && text.size() > maxLength_) return false;
        setText(text);
        return true;
    }
    // A key pressed in the box, whether or not it changes the text.
    void pressKey(int key) { keyDown(key); }

    int maxLength() const { return maxLength_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) {
        if (on == enabled_) return;
        enabled_ = on;
        viewChanged();
    }

    Signal<> change;
    Signal<int> keyDown;
    Signal<> viewChanged;  // enabled state; the text is reported by change

private:
    QString text_;
    int maxLength_;
    bool enabled_ = true;
};

}  // namespace tessaro
