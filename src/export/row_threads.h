#pragma once
// export: rows of a batch or an export spread over a pool of threads, each thread with a
// RenderContext of its own (its own surfaces, image-effects state, fonts and scratch folder),
// all sharing one memory budget. Rows that write the same file go to one thread in row order,
// so the last of them wins as it does row after row. Every row is smoothed from sums of zero,
// as by a program just started, so the files are the same whatever the number of threads.

#include <QString>
#include <atomic>
#include <functional>

#include "render/engine.h"

namespace tessaro {

// The number of cores this program may run on (at least 1).
int availableCores();

// How many threads a batch or an export runs on unless told: kThreadsThatPay, or the cores
// when there are fewer. Measured on a 15-core machine writing to its disk, batches of 1,000
// and 10,000 buttons were no faster on more than 4 threads, only busier (each thread beyond
// that cost CPU, most of it waiting for the others' files and fonts).
inline constexpr int kThreadsThatPay = 4;
int defaultThreads();

// A piece of work made of rows that threads can share.
struct RowJob {
    int rows = 0;
    // Rows with the same key (they write the same file) are made by one thread in row order;
    // without it every row is on its own.
    std::function<QString(int row)> key;
    // Makes one row with a thread's context. Runs on the pool's threads: it may only touch
    // what belongs to its row.
    std::function<void(RenderContext& context, int row)> make;
    // Told on the calling thread how many rows are done: after every row with one thread, a
    // few times a second with more (a finished row never wakes the calling thread), and when
    // the last row is done. False stops the work once the rows under way are done (the rows
    // not started stay unmade).
    std::function<bool(int done, int total)> progress;
};

// Where the pool's contexts make their scratch folders, the budget they share, and how they
// measure captions (empty: with the fonts).
struct RowThreads {
    int threads = 1;
    QString applicationFolder;
    MemoryBudget* budget = nullptr;
    CaptionLabel::Measurer measurer;
    // Run on every context before its first row, on the thread that uses it; empty for none.
    // (The window gives a pool of one thread the scratch files of its own platform.)
    std::function<void(RenderContext& context)> setUpContext;
    // Set (not zero) when the work must stop, a signal's number say: no row is started after
    // it, the rows under way are finished.
    const std::atomic<int>* stop = nullptr;
};

// Makes the rows of `job` on `pool.threads` threads (with one, on the calling thread, row
// after row). Returns the number of rows made; fewer when progress asked to stop.
int runRowsOnThreads(const RowJob& job, const RowThreads& pool);

}  // namespace tessaro
