// The image viewer: a picture imported into a hidden full-size surface and shown through a
// 128 x 128 window that the two scroll bars move; while picking is on, the colour under the
// mouse is shown and a release puts it into the current colour slot.

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/color_readout.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct ImportText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

namespace {

constexpr int kViewerSide = 128;

void importPicture(frmTessaro& form) {
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral(
        "Bitmap Files|*.bmp|Jpeg Files|*.jpg|Gif Files|*.gif|Icon Files|*.ico|Cursor Files|*.cur");
    dlg.FileName = QString();
    if (!dlg.ShowOpen()) return;
    ImportPictureFile(form, dlg.FileName);
}

// Shows the part of the picture the bars point at; a bar past the picture's edge in its own
// direction changes nothing.
void scrollViewer(frmTessaro& form, bool horizontal) {
    const Canvas& picture = form.ClientPic2.canvas;
    Canvas& viewer = form.ClientPic.canvas;
    if (horizontal && form.HScroll1.value() + viewer.width() > picture.width()) return;
    if (!horizontal && form.VScroll1.value() + viewer.height() > picture.height()) return;
    viewer.blockCopy(0, 0, picture, form.HScroll1.value(), form.VScroll1.value(), kViewerSide, kViewerSide);
    form.ClientPic.refresh();
}

// The colour under the mouse in the readouts and the tall swatch.
void showPickedColour(frmTessaro& form, RgbColor c) {
    if (c == kNoColor) return;  // outside the viewer: nothing to show
    form.ClientSwatch.setBackColor(c);
    form.HEXLabel.setCaption(hexReadout(c));
    form.RGBLabel.setCaption(rgbReadout(c));
}

// The colour picked into the current colour slot, and the button drawn with it.
void takePickedColour(frmTessaro& form, RgbColor c) {
    if (c == kNoColor) return;
    form.SelectedColor[static_cast<std::size_t>(form.currentSlot)].setColor(c);
    selectColorSlot(form, form.currentSlot);
    RenderButton(form);
}

}  // namespace

bool ImportPictureFile(frmTessaro& form, const QString& path) {
    const Result<QImage> loaded = loadPictureFile(path);
    // A file longer than the memory allowed is refused while it is read, whatever it is (a
    // pipe or a device too), and the message names that limit.
    if (loaded.status().code() == Status::kRefused) {
        form.platform.messageBox(
            ImportText::tr("\"%1\" cannot be imported: %2 (the memory allowed).")
                .arg(path, loaded.reason()),
            ImportText::tr("IMPORT IMAGE"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const QImage picture = loaded.valueOr(QImage());
    // A file that does not load, or a picture larger than a surface takes, changes nothing, and
    // the user hears why.
    if (picture.isNull() || picture.width() > kMaxSurfaceSide || picture.height() > kMaxSurfaceSide) {
        form.platform.messageBox(
            ImportText::tr(
                "\"%1\" cannot be imported: it is not a picture Tessaro can read (bitmap, JPEG, "
                "GIF, PNG, "
                "icon or cursor), or it is larger than %2 x %2 pixels or than the memory allowed.")
                .arg(path, QString::number(kMaxSurfaceSide)),
            ImportText::tr("IMPORT IMAGE"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }

    form.ClientPic2.canvas.setPicture(picture, true);
    const int w = picture.width(), h = picture.height();
    Canvas& viewer = form.ClientPic.canvas;
    viewer.resize(w >= kViewerSide ? kViewerSide : w, h >= kViewerSide ? kViewerSide : h);
    // The bars start again at the picture's top-left corner, which the viewer shows.
    form.HScroll1.setValue(0);
    form.VScroll1.setValue(0);
    form.HScroll1.setVisible(w >= kViewerSide);
    if (w >= kViewerSide) form.HScroll1.setMax(w - kViewerSide);
    form.VScroll1.setVisible(h >= kViewerSide);
    if (h >= kViewerSide) form.VScroll1.setMax(h - kViewerSide);
    viewer.setPicture(picture, false);
    form.ClientPic.refresh();
    form.statusNote({ImportText::tr("Imported %1, %2 by %3 pixels")
                         .arg(QFileInfo(path).fileName())
                         .arg(w)
                         .arg(h),
                     {}});
    return true;
}

void attachImageHandlers(frmTessaro& form) {
    form.Command6.click.connect([&form] { importPicture(form); });
    form.HScroll1.change.connect([&form] { scrollViewer(form, true); });
    form.HScroll1.scroll.connect([&form] { scrollViewer(form, true); });
    form.VScroll1.change.connect([&form] { scrollViewer(form, false); });
    form.VScroll1.scroll.connect([&form] { scrollViewer(form, false); });

    form.ClientPic.mouseMove.connect([&form](double x, double y) {
        if (form.Check3.ticked()) showPickedColour(form, form.ClientPic.canvas.point(x, y));
    });
    form.ClientPic.mouseUp.connect([&form](double x, double y) {
        if (form.Check3.ticked()) takePickedColour(form, form.ClientPic.canvas.point(x, y));
    });
}

void ShowPictureColour(frmTessaro& form, int x, int y) {
    if (form.Check3.ticked()) showPickedColour(form, form.ClientPic2.canvas.point(x, y));
}

void TakePictureColour(frmTessaro& form, int x, int y) {
    if (form.Check3.ticked()) takePickedColour(form, form.ClientPic2.canvas.point(x, y));
}

}  // namespace tessaro
