#include "gui/image_panel.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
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

// Shows the viewer surface; mouse moves and releases go to the form in viewer pixels. A picture
// file dropped on it is imported as Import Image/ Logo imports the file its dialog chose.
class ViewerWidget : public QWidget, public PictureZoom {
public:
    ViewerWidget(frmTessaro& form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        setAcceptDrops(true);
        setObjectName(QStringLiteral("ClientPic"));
        form_.ClientPic.changed.connect([this] { sync(); });
        form_.ClientPic2.changed.connect([this] { sync(); });
    }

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
            return;
        }
        const double s = scale();
        if (s < 1) {
            p.drawImage(0, 0, fitted());
            return;
        }
        p.translate(-h_->value(), -v_->value());
        p.scale(s, s);
        p.drawImage(0, 0, form_.ClientPic2.canvas.image());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (zoom_ == 100) {
            // The picture's pixel under the mouse: on a high-density screen the mouse moves in
            // parts of a pixel, and every part of a pixel is that pixel.
            form_.ClientPic.mouseMove(std::floor(e->position().x()), std::floor(e->position().y()));
        } else if (const QPoint p = picturePixel(e->position()); p.x() >= 0) {
            ShowPictureColour(form_, p.x(), p.y());
        }
        if (pointerColour) {
            // The colour shown there: the viewer's own pixel at 100 %, else the picture's.
            const QPoint p = picturePixel(e->position());
            if (zoom_ == 100)
                pointerColour(form_.ClientPic.canvas.point(std::floor(e->position().x()), std::floor(e->position().y())));
            else
                pointerColour(p.x() < 0 ? kNoColor : form_.ClientPic2.canvas.point(p.x(), p.y()));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (zoom_ == 100) {
            form_.ClientPic.mouseUp(std::floor(e->position().x()), std::floor(e->position().y()));
        } else if (const QPoint p = picturePixel(e->position()); p.x() >= 0) {
            TakePictureColour(form_, p.x(), p.y());
        }
    }
    void leaveEvent(QEvent* e) override {
        QWidget::leaveEvent(e);
        if (pointerColour) pointerColour(kNoColor);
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
        update();
    }

    frmTessaro& form_;
    QScrollBar* h_ = nullptr;
    QScrollBar* v_ = nullptr;
    BarLink hLink_, vLink_;
    int zoom_ = 100;
    mutable QImage fitted_;
    mutable qint64 fittedKey_ = 0;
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

    int y = 58;
    for (Label* l : {&form.ClientColorLabel, &form.HEXLabel, &form.RGBLabel}) {
        auto* w = new ModelLabel(*l, f);
        w->setGeometry(8, y, 120, 14);
        w->setFont(smallFont());
        y += 16;
    }
    auto* help = new ModelLabel(form.Label3, f);
    help->setGeometry(8, 108, 120, 66);
    help->setWordWrap(true);
    help->setFont(smallFont());

    auto* swatch = new ModelLabel(form.ClientSwatch, f, true);
    swatch->setGeometry(136, 18, 14, 144);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);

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
