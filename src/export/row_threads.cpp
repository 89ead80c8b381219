// Rows on threads. The rows are grouped by key (rows writing the same file form one group, made
// in row order), the groups handed out in order of their first row to whichever thread is free.
// The calling thread waits, telling the progress a few times a second as rows finish.

#include "export/row_threads.h"

#include <QHash>
#include <numeric>
#include <algorithm>
#include <atomic>
#include <chrono>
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
// How often the calling thread wakes to tell the progress while the rows are made.
constexpr std::chrono::milliseconds kProgressInterval{100};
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

int defaultThreads() {
    return std::min(kThreadsThatPay, availableCores());
}

namespace {

// The rows of a job in groups, held in a few bytes a row: the first row of each group, in row
// order, and for every row the next row of its group (-1 after the last).
struct RowGroups {
    std::vector<int> first;
    std::vector<int> next;
};

RowGroups groupRows(const RowJob& job) {
    const auto n = static_cast<std::size_t>(job.rows);
    RowGroups groups;
    groups.next.assign(n, -1);
    if (!job.key) {
        groups.first.resize(n);
        std::iota(groups.first.begin(), groups.first.end(), 0);
        return groups;
    }
    // Rows with the same key have the same hash: sorted by hash (then row), each run of one
    // hash holds its groups, told apart by their keys where two keys share a hash.
    std::vector<std::pair<std::size_t, int>> byHash(n);
    for (std::size_t i = 0; i < n; ++i) byHash[i] = {qHash(job.key(static_cast<int>(i))), static_cast<int>(i)};
    std::sort(byHash.begin(), byHash.end());
    std::vector<char> leads(n, 0);
    for (std::size_t a = 0; a < n;) {
        std::size_t b = a + 1;
        while (b < n && byHash[b].first == byHash[a].first) ++b;
        if (b == a + 1) {
            leads[static_cast<std::size_t>(byHash[a].second)] = 1;
        } else {
            std::vector<char> placed(b - a, 0);
            for (std::size_t i = a; i < b; ++i) {
                if (placed[i - a]) continue;
                const int lead = byHash[i].second;
                leads[static_cast<std::size_t>(lead)] = 1;
                const QString key = job.key(lead);
                int last = lead;
                for (std::size_t k = i + 1; k < b; ++k) {
                    if (placed[k - a] || job.key(byHash[k].second) != key) continue;
                    placed[k - a] = 1;
                    groups.next[static_cast<std::size_t>(last)] = byHash[k].second;
                    last = byHash[k].second;
                }
            }
        }
        a = b;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (leads[i]) groups.first.push_back(static_cast<int>(i));
    return groups;
}

}  // namespace

int runRowsOnThreads(const RowJob& job, const RowThreads& pool) {
    const int n = job.rows;
    if (n <= 0) return 0;

    const RowGroups groups = groupRows(job);
    const int threads = std::clamp(pool.threads, 1, std::min<int>(kMaxThreads, static_cast<int>(groups.first.size())));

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
    // Rows finished, counted by the threads as they go; the calling thread reads it when it
    // wakes to tell the progress, so a row never wakes it.
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    int running = threads;

    auto work = [&] {
        RenderContext context(pool.applicationFolder, budget);
        context.measurer = pool.measurer;
        context.effects.carrySums = false;
        if (pool.setUpContext) pool.setUpContext(context);
        for (;;) {
            if (stop.load() || stopAsked()) break;
            const std::size_t g = nextGroup.fetch_add(1);
            if (g >= groups.first.size()) break;
            for (int row = groups.first[g]; row >= 0; row = groups.next[static_cast<std::size_t>(row)]) {
                if (stopAsked()) break;
                job.make(context, row);
                done.fetch_add(1, std::memory_order_release);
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

    // The progress is told a few times a second, and once more when the last thread is done.
    int told = 0;
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const bool over = finished.wait_for(lock, kProgressInterval, [&] { return running == 0; });
            const int now = done.load(std::memory_order_acquire);
            if (now != told) {
                told = now;
                lock.unlock();
                const bool goOn = !job.progress || job.progress(now, n);
                if (!goOn) stop.store(true);
                lock.lock();
            }
            if (over) break;
        }
    }
    for (std::thread& t : pool_) t.join();
    return done.load();
}

}  // namespace tessaro
