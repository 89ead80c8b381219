#pragma once
#include <QString>

#include "model/signal.h"
#include "raster/color.h"

namespace tessaro {

// A plain label: a caption and, for the readout swatch, a back colour.
class Label {
public:
    explicit Label(QString caption = {}) : caption_(std::move(caption)) {}

    const QString& caption() const { return caption_; }
    void setCaption(const QString& c) {
        if (c == caption_) return;
        caption_ = c;
        changed();
    }
    RgbColor backColor() const { return back_; }
    void setBackColor(RgbColor c) {
        if (c == back_) return;
        back_ = c;
        changed();
    }

    Signal<> changed;

private:
    QString caption_;
    RgbColor back_ = 0x00FFFFFF;
};

}  // namespace tessaro
