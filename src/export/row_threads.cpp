// Rows on threads. The rows are grouped by key (rows writing the same file form one group, made
// in row order), the groups handed out in order of their first row to whichever thread is free.
// The calling thread waits, telling the progress as rows finish.

#include "export/row_threads.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tessaro {

namespace {
// More threads than this only crowd the machine.
constexpr int kMaxThreads = 64;
}  // namespace

int availableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

int runRowsOnThreads(const RowJob& job, const RowThreads& pool) {
    const int n = job.rows;
    if (n <= 0) return 0;

    // The groups, in order of their first row.
    std::vector<std::vector<int>> groups;
    {
        QHash<QString, int> groupOfKey;
        for (int i = 0; i < n; ++i) {
            if (!job.key) {
                groups.push_back({i});
                continue;
            }
            const QString key = job.key(i);
            const auto it = groupOfKey.constFind(key);
            if (it != groupOfKey.constEnd()) {
                groups[static_cast<std::size_t>(it.value())].push_back(i);
            } else {
                groupOfKey.insert(key, static_cast<int>(groups.size()));
                groups.push_back({i});
            }
        }
    }
    const int threads = std::clamp(pool.threads, 1, std::min<int>(kMaxThreads, static_cast<int>(groups.size())));

    std::unique_ptr<MemoryBudget> ownBudget;
    MemoryBudget* budget = pool.budget;
    if (!budget) {
        ownBudget = std::make_unique<MemoryBudget>();
        budget = ownBudget.get();
    }

    const auto stopAsked = [&pool] { return pool.stop && pool.stop->load() != 0; };

    // One thread: the rows are made here, in row order, and a stop takes effect at once.
    if (threads == 1) {
        RenderContext context(pool.applicationFolder, budget);
        context.measurer = pool.measurer;
        context.effects.carrySums = false;
        if (pool.setUpContext) pool.setUpContext(context);
        for (int row = 0; row < n; ++row) {
            if (stopAsked()) return row;
            job.make(context, row);
            if (job.progress && !job.progress(row + 1, n)) return row + 1;
        }
        return n;
    }

    std::atomic<std::size_t> nextGroup{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;
    int running = threads;

    auto work = [&] {
        RenderContext context(pool.applicationFolder, budget);
        context.measurer = pool.measurer;
        context.effects.carrySums = false;
        if (pool.setUpContext) pool.setUpContext(context);
        for (;;) {
            if (stop.load() || stopAsked()) break;
            const std::size_t g = nextGroup.fetch_add(1);
            if (g >= groups.size()) break;
            for (int row : groups[g]) {
                if (stopAsked()) break;
                job.make(context, row);
                {
                    std::lock_guard lock(mutex);
                    ++done;
                }
                finished.notify_one();
            }
        }
        {
            std::lock_guard lock(mutex);
            --running;
        }
        finished.notify_one();
    };

    std::vector<std::thread> pool_;
    pool_.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) pool_.emplace_back(work);

    int told = 0;
    {
        std::unique_lock lock(mutex);
        for (;;) {
            finished.wait(lock, [&] { return done != told || running == 0; });
            const int now = done;
            const bool over = running == 0;
            if (now != told) {
                told = now;
                lock.unlock();
                const bool goOn = !job.progress || job.progress(now, n);
                if (!goOn) stop.store(true);
                lock.lock();
            }
            if (over && done == told) break;
        }
    }
    for (std::thread& t : pool_) t.join();
    return done;
}

}  // namespace tessaro
