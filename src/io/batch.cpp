#include "io/batch.h"

#include <QDir>

#include "io/app_folder.h"
#include "io/bitmap_export.h"
#include "render/burn_in.h"
#include "ui/render_button.h"
#include "model/scratch_files.h"

namespace tessaro {

namespace {

// Failures listed by name in the closing message; the rest are counted.
constexpr std::size_t kListedFailures = 20;

QString failureMessage(const BatchOutcome& outcome) {
    QString text = outcome.failures.size() == 1
                       ? QStringLiteral("1 button could not be saved in \"%1\":\n").arg(outcome.folder)
                       : QStringLiteral("%1 buttons could not be saved in \"%2\":\n")
                             .arg(outcome.failures.size())
                             .arg(outcome.folder);
    for (std::size_t i = 0; i < outcome.failures.size() && i < kListedFailures; ++i) {
        const BatchRowFailure& f = outcome.failures[i];
        text += QStringLiteral("\nrow %1, \"%2\": %3").arg(f.row).arg(f.fileName, f.reason);
    }
    if (outcome.failures.size() > kListedFailures)
        text += QStringLiteral("\n... and %1 more.").arg(outcome.failures.size() - kListedFailures);
    text += QStringLiteral("\n\n") + savedCountText(outcome.written) + u'.';
    return text;
}

}  // namespace

QString savedCountText(int written) {
    return written == 1 ? QStringLiteral("1 button was saved") : QStringLiteral("%1 buttons were saved").arg(written);
}

QString batchConfirmationText(const QString& rowCount) {
    return QStringLiteral("This wiil create ") + rowCount +
           QStringLiteral(" buttons using the SCRIPT FILE currently opened and Save them as BMP's. Before doing so "
                          "please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth ticked?  Is the Auto "
                          "AlignText ticked? For more in depth information please read the HELP FILE! Thankyou  ");
}

QString batchSaveNameProblem(const QString& saveName) {
    if (saveName.contains(u'/') || saveName.contains(u'\\'))
        return QStringLiteral("the save name holds a folder separator (/ or \\)");
    if (saveName.size() >= 2 && saveName[1] == u':' && saveName[0].isLetter() && saveName[0].unicode() < 0x80)
        return QStringLiteral("the save name begins with a drive");
    if (saveName == QLatin1String(".") || saveName == QLatin1String(".."))
        return QStringLiteral("the save name is . or ..");
    if (saveName.contains(QChar(0))) return QStringLiteral("the save name holds a null character");
    return {};
}

QString batchFileName(const QString& saveName) {
    if (saveName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ||
        saveName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return saveName;
    return saveName + QStringLiteral(".bmp");
}

bool confirmBatch(frmTessaro& form) {
    return form.platform.messageBox(batchConfirmationText(form.scriptLineCount), QStringLiteral("BATCH BUTTONS"),
                                    MsgButtons::OkCancel, MsgIcon::Question) == MsgResult::Ok;
}

QString prepareBatchFolder(const frmTessaro& form, const BatchOptions& options, bool* ready) {
    const QString folder = options.folder.isEmpty()
                               ? form.platform.applicationFolder() + u'/' + QLatin1String(kBatchFolder)
                               : options.folder;
    // A missing batch folder is made; if it cannot be, every row reports so.
    const bool made = QDir().mkpath(folder);
    // Half-written files a killed run left in the folder go first.
    if (made) removeLeftovers(folder);
    if (ready) *ready = made;
    return folder;
}

QString batchRow(frmTessaro& form, int row, const QString& folder, bool folderReady) {
    // The bitmaps can be made again: no flush per file (the folder is synced once at the end),
    // and a link in the folder is replaced, never written through.
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    const QString caption = row < form.List2.count() ? form.List2.items()[row] : QString();
    form.TextOnButton.setText(QString());
    form.TextOnButton.setText(caption);
    RenderButton(form);
    const bool burned = BurnInText(form) && form.renderFailure().isEmpty();
    const QString saveName = form.List1.items()[row];
    const QString fileName = batchFileName(saveName);
    form.ButtonNameLabel.setCaption(fileName);

    QString why = batchSaveNameProblem(saveName);
    if (why.isEmpty() && !burned) why = form.renderFailure();
    if (why.isEmpty() && !folderReady) why = QStringLiteral("the folder cannot be made");
    if (why.isEmpty() && !saveButtonImage(form.ButtonPic.canvas, folder + u'/' + fileName, quick, &why) &&
        why.isEmpty())
        why = QStringLiteral("the file cannot be written");
    return why;
}

QString batchDesignRow(RenderContext& context, const Design& design, const QString& saveName,
                       const QString& caption, const QString& folder, bool folderReady, QString* warning) {
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    QString why = batchSaveNameProblem(saveName);
    if (!why.isEmpty()) return why;
    Design row = design;
    row.caption = caption;
    // The row's button holds its memory on the shared budget while it is drawn and saved; a
    // thread waits here while the others hold too much.
    MemoryHold hold;
    const QSize size = designButtonSize(row, context);
    if (size.isValid() && !size.isEmpty()) hold.take(context.budget(), buttonMemory(size.width(), size.height()));
    const RenderResult r = renderDesign(row, context);
    if (warning) *warning = r.warnings().join(QStringLiteral("; "));
    if (!r.ok()) return r.outputFailure();
    if (!folderReady) return QStringLiteral("the folder cannot be made");
    const QString path = folder + u'/' + batchFileName(saveName);
    if (!saveButtonImage(r.image, path, quick, &why) && why.isEmpty()) why = QStringLiteral("the file cannot be written");
    return why;
}

void finishBatch(frmTessaro& form, const BatchOutcome& outcome) {
    if (outcome.written > 0) syncFolder(outcome.folder);
    if (outcome.confirmed) {
        QString note = outcome.written == 1 ? QStringLiteral("1 button written to %2")
                                            : QStringLiteral("%1 buttons written to %2").arg(outcome.written);
        note = note.arg(QDir::toNativeSeparators(outcome.folder));
        if (!outcome.failures.empty()) note += QStringLiteral(", %1 not").arg(outcome.failures.size());
        form.statusNote({note, outcome.written > 0 ? outcome.folder : QString()});
    }
    if (!outcome.failures.empty())
        form.platform.messageBox(failureMessage(outcome), QStringLiteral("BATCH BUTTONS"), MsgButtons::Ok,
                                 MsgIcon::Exclamation);
    else if (outcome.written > 0)
        form.platform.messageBox(savedCountText(outcome.written) + QStringLiteral(" in \"") + outcome.folder + QStringLiteral("\"."),
                                 QStringLiteral("BATCH BUTTONS"), MsgButtons::Ok, MsgIcon::Information);
    OfferTemplateSave(form);
}

BatchOutcome BatchAllButtons(frmTessaro& form, const BatchOptions& options) {
    BatchOutcome outcome;
    if (!confirmBatch(form)) return outcome;
    outcome.confirmed = true;
    bool folderReady = false;
    outcome.folder = prepareBatchFolder(form, options, &folderReady);

    const int n = form.List1.count();
    outcome.rows = n;
    for (int i = 0; i < n; ++i) {
        form.platform.setProgress(i + 1, n);
        const QString why = batchRow(form, i, outcome.folder, folderReady);
        ++outcome.made;
        if (options.rowMade) options.rowMade(form, i);
        if (why.isEmpty()) {
            ++outcome.written;
        } else {
            outcome.failures.push_back({i + 1, batchFileName(form.List1.items()[i]), why});
        }
        if (options.progress) options.progress(i + 1, n);
    }
    form.platform.setProgress(0, 0);
    finishBatch(form, outcome);
    return outcome;
}

}  // namespace tessaro
