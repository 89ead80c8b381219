// Batches on workers. Each worker is a copy of this process made with fork() once the design
// and the script are in place, so it starts with the very form the batch would run on, and
// makes its rows there; it reports each row (done, or why not) through a pipe and ends. The
// process that started them reads the reports, tells the progress and gathers the failures.
// A worker takes a scratch folder of its own, so no two workers share "Temp.txt" or
// "Temp2.bmp".

#include "export/batch_workers.h"

#include <QHash>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessaro {

namespace {

// A report: the row (from 0), the length of the reason in UTF-8 bytes (0 when the file was
// written), then the reason.
struct ReportHead {
    std::int32_t row;
    std::int32_t reasonBytes;
};

// Reports are sent in bunches: after this many rows, or this long after the last bunch.
constexpr int kRowsPerBunch = 32;
constexpr auto kBunchInterval = std::chrono::milliseconds(40);
// More workers than this only crowd the machine.
constexpr int kMaxWorkers = 64;

bool writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The rows each worker makes: rows in turn, except that rows with the same key (they save to
// the same file) go to the worker of the first of them, which makes them in row order.
std::vector<std::vector<int>> shareRows(const RowJob& job, int workers) {
    std::vector<std::vector<int>> share(static_cast<std::size_t>(workers));
    QHash<QString, int> workerOfKey;
    int next = 0;
    for (int i = 0; i < job.rows; ++i) {
        const QString key = job.key ? job.key(i) : QString::number(i);
        auto it = workerOfKey.find(key);
        int w;
        if (it != workerOfKey.end()) {
            w = it.value();
        } else {
            w = next;
            next = (next + 1) % workers;
            workerOfKey.insert(key, w);
        }
        share[static_cast<std::size_t>(w)].push_back(i);
    }
    return share;
}

// What a worker does, in the copy of the process: its rows, the reports, its own scratch
// folder removed, and the end without running anything of the parent's at exit.
[[noreturn]] void runWorker(frmTessaro& form, const RowJob& job, const std::vector<int>& rows, int reportFd) {
    form.platform.leaveScratchFolder();
    std::string bunch;
    int inBunch = 0;
    auto last = std::chrono::steady_clock::now();
    bool reporting = true;
    for (int row : rows) {
        const QByteArray why = job.make(form, row);
    const ReportHead head{row, static_cast<std::int32_t>(why.size())};
        bunch.append(reinterpret_cast<const char*>(&head), sizeof head);
        bunch.append(why.constData(), static_cast<std::size_t>(why.size()));
        const auto now = std::chrono::steady_clock::now();
        if (++inBunch >= kRowsPerBunch || now - last >= kBunchInterval) {
            reporting = reporting && writeAll(reportFd, bunch.data(), bunch.size());
            bunch.clear();
            inBunch = 0;
            last = now;
        }
    }
    if (reporting && !bunch.empty()) reporting = writeAll(reportFd, bunch.data(), bunch.size());
    ::close(reportFd);
    form.platform.removeScratchFolder();
    ::_exit(reporting ? 0 : 1);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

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

void runRowsOnWorkers(frmTessaro& form, const RowJob& job, int workers) {
    const int n = job.rows;
    if (n <= 0) return;
    workers = std::clamp(workers, 1, std::max(1, std::min(n, kMaxWorkers)));

    // Nothing buffered for the terminal may be written twice by the copies.
    std::fflush(stdout);
    std::fflush(stderr);

    const std::vector<std::vector<int>> share = shareRows(job, workers);
    std::vector<Worker> started;
    std::vector<int> unstarted;  // rows of workers that could not be started
    for (const std::vector<int>& rows : share) {
        if (rows.empty()) continue;
        int ends[2];
        pid_t pid = -1;
        if (workers > 1 && ::pipe2(ends, O_CLOEXEC) == 0) {
            pid = ::fork();
            if (pid == 0) {
                ::close(ends[0]);
                for (const Worker& w : started) ::close(w.fd);
                runWorker(form, job, rows, ends[1]);
            }
            ::close(ends[1]);
            if (pid < 0) ::close(ends[0]);
        }
        if (pid < 0) {
            unstarted.insert(unstarted.end(), rows.begin(), rows.end());
            continue;
        }
        started.push_back({pid, ends[0], {}});
    }

    std::vector<char> reported(static_cast<std::size_t>(n), 0);
    int done = 0;
    auto record = [&](int row, const QByteArray& report) {
        if (row < 0 || row >= n || reported[static_cast<std::size_t>(row)]) return;
        reported[static_cast<std::size_t>(row)] = 1;
        if (job.made) job.made(row, report);
        ++done;
    };
    auto tell = [&] {
        if (job.progress) job.progress(done, n);
    };

    // Rows whose worker could not be started (or all rows, with one worker) are made here, one
    // after the other.
    std::sort(unstarted.begin(), unstarted.end());
    for (int row : unstarted) {
        record(row, job.make(form, row));
        tell();
    }

    std::vector<pollfd> watch;
    for (;;) {
        watch.clear();
        for (const Worker& w : started)
            if (w.fd >= 0) watch.push_back({w.fd, POLLIN, 0});
        if (watch.empty()) break;
        if (::poll(watch.data(), watch.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const int before = done;
        for (Worker& w : started) {
            if (w.fd < 0) continue;
            const auto it = std::find_if(watch.begin(), watch.end(), [&](const pollfd& p) { return p.fd == w.fd; });
            if (it == watch.end() || it->revents == 0) continue;
            char chunk[16384];
            const ssize_t got = ::read(w.fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            w.pending.append(chunk, static_cast<std::size_t>(got));
            std::size_t at = 0;
            while (w.pending.size() - at >= sizeof(ReportHead)) {
                ReportHead head;
                std::memcpy(&head, w.pending.data() + at, sizeof head);
                if (head.reasonBytes < 0) break;
                const std::size_t whole = sizeof head + static_cast<std::size_t>(head.reasonBytes);
                if (w.pending.size() - at < whole) break;
                record(head.row, QByteArray(w.pending.data() + at + sizeof head, head.reasonBytes));
                at += whole;
            }
            w.pending.erase(0, at);
        }
        if (done != before) tell();
    }
    for (Worker& w : started) {
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }

    // A worker that ended before reporting all its rows leaves them unmade, or unknown.
    for (int row = 0; row < n; ++row)
        if (!reported[static_cast<std::size_t>(row)]) record(row, job.lost);
    if (done != n) tell();
}

BatchOutcome BatchOnWorkers(frmTessaro& form, const BatchOptions& options, int workers) {
    const int n = form.List1.count();
    workers = std::clamp(workers, 1, std::max(1, std::min(n, kMaxWorkers)));
    if (workers == 1) return BatchAllButtons(form, options);

    BatchOutcome outcome;
    if (!confirmBatch(form)) return outcome;
    outcome.confirmed = true;
    bool folderReady = false;
    outcome.folder = prepareBatchFolder(form, options, &folderReady);
    outcome.rows = n;

    std::vector<BatchRowFailure>& failures = outcome.failures;
    const QStringList names = form.List1.items();
    RowJob job;
    job.rows = n;
    job.key = [&names](int row) { return batchFileName(names[row]); };
    job.make = [&options, &outcome, folderReady](frmTessaro& f, int row) {
        const QString why = batchRow(f, row, outcome.folder, folderReady);
        if (options.rowMade) options.rowMade(f, row);
        return why.toUtf8();
    };
    job.made = [&](int row, const QByteArray& report) {
        if (report.isEmpty()) {
            ++outcome.written;
        } else {
            failures.push_back({row + 1, batchFileName(names[row]), QString::fromUtf8(report)});
        }
    };
    job.progress = [&](int done, int total) {
        form.platform.setProgress(done, total);
        if (options.progress) options.progress(done, total);
    };
    job.lost = QByteArrayLiteral("the worker making it stopped before it was done");
    runRowsOnWorkers(form, job, workers);

    std::sort(failures.begin(), failures.end(),
              [](const BatchRowFailure& a, const BatchRowFailure& b) { return a.row < b.row; });
    form.platform.setProgress(0, 0);
    finishBatch(form, outcome);
    return outcome;
}

}  // namespace tessaro
