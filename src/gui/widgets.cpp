/*
 * Shows form controls as small Qt widgets and passes clicks and keys on to the model objects
 * behind them. Input calls the model's click methods; in the other direction the model's changed
 * signal makes a swatch repaint, a marker move and a label reread its caption. The widgets refer
 * to their models without owning them, so a model has to outlive its widget. The focusable picture
 * controls share isClickKey() and drawFocusFrame(), so that they react to the keyboard and show
 * focus alike.
 */
#include "gui/widgets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "gui/translations.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct WidgetText {
    Q_DECLARE_TR_FUNCTIONS(Widgets)
};
}  // namespace

QString draggedFile(const QMimeData* mime, const QStringList& suffixes) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return QString();
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) return QString();
    const QString path = url.toLocalFile();
    // suffix() is what follows the last dot, without the dot, so the list has to hold "png" rather
    // than ".png".
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive) ? path : QString();
}

QFont smallFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(6.75);
    f.setBold(false);  // not inherited from the bold frame titles
    return f;
}

QFont titleFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

namespace {
QColor qcolor(RgbColor c) { return QColor(redPart(c), greenPart(c), bluePart(c)); }
}  // namespace

// Keys of the number pad arrive with KeypadModifier, so that modifier alone is let through. With
// Shift, Ctrl or Alt held the answer is false, and the callers hand the event to their base class.
bool isClickKey(const QKeyEvent* e) {
    return e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier
               ? e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter
               : false;
}

void drawFocusFrame(QPainter& p, const QRect& r) {
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence 3 on
    // the far sides. In a 16 x 16 control the frame covers pixels 2 to 13, which leaves two free
    // on each side.
    const QRect inner = r.adjusted(2, 2, -3, -3);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(inner);
    // The dots go over the solid white outline, so white shows in their gaps.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(inner);
}

SwatchWidget::SwatchWidget(ColorSwatch& swatch, QWidget* parent) : QFrame(parent), swatch_(swatch) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Without tracking, move events come only while a button is held, and the tooltip would not
    // follow a plain hover.
    setMouseTracking(true);
    // Reached with Tab (and clicks); Space or Enter acts as a click.
    setFocusPolicy(Qt::StrongFocus);
    swatch_.changed.connect([this] { update(); });
}

void SwatchWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(swatch_.color()));
    if (hasFocus()) drawFocusFrame(p, rect());
    // QFrame::paintEvent() opens its own painter on this widget, and only one may be active at a
    // time. It runs last so that the fill does not cover the border.
    p.end();
    QFrame::paintEvent(e);
}

void SwatchWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) swatch_.click();
}

void SwatchWidget::keyPressEvent(QKeyEvent* e) {
    if (isClickKey(e))
        swatch_.click();
    else
        QFrame::keyPressEvent(e);
}

void SwatchWidget::focusInEvent(QFocusEvent* e) {
    QFrame::focusInEvent(e);
    update();
}

void SwatchWidget::focusOutEvent(QFocusEvent* e) {
    QFrame::focusOutEvent(e);
    update();
}

void SwatchWidget::mouseMoveEvent(QMouseEvent* e) {
    // The model hears of the move before its tooltip is read, so a text that the move changes is
    // already current.
    swatch_.mouseMove();
    setToolTip(swatch_.toolTip());
    QToolTip::showText(e->globalPosition().toPoint(), swatch_.toolTip(), this);
}

MarkerWidget::MarkerWidget(Marker& marker, QColor color, QSize size, QWidget* parent)
    : QWidget(parent), marker_(marker), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
    marker_.changed.connect([this] { sync(); });
    // The signal reports only later changes, so the starting position and visibility are taken
    // over here.
    sync();
}

void MarkerWidget::sync() {
    move(static_cast<int>(marker_.left()), static_cast<int>(marker_.top()));
    setVisible(marker_.visible());
    // Raised at each change, so that siblings stacked above it in the meantime do not hide it.
    raise();
}

void MarkerWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(color_, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // The pen is centred on the outline, one pixel to each side. At a width of 20 the outline runs
    // from 1 to 19 and the strokes cover 0 to 2 and 18 to 20, flush with the edges.
    p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

DropKindWidget::DropKindWidget(PictureBox& button, int kind, QWidget* parent)
    : QWidget(parent), button_(button), kind_(kind) {
    // The position is read once; unlike a marker, this widget does not follow later moves of its
    // control.
    setGeometry(static_cast<int>(button.left()), static_cast<int>(button.top()), 16, 16);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The order of this list has to match the offsets in paintEvent(), and kind must be 0 to 3,
    // the indexes at() accepts here.
    setToolTip(QStringList{
        WidgetText::tr("Shadow right and below"), WidgetText::tr("Shadow left and below"),
        WidgetText::tr("Shadow left and above"), WidgetText::tr("Shadow right and above")}
                   .at(kind));
}

void DropKindWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    // The offset moves the white shadow letter: kind 3 gives dx 2 and dy -2, right and above. The
    // black letter is drawn afterwards so that it lies on top.
    const int dx = (kind_ == 0 || kind_ == 3) ? 2 : -2;
    const int dy = (kind_ == 0 || kind_ == 1) ? 2 : -2;
    const QRect box = rect();
    p.setPen(Qt::white);
    p.drawText(box.translated(dx, dy), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
    // The rectangle is grown by one pixel a side, so the frame covers pixels 1 to 14 of the 16 and
    // leaves the letter more room.
    if (hasFocus()) drawFocusFrame(p, rect().adjusted(-1, -1, 1, 1));
}

void DropKindWidget::mousePressEvent(QMouseEvent*) { button_.click(); }

void DropKindWidget::keyPressEvent(QKeyEvent* e) {
    if (isClickKey(e))
        button_.click();
    else
        QWidget::keyPressEvent(e);
}

void DropKindWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void DropKindWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

UpDownWidget::UpDownWidget(UpDown& spinner, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent) {
    // The casts give both branches one type, which the conditional operator needs.
    auto* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = new QToolButton(this);
    auto* second = new QToolButton(this);
    for (auto* b : {first, second}) {
        // A button held down keeps sending clicked, so the spinner goes on stepping.
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    if (orientation == Qt::Horizontal) {
        first->setArrowType(Qt::LeftArrow);
        second->setArrowType(Qt::RightArrow);
        QObject::connect(first, &QToolButton::clicked, this, [&spinner] { spinner.clickDown(); });
        QObject::connect(second, &QToolButton::clicked, this, [&spinner] { spinner.clickUp(); });
    } else {
        first->setArrowType(Qt::UpArrow);
        second->setArrowType(Qt::DownArrow);
        QObject::connect(first, &QToolButton::clicked, this, [&spinner] { spinner.clickUp(); });
        QObject::connect(second, &QToolButton::clicked, this, [&spinner] { spinner.clickDown(); });
    }
}

ModelLabel::ModelLabel(Label& label, QWidget* parent, bool showBackColor) : QLabel(parent) {
    // Until the program gives it a colour of the design, the label is an empty box in the
    // palette's box colour (white under a light palette, as the label's own back colour is).
    const RgbColor unset = label.backColor();
    // The connected copy of the lambda and the one called below must share this flag, hence the
    // shared pointer. Once true it stays true: a label set back to its first colour later is
    // painted in that colour, not in the palette's.
    auto given = std::make_shared<bool>(false);
    auto sync = [this, &label, showBackColor, unset, given] {
        setText(formText(label.caption()));
        if (showBackColor) {
            setAutoFillBackground(true);
            *given = *given || label.backColor() != unset;
            if (!*given) {
                setBackgroundRole(QPalette::Base);
                return;
            }
            // The role has to leave Base again, or the colour put into Window below would not
            // show.
            setBackgroundRole(QPalette::Window);
            QPalette pal = palette();
            pal.setColor(QPalette::Window, qcolor(label.backColor()));
            setPalette(pal);
        }
    };
    label.changed.connect(sync);
    sync();
}

}  // namespace tessaro
