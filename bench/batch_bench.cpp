// The batch and the render command, as the goals for them are stated:
//   - 1000 script rows with captions of 5 to 20 characters on the start-up design, inside the
//     process and as the whole `tessaro batch` command from start to exit, on one thread and on
//     every core (goal for the command on 2 cores: under 0.10 s of wall time);
//   - 10,000 rows of a smoothed Rounded Corners design as the whole command on every core
//     (goal: under 3 s of wall time);
//   - one 994 x 994 smoothed `tessaro render` as the whole command (goal: under 130 ms of CPU
//     time, reported as the counter cpu_ms).
// Every bitmap must be written; a run that misses one is reported as an error.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "io/files.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "ui/file_actions.h"
#include "ui/handlers.h"
#include "bench_script.h"

using namespace tessaro;
using tessaro::bench::makeScript;

namespace {

QString writeScript(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("script.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(makeScript(rows));
    return path;
}

}  // namespace

static void BM_BatchInProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString script = writeScript(dir, static_cast<int>(state.range(0)));
    HeadlessPlatform platform(dir.path());
    platform.answer = [](const QString&, const QString& caption) {
        return caption == QLatin1String("SAVE BUTTON TEMPLATE") ? MsgResult::Cancel : MsgResult::Ok;
    };
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    platform.fileAnswers = {script};
    OpenScriptFile(form);
    int run = 0;
    for (auto _ : state) {
        BatchOptions options;
        options.folder = dir.filePath(QStringLiteral("out%1").arg(run++));
        const BatchOutcome outcome = BatchAllButtons(form, options);
        if (outcome.written != state.range(0)) state.SkipWithError("not every bitmap was written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchInProcess)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// A template of the start-up design with the shape, size and smoothing changed.
QString writeTemplate(const QTemporaryDir& dir, const QString& name, bool smooth, int side) {
    HeadlessPlatform platform(dir.path());
    platform.answer = [](const QString&, const QString&) { return MsgResult::Ok; };
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    form.ShapeOpt.select(kRoundedCorners);
    if (side > 0) {
        form.Check4.setValue(0);
        form.Check5.setValue(0);
        form.WidthText.setText(QString::number(side));
        form.HeightText.setText(QString::number(side));
    }
    form.Check2.setValue(smooth ? 1 : 0);
    const QString path = dir.filePath(name);
    platform.fileAnswers = {path};
    SaveTemplate(form);
    return path;
}

// The command's environment: its own application folder, and a private runtime folder.
struct CommandHome {
    QTemporaryDir home, runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    CommandHome() {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    // Runs the program to its end; false when it failed.
    bool run(const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TESSARO_BINARY), args);
        return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
};

void batchCommand(benchmark::State& state, bool smooth, int threads) {
    CommandHome c;
    const int rows = static_cast<int>(state.range(0));
    const QString script = writeScript(c.home, rows);
    const QString templ = writeTemplate(c.home, QStringLiteral("design.but"), smooth, 0);
    int run = 0;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        const QString out = c.home.filePath(QStringLiteral("out%1").arg(run++));
        QStringList args{QStringLiteral("batch"), QStringLiteral("-t"), templ, script, QStringLiteral("-o"), out};
        if (threads > 0) args << QStringLiteral("-j") << QString::number(threads);
        if (!c.run(args) || QDir(out).count() != static_cast<uint>(rows) + 2)
            state.SkipWithError("the command did not write every bitmap");
    }
    state.counters["cpu_ms"] = benchmark::Counter((childCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(run));
    state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace

// The command as a user runs it, into a new folder each time: one thread, then every core.
static void BM_BatchCommandOneThread(benchmark::State& state) { batchCommand(state, false, 1); }
BENCHMARK(BM_BatchCommandOneThread)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

static void BM_BatchCommand(benchmark::State& state) { batchCommand(state, false, 0); }
BENCHMARK(BM_BatchCommand)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

static void BM_SmoothedBatchCommand(benchmark::State& state) { batchCommand(state, true, 0); }
BENCHMARK(BM_SmoothedBatchCommand)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One 994 x 994 smoothed button as the whole render command.
static void BM_SmoothedRender994Command(benchmark::State& state) {
    CommandHome c;
    const QString templ = writeTemplate(c.home, QStringLiteral("big.but"), true, 994);
    const QString out = c.home.filePath(QStringLiteral("big.bmp"));
    int run = 0;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        ++run;
        if (!c.run({QStringLiteral("render"), QStringLiteral("-t"), templ, QStringLiteral("-o"), out}))
            state.SkipWithError("the command failed");
    }
    state.counters["cpu_ms"] = benchmark::Counter((childCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(run));
}
BENCHMARK(BM_SmoothedRender994Command)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
