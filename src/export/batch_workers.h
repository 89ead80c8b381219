#pragma once
// export: output beyond the single bitmap. Here: a batch spread over workers, each a copy of
// the program with its own form (the design as it stands when the batch starts) and its own
// scratch files, so that every core makes bitmaps at once. The files written are byte for byte
// those of the batch run row after row on one form.

#include <QByteArray>
#include <functional>

#include "io/batch.h"
#include "model/form.h"

namespace tessaro {

// The number of cores this program may run on (at least 1).
int availableCores();

// A piece of work made of rows that workers can share.
struct RowJob {
    int rows = 0;
    // Rows with the same key (they write the same file) are made by one worker in row order;
    // without it every row is on its own.
    std::function<QString(int row)> key;
    // Makes one row on a form (a worker's copy, or the caller's own) and says how it went.
    std::function<QByteArray(frmTessaro& form, int row)> make;
    // Told in the calling process of each row's report, as reports arrive.
    std::function<void(int row, const QByteArray& report)> made;
    // Told in the calling process how many rows are done.
    std::function<void(int done, int total)> progress;
    // The report of a row whose worker stopped before making it.
    QByteArray lost;
};

// Makes the rows of `job` on `workers` copies of this process, each with its own form (the
// form as it stands) and its own scratch folder; with one worker, or where a worker cannot be
// started, the rows are made here on `form`, row after row. For forms without a window.
void runRowsOnWorkers(frmTessaro& form, const RowJob& job, int workers);

// Batch All Buttons from Script File with the rows shared among `workers` workers: the
// confirmation, the folder, the rows, the message about failed rows and the offer to save the
// template are those of BatchAllButtons, and the outcome lists the failures in row order.
// `options.progress` is told, in the calling thread, how many rows are done as workers report.
// Rows that save to the same file name go to the same worker in row order, so the last one
// wins as it does row after row. With one worker, or where workers cannot be started, the rows
// are made here, row after row (the form then ends as the last row left it; with workers it
// keeps the design it had). The workers are copies of the running process, so this is for a
// form on a platform without a window (the headless commands): the window's own batch runs row
// after row.
BatchOutcome BatchOnWorkers(frmTessaro& form, const BatchOptions& options, int workers);

}  // namespace tessaro
