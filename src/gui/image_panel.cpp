#include "gui/image_panel.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "gui/bindings.h"
#include "gui/translations.h"
#include "gui/widgets.h"
#include "model/design_fields.h"
#include "ui/handlers.h"

namespace tessaro {

namespace {

// Every file name ending a picture can have that the program reads.
QStringList pictureSuffixes() {
    QStringList out;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        out << QString::fromLatin1(format);
    return out;
}

// Whether a scroll bar follows its form control: at 100 % it does, at another zoom the
// viewer moves it over the zoomed picture itself.
struct BarLink {
    bool attached = true;
    std::function<void()> sync;  // shows the form control's state in the bar again
};

void bindScrollBar(QScrollBar* bar, ScrollBar& model, BarLink& link) {
    link.sync = [bar, &model] {
        QSignalBlocker block(bar);
        bar->setRange(0, model.max());
        bar->setPageStep(model.largeChange());
        bar->setValue(model.value());
        bar->setVisible(model.visible());
    };
    link.sync();
    model.changed.connect([&link] {
        if (link.attached) link.sync();
    });
    QObject::connect(bar, &QScrollBar::sliderMoved, bar, [&model, &link](int v) {
        if (link.attached) model.drag(v);
    });
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar, &model, &link](int v) {
        if (link.attached && !bar->isSliderDown()) model.setValue(v);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [bar, &model, &link] {
        if (link.attached) model.setValue(bar->value());
    });
}

constexpr int kViewerSide = 128;

// A label without text is named `name`; with text, by its text.
void nameWhileEmpty(QLabel* w, Label& label, const QString& name) {
    const auto sync = [w, &label, name] {
        const QString wanted = label.caption().isEmpty() ? name : QString();
        if (w->accessibleName() != wanted) w->setAccessibleName(wanted);
    };
    label.changed.connect(sync);
    sync();
}

// Shows the viewer surface; mouse moves and releases go to the form in viewer pixels. A picture
// file dropped on it is imported as Import Image/ Logo imports the file its dialog chose.
//
// Once a picture is loaded the viewer takes the focus and the keyboard does what the mouse
// does: the arrow keys move a cross-hair over the picture (with Shift ten steps at a time;
// at the viewer's edge the picture scrolls under it), the colour under it is shown as under
// the mouse, and Enter or Space picks it as a click there does.
class ViewerWidget : public QWidget, public PictureZoom {
public:
    ViewerWidget(frmTessaro& form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        setAcceptDrops(true);
        setObjectName(QStringLiteral("ClientPic"));
        // No stop for Tab until there is a picture to pick from.
        setFocusPolicy(Qt::NoFocus);
        pictureKey_ = form_.ClientPic2.canvas.image().cacheKey();
        form_.ClientPic.changed.connect([this] { sync(); });
        form_.ClientPic2.changed.connect([this] { sync(); });
    }

    // The cross-hair, in the viewer's own pixels.
    QPoint crossHair() const { return cross_; }

    void attachBars(QScrollBar* h, QScrollBar* v) {
        h_ = h;
        v_ = v;
        bindScrollBar(h, form_.HScroll1, hLink_);
        bindScrollBar(v, form_.VScroll1, vLink_);
        for (QScrollBar* bar : {h, v})
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
                if (zoom_ != 100) update();
            });
        sync();
    }

    int zoom() const override { return zoom_; }
    void setZoom(int zoom) override {
        if (zoom != kFit && !zoomSteps().contains(zoom)) return;
        zoom_ = zoom;
        hLink_.attached = vLink_.attached = zoom == 100;
        sync();
    }
    double scaleFor(int zoom) const override {
        if (zoom != kFit) return zoom / 100.0;
        const QImage& picture = form_.ClientPic2.canvas.image();
        const double fits = std::min(static_cast<double>(kViewerSide) / std::max(1, picture.width()),
                                     static_cast<double>(kViewerSide) / std::max(1, picture.height()));
        return fits >= 1 ? std::min(8.0, std::floor(fits)) : fits;
    }
    QPoint picturePixel(QPointF at) const override {
        if (zoom_ == 100) {
            // The viewer's own pixel, counted from the picture's pixel the bars point at.
            const QPoint v(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
            if (form_.ClientPic.canvas.point(v.x(), v.y()) == kNoColor) return {-1, -1};
            return v + QPoint(form_.HScroll1.value(), form_.VScroll1.value());
        }
        const double s = scale();
        const QPoint p(static_cast<int>(std::floor((at.x() + h_->value()) / s)),
                       static_cast<int>(std::floor((at.y() + v_->value()) / s)));
        const QImage& picture = form_.ClientPic2.canvas.image();
        return picture.rect().contains(p) ? p : QPoint(-1, -1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // On a high-density screen, and zoomed in, each pixel of the picture becomes a block of
        // whole screen pixels, never a blur.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (zoom_ == 100) {
            p.drawImage(0, 0, form_.ClientPic.canvas.image());
        } else if (const double s = scale(); s < 1) {
            p.drawImage(0, 0, fitted());
        } else {
            p.save();
            p.translate(-h_->value(), -v_->value());
            p.scale(s, s);
            p.drawImage(0, 0, form_.ClientPic2.canvas.image());
            p.restore();
        }
        if (hasFocus()) drawCrossHair(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // The keyboard goes on from where the mouse was.
        cross_ = QPoint(static_cast<int>(std::floor(e->position().x())),
                        static_cast<int>(std::floor(e->position().y())));
        if (hasFocus()) update();
        hoverAt(e->position());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { releaseAt(e->position()); }
    void leaveEvent(QEvent* e) override {
        QWidget::leaveEvent(e);
        if (pointerColour) pointerColour(kNoColor);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (isClickKey(e)) {
            releaseAt(crossCentre());
            return;
        }
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        const int steps = shift ? 10 : 1;
        QPoint way;
        switch (e->key()) {
            case Qt::Key_Left: way = {-1, 0}; break;
            case Qt::Key_Right: way = {1, 0}; break;
            case Qt::Key_Up: way = {0, -1}; break;
            case Qt::Key_Down: way = {0, 1}; break;
            default: QWidget::keyPressEvent(e); return;
        }
        moveCrossHair(way * steps);
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        hoverAt(crossCentre());
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        if (pointerColour) pointerColour(kNoColor);
        update();
    }
    void wheelEvent(QWheelEvent* e) override {
        // Ctrl and the wheel zoom; the wheel alone moves the picture up and down.
        if (e->modifiers() & Qt::ControlModifier) {
            if (e->angleDelta().y() > 0) zoomIn();
            if (e->angleDelta().y() < 0) zoomOut();
            e->accept();
            return;
        }
        if (v_ && v_->isVisible()) QCoreApplication::sendEvent(v_, e);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!draggedFile(e->mimeData(), pictureSuffixes()).isEmpty()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        const QString path = draggedFile(e->mimeData(), pictureSuffixes());
        if (path.isEmpty()) return;
        e->acceptProposedAction();
        ImportPictureFile(form_, path);
    }

private:
    // One step of the cross-hair in the viewer's pixels: a pixel of the picture where the
    // picture is shown larger, else a pixel of the viewer.
    int step() const { return zoom_ == 100 ? 1 : std::max(1, static_cast<int>(scale())); }
    QPointF crossCentre() const { return QPointF(cross_) + QPointF(0.5, 0.5); }

    // Moves the cross-hair by `by` steps; past the viewer's edge the bar there scrolls the
    // picture instead, as far as it goes.
    void moveCrossHair(QPoint by) {
        const int unit = step();
        QPoint to = cross_ + by * unit;
        const auto scrollFor = [](QScrollBar* bar, int& at, int extent) {
            const int last = std::max(0, extent - 1);
            const int past = at < 0 ? at : std::max(0, at - last);
            if (past != 0 && bar && bar->isVisible()) bar->setValue(bar->value() + past);
            at = std::clamp(at, 0, last);
        };
        scrollFor(h_, to.rx(), width());
        scrollFor(v_, to.ry(), height());
        cross_ = to;
        update();
        hoverAt(crossCentre());
    }

    // What the mouse over a point of the viewer does: the colour there in the readouts, the
    // status bar and the viewer's description.
    void hoverAt(QPointF at) {
        const QPoint viewerPixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
        const QPoint p = picturePixel(at);
        if (zoom_ == 100) {
            // The picture's pixel under the mouse: on a high-density screen the mouse moves in
            // parts of a pixel, and every part of a pixel is that pixel.
            form_.ClientPic.mouseMove(viewerPixel.x(), viewerPixel.y());
        } else if (p.x() >= 0) {
            ShowPictureColour(form_, p.x(), p.y());
        }
        // The colour shown there: the viewer's own pixel at 100 %, else the picture's.
        const RgbColor shown = zoom_ == 100 ? form_.ClientPic.canvas.point(viewerPixel.x(), viewerPixel.y())
                                            : (p.x() < 0 ? kNoColor : form_.ClientPic2.canvas.point(p.x(), p.y()));
        if (pointerColour) pointerColour(shown);
        if (hasFocus()) describe(p, shown);
    }

    // What a click at a point of the viewer does: the colour there picked, while picking is on.
    void releaseAt(QPointF at) {
        if (zoom_ == 100) {
            form_.ClientPic.mouseUp(std::floor(at.x()), std::floor(at.y()));
        } else if (const QPoint p = picturePixel(at); p.x() >= 0) {
            TakePictureColour(form_, p.x(), p.y());
        }
    }

    void describe(QPoint pixel, RgbColor shown) {
        const QString text =
            pixel.x() < 0 || shown == kNoColor
                ? QCoreApplication::translate("ImageFrame", "Cross-hair outside the picture.")
                : QCoreApplication::translate("ImageFrame", "Cross-hair at %1, %2: %3, red %4, green %5, blue %6.")
                      .arg(pixel.x())
                      .arg(pixel.y())
                      .arg(colourText(shown))
                      .arg(redPart(shown))
                      .arg(greenPart(shown))
                      .arg(bluePart(shown));
        // What the viewer is for follows, as its tooltip says it.
        const QString described = toolTip().isEmpty() ? text : text + u' ' + toolTip();
        if (accessibleDescription() != described) setAccessibleDescription(described);
    }

    // A cross of dotted black over white through the cross-hair's pixel, so that it shows on
    // every colour, with the pixel itself left clear.
    void drawCrossHair(QPainter& p) const {
        const int unit = step();
        const QRect pixel(cross_, QSize(unit, unit));
        const int arm = 6;
        const int cx = pixel.center().x(), cy = pixel.center().y();
        const QLine lines[] = {{pixel.left() - arm, cy, pixel.left() - 2, cy},
                               {pixel.right() + 2, cy, pixel.right() + arm, cy},
                               {cx, pixel.top() - arm, cx, pixel.top() - 2},
                               {cx, pixel.bottom() + 2, cx, pixel.bottom() + arm}};
        for (const QPen& pen : {QPen(Qt::white, 3), QPen(Qt::black, 1)}) {
            p.setPen(pen);
            for (const QLine& l : lines) p.drawLine(l);
        }
    }

    // A picture newly loaded: the keyboard can pick from it, so the viewer takes the focus
    // with the cross-hair in its middle.
    void pictureLoaded() {
        cross_ = QPoint(width() / 2, height() / 2);
        setFocusPolicy(Qt::StrongFocus);
        setFocus(Qt::OtherFocusReason);
        if (hasFocus()) hoverAt(crossCentre());
        update();
    }

    // The picture made smaller to fit, made again only when the picture or the scale changes.
    const QImage& fitted() const {
        const QImage& picture = form_.ClientPic2.canvas.image();
        const double s = scale();
        const QSize size(std::max(1, static_cast<int>(std::lround(picture.width() * s))),
                         std::max(1, static_cast<int>(std::lround(picture.height() * s))));
        if (fittedKey_ != picture.cacheKey() || fitted_.size() != size) {
            fitted_ = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            fittedKey_ = picture.cacheKey();
        }
        return fitted_;
    }

    void sync() {
        const bool loaded = form_.ClientPic2.canvas.image().cacheKey() != pictureKey_;
        pictureKey_ = form_.ClientPic2.canvas.image().cacheKey();
        if (zoom_ == 100) {
            resize(form_.ClientPic.canvas.width(), form_.ClientPic.canvas.height());
            if (h_) hLink_.sync();
            if (v_) vLink_.sync();
        } else if (h_ && v_) {
            // The picture at its scale, seen through the viewer's square; the bars move over it.
            const QImage& picture = form_.ClientPic2.canvas.image();
            const double s = scale();
            const int w = static_cast<int>(std::ceil(picture.width() * s));
            const int h = static_cast<int>(std::ceil(picture.height() * s));
            resize(std::min(w, kViewerSide), std::min(h, kViewerSide));
            for (auto [bar, extent] : {std::pair{h_, w}, std::pair{v_, h}}) {
                QSignalBlocker block(bar);
                const int middle = bar->maximum() > 0 ? bar->value() + kViewerSide / 2 : 0;
                bar->setRange(0, std::max(0, extent - kViewerSide));
                bar->setPageStep(kViewerSide);
                bar->setSingleStep(std::max(1, static_cast<int>(s)));
                bar->setValue(middle - kViewerSide / 2);
                bar->setVisible(extent > kViewerSide);
            }
        }
        // The cross-hair stays on the viewer as it changes size.
        cross_ = QPoint(std::clamp(cross_.x(), 0, std::max(0, width() - 1)),
                        std::clamp(cross_.y(), 0, std::max(0, height() - 1)));
        update();
        if (loaded) pictureLoaded();
    }

    frmTessaro& form_;
    QScrollBar* h_ = nullptr;
    QScrollBar* v_ = nullptr;
    BarLink hLink_, vLink_;
    int zoom_ = 100;
    mutable QImage fitted_;
    mutable qint64 fittedKey_ = 0;
    qint64 pictureKey_ = 0;  // the picture the viewer last showed
    QPoint cross_;
};

}  // namespace

PictureZoom* buildImageFrame(QWidget* f, frmTessaro& form) {
    auto* pick = new QCheckBox(formText(form.Check3.caption()), f);
    pick->setGeometry(8, 18, 120, 14);
    pick->setFont(smallFont());
    pick->setObjectName(QStringLiteral("Check3"));
    bindCheckBox(pick, form.Check3);

    auto* import = new QPushButton(formText(form.Command6.caption()), f);
    import->setGeometry(8, 36, 120, 18);
    import->setFont(smallFont());
    import->setObjectName(QStringLiteral("Command6"));
    QObject::connect(import, &QPushButton::clicked, import, [&form] { form.Command6.press(); });

    // The readouts are named by what they show while they are empty, so that a screen reader
    // does not take the frame's title for each of them.
    const QString empty[] = {QCoreApplication::translate("ImageFrame", "Colour slot picked into"),
                             QCoreApplication::translate("ImageFrame", "Picked colour, hexadecimal"),
                             QCoreApplication::translate("ImageFrame", "Picked colour, red, green and blue")};
    int y = 58, i = 0;
    for (Label* l : {&form.ClientColorLabel, &form.HEXLabel, &form.RGBLabel}) {
        auto* w = new ModelLabel(*l, f);
        w->setGeometry(8, y, 120, 14);
        w->setFont(smallFont());
        nameWhileEmpty(w, *l, empty[i++]);
        y += 16;
    }
    auto* help = new ModelLabel(form.Label3, f);
    help->setGeometry(8, 108, 120, 66);
    help->setWordWrap(true);
    help->setFont(smallFont());

    auto* swatch = new ModelLabel(form.ClientSwatch, f, true);
    swatch->setGeometry(136, 18, 14, 144);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    nameWhileEmpty(swatch, form.ClientSwatch, QCoreApplication::translate("ImageFrame", "Picked colour"));

    auto* viewer = new ViewerWidget(form, f);
    viewer->move(158, 18);
    auto* h = new QScrollBar(Qt::Horizontal, f);
    h->setGeometry(158, 148, 128, 16);
    h->setObjectName(QStringLiteral("HScroll1"));
    auto* v = new QScrollBar(Qt::Vertical, f);
    v->setGeometry(288, 18, 16, 128);
    v->setObjectName(QStringLiteral("VScroll1"));
    viewer->attachBars(h, v);
    // The bars take the keyboard too: Tab reaches them and the arrow keys move them.
    h->setFocusPolicy(Qt::StrongFocus);
    v->setFocusPolicy(Qt::StrongFocus);
    return viewer;
}

void PictureZoom::zoomIn() { setZoom(zoomStepIn(scale())); }

void PictureZoom::zoomOut() { setZoom(zoomStepOut(scale(), scaleFor(kFit), zoom())); }

}  // namespace tessaro
