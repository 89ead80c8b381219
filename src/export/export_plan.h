#pragma once
// export: one export, prepared and run the same way for `render`, `batch` and Export for Web.
// The rows given (one named design, or a script's rows on a design: scriptRows) are each given
// the address the links file names for them, made as wide and as high as the largest when the
// settings ask for it, then exported on threads. A refused links file stops the export before
// anything is written. Reads the links file and writes the export's files; nothing here
// reports: the callers tell what happened in their own words.

#include <QString>
#include <functional>
#include <vector>

#include "export/export_options.h"
#include "export/links_file.h"
#include "export/row_threads.h"
#include "export/web_export.h"
#include "render/engine.h"

namespace tessaro {

struct ExportPlan {
    std::vector<ExportRow> rows;
    std::vector<ExportFailure> skipped;  // script rows left out: their save names cannot be used
    QString folder;
    // The choices (their formats decided), the links file, uniform width, the number of
    // threads (jobs; 0: defaultThreads()), and whether to wait for the folder.
    ExportSettings settings;
    // A render of one button: added to the set in the folder (see ExportTarget::addToSet).
    bool addToSet = false;
};

struct ExportRun {
    int rows = 0;  // the rows asked for, those left out not counted
    std::vector<ExportFailure> skipped;
    // What the links file refused (then nothing was exported) and the names it gave in vain.
    LinksGiven links;
    ExportOutcome outcome;
    bool linksRefused() const { return !links.problems.isEmpty(); }
};

struct ExportHooks {
    // Told once the links are given and the rows sized, before the first row is made; not told
    // when the links file was refused.
    std::function<void(const ExportRun& run)> ready;
    // Told after every row; false stops the export after the rows under way.
    ExportProgress progress;
    // Told once when another export holds the folder and this one starts to wait for it.
    std::function<void(const QString& folder)> waiting;
};

// Runs the plan: the links, the uniform size (measured on `sizing`), then every row on `pool`
// with the plan's number of threads.
ExportRun runExportPlan(ExportPlan plan, RenderContext& sizing, RowThreads pool,
                        const ExportHooks& hooks = {});

}  // namespace tessaro
