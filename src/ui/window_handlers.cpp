// The main window's resize handling: only the preview area reacts. Maximised, it grows around
// a large button; in the normal state it returns to its design size; in every state the button
// is centred in it.

#include "ui/handlers.h"

namespace tessaro {

void ResizeMainWindow(frmTessaro& form, WindowState state) {
    const double W = form.ButtonPic.canvas.width(), H = form.ButtonPic.canvas.height();
    if (state == WindowState::Maximised && W > 617) form.Picture1.setWidth(W + 20);
    if (state == WindowState::Maximised && H > 200) form.Picture1.setHeight(H + 20);
    if (state == WindowState::Normal) {
        form.Picture1.setWidth(617);
        form.Picture1.setHeight(200);
    }
    form.ButtonPic.setLeft(form.Picture1.width() / 2 - W / 2);
    form.ButtonPic.setTop(form.Picture1.height() / 2 - H / 2);
    form.ButtonPic.refresh();
}

}  // namespace tessaro
