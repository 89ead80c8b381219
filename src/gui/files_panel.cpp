#include "gui/files_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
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

// A white, centred label showing a name the program writes.
QLabel* nameLabel(QWidget* parent, Label& label, QRect geometry, const char* name) {
    auto* w = heading(parent, label, geometry, name);
    w->setAlignment(Qt::AlignCenter);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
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
        if (list.selected() != widget->currentRow()) {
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
        }
        showTop();
    };
    show();
    list.changed.connect(show);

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
