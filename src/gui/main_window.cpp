#include "gui/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/bindings.h"
#include "gui/files_panel.h"
#include "gui/preview.h"

namespace tessaro {

namespace {

QFont smallFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(6.75);
    f.setBold(false);  // not inherited from the bold frame titles
    return f;
}

QFont titleFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

template <typename W>
W* place(W* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
    return w;
}

QGroupBox* frame(QWidget* parent, const QString& title, int x, int y, int w, int h) {
    auto* box = place(new QGroupBox(title, parent), x, y, w, h);
    box->setFont(titleFont());
    return box;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = place(new QLabel(text, parent), x, y, w, h);
    l->setFont(smallFont());
    return l;
}

QLineEdit* lineEdit(QWidget* parent, TextBox& box, int x, int y, int w, int h) {
    auto* e = place(new QLineEdit(parent), x, y, w, h);
    e->setFont(smallFont());
    e->setAlignment(Qt::AlignCenter);
    bindLineEdit(e, box);
    return e;
}

}  // namespace

QString MainWindow::windowTitleText() {
    return QStringLiteral("Tessaro Version 1.0") + QStringLiteral("   ") +
           QStringLiteral("by the Tessaro team");
}

MainWindow::MainWindow(frmTessaro& form, QtPlatform& platform) : form_(form), platform_(platform) {
    setWindowTitle(windowTitleText());
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    resize(632, 612);

    preview_ = new PreviewWidget(form_, client_);
    preview_->move(8, 412);

    QGroupBox* frame1 = frame(client_, QStringLiteral("Button Settings"), 8, 48, 129, 361);
    QGroupBox* frame2 = frame(client_, QStringLiteral("Text Settings"), 144, 48, 129, 361);
    buildButtonSettings(frame1);
    buildTextSettings(frame2);
    buildFilesPanel(client_, form_);
}

void MainWindow::buildButtonSettings(QWidget* f) {
    lineEdit(f, form_.BevelSize, 8, 168, 30, 16);
    label(f, form_.Label1[7].caption(), 42, 170, 80, 14);
}

void MainWindow::buildTextSettings(QWidget* f) {
    auto* caption = place(new QPlainTextEdit(f), 8, 18, 113, 56);
    caption->setFont(smallFont());
    caption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caption->setObjectName(QStringLiteral("TextOnButton"));
    bindCaptionEdit(caption, form_.TextOnButton);
}

}  // namespace tessaro
