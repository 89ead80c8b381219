#include "export/design_batch.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <dirent.h>
#include <mutex>

#include "export/png_writer.h"
#include "io/safe_save.h"
#include "model/scratch_files.h"

namespace tessaro {

namespace {

// What a row told beyond being written: its failure, or the warning it was written with.
struct RowNote {
    int row;  // from 0
    Status failed;
    QString warning;
};

// The names in a folder, kept as a sorted list of their hashes (a few bytes a name, whatever
// their length): a name not among them was not in the folder; one among them may have been.
// A file the batch itself wrote under a name it found free is replaced as a new file would be
// (it has a new file's permissions), so only what was there before the batch is looked at.
class FolderNames {
public:
    FolderNames() = default;
    explicit FolderNames(const QString& folder) {
        DIR* dir = ::opendir(QFile::encodeName(folder).constData());
        // A folder that cannot be listed may hold anything.
        if (!dir) {
            unknown_ = true;
            return;
        }
        while (const dirent* entry = ::readdir(dir)) hashes_.push_back(qHash(QByteArrayView(entry->d_name)));
        ::closedir(dir);
        std::sort(hashes_.begin(), hashes_.end());
    }
    bool mayHold(const QString& name) const {
        return unknown_ ||
               std::binary_search(hashes_.begin(), hashes_.end(), qHash(QByteArrayView(QFile::encodeName(name))));
    }

private:
    std::vector<std::size_t> hashes_;
    bool unknown_ = false;
};

}  // namespace

BatchOutcome batchOnThreads(const Design& design, const ScriptRows& rows, const QString& folder,
                            const RowThreads& pool, const std::function<void(int done, int total)>& progress,
                            const BatchRowRules& rules) {
    BatchOutcome outcome;
    outcome.confirmed = true;
    outcome.folder = folder;
    // A missing batch folder is made; if it cannot be, every row reports so.
    const bool folderReady = QDir().mkpath(folder);
    // Half-written files a killed run left in the folder go first.
    if (folderReady) removeLeftovers(folder);
    // The rows write to the folder by its whole path, worked out once; and a row whose file
    // was not in the folder before the batch writes it without looking there first.
    const QString target = QDir(folder).absolutePath();
    // A row named .png is written by the export's own PNG writer, as an export's images are.
    BatchRowRules rowRules = rules;
    if (!rowRules.png) rowRules.png = [](const QImage& image) { return pngBytes(image, PngEffort::Good); };
    const FolderNames before = folderReady ? FolderNames(target) : FolderNames();
    const int n = rows.size();
    outcome.rows = n;
    // A row keeps one byte once it is written; only failures and warnings keep more.
    std::vector<char> madeRow(static_cast<std::size_t>(n), 0);
    std::vector<char> failedRow(static_cast<std::size_t>(n), 0);
    std::vector<RowNote> notes;
    std::mutex notesMutex;
    RowJob job;
    job.rows = n;
    job.key = [&rows](int row) { return batchFileName(rows.saveName(row)); };
    job.make = [&](RenderContext& context, int row) {
        const auto i = static_cast<std::size_t>(row);
        QString warning;
        const QString file = batchFileName(rows.saveName(row));
        Status failed = batchDesignRow(context, design, rows.saveName(row), rows.caption(row), target,
                                       folderReady, &warning, rowRules, !before.mayHold(file));
        madeRow[i] = 1;
        failedRow[i] = failed.ok() ? 0 : 1;
        if (!failed.ok() || !warning.isEmpty()) {
            std::lock_guard lock(notesMutex);
            notes.push_back({row, std::move(failed), std::move(warning)});
        }
    };
    job.progress = [&progress](int done, int total) {
        if (progress) progress(done, total);
        return true;
    };
    outcome.made = runRowsOnThreads(job, pool);
    std::sort(notes.begin(), notes.end(), [](const RowNote& a, const RowNote& b) { return a.row < b.row; });
    for (const RowNote& note : notes) {
        const QString file = batchFileName(rows.saveName(note.row));
        if (!note.failed.ok())
            outcome.failures.push_back({note.row + 1, file, note.failed.reason()});
        else
            outcome.warnings.push_back({note.row + 1, file, note.warning});
    }
    for (int row = 0; row < n; ++row)
        outcome.written += madeRow[static_cast<std::size_t>(row)] && !failedRow[static_cast<std::size_t>(row)];

    // Rows that save to one file: the last row's is kept, as row after row, and said. The
    // written rows sorted by their file's hash bring such rows together.
    std::vector<std::pair<std::size_t, int>> byFile;
    byFile.reserve(static_cast<std::size_t>(outcome.written));
    for (int row = 0; row < n; ++row)
        if (madeRow[static_cast<std::size_t>(row)] && !failedRow[static_cast<std::size_t>(row)])
            byFile.push_back({qHash(batchFileName(rows.saveName(row))), row});
    std::sort(byFile.begin(), byFile.end());
    for (std::size_t a = 0; a < byFile.size();) {
        std::size_t b = a + 1;
        while (b < byFile.size() && byFile[b].first == byFile[a].first) ++b;
        // Rows of one hash, each file's rows in row order (a hash two files share is rare).
        std::vector<char> placed(b - a, 0);
        for (std::size_t i = a; b > a + 1 && i < b; ++i) {
            if (placed[i - a]) continue;
            const QString file = batchFileName(rows.saveName(byFile[i].second));
            QList<int> same{byFile[i].second + 1};
            for (std::size_t k = i + 1; k < b; ++k)
                if (!placed[k - a] && batchFileName(rows.saveName(byFile[k].second)) == file) {
                    placed[k - a] = 1;
                    same << byFile[k].second + 1;
                }
            if (same.size() < 2) continue;
            QStringList numbers;
            for (int r : same) numbers << QString::number(r);
            const QString last = numbers.takeLast();
            outcome.warnings.push_back({same.last(), file,
                                        QStringLiteral("rows ") + numbers.join(QStringLiteral(", ")) +
                                            QStringLiteral(" and ") + last +
                                            QStringLiteral(" save to this file; the last one's button is kept")});
        }
        a = b;
    }
    std::stable_sort(outcome.warnings.begin(), outcome.warnings.end(),
              [](const BatchRowFailure& a, const BatchRowFailure& b) { return a.row < b.row; });
    if (outcome.written > 0) syncFolder(folder);
    return outcome;
}

}  // namespace tessaro
