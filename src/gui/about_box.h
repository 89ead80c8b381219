#pragma once
#include <QDialog>
#include <QIcon>

namespace tessaro {

// The program's icon: the start-up button with a "T", drawn by the program itself at 16, 32,
// 48, 64, 128 and 256 pixels (scripts/make-icons) and built into the program.
QIcon programIcon();

// "Tessaro Info": a small fixed-size box with a picture, the product line and the publisher.
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* parent);
};

}  // namespace tessaro
