/*
 * A captioned object whose press() fires its click signal; the caption cannot change once it is
 * constructed.
 */
#pragma once
#include <QString>

#include "model/signal.h"

namespace tessaro {

// A push button.
class CommandButton {
public:
    explicit CommandButton(QString caption = {}) : caption_(std::move(caption)) {}
    const QString& caption() const { return caption_; }
    void press() { click(); }
    Signal<> click;

private:
    QString caption_;
};

}  // namespace tessaro
