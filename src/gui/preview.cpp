#include "gui/preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "raster/rounding.h"
#include "raster/text.h"

namespace tessaro {

QImage composeButton(const frmTessaro& form) {
    QImage img = form.ButtonPic.canvas.image().copy();
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    for (int i : {1, 0}) {
        const CaptionLabel& l = form.ButtonText[static_cast<std::size_t>(i)];
        if (!l.visible()) continue;
        drawLabelText(img, l.font(), l.foreColor(), roundHalfEven(l.left()), roundHalfEven(l.top()),
                      l.caption());
    }
    return img;
}

PreviewWidget::PreviewWidget(frmTessaro& form, QWidget* parent) : QWidget(parent), form_(form) {
    setMouseTracking(true);
    form_.Picture1.changed.connect([this] {
        syncGeometry();
        update();
    });
    form_.ButtonPic.changed.connect([this] { update(); });
    for (auto& l : form_.ButtonText) l.changed.connect([this] { update(); });
    syncGeometry();
}

void PreviewWidget::syncGeometry() {
    resize(static_cast<int>(roundHalfEven(form_.Picture1.width())),
           static_cast<int>(roundHalfEven(form_.Picture1.height())));
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const RgbColor back = form_.Picture1.backColor();
    p.fillRect(rect(), QColor(redPart(back), greenPart(back), bluePart(back)));
    p.drawImage(QPoint(static_cast<int>(roundHalfEven(form_.ButtonPic.left())),
                       static_cast<int>(roundHalfEven(form_.ButtonPic.top()))),
                composeButton(form_));
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const int bx = pos.x() - static_cast<int>(roundHalfEven(form_.ButtonPic.left()));
    const int by = pos.y() - static_cast<int>(roundHalfEven(form_.ButtonPic.top()));
    QString tip;
    if (form_.ButtonPic.canvas.point(bx, by) != kNoColor) {
        form_.ButtonPic.mouseMove(bx, by);
        tip = form_.ButtonPic.toolTip();
    } else {
        form_.Picture1.mouseMove(pos.x(), pos.y());
        tip = form_.Picture1.toolTip();
    }
    setToolTip(tip);
    QToolTip::showText(e->globalPosition().toPoint(), tip, this);
}

}  // namespace tessaro
