#pragma once
#include <QWidget>
#include <functional>

#include "gui/zoom_steps.h"
#include "model/form.h"

namespace tessaro {

// The picture viewer's zoom, apart from the widgets that show it. At 100 % the viewer is the
// 128 x 128 window onto the picture that its two bars move; at another zoom it shows the
// whole picture at that scale (Fit: as large as fits in the viewer's square), the bars then
// moving over it in screen pixels, and a pixel under the mouse is still one pixel of the
// picture.
class PictureZoom {
public:
    static constexpr int kFit = kFitZoom;

    virtual ~PictureZoom() = default;
    virtual int zoom() const = 0;
    virtual void setZoom(int zoom) = 0;
    // The scale (screen pixels a picture pixel) a zoom shows the picture at, and the one shown.
    virtual double scaleFor(int zoom) const = 0;
    double scale() const { return scaleFor(zoom()); }
    // The picture's pixel shown at a point of the viewer; (-1, -1) where none is.
    virtual QPoint picturePixel(QPointF at) const = 0;
    void zoomIn();
    void zoomOut();
    // Told the colour under the mouse pointer as it moves, and kNoColor as it leaves.
    std::function<void(RgbColor)> pointerColour;
};

// The frame "Extract Colours From Image": the picking switch, the import button, the readouts,
// the instructions, the tall swatch and the 128 x 128 viewer with its two scroll bars.
// Returns the viewer's zoom.
PictureZoom* buildImageFrame(QWidget* frame, frmTessaro& form);

}  // namespace tessaro
