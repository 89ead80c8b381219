#include "gui/files_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QEvent>
#include <QSignalBlocker>
#include <memory>

#include "gui/translations.h"
#include "gui/widgets.h"

namespace tessaro {

namespace {

QFont listFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

QLabel* heading(QWidget* parent, const Label& label, QRect geometry, const char* name) {
    auto* w = new QLabel(formText(label.caption()), parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    w->setFont(smallFont());
    return w;
}

// A centred label showing a name the program writes, as a box: the text in the palette's
// box colours (white and black under a light palette).
QLabel* nameLabel(QWidget* parent, Label& label, QRect geometry, const char* name) {
    auto* w = heading(parent, label, geometry, name);
    w->setAlignment(Qt::AlignCenter);
    w->setAutoFillBackground(true);
    w->setBackgroundRole(QPalette::Base);
    w->setForegroundRole(QPalette::Text);
    label.changed.connect([w, &label] { w->setText(label.caption()); });
    return w;
}

QListWidget* listWidget(QWidget* parent, ListBox& list, QRect geometry, const char* name) {
    auto* w = new QListWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    w->setFont(listFont());
    bindListBox(w, list);
    return w;
}

// The row a list shows chosen: its current row, or the row selected while it has none.
int shownRow(QListWidget* widget) {
    if (widget->currentRow() >= 0) return widget->currentRow();
    const QModelIndexList selected = widget->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A list that does not have the focus keeps its chosen row selected but not current: a screen
// reader hears a current row as the focused object, and only one object has the focus.
void letGoOfCurrentRow(QListWidget* widget) {
    if (!widget->currentIndex().isValid()) return;
    QSignalBlocker block(widget);
    widget->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Gives the chosen row back as the current one when the list takes the focus, so that the
// arrow keys go on from it, and lets go of it when the focus leaves.
class FocusedRow : public QObject {
  public:
    explicit FocusedRow(QListWidget* widget) : QObject(widget), widget_(widget) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == widget_ && e->type() == QEvent::FocusIn &&
            !widget_->currentIndex().isValid()) {
            if (const int row = shownRow(widget_); row >= 0) {
                QSignalBlocker block(widget_);
                const bool autoScroll = widget_->hasAutoScroll();
                widget_->setAutoScroll(false);
                widget_->selectionModel()->setCurrentIndex(widget_->model()->index(row, 0),
                                                           QItemSelectionModel::NoUpdate);
                widget_->setAutoScroll(autoScroll);
            }
        }
        if (watched == widget_ && e->type() == QEvent::FocusOut) letGoOfCurrentRow(widget_);
        return false;
    }

  private:
    QListWidget* widget_;
};

}  // namespace

void bindListBox(QListWidget* widget, ListBox& list) {
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setSortingEnabled(false);
    widget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QScrollBar* bar = widget->verticalScrollBar();

    // The top row is moved through the view's own scroll bar with its signals running, so that
    // the rows on screen move with it. `echo` keeps that move from going back into the list box.
    auto echo = std::make_shared<bool>(false);
    auto showTop = [bar, &list, echo] {
        if (bar->value() == list.topIndex()) return;
        *echo = true;
        bar->setValue(list.topIndex());
        *echo = false;
    };

    // The list box only ever clears or appends, so the rows are in step when the counts are.
    auto show = [widget, &list, showTop] {
        QSignalBlocker block(widget);
        if (widget->count() > list.count()) widget->clear();
        for (int i = widget->count(); i < list.count(); ++i) widget->addItem(list.items()[i]);
        if (list.selected() != shownRow(widget)) {
            // A row the program selects does not scroll the list: where it stands is the list
            // box's top row (for List1, the top row of List2).
            const bool autoScroll = widget->hasAutoScroll();
            widget->setAutoScroll(false);
            if (list.selected() < 0) {
                widget->clearSelection();
                widget->setCurrentRow(-1);
            } else {
                widget->setCurrentRow(list.selected());
            }
            widget->setAutoScroll(autoScroll);
            if (!widget->hasFocus()) letGoOfCurrentRow(widget);
        }
        showTop();
    };
    show();
    list.changed.connect(show);
    widget->installEventFilter(new FocusedRow(widget));

    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [&list](int row) {
        if (row >= 0) list.select(row);
    });
    // Wheel, keys, thumb and clicks all move the scroll bar: that is a scroll of the list box.
    QObject::connect(bar, &QScrollBar::valueChanged, widget, [&list, echo](int top) {
        if (!*echo) list.setTopIndex(top);
    });
    // Rows are laid out after they are added; a top row set before that is shown once they are.
    QObject::connect(bar, &QScrollBar::rangeChanged, widget, [showTop] { showTop(); });
}

QPushButton* makeCommandButton(QWidget* parent, CommandButton& button, QRect geometry) {
    auto* w = new QPushButton(formText(button.caption()), parent);
    w->setGeometry(geometry);
    w->setFont(smallFont());
    QObject::connect(w, &QPushButton::clicked, w, [&button] { button.press(); });
    return w;
}

void buildFilesPanel(QWidget* client, frmTessaro& form) {
    heading(client, form.Label1[11], {8, 8, 77, 16}, "Label1_11");
    nameLabel(client, form.ButtonNameLabel, {88, 8, 185, 16}, "ButtonNameLabel");
    heading(client, form.Label1[12], {8, 28, 77, 16}, "Label1_12");
    nameLabel(client, form.ButtonTempLabel, {88, 28, 185, 16}, "ButtonTempLabel");

    heading(client, form.Label1[10], {280, 8, 169, 17}, "Label1_10");
    listWidget(client, form.List2, {280, 28, 169, 173}, "List2");
    heading(client, form.Label1[9], {456, 8, 169, 17}, "Label1_9");
    listWidget(client, form.List1, {456, 28, 169, 173}, "List1");

    makeCommandButton(client, form.Command5, {280, 204, 169, 17})->setObjectName(QStringLiteral("Command5"));
    makeCommandButton(client, form.Command3, {456, 204, 169, 17})->setObjectName(QStringLiteral("Command3"));
}

}  // namespace tessaro
