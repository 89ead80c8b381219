/*
 * Turns one script row into a saved button image and words the messages that go with a batch. A
 * row's save name is checked first; then the design is copied with the row's caption, rendered,
 * and written under the name batchFileName gives. Failure comes back as a Status, lesser trouble
 * through the warning pointer, and batchFailureText words the failures gathered in a BatchOutcome.
 * Nothing is kept between calls: the render context and its memory budget come from the caller.
 */
#include "io/batch.h"

#include <QCoreApplication>

#include "io/bitmap_export.h"
#include "io/safe_save.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct BatchText {
    Q_DECLARE_TR_FUNCTIONS(Batch)
};
}  // namespace

namespace {

// Failures listed by name in the closing message; the rest are counted.
constexpr std::size_t kListedFailures = 20;

}  // namespace

// Only exactly 1 takes the singular, so 0 reads "0 buttons were saved". There is no closing full
// stop; batchFailureText adds its own.
QString savedCountText(int written) {
    return written == 1 ? BatchText::tr("1 button was saved")
                        : BatchText::tr("%1 buttons were saved").arg(written);
}

QString batchConfirmationText(const QString& rowCount) {
    return BatchText::
        tr("This wiil create %1 buttons using the SCRIPT FILE currently opened and Save them as "
           "BMP's. "
           "Before doing so please confirm ALL OF THE SETTINGS ARE CORRECT! Is the AutoWidth "
           "ticked?  "
           "Is the Auto AlignText ticked? For more in depth information please read the HELP FILE! "
           "Thankyou  ")
            .arg(rowCount);
}

QString batchFailureText(const BatchOutcome& outcome) {
    QString text =
        outcome.failures.size() == 1
            ? BatchText::tr("1 button could not be saved in \"%1\":\n").arg(outcome.folder)
            : BatchText::tr("%1 buttons could not be saved in \"%2\":\n")
                  .arg(outcome.failures.size())
                  .arg(outcome.folder);
    for (std::size_t i = 0; i < outcome.failures.size() && i < kListedFailures; ++i) {
        const BatchRowFailure& f = outcome.failures[i];
        // Name and reason go in through one arg call, so a "%3" inside a file name is not mistaken
        // for the reason's place.
        text += BatchText::tr("\nrow %1, \"%2\": %3").arg(f.row).arg(f.fileName, f.reason);
    }
    // With 25 failures, 20 are named and this adds "... and 5 more."; with exactly 20 it adds
    // nothing.
    if (outcome.failures.size() > kListedFailures)
        text += BatchText::tr("\n... and %1 more.").arg(outcome.failures.size() - kListedFailures);
    text += QStringLiteral("\n\n") + savedCountText(outcome.written) + u'.';
    return text;
}

Status checkBatchSaveName(const QString& saveName) {
    if (saveName.isEmpty())
        return Status::failure(QStringLiteral("the save name is empty (it would make a hidden file)"));
    if (saveName.contains(u'/') || saveName.contains(u'\\'))
        return Status::failure(QStringLiteral("the save name holds a folder separator (/ or \\)"));
    // "C:logo" is refused but "CD:logo" passes: the colon has to follow a single ASCII letter.
    if (saveName.size() >= 2 && saveName[1] == u':' && saveName[0].isLetter() && saveName[0].unicode() < 0x80)
        return Status::failure(QStringLiteral("the save name begins with a drive"));
    if (saveName == QLatin1String(".") || saveName == QLatin1String(".."))
        return Status::failure(QStringLiteral("the save name is . or .."));
    // A QString can hold a null character, but a path handed to the system ends at the first one.
    if (saveName.contains(QChar(0)))
        return Status::failure(QStringLiteral("the save name holds a null character"));
    return {};
}

QString batchFileName(const QString& saveName) {
    if (saveName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ||
        saveName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return saveName;
    // "ok.PNG" was returned unchanged above, while "ok.jpg" becomes "ok.jpg.bmp".
    return saveName + QStringLiteral(".bmp");
}

Status batchDesignRow(RenderContext& context, const Design& design, const QString& saveName,
                      const QString& caption, const QString& folder, bool folderReady,
                      QString* warning, const BatchRowRules& rules, bool fileKnownAbsent) {
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    quick.knownAbsent = fileKnownAbsent;
    // Checked before any drawing; on this return *warning is left untouched.
    if (const Status name = checkBatchSaveName(saveName); !name.ok()) return name;
    Design row = design;
    row.caption = caption;
    // The row's button holds its memory on the shared budget while it is drawn and saved; a
    // thread waits here while the others hold too much.
    MemoryHold hold;
    // When the size cannot be worked out, no memory is taken and renderDesign's own result decides
    // the row.
    const QSize size = designButtonSize(row, context).valueOr(QSize());
    if (size.isValid() && !size.isEmpty())
        hold.take(context.budget(), buttonMemory(size.width(), size.height()) + looksMemory(row, size.width(), size.height()));
    RenderOptions options;
    options.captionThroughScratch = rules.captionThroughScratch;
    const RenderResult r = renderDesign(row, context, options);
    QStringList warnings = r.warnings();
    // A cut-off caption is forgiven only when the rules ask for it and the scratch result is good;
    // the sizing's reason then leads the warnings.
    const bool cutKept = rules.keepCutCaption && r.captionCutOff && r.scratch.ok();
    if (cutKept) warnings.prepend(r.sizing.reason());
    // Set before the returns below, so a row that fails later still hands over its warnings.
    if (warning) *warning = warnings.join(QStringLiteral("; "));
    if (!r.ok() && !cutKept) return r.failure();
    // Tested after the render, so a row that cannot be drawn reports that reason first.
    if (!folderReady) return Status::failure(QStringLiteral("the folder cannot be made"));
    const QString path = folder + u'/' + batchFileName(saveName);
    if (rules.png && path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        const QByteArray png = rules.png(r.image);
        if (png.isEmpty()) return Status::failure(QStringLiteral("the image could not be encoded"));
        return saveFileSafely(path, png, quick);
    }
    return saveButtonImage(r.image, path, quick);
}

}  // namespace tessaro
