#pragma once
// Batch All Buttons from Script File: after the user confirms, every row of the loaded script
// puts its caption on the button, renders, burns the caption in and saves the image as
// "<save name>.bmp" in the batch folder. Rows that cannot be saved are listed in one message
// at the end, before the offer to save the template.

#include <QString>
#include <functional>
#include <vector>

#include "model/form.h"
#include "render/engine.h"

namespace tessaro {

struct BatchOptions {
    // Where the bitmaps go; empty for the application's "Batched_Bmps".
    QString folder;
    // Told after every row: rows done, rows in all.
    std::function<void(int done, int total)> progress;
    // Told right after a row's button is made and saved (row from 0), with the form that made
    // it.
    std::function<void(const frmTessaro& form, int row)> rowMade;
};

struct BatchRowFailure {
    int row;           // from 1
    QString fileName;  // the save name with ".bmp"
    QString reason;
};

struct BatchOutcome {
    bool confirmed = false;
    int rows = 0;
    int made = 0;  // rows made (fewer than rows when the batch was stopped)
    int written = 0;
    QString folder;
    std::vector<BatchRowFailure> failures;
    // Rows written with a caption cut off because the button cannot grow around it.
    std::vector<BatchRowFailure> warnings;
};

// "1 button was saved", "12 buttons were saved": how a batch's end tells what it wrote.
QString savedCountText(int written);

// The confirmation text for a row count as the script left it (empty before any script).
QString batchConfirmationText(const QString& rowCount);

// Why a save name cannot be used in the batch folder, or an empty text when it can: a name may
// not hold a folder separator, begin with a drive, or be "." or "..".
QString batchSaveNameProblem(const QString& saveName);

// The file a row's save name is written to: the name itself when it already ends in ".bmp" or
// ".png" (written in that format), otherwise the name with ".bmp" added.
QString batchFileName(const QString& saveName);

BatchOutcome BatchAllButtons(frmTessaro& form, const BatchOptions& options = {});

// The steps of the window's batch:
// The confirmation; true when the user answered OK.
bool confirmBatch(frmTessaro& form);
// The folder the bitmaps go to, made when missing; *ready tells whether it is there now.
QString prepareBatchFolder(const frmTessaro& form, const BatchOptions& options, bool* ready);
// One row (from 0): its caption on the button, render, burn-in, save into folder. Empty when
// the file was written, otherwise why not. `row` must be a row of List1.
QString batchRow(frmTessaro& form, int row, const QString& folder, bool folderReady);
// One row made from a design value rather than the form: the design with the row's caption,
// rendered with the caption burnt in, and saved into folder. Empty when the file was written,
// otherwise why not; a cut-off caption is told in *warning.
QString batchDesignRow(RenderContext& context, const Design& design, const QString& saveName,
                       const QString& caption, const QString& folder, bool folderReady, QString* warning = nullptr);

// After the last row: the written files made durable with one sync of the folder, the failed
// rows listed in one message, then the offer to save the template.
void finishBatch(frmTessaro& form, const BatchOutcome& outcome);

}  // namespace tessaro
