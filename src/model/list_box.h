/*
 * Keeps a list of strings with a selected row and a top row, and signals after the state is
 * updated, so a handler already reads the new values. The general changed signal goes out before
 * click or scroll.
 */
#pragma once
#include <QStringList>

#include "model/signal.h"

namespace tessaro {

// A single-selection, unsorted list box. click fires when the selection changes; scroll when
// the top row shown changes.
class ListBox {
public:
    const QStringList& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    void clear() {
        items_.clear();
        // -1 means no selection; this reset sends no click.
        selected_ = -1;
        topIndex_ = 0;
        changed();
    }
    void addItem(const QString& s) {
        items_ << s;
        changed();
    }
    int selected() const { return selected_; }
    void select(int i) {
        // -1 passes and clears the selection, which also fires click.
        if (i < -1 || i >= count() || i == selected_) return;
        selected_ = i;
        changed();
        click();
    }
    int topIndex() const { return topIndex_; }
    void setTopIndex(int i) {
        if (i < 0 || i == topIndex_ || (i >= count() && count() > 0)) return;
        topIndex_ = i;
        changed();
        scroll();
    }

    Signal<> click;
    Signal<> scroll;
    Signal<> changed;

private:
    QStringList items_;
    int selected_ = -1;
    int topIndex_ = 0;
};

}  // namespace tessaro
