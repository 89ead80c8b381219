#include "gui/preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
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

CaptionPatch composeCaptionPatch(const frmTessaro& form) {
    if (!form.ButtonText[0].visible()) return {};
    const QImage& surface = form.ButtonPic.canvas.image();
    const FontSpec font = form.ButtonText[0].font();
    std::vector<PrintedLine> lines = captionAsPrinted(form);
    // Each line's box, widened by a line height on every side for slanted and overhanging
    // glyphs and their softened edges.
    const double pad = lineHeight(font) + 2;
    QRectF box;
    for (const PrintedLine& l : lines) {
        if (l.text.isEmpty()) continue;
        const QSizeF size = measureText(font, l.text);
        box |= QRectF(l.left - pad, l.top - pad, size.width() + 2 * pad, size.height() + 2 * pad);
    }
    const QRect area = box.toAlignedRect() & surface.rect();
    if (area.isEmpty()) return {};
    CaptionPatch patch{area.topLeft(), surface.copy(area)};
    patch.image.setDotsPerMeterX(3780);
    patch.image.setDotsPerMeterY(3780);
    // Moved by whole pixels, every line keeps its place within its pixels.
    for (PrintedLine& l : lines) {
        l.left -= area.x();
        l.top -= area.y();
    }
    drawCaptionLines(patch.image, font, lines);
    return patch;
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
    const QImage& surface = form_.ButtonPic.canvas.image();
    const QPoint at(static_cast<int>(roundHalfEven(form_.ButtonPic.left())),
                    static_cast<int>(roundHalfEven(form_.ButtonPic.top())));
    // The back colour only where the button does not cover it.
    QRegion around(rect());
    around -= QRect(at, surface.size());
    const QColor backColor(redPart(back), greenPart(back), bluePart(back));
    for (const QRect& r : around) p.fillRect(r, backColor);
    p.drawImage(at, surface);
    const CaptionPatch& patch = caption();
    if (!patch.image.isNull()) p.drawImage(at + patch.at, patch.image);
}

const CaptionPatch& PreviewWidget::caption() {
    if (stale_) {
        caption_ = composeCaptionPatch(form_);
        stale_ = false;
    }
    return caption_;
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
