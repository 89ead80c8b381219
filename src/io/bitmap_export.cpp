#include "io/bitmap_export.h"

#include <QBuffer>
#include <QImage>

#include "io/template_file.h"
#include "render/burn_in.h"
#include "render/pipeline.h"

namespace tessaro {

QByteArray buttonImageFile(const Canvas& pic, const QString& path) {
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return pic.bitmapFileBytes();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!pic.image().convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG")) return {};
    return bytes;
}

bool saveButtonImage(const Canvas& pic, const QString& path, const SaveOptions& options, QString* why) {
    const QByteArray bytes = buttonImageFile(pic, path);
    if (bytes.isEmpty()) {
        if (why) *why = QStringLiteral("the image could not be encoded");
        return false;
    }
    return saveFileSafely(path, bytes, options, why);
}

void OfferTemplateSave(frmTessaro& form) {
    const MsgResult answer = form.platform.messageBox(QStringLiteral("Do you want to SAVE the Button Template."),
                                                      QStringLiteral("SAVE BUTTON TEMPLATE"),
                                                      MsgButtons::OkCancel, MsgIcon::Question);
    if (answer == MsgResult::Ok) SaveTemplate(form);
}

FileOutcome SaveCurrentButtonAsBmp(frmTessaro& form) {
    FileOutcome outcome;
    CommonDialog& dlg = form.ComDlg;
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Button Bitmap Files|*.bmp");
    dlg.DefaultExt = QStringLiteral("bmp");
    dlg.Flags = 2;
    dlg.FileName = form.ButtonNameLabel.caption();
    if (!dlg.ShowSave()) {
        RenderButton(form);
        return outcome;
    }
    outcome.chosen = true;
    outcome.path = dlg.FileName;

    BurnInText(form);
    QString why;
    const bool saved = saveButtonImage(form.ButtonPic.canvas, outcome.path, SaveOptions{}, &why);
    RenderButton(form);
    if (!saved) {
        outcome.reason = why;
        form.platform.messageBox(
            QStringLiteral("The button could not be saved as \"%1\": %2.\nNo file was changed.").arg(outcome.path, why),
            QStringLiteral("SAVE BUTTON"), MsgButtons::Ok, MsgIcon::Exclamation);
        return outcome;
    }
    outcome.done = true;
    OfferTemplateSave(form);
    return outcome;
}

}  // namespace tessaro
