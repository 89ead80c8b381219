#include "gui/image_panel.h"

#include <cmath>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gui/bindings.h"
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

// Shows the viewer surface; mouse moves and releases go to the form in viewer pixels. A picture
// file dropped on it is imported as Import Image/ Logo imports the file its dialog chose.
class ViewerWidget : public QWidget {
public:
    ViewerWidget(frmTessaro& form, PictureBox& box, QWidget* parent)
        : QWidget(parent), form_(form), box_(box) {
        setMouseTracking(true);
        setAcceptDrops(true);
        setObjectName(QStringLiteral("ClientPic"));
        box_.changed.connect([this] { sync(); });
        sync();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // On a high-density screen each pixel of the picture becomes a block of whole screen
        // pixels, never a blur.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(0, 0, box_.canvas.image());
    }
    // The picture's pixel under the mouse: on a high-density screen the mouse moves in parts
    // of a pixel, and every part of a pixel is that pixel.
    void mouseMoveEvent(QMouseEvent* e) override {
        box_.mouseMove(std::floor(e->position().x()), std::floor(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        box_.mouseUp(std::floor(e->position().x()), std::floor(e->position().y()));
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
    void sync() {
        resize(box_.canvas.width(), box_.canvas.height());
        update();
    }
    frmTessaro& form_;
    PictureBox& box_;
};

void bindScrollBar(QScrollBar* bar, ScrollBar& model) {
    auto sync = [bar, &model] {
        QSignalBlocker block(bar);
        bar->setRange(0, model.max());
        bar->setPageStep(model.largeChange());
        bar->setValue(model.value());
        bar->setVisible(model.visible());
    };
    sync();
    model.changed.connect(sync);
    QObject::connect(bar, &QScrollBar::sliderMoved, bar, [&model](int v) { model.drag(v); });
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar, &model](int v) {
        if (!bar->isSliderDown()) model.setValue(v);
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [bar, &model] { model.setValue(bar->value()); });
}

}  // namespace

void buildImageFrame(QWidget* f, frmTessaro& form) {
    auto* pick = new QCheckBox(form.Check3.caption(), f);
    pick->setGeometry(8, 18, 120, 14);
    pick->setFont(smallFont());
    pick->setObjectName(QStringLiteral("Check3"));
    bindCheckBox(pick, form.Check3);

    auto* import = new QPushButton(form.Command6.caption(), f);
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

    auto* viewer = new ViewerWidget(form, form.ClientPic, f);
    viewer->move(158, 18);
    auto* h = new QScrollBar(Qt::Horizontal, f);
    h->setGeometry(158, 148, 128, 16);
    h->setObjectName(QStringLiteral("HScroll1"));
    bindScrollBar(h, form.HScroll1);
    auto* v = new QScrollBar(Qt::Vertical, f);
    v->setGeometry(288, 18, 16, 128);
    v->setObjectName(QStringLiteral("VScroll1"));
    bindScrollBar(v, form.VScroll1);
    // The bars take the keyboard too: Tab reaches them and the arrow keys move them.
    h->setFocusPolicy(Qt::StrongFocus);
    v->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace tessaro
