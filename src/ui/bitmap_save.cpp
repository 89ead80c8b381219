// Save Current Button As BMP and the template offer that follows a save or a batch.

#include "ui/bitmap_save.h"

#include <QFileInfo>

#include "io/bitmap_export.h"
#include "ui/render_button.h"
#include "ui/template_actions.h"

namespace tessaro {

void OfferTemplateSave(frmTessaro& form) {
    const MsgResult answer = form.platform.messageBox(
        QStringLiteral("Do you want to SAVE the Button Template."),
        QStringLiteral("SAVE BUTTON TEMPLATE"), MsgButtons::OkCancel, MsgIcon::Question);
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

    // A button whose caption or smoothing could not go through its scratch file is not saved.
    QString why;
    const bool burned = BurnInText(form) && form.renderStatus.ok();
    const Status saved = burned
                             ? saveButtonImage(form.ButtonPic.canvas, outcome.path, SaveOptions{})
                             : form.renderStatus;
    RenderButton(form);
    if (!saved) {
        why = saved.reason();
        outcome.reason = why;
        form.platform.messageBox(
            QStringLiteral("The button could not be saved as \"%1\": %2.\nNo file was changed.")
                .arg(outcome.path, why),
            QStringLiteral("SAVE BUTTON"), MsgButtons::Ok, MsgIcon::Exclamation);
        form.statusNote({QStringLiteral("Button not saved: %1").arg(why), {}});
        return outcome;
    }
    outcome.done = true;
    const QFileInfo file(outcome.path);
    form.statusNote({QStringLiteral("Saved %1").arg(file.fileName()), file.absolutePath()});
    OfferTemplateSave(form);
    return outcome;
}

}  // namespace tessaro
