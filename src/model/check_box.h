#pragma once
#include <QString>

#include "model/signal.h"

namespace tessaro {

// A check box: 0 unticked, 1 ticked, 2 greyed. Its click event fires whenever the value
// changes, by the user or by the program.
class CheckBox {
public:
    explicit CheckBox(QString caption = {}, int value = 0)
        : caption_(std::move(caption)), value_(value) {}

    const QString& caption() const { return caption_; }
    int value() const { return value_; }
    bool ticked() const { return value_ != 0; }
    void setValue(int value) {
        if (value == value_) return;
        value_ = value;
        click();
    }

    Signal<> click;

private:
    QString caption_;
    int value_;
};

}  // namespace tessaro
