/*
 * Shows a fixed-size notice whose message stays the same; callers only move it with centreOver()
 * and change the line under the message with setProgress().
 */
#include "gui/busy_notice.h"

#include <QCoreApplication>

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct BusyText {
    Q_DECLARE_TR_FUNCTIONS(BusyNotice)
};
}  // namespace

BusyNotice::BusyNotice()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      base_(BusyText::tr("PROCESSING please wait.... Thankyou!")) {
    setWindowTitle(QStringLiteral("frmBusy"));
    setFixedSize(137, 72);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(pal);
    label_ = new QLabel(base_, this);
    label_->setGeometry(8, 8, 121, 57);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    label_->setFont(f);
    label_->setStyleSheet(QStringLiteral("QLabel { color: #0000FF; background: #FFFFFF; }"));
    // Showing the notice leaves the user's window active.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void BusyNotice::centreOver(const QWidget* window) {
    if (!window) return;
    const QRect outer = window->frameGeometry();
    // A frame at left 100 and 800 wide puts the notice at 100 + 400 - 68 = 432.
    move(outer.left() + outer.width() / 2 - width() / 2, outer.top() + outer.height() / 2 - height() / 2);
}

void BusyNotice::setProgress(const QString& text) {
    // Starts from base_ each time, so progress lines replace one another instead of piling up.
    label_->setText(text.isEmpty() ? base_ : base_ + QStringLiteral("\n") + text);
}

}  // namespace tessaro
