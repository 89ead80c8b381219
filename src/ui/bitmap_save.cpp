// Save Current Button As BMP and the template offer that follows a save or a batch.

#include "ui/bitmap_save.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "io/bitmap_export.h"
#include "ui/render_button.h"
#include "ui/template_actions.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct SaveText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

void OfferTemplateSave(frmTessaro& form) {
    const MsgResult answer = form.platform.messageBox(
        SaveText::tr("Do you want to SAVE the Button Template."),
        SaveText::tr("SAVE BUTTON TEMPLATE"), MsgButtons::OkCancel, MsgIcon::Question);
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
            SaveText::tr("The button could not be saved as \"%1\": %2.\nNo file was changed.")
                .arg(outcome.path, why),
            SaveText::tr("SAVE BUTTON"), MsgButtons::Ok, MsgIcon::Exclamation);
        form.statusNote({SaveText::tr("Button not saved: %1").arg(why), {}});
        return outcome;
    }
    outcome.done = true;
    const QFileInfo file(outcome.path);
    form.statusNote({SaveText::tr("Saved %1").arg(file.fileName()), file.absolutePath()});
    OfferTemplateSave(form);
    return outcome;
}

}  // namespace tessaro
