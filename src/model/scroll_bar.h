#pragma once
#include "model/signal.h"

namespace tessaro {

// A scroll bar. change fires when the value changes; scroll while the thumb is dragged.
class ScrollBar {
public:
    ScrollBar(int max, int largeChange) : max_(max), largeChange_(largeChange) {}

    int value() const { return value_; }
    void setValue(int v) {
        if (v < 0) v = 0;
        if (v > max_) v = max_;
        if (v == value_) return;
        value_ = v;
        changed();
        change();
    }
    // A drag of the thumb: the value follows and scroll fires.
    void drag(int v) {
        if (v < 0) v = 0;
        if (v > max_) v = max_;
        value_ = v;
        changed();
        scroll();
    }
    int max() const { return max_; }
    // A value above the new maximum is brought down to it, as a change.
    void setMax(int m) {
        max_ = m < 0 ? 0 : m;
        if (value_ > max_) {
            value_ = max_;
            changed();
            change();
        }
        changed();
    }
    int largeChange() const { return largeChange_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        changed();
    }

    Signal<> change;
    Signal<> scroll;
    Signal<> changed;

private:
    int value_ = 0;
    int max_;
    int largeChange_;
    bool visible_ = true;
};

}  // namespace tessaro
