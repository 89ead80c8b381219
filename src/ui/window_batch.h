#pragma once
// Batch All Buttons from Script File: after the user confirms, the rows of the loaded script
// are made from the form's design by the batch the `batch` command runs (batchOnThreads): each
// row's caption on the design, rendered with its caption burnt in and saved as
// "<save name>.bmp" in the batch folder, while the busy notice tells how far it has got. The
// form is then left as a batch made row after row on it leaves it: the last row's caption on
// the button, burnt in, and its file name shown. Rows that cannot be saved are listed in one
// message at the end, before the offer to save the template.

#include <QString>
#include <functional>

#include "io/batch.h"
#include "model/form.h"

namespace tessaro {

struct BatchOptions {
    // Where the bitmaps go; empty for the application's "Batched_Bmps".
    QString folder;
    // Told after every row: rows done, rows in all.
    std::function<void(int done, int total)> progress;
};

BatchOutcome BatchAllButtons(frmTessaro& form, const BatchOptions& options = {});

// The steps of the window's batch:
// The confirmation; true when the user answered OK.
bool confirmBatch(frmTessaro& form);
// The folder the bitmaps go to (the batch makes it when missing).
QString batchFolder(const frmTessaro& form, const BatchOptions& options);
// The form as the last row of the script leaves it: its caption put on the button, rendered,
// burnt in, and its file name shown. Nothing is saved.
void showLastBatchRow(frmTessaro& form);
// After the last row: the failed rows listed in one message (or what was written told), then
// the offer to save the template.
void finishBatch(frmTessaro& form, const BatchOutcome& outcome);

}  // namespace tessaro
