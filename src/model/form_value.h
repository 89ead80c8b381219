#pragma once
#include <utility>

#include "model/signal.h"

namespace tessaro {

// A form-level value that behaves as a control's value: `changed` fires whenever the value
// changes, by the user or by the program, and writing the value it holds runs nothing.
template <typename T>
class FormValue {
  public:
    FormValue() = default;
    explicit FormValue(T value) : value_(std::move(value)) {}

    const T& value() const { return value_; }
    void setValue(const T& value) {
        if (value == value_) return;
        value_ = value;
        changed();
    }

    Signal<> changed;

  private:
    T value_{};
};

}  // namespace tessaro
