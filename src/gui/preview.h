#pragma once
#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "gui/zoom_steps.h"
#include "model/form.h"

namespace tessaro {

// The button with its caption as the preview shows it: the surface's image with the caption and
// its shadow drawn into it by the burn-in's own layout and drawing, so that the preview is, pixel
// for pixel, the image that saving writes.
QImage composeButton(frmTessaro& form);

// The part of that image the caption changes: the surface's pixels around the caption's lines,
// with the lines drawn into them as composeButton draws them. Drawn at `at` over the surface's
// own image, it gives composeButton's image without copying the whole surface. A null image
// when no caption is shown.
struct CaptionPatch {
    QPoint at;
    QImage image;
};
CaptionPatch composeCaptionPatch(frmTessaro& form);

// The preview area: its back colour, the button centred in it, the caption over the button.
// Tooltips show the colour under the mouse. A button larger than the area widens the widget
// around it (in the back colour), so that every pixel of the button has a place to be shown.
class PreviewWidget : public QWidget {
public:
    PreviewWidget(frmTessaro& form, QWidget* parent);
    void syncGeometry();
    // Where the area's own top left corner lies in the widget: away from the widget's corner
    // only when the button reaches past the area's left or top edge.
    QPoint areaOrigin() const;
    // How many screen pixels (a side) each pixel of the button takes: 1, 2, 4 or 8, or less
    // than 1 where the whole button is fitted into a smaller area.
    double scale() const { return scale_; }
    void setScale(double scale);
    // Told the colour shown under the mouse pointer as it moves, and kNoColor as it leaves.
    std::function<void(RgbColor)> pointerColour;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    const CaptionPatch& caption();
    QPoint buttonPosition() const;  // the button's top left corner in the widget

    frmTessaro& form_;
    // The caption over the button, made again only after the surface or a caption label
    // changed; a paint draws the surface as it stands and this patch over it, copying neither.
    CaptionPatch caption_;
    bool stale_ = true;
    double scale_ = 1;
};

// The preview area as the window shows it: as large as the area is, within what the window has
// room for below the frames, and scrolling whenever the button does not fit in it.
class PreviewArea : public QScrollArea {
public:
    PreviewArea(frmTessaro& form, QWidget* parent);
    PreviewWidget* preview() const { return preview_; }
    // Sizes the area to the room the parent offers (its size less the margins) and centres the
    // view on the button.
    void fit();

    // The zoom: kFitZoom, or a percentage of the button's size, one of zoomSteps().
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // The next step up or down from what is shown now (from Fit, the step above or below its
    // scale); the largest and smallest steps stay where they are.
    void zoomIn();
    void zoomOut();
    // The scale a zoom shows the button at in this area.
    double scaleFor(int zoom) const;
    // Told after the area is fitted again: a new zoom, size of the button or room for it.
    std::function<void()> fitted;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    frmTessaro& form_;
    PreviewWidget* preview_;
    int zoom_ = 100;
};

}  // namespace tessaro
