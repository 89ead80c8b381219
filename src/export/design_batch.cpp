#include "export/design_batch.h"

#include <QDir>
#include <QHash>
#include <algorithm>

#include "io/safe_save.h"
#include "model/scratch_files.h"

namespace tessaro {

BatchOutcome batchOnThreads(const Design& design, const QStringList& names, const QStringList& captions,
                            const QString& folder, const RowThreads& pool,
                            const std::function<void(int done, int total)>& progress,
                            bool keepCutCaptions) {
    BatchOutcome outcome;
    outcome.confirmed = true;
    outcome.folder = folder;
    // A missing batch folder is made; if it cannot be, every row reports so.
    const bool folderReady = QDir().mkpath(folder);
    // Half-written files a killed run left in the folder go first.
    if (folderReady) removeLeftovers(folder);
    const int n = static_cast<int>(names.size());
    outcome.rows = n;
    std::vector<Status> failed(static_cast<std::size_t>(n));
    std::vector<QString> warned(static_cast<std::size_t>(n));
    std::vector<char> madeRow(static_cast<std::size_t>(n), 0);
    RowJob job;
    job.rows = n;
    job.key = [&names](int row) { return batchFileName(names[row]); };
    job.make = [&](RenderContext& context, int row) {
        const auto i = static_cast<std::size_t>(row);
        failed[i] =
            batchDesignRow(context, design, names[row], captions.value(row), folder, folderReady, &warned[i],
                           keepCutCaptions);
        madeRow[i] = 1;
    };
    job.progress = [&progress](int done, int total) {
        if (progress) progress(done, total);
        return true;
    };
    outcome.made = runRowsOnThreads(job, pool);
    for (int row = 0; row < n; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!madeRow[i]) continue;
        const QString file = batchFileName(names[row]);
        if (!failed[i].ok()) {
            outcome.failures.push_back({row + 1, file, failed[i].reason()});
            continue;
        }
        ++outcome.written;
        if (!warned[i].isEmpty()) outcome.warnings.push_back({row + 1, file, warned[i]});
    }
    // Rows that save to one file: the last row's is kept, as row after row, and said.
    QHash<QString, QList<int>> rowsOfFile;
    for (int row = 0; row < n; ++row)
        if (madeRow[static_cast<std::size_t>(row)] && failed[static_cast<std::size_t>(row)].ok())
            rowsOfFile[batchFileName(names[row])] << row + 1;
    for (int row = 0; row < n; ++row) {
        const QString file = batchFileName(names[row]);
        const QList<int> same = rowsOfFile.value(file);
        if (same.size() < 2 || same.last() != row + 1) continue;
        QStringList numbers;
        for (int r : same) numbers << QString::number(r);
        const QString last = numbers.takeLast();
        outcome.warnings.push_back({row + 1, file,
                                    QStringLiteral("rows ") + numbers.join(QStringLiteral(", ")) +
                                        QStringLiteral(" and ") + last +
                                        QStringLiteral(" save to this file; the last one's button is kept")});
    }
    std::stable_sort(outcome.warnings.begin(), outcome.warnings.end(),
              [](const BatchRowFailure& a, const BatchRowFailure& b) { return a.row < b.row; });
    if (outcome.written > 0) syncFolder(folder);
    return outcome;
}

}  // namespace tessaro
