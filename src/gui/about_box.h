#pragma once
#include <QDialog>

namespace tessaro {

// "Tessaro Info": a small fixed-size box with a picture, the product line and the publisher.
class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* parent);
};

}  // namespace tessaro
