#pragma once
#include <QString>

#include "model/signal.h"
#include "raster/color.h"

namespace tessaro {

// A colour slot: a small bordered label whose back colour is the slot's colour. It has no
// change handling of its own; `changed` only tells a view to repaint.
class ColorSwatch {
public:
    explicit ColorSwatch(RgbColor color = 0, double left = 0, double top = 0)
        : color_(color), left_(left), top_(top) {}

    RgbColor color() const { return color_; }
    void setColor(RgbColor c) {
        if (c == color_) return;
        color_ = c;
        changed();
    }
    double left() const { return left_; }
    double top() const { return top_; }
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& t) { toolTip_ = t; }

    Signal<> changed;
    Signal<> click;
    Signal<> mouseMove;

private:
    RgbColor color_;
    double left_, top_;
    QString toolTip_;
};

}  // namespace tessaro
