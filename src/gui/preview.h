#pragma once
#include <QImage>
#include <QWidget>

#include "model/form.h"

namespace tessaro {

// The button with its caption as the preview shows it: the surface's image with the caption and
// its shadow drawn into it by the burn-in's own layout and drawing, so that the preview is, pixel
// for pixel, the image that saving writes.
QImage composeButton(const frmTessaro& form);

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
    const QImage& composed();

    frmTessaro& form_;
    // The composed button, made again only after the surface or a caption label changed.
    QImage composed_;
    bool stale_ = true;
};

}  // namespace tessaro
