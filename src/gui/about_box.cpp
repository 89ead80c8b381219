#include "gui/about_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};
}  // namespace

QIcon programIcon() {
    QIcon icon;
    // For 16 this names :/icons/16.png, so a new size needs a resource named to match.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(AboutText::tr("Tessaro Info"));
    setFixedSize(242, 172);
    setModal(false);
    auto* pic = new QLabel(this);
    pic->setPixmap(programIcon().pixmap(QSize(48, 48)));
    pic->setGeometry(8, 8, 48, 48);
    // The version in the palette's link colour: blue under a light palette, and readable
    // under a dark one.
    auto* product = new QLabel(
        QStringLiteral("<b>TESSARO</b><br><span style='color:%1; font-weight:bold'>Version 1.0</span>")
            .arg(palette().color(QPalette::Link).name()),
        this);
    product->setGeometry(62, 10, 170, 40);
    auto* details = new QLabel(AboutText::tr("Button images, pixel for pixel.<br><br>"
                                             "Made by the Tessaro team.<br>"
                                             "Free software under the MIT licence."),
                               this);
    details->setGeometry(10, 62, 222, 100);
    details->setWordWrap(true);
    details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace tessaro
