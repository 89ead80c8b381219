#pragma once
// export: a batch made from a design value on threads: every script row's caption on the
// design, rendered with its caption burnt in and saved into the folder. The `batch` command and
// the window's Batch All Buttons both run it, so their files are the same byte for byte. No
// form is used.

#include <QStringList>
#include <functional>

#include "export/row_threads.h"
#include "io/batch.h"
#include "io/script_file.h"

namespace tessaro {

// The script rows (save names and captions) on `design`, written into `folder` (made when
// missing) on the pool's threads. The outcome lists the failed rows and the rows written with a
// warning, each in row order. `progress` is told on the calling thread as rows finish.
// `rules` are the window's or the command's (io/batch.h); a row whose caption cannot fit the
// largest button and is written cut off is listed with the warnings, not the failures.
BatchOutcome batchOnThreads(const Design& design, const ScriptRows& rows, const QString& folder,
                            const RowThreads& pool,
                            const std::function<void(int done, int total)>& progress = {},
                            const BatchRowRules& rules = {});

}  // namespace tessaro
