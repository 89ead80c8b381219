#include "gui/preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "raster/rounding.h"
#include "raster/text.h"
#include "render/burn_in.h"

namespace tessaro {

QImage composeButton(const frmTessaro& form) {
    QImage img = form.ButtonPic.canvas.image().copy();
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    if (form.ButtonText[0].visible()) drawCaptionLines(img, form.ButtonText[0].font(), captionAsPrinted(form));
    return img;
}

PreviewWidget::PreviewWidget(frmTessaro& form, QWidget* parent) : QWidget(parent), form_(form) {
    setMouseTracking(true);
    const auto restale = [this] {
        stale_ = true;
        update();
    };
    form_.Picture1.changed.connect([this] {
        syncGeometry();
        update();
    });
    form_.ButtonPic.changed.connect(restale);
    for (auto& l : form_.ButtonText) l.changed.connect(restale);
    form_.TextOnButton.change.connect(restale);
    form_.Check6.click.connect(restale);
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
                composed());
}

const QImage& PreviewWidget::composed() {
    if (stale_) {
        composed_ = composeButton(form_);
        stale_ = false;
    }
    return composed_;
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
