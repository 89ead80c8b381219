#pragma once
#include "model/signal.h"

namespace tessaro {

// An up-down spinner with a step; it holds no value of its own, only the up and down clicks.
class UpDown {
public:
    int increment() const { return increment_; }
    void setIncrement(int step) { increment_ = step; }
    void clickUp() { up(); }
    void clickDown() { down(); }

    Signal<> up;
    Signal<> down;

private:
    int increment_ = 2;
};

}  // namespace tessaro
