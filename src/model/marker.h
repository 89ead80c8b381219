#pragma once
#include "model/signal.h"

namespace tessaro {

// A frame drawn around the control it marks (the chosen colour slot or shadow kind).
class Marker {
public:
    Marker(double left, double top, bool visible) : left_(left), top_(top), visible_(visible) {}

    double left() const { return left_; }
    double top() const { return top_; }
    bool visible() const { return visible_; }
    void moveTo(double left, double top) {
        left_ = left;
        top_ = top;
        changed();
    }
    void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        changed();
    }

    Signal<> changed;

private:
    double left_, top_;
    bool visible_;
};

}  // namespace tessaro
