#pragma once
// A minimal event: handlers connect to it and run, in the order connected, each time it fires.

#include <functional>
#include <vector>

namespace tessaro {

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    void connect(Slot slot) { slots_.push_back(std::move(slot)); }

    void operator()(Args... args) const {
        // A handler may connect further handlers while it runs; they take part from the
        // next firing on.
        const std::size_t n = slots_.size();
        for (std::size_t i = 0; i < n; ++i) slots_[i](args...);
    }

private:
    std::vector<Slot> slots_;
};

}  // namespace tessaro
