// The window's batch: the rows made from the form's design on a pool as the `batch` command
// makes them, then the form left as the last row leaves it and the end told.

#include "ui/window_batch.h"

#include <QCoreApplication>
#include <QDir>

#include "export/design_batch.h"
#include "io/app_folder.h"
#include "model/design.h"
#include "ui/bitmap_save.h"
#include "ui/render_button.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct BatchText {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
}  // namespace

bool confirmBatch(frmTessaro& form) {
    return form.platform.messageBox(batchConfirmationText(form.scriptLineCount),
                                    BatchText::tr("BATCH BUTTONS"), MsgButtons::OkCancel,
                                    MsgIcon::Question) == MsgResult::Ok;
}

QString batchFolder(const frmTessaro& form, const BatchOptions& options) {
    return options.folder.isEmpty()
               ? form.platform.applicationFolder() + u'/' + QLatin1String(kBatchFolder)
               : options.folder;
}

void showLastBatchRow(frmTessaro& form) {
    const int row = form.List1.count() - 1;
    if (row < 0) return;
    const QString caption = row < form.List2.count() ? form.List2.items()[row] : QString();
    form.TextOnButton.setText(QString());
    form.TextOnButton.setText(caption);
    RenderButton(form);
    BurnInText(form);
    form.ButtonNameLabel.setCaption(batchFileName(form.List1.items()[row]));
}

void finishBatch(frmTessaro& form, const BatchOutcome& outcome) {
    if (outcome.confirmed) {
        QString note = outcome.written == 1
                           ? BatchText::tr("1 button written to %2")
                           : BatchText::tr("%1 buttons written to %2").arg(outcome.written);
        note = note.arg(QDir::toNativeSeparators(outcome.folder));
        if (!outcome.failures.empty())
            note += BatchText::tr(", %1 not").arg(outcome.failures.size());
        form.statusNote({note, outcome.written > 0 ? outcome.folder : QString()});
    }
    if (!outcome.failures.empty())
        form.platform.messageBox(batchFailureText(outcome), BatchText::tr("BATCH BUTTONS"),
                                 MsgButtons::Ok, MsgIcon::Exclamation);
    else if (outcome.written > 0)
        form.platform.messageBox(
            BatchText::tr("%1 in \"%2\".").arg(savedCountText(outcome.written), outcome.folder),
            BatchText::tr("BATCH BUTTONS"), MsgButtons::Ok, MsgIcon::Information);
    OfferTemplateSave(form);
}

BatchOutcome BatchAllButtons(frmTessaro& form, const BatchOptions& options) {
    if (!confirmBatch(form)) return {};
    Platform& platform = form.platform;
    const int n = form.List1.count();

    // The rows on the pool the command uses. The window's batch keeps to one thread whose
    // context takes its scratch files from the window's platform, as the window's own renders
    // do: a scratch file the window cannot use keeps every row from being saved.
    RenderContext& window = renderContextOf(form);
    RowThreads pool;
    pool.threads = 1;
    pool.applicationFolder = platform.applicationFolder();
    pool.budget = &window.budget();
    pool.measurer = window.measurer;
    pool.setUpContext = [&form, &window](RenderContext& context) {
        context.effects.scratchFile = window.effects.scratchFile;
        context.effects.pendingEvents = window.effects.pendingEvents;
        context.memoryLimit = form.memoryLimit;
    };

    // The busy notice tells which button is being made ("Button 3 of 12") until the last.
    platform.setBusyPointer(true);
    platform.showBusy();
    if (n > 0) platform.setProgress(1, n);
    int told = 0;
    BatchRowRules windowRules;
    windowRules.keepCutCaption = true;
    BatchOutcome outcome =
        batchOnThreads(takeDesign(form), ScriptRows(form.List1.items(), form.List2.items()),
                       batchFolder(form, options), pool, [&](int done, int total) {
                           for (; told < done; ++told) {
                               if (told + 1 < total) platform.setProgress(told + 2, total);
                               if (options.progress) options.progress(told + 1, total);
                           }
                       },
                       windowRules);
    showLastBatchRow(form);
    platform.setBusyPointer(false);
    platform.hideBusy();
    platform.setProgress(0, 0);
    finishBatch(form, outcome);
    return outcome;
}

}  // namespace tessaro
