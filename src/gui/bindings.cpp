#include "gui/bindings.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextOption>

namespace tessaro {

namespace {

QString toWidgetLines(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}
QString toControlLines(QString s) {
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s;
}

class KeyForwarder : public QObject {
public:
    KeyForwarder(TextBox& box, QObject* parent) : QObject(parent), box_(box) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) box_.pressKey(static_cast<QKeyEvent*>(e)->key());
        return false;
    }

private:
    TextBox& box_;
};

}  // namespace

void bindLineEdit(QLineEdit* edit, TextBox& box) {
    edit->setText(box.text());
    edit->setEnabled(box.enabled());
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, &box](const QString& t) {
        if (!box.typeText(t)) {
            const int pos = edit->cursorPosition() - static_cast<int>(t.size() - box.text().size());
            QSignalBlocker block(edit);
            edit->setText(box.text());
            edit->setCursorPosition(std::max(0, pos));
        }
    });
    box.change.connect([edit, &box] {
        if (edit->text() != box.text()) {
            QSignalBlocker block(edit);
            edit->setText(box.text());
        }
    });
    box.viewChanged.connect([edit, &box] { edit->setEnabled(box.enabled()); });
    edit->installEventFilter(new KeyForwarder(box, edit));
}

void bindCaptionEdit(QPlainTextEdit* edit, TextBox& box) {
    // Every line is centred by the document's own text option, not by formatting the text:
    // formatting on each change would fill the undo history and Ctrl+Z would undo nothing.
    QTextOption centred = edit->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    edit->document()->setDefaultTextOption(centred);
    // Tab goes to the next control; a caption holds no tab characters.
    edit->setTabChangesFocus(true);
    {
        QSignalBlocker block(edit);
        edit->setPlainText(toWidgetLines(box.text()));
    }
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, &box] {
        const QString t = toControlLines(edit->toPlainText());
        if (t != box.text()) box.setText(t);
    });
    box.change.connect([edit, &box] {
        if (toControlLines(edit->toPlainText()) != box.text()) {
            QSignalBlocker block(edit);
            edit->setPlainText(toWidgetLines(box.text()));
        }
    });
    edit->installEventFilter(new KeyForwarder(box, edit));
}

void bindCheckBox(QCheckBox* widget, CheckBox& box) {
    widget->setTristate(false);
    widget->setCheckState(box.value() == 0 ? Qt::Unchecked
                                           : (box.value() == 2 ? Qt::PartiallyChecked : Qt::Checked));
    QObject::connect(widget, &QCheckBox::clicked, widget, [widget, &box](bool on) {
        box.setValue(on ? 1 : 0);
        // The handlers may have set the value back; show what the control holds.
        QSignalBlocker block(widget);
        widget->setChecked(box.ticked());
    });
    box.click.connect([widget, &box] {
        QSignalBlocker block(widget);
        widget->setCheckState(box.value() == 0 ? Qt::Unchecked
                                               : (box.value() == 2 ? Qt::PartiallyChecked : Qt::Checked));
    });
}

void bindOptionGroup(const QVector<QRadioButton*>& buttons, OptionGroup& group) {
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setChecked(group.value(i));
        QObject::connect(buttons[i], &QRadioButton::toggled, buttons[i], [i, &group](bool on) {
            if (on) group.select(i);
        });
    }
    // A choice made by the program: the buttons are exclusive, so checking one unchecks the
    // other, whose toggle off the handler above ignores.
    group.click.connect([buttons](int i) {
        if (i < 0 || i >= buttons.size() || buttons[i]->isChecked()) return;
        QSignalBlocker block(buttons[i]);
        buttons[i]->setChecked(true);
    });
}

}  // namespace tessaro
