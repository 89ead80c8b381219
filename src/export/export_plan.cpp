/*
 * Prepares the rows in a fixed order, links, common size, then the ready hook, and hands them to
 * exportButtons; refused links return early with the outcome still at its default.
 */
#include "export/export_plan.h"

namespace tessaro {

ExportRun runExportPlan(ExportPlan plan, RenderContext& sizing, RowThreads pool,
                        const ExportHooks& hooks) {
    ExportRun run;
    // Counted before the rows are moved out of the plan below.
    run.rows = static_cast<int>(plan.rows.size());
    run.skipped = std::move(plan.skipped);
    // The links file as --links reads it: a refused line stops the export before anything is
    // written.
    if (!plan.settings.links.isEmpty()) run.links = giveLinks(plan.settings.links, plan.rows);
    if (run.linksRefused()) return run;
    if (plan.settings.uniformWidth) makeUniformSize(sizing, plan.rows);
    if (hooks.ready) hooks.ready(run);
    // This overrides the thread count the caller's pool came with.
    pool.threads = plan.settings.jobs > 0 ? plan.settings.jobs : defaultThreads();
    ExportTarget target;
    target.wait = !plan.settings.noWait;
    target.addToSet = plan.addToSet;
    if (hooks.waiting) target.waiting = [&] { hooks.waiting(plan.folder); };
    run.outcome = exportButtons(std::move(plan.rows), plan.folder, plan.settings.choices, pool,
                                hooks.progress, target);
    return run;
}

}  // namespace tessaro
