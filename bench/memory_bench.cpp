// The memory of large runs as whole commands: the peak resident size of the program (its own
// peak, from wait4) for a 1,000,000-row bitmap batch and a 200,000-row export, both with
// TESSARO_MAX_MEMORY=100000000, a 1,000,000-row PNG batch with the default budget, and an export whose 16,320 x 15,840 sprite sheet cannot fit a
// budget of 200 MB, which must be refused before any image is written. Each runs once (they
// take a minute and several GB of disk); the counters are the figures:
//   build/bench/memory_bench --benchmark_filter=Export
// peak_rss_mb: the program's peak; budget_mb: TESSARO_MAX_MEMORY; files: what was written.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_script.h"

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    int status = -1;
    double peakMb = 0;
};

// Runs the program with `args` and TESSARO_MAX_MEMORY=budget, its output thrown away; its own
// peak resident size from the kernel.
Run runProgram(const QStringList& args, qint64 budget, const QString& home) {
    std::vector<std::string> argv{TESSARO_BINARY};
    for (const QString& a : args) argv.push_back(a.toStdString());
    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (s.rfind("TESSARO_MAX_MEMORY=", 0) != 0 && s.rfind("TESSARO_HOME=", 0) != 0) env.push_back(s);
    }
    env.push_back("TESSARO_MAX_MEMORY=" + std::to_string(budget));
    env.push_back("TESSARO_HOME=" + home.toStdString());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // fork, not posix_spawn: a child made by vfork shares this process's memory until it
    // execs, and the kernel would count this process's own peak as the child's. A forked child
    // starts from this process's present size only, which is kept small (see countEntries).
    const pid_t pid = ::fork();
    Run run;
    if (pid < 0) return run;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.ok = WIFEXITED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes
    return run;
}

// The entries of a folder, not "." or "..", counted without listing them: a million names held
// at once would make this process, and so every child it forks after, far larger.
qint64 countEntries(const QString& folder) {
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d) return 0;
    qint64 n = 0;
    while (const dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 && e->d_name[0] != '.') ++n;
    ::closedir(d);
    return n;
}

// The benchmarks' script; with `png`, every save name ends in ".png", so that a plain batch
// writes PNGs (the captions hold no comma: the one comma of a line ends its name).
QString writeScript(const QTemporaryDir& dir, int rows, bool png = false) {
    const QString path = dir.filePath(QStringLiteral("script.txt"));
    QFile f(path);
    QByteArray script = tessaro::bench::makeScript(rows);
    if (png) script.replace(",", ".png,");
    if (f.open(QIODevice::WriteOnly)) f.write(script);
    return path;
}

void report(benchmark::State& state, const Run& run, qint64 budget, qint64 files) {
    state.counters["peak_rss_mb"] = run.peakMb;
    state.counters["budget_mb"] = static_cast<double>(budget) / 1e6;
    state.counters["files"] = static_cast<double>(files);
    state.counters["status"] = run.status;
}

}  // namespace

// `rows` rows of the benchmarks' script made by `batch` with `options` into a new folder under
// the budget; every row's file (and the set's files) must be written.
void runRows(benchmark::State& state, const QStringList& options, qint64 budget, const char* failure,
             bool png = false) {
    QTemporaryDir dir;
    const int rows = static_cast<int>(state.range(0));
    const QString script = writeScript(dir, rows, png);
    const QString out = dir.filePath(QStringLiteral("out"));
    Run run;
    for (auto _ : state)
        run = runProgram(QStringList{QStringLiteral("batch"), script, QStringLiteral("-o"), out} + options, budget,
                         dir.path());
    const qint64 written = countEntries(out);
    if (!run.ok || run.status != 0 || written < rows) state.SkipWithError(failure);
    report(state, run, budget, written);
}

// One bitmap a row, on the default threads.
static void BM_PlainBatchMemory(benchmark::State& state) {
    runRows(state, {}, 100'000'000, "the batch did not write every bitmap");
}
BENCHMARK(BM_PlainBatchMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One PNG a row (save names ending in ".png"), with the default budget: the peak must stay
// under 150 MB.
static void BM_PlainPngBatchMemory(benchmark::State& state) {
    runRows(state, {}, 1LL << 30, "the batch did not write every PNG", true);
}
BENCHMARK(BM_PlainPngBatchMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// An export of PNGs with the CSS buttons, the manifest and the page.
static void BM_ExportMemory(benchmark::State& state) {
    runRows(state,
            {QStringLiteral("--format"), QStringLiteral("png,css"), QStringLiteral("--sheet")},
            100'000'000, "the export did not write every image");
}
BENCHMARK(BM_ExportMemory)->Arg(200'000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 240 buttons of 4,080 x 66 in four states: a 16,320 x 15,840 sheet, over 2 GB with its opaque
// copy, against a budget of 200 MB: refused with status 1 before the first image.
static void BM_OversizedSheetRefusedMemory(benchmark::State& state) {
    QTemporaryDir dir;
    const QString script = writeScript(dir, 240);
    const QString out = dir.filePath(QStringLiteral("out"));
    constexpr qint64 kBudget = 200'000'000;
    Run run;
    for (auto _ : state)
        run = runProgram({QStringLiteral("batch"), script, QStringLiteral("-o"), out, QStringLiteral("--format"),
                          QStringLiteral("png"), QStringLiteral("--sprite"), QStringLiteral("--states"),
                          QStringLiteral("normal,hover,pressed,disabled"), QStringLiteral("--width"),
                          QStringLiteral("4080"), QStringLiteral("--height"), QStringLiteral("66")},
                         kBudget, dir.path());
    const qint64 written = countEntries(out);
    // Only the lock file may be there.
    if (!run.ok || run.status != 1 || written > 1) state.SkipWithError("the sheet was not refused before the images");
    report(state, run, kBudget, written);
}
BENCHMARK(BM_OversizedSheetRefusedMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
