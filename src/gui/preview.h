#pragma once
#include <QImage>
#include <QWidget>

#include "model/form.h"

namespace tessaro {

// The button with its caption overlay as the preview shows it: the surface's image with the
// shadow label and then the caption label drawn over it, clipped to the button.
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
    frmTessaro& form_;
};

}  // namespace tessaro
