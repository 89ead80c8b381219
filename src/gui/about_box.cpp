#include "gui/about_box.h"

#include <QLabel>
#include <QPixmap>

#include "raster/canvas.h"

namespace tessaro {

namespace {

// A little bevelled button drawn with the program's own surface.
QPixmap aboutPicture() {
    Canvas c(40, 40, 0x000000);
    for (int i = 1; i <= 6; ++i) {
        const RgbColor lit = makeRgb(192 - 32 * i, 42 * i > 255 ? 255 : 42 * i, 192 + 10 * i);
        const RgbColor shaded = makeRgb(0, 64 + 31 * i, 42 * i > 255 ? 255 : 42 * i);
        c.line(i, i, i, 39 - i, lit);
        c.line(i, i, 39 - i, i, lit);
        c.line(39 - i, i, 39 - i, 39 - i, shaded);
        c.line(i, 39 - i, 40 - i, 39 - i, shaded);
    }
    c.setFillColor(0x00FFFF00);
    c.floodFill(20, 20, 0x000000);
    return QPixmap::fromImage(c.image());
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Tessaro Info"));
    setFixedSize(242, 172);
    setModal(false);
    auto* pic = new QLabel(this);
    pic->setPixmap(aboutPicture());
    pic->setGeometry(10, 10, 40, 40);
    auto* product = new QLabel(
        QStringLiteral("<b>TESSARO</b><br><span style='color:#0000FF; font-weight:bold'>Version 1.0</span>"), this);
    product->setGeometry(62, 10, 170, 40);
    auto* details = new QLabel(QStringLiteral("Button images, pixel for pixel.<br><br>"
                                              "Made by the Tessaro team.<br>"
                                              "Free to use for your own buttons."),
                               this);
    details->setGeometry(10, 62, 222, 100);
    details->setWordWrap(true);
    details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace tessaro
