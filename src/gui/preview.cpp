#include "gui/preview.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QWheelEvent>

#include "raster/rounding.h"
#include "raster/text.h"
#include "render/burn_in.h"
#include "ui/render_button.h"

namespace tessaro {

QImage composeButton(frmTessaro& form) {
    QImage img = form.ButtonPic.canvas.image().copy();
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    if (form.ButtonText[0].visible())
        drawCaptionLines(img, form.ButtonText[0].font(), captionAsPrinted(form), &renderContextOf(form).fonts);
    return img;
}

CaptionPatch composeCaptionPatch(frmTessaro& form) {
    if (!form.ButtonText[0].visible()) return {};
    const QImage& surface = form.ButtonPic.canvas.image();
    const FontSpec font = form.ButtonText[0].font();
    std::vector<PrintedLine> lines = captionAsPrinted(form);
    // Each line's box, widened by a line height on every side for slanted and overhanging
    // glyphs and their softened edges.
    FontCache* fonts = &renderContextOf(form).fonts;
    const double pad = lineHeight(font, fonts) + 2;
    QRectF box;
    for (const PrintedLine& l : lines) {
        if (l.text.isEmpty()) continue;
        const QSizeF size = measureText(font, l.text, fonts);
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
    drawCaptionLines(patch.image, font, lines, fonts);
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

namespace {
int whole(double v) { return static_cast<int>(roundHalfEven(v)); }
}  // namespace

QPoint PreviewWidget::areaOrigin() const {
    return QPoint(std::max(0, -whole(form_.ButtonPic.left())),
                  std::max(0, -whole(form_.ButtonPic.top())));
}

QPoint PreviewWidget::buttonPosition() const {
    return areaOrigin() + QPoint(whole(form_.ButtonPic.left()), whole(form_.ButtonPic.top()));
}

void PreviewWidget::syncGeometry() {
    // The area and the button together: from the leftmost to the rightmost of their edges,
    // at the scale shown.
    const QPoint o = areaOrigin();
    const int w = std::max(whole(form_.Picture1.width()),
                           whole(form_.ButtonPic.left()) + form_.ButtonPic.canvas.width());
    const int h = std::max(whole(form_.Picture1.height()),
                           whole(form_.ButtonPic.top()) + form_.ButtonPic.canvas.height());
    resize(std::max(1, static_cast<int>(std::ceil((o.x() + w) * scale_))),
           std::max(1, static_cast<int>(std::ceil((o.y() + h) * scale_))));
}

void PreviewWidget::setScale(double scale) {
    if (scale == scale_ || !(scale > 0)) return;
    scale_ = scale;
    syncGeometry();
    update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn in the button's own pixels; the painter's scale makes each of them a block of
    // whole screen pixels at 100 % and above (never a blur), and blends them only where a
    // large button is fitted into a smaller area.
    p.scale(scale_, scale_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1);
    const RgbColor back = form_.Picture1.backColor();
    const QImage& surface = form_.ButtonPic.canvas.image();
    const QPoint at = buttonPosition();
    const QRect whole(0, 0, static_cast<int>(std::ceil(width() / scale_)), static_cast<int>(std::ceil(height() / scale_)));
    // The back colour only where the button does not cover it.
    QRegion around(whole);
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
    // The pixel under the mouse, also where the mouse moves in parts of a pixel or the button
    // is shown larger or smaller.
    const QPoint pixel(static_cast<int>(std::floor(e->position().x() / scale_)),
                       static_cast<int>(std::floor(e->position().y() / scale_)));
    const QPoint pos = pixel - areaOrigin();
    const int bx = pos.x() - whole(form_.ButtonPic.left());
    const int by = pos.y() - whole(form_.ButtonPic.top());
    QString tip;
    RgbColor shown = kNoColor;
    if (form_.ButtonPic.canvas.point(bx, by) != kNoColor) {
        form_.ButtonPic.mouseMove(bx, by);
        tip = form_.ButtonPic.toolTip();
        // The colour shown there: the caption's where it is drawn over the face.
        shown = form_.ButtonPic.canvas.point(bx, by);
        const CaptionPatch& patch = caption();
        const QPoint inPatch = QPoint(bx, by) - patch.at;
        if (!patch.image.isNull() && patch.image.rect().contains(inPatch)) {
            shown = fromQRgb(patch.image.pixel(inPatch));
        }
    } else {
        form_.Picture1.mouseMove(pos.x(), pos.y());
        tip = form_.Picture1.toolTip();
        shown = form_.Picture1.backColor();
    }
    setToolTip(tip);
    QToolTip::showText(e->globalPosition().toPoint(), tip, this);
    if (pointerColour) pointerColour(shown);
}

void PreviewWidget::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (pointerColour) pointerColour(kNoColor);
}

PreviewArea::PreviewArea(frmTessaro& form, QWidget* parent)
    : QScrollArea(parent), form_(form), preview_(new PreviewWidget(form, nullptr)) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidget(preview_);
    // The widget keeps the size it gives itself; the area only shows and scrolls it.
    setWidgetResizable(false);
    const auto refit = [this] { fit(); };
    form_.Picture1.changed.connect(refit);
    form_.ButtonPic.changed.connect(refit);
    if (parent) parent->installEventFilter(this);
    fit();
}

void PreviewArea::fit() {
    // The window's layout leaves 8 pixels above the area's place below the frames and 7 to 8
    // around it; the area is never larger than the window has room for.
    const QPoint at(8, 412);
    QSize room(whole(form_.Picture1.width()), whole(form_.Picture1.height()));
    if (parentWidget())
        room = room.boundedTo(
            QSize(parentWidget()->width() - at.x() - 7, parentWidget()->height() - at.y() - 8));
    setGeometry(QRect(at, room.expandedTo(QSize(1, 1))));
    preview_->setScale(scaleFor(zoom_));
    preview_->syncGeometry();
    // The button's middle in view.
    const double s = preview_->scale();
    const QPoint middle = preview_->areaOrigin() +
                          QPoint(whole(form_.ButtonPic.left() + form_.ButtonPic.canvas.width() / 2.0),
                                 whole(form_.ButtonPic.top() + form_.ButtonPic.canvas.height() / 2.0));
    ensureVisible(whole(middle.x() * s), whole(middle.y() * s), viewport()->width() / 2, viewport()->height() / 2);
    if (fitted) fitted();
}

double PreviewArea::scaleFor(int zoom) const {
    if (zoom != kFitZoom) return zoom / 100.0;
    // Fit: the largest whole scale (up to 8) at which the button fits in the area, or the
    // fraction that fits a button larger than the area into it.
    // The area around the button is shown too, so the view scrolls: room is left for the bars.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int bw = std::max(1, form_.ButtonPic.canvas.width());
    const int bh = std::max(1, form_.ButtonPic.canvas.height());
    const double fits = std::min(static_cast<double>(width() - bar) / bw, static_cast<double>(height() - bar) / bh);
    if (fits >= 1) return std::min(8.0, std::floor(fits));
    return std::max(fits, 1.0 / 64);
}

void PreviewArea::setZoom(int zoom) {
    if (zoom != kFitZoom && !zoomSteps().contains(zoom)) return;
    zoom_ = zoom;
    fit();
}

void PreviewArea::zoomIn() { setZoom(zoomStepIn(preview_->scale())); }

void PreviewArea::zoomOut() { setZoom(zoomStepOut(preview_->scale(), scaleFor(kFitZoom), zoom_)); }

void PreviewArea::wheelEvent(QWheelEvent* e) {
    // Ctrl and the wheel zoom, as in picture programs; the wheel alone scrolls.
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->angleDelta().y() > 0) zoomIn();
        if (e->angleDelta().y() < 0) zoomOut();
        e->accept();
        return;
    }
    QScrollArea::wheelEvent(e);
}

bool PreviewArea::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) fit();
    return QScrollArea::eventFilter(watched, e);
}

}  // namespace tessaro
