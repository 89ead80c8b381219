#pragma once
// Small widgets that mirror one form control each: a colour swatch, a marker frame, a shadow
// kind picture, an up-down spinner and a label.

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "model/color_swatch.h"
#include "model/label.h"
#include "model/marker.h"
#include "model/picture_box.h"
#include "model/up_down.h"

class QMimeData;
class QKeyEvent;
class QPainter;

namespace tessaro {

// Arial 6.75 for most controls, Arial 8.25 bold for frame titles.
QFont smallFont();
QFont titleFont();

// A bordered swatch in the slot's colour; a click selects the slot; the tooltip names the colour.
class SwatchWidget : public QFrame {
public:
    SwatchWidget(ColorSwatch& swatch, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    ColorSwatch& swatch_;
};

// A 2-pixel frame in one colour that follows its marker; clicks pass through it.
class MarkerWidget : public QWidget {
public:
    MarkerWidget(Marker& marker, QColor color, QSize size, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void sync();
    Marker& marker_;
    QColor color_;
};

// A 16 x 16 picture of a small "A" with its drop shadow in one of the four directions.
class DropKindWidget : public QWidget {
public:
    DropKindWidget(PictureBox& button, int kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    PictureBox& button_;
    int kind_;
};

// Two arrow buttons: left/right when horizontal, up/down otherwise. The left and the lower
// arrow are the spinner's down click.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(UpDown& spinner, Qt::Orientation orientation, QWidget* parent);
};

// Whether a key acts on a focused picture control as a click does: Space, Return or Enter.
bool isClickKey(const QKeyEvent* e);
// The keyboard focus shown on a small picture control: a dotted frame just inside its edge,
// in black and white so that it shows on every colour.
void drawFocusFrame(QPainter& p, const QRect& r);

// The one local file a drag carries, when it carries exactly one whose name ends in one of
// suffixes (compared without case); empty otherwise.
QString draggedFile(const QMimeData* mime, const QStringList& suffixes);

// A label that shows its control's caption and, where set, back colour.
class ModelLabel : public QLabel {
public:
    ModelLabel(Label& label, QWidget* parent, bool showBackColor = false);
};

}  // namespace tessaro
