#pragma once
#include <QString>
#include <QStringList>

#include "model/signal.h"

namespace tessaro {

// A control array of option buttons of which exactly one is selected. Selecting an option
// that is not yet selected fires click with its index.
class OptionGroup {
public:
    explicit OptionGroup(QStringList captions, int selected = 0)
        : captions_(std::move(captions)), selected_(selected) {}

    int count() const { return static_cast<int>(captions_.size()); }
    const QString& caption(int i) const { return captions_[i]; }
    int selected() const { return selected_; }
    bool value(int i) const { return selected_ == i; }
    void select(int i) {
        if (i < 0 || i >= count() || i == selected_) return;
        selected_ = i;
        click(i);
    }

    Signal<int> click;

private:
    QStringList captions_;
    int selected_;
};

}  // namespace tessaro
