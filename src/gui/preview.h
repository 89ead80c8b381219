#pragma once
#include <QImage>
#include <QWidget>

#include "model/form.h"

namespace tessaro {

// The button with its caption as the preview shows it: the surface's image with the caption and
// its shadow drawn into it by the burn-in's own layout and drawing, so that the preview is, pixel
// for pixel, the image that saving writes.
QImage composeButton(const frmTessaro& form);

// The part of that image the caption changes: the surface's pixels around the caption's lines,
// with the lines drawn into them as composeButton draws them. Drawn at `at` over the surface's
// own image, it gives composeButton's image without copying the whole surface. A null image
// when no caption is shown.
struct CaptionPatch {
    QPoint at;
    QImage image;
};
CaptionPatch composeCaptionPatch(const frmTessaro& form);

// The preview area: its back colour, the button centred in it, the caption over the button.
// Tooltips show the colour under the mouse.
class PreviewWidget : public QWidget {
public:
    PreviewWidget(frmTessaro& form, QWidget* parent);
    void syncGeometry();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    const CaptionPatch& caption();

    frmTessaro& form_;
    // The caption over the button, made again only after the surface or a caption label
    // changed; a paint draws the surface as it stands and this patch over it, copying neither.
    CaptionPatch caption_;
    bool stale_ = true;
};

}  // namespace tessaro
