// Export for the web: a 1000-row script exported with --format png --transparent --scales 1,2
// --states normal,hover,pressed,disabled (8000 images), as the whole command from start to exit
// (the goal: under 3 seconds of wall time), and the parts of one row inside the process, to
// show where the time goes: the renders, the transparency solve, the PNG encoding, the files.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "export/transparency.h"
#include "export/staged_files.h"
#include "export/web_export.h"
#include "model/headless_platform.h"
#include "ui/handlers.h"
#include "ui/render_button.h"
#include "bench_script.h"

using namespace tessaro;
using tessaro::bench::makeScript;

namespace {

const QStringList kExportArgs = tessaro::bench::fourStatesTwoScalesExport();

struct Window {
    QTemporaryDir dir;
    HeadlessPlatform platform{dir.path()};
    frmTessaro form{platform};
    Window() {
        platform.answer = [](const QString&, const QString&) { return MsgResult::Ok; };
        attachHandlers(form);
        StartUp(form);
    }
};

}  // namespace

// The command as a user runs it, into a new folder each time: the second argument 0 is the
// transparent PNG export of every state at 1x and 2x, 1 the same anti-aliased (--antialias;
// the start-up design is a rectangle, which has nothing to anti-alias), 2 the plain bitmap
// batch of the same rows for comparison, 3 and 4 the export of 0 as Rounded Ends on two
// threads, plain and anti-aliased (which should cost at most 1.2 times the CPU of 3).
// Reported: images a second and the command's CPU per image.
static void BM_WebExportCommand(benchmark::State& state) {
    QTemporaryDir home, runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int rows = static_cast<int>(state.range(0));
    const QString script = home.filePath(QStringLiteral("script.txt"));
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write(makeScript(rows));
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    int run = 0;
    const bool plain = state.range(1) == 2;
    const int images = plain ? rows : rows * 8;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        const QString out = home.filePath(QStringLiteral("out%1").arg(run++));
        QProcess p;
        p.setProcessEnvironment(env);
        QStringList args{QStringLiteral("batch"), script, QStringLiteral("-o"), out};
        if (!plain) args += kExportArgs;
        if (state.range(1) == 1 || state.range(1) == 4) args << QStringLiteral("--antialias");
        if (state.range(1) >= 3)
            args << QStringLiteral("--shape") << QStringLiteral("rounded-ends") << QStringLiteral("-j")
                 << QStringLiteral("2");
        p.start(QStringLiteral(TESSARO_BINARY), args);
        p.waitForFinished(600000);
        // The export writes its manifest beside the images.
        if (p.exitCode() != 0 || QDir(out).entryList(QDir::Files).size() != images + (plain ? 0 : 1))
            state.SkipWithError("the command did not write every image");
    }
    state.SetItemsProcessed(state.iterations() * images);
    state.counters["cpu_ms_per_image"] =
        benchmark::Counter((childCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(run * images));
}
BENCHMARK(BM_WebExportCommand)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({1000, 3})
    ->Args({1000, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// One row, all eight images, in the process.
static void BM_WebExportRow(benchmark::State& state) {
    Window w;
    ExportChoices choices;
    choices.transparent = true;
    choices.scales = {1, 2};
    choices.states = allStates();
    Design d = takeDesign(w.form);
    d.caption = QStringLiteral("Button caption");
    const QString out = w.dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const int folder = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    StagedSet staged(folder);
    // Each row's files staged, then taken away again (as an export does not commit them).
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportButton(renderContextOf(w.form), {QStringLiteral("b"), d}, staged, choices));
        staged.discard();
    }
    ::close(folder);
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_WebExportRow)->Unit(benchmark::kMicrosecond);

// Its parts: one opaque image (render and caption), one transparent image (two of those and
// the solve), and the PNG encoding of a transparent 2x image.
static void BM_RenderOpaque(benchmark::State& state) {
    Window w;
    Design d = takeDesign(w.form);
    d.caption = QStringLiteral("Button caption");
    for (auto _ : state)
        benchmark::DoNotOptimize(renderDesignImage(renderContextOf(w.form), d, false));
}
BENCHMARK(BM_RenderOpaque)->Unit(benchmark::kMicrosecond);

static void BM_RenderTransparent(benchmark::State& state) {
    Window w;
    Design d = takeDesign(w.form);
    d.caption = QStringLiteral("Button caption");
    for (auto _ : state)
        benchmark::DoNotOptimize(renderDesignImage(renderContextOf(w.form), d, true));
}
BENCHMARK(BM_RenderTransparent)->Unit(benchmark::kMicrosecond);

static void BM_EncodePng2x(benchmark::State& state) {
    Window w;
    Design d = takeDesign(w.form);
    d.caption = QStringLiteral("Button caption");
    const QImage one = renderDesignImage(renderContextOf(w.form), d, false).valueOr({});
    const QImage image =
        renderDesignImage(renderContextOf(w.form),
                          scaledDesign(takeDesign(w.form), one.size(), 2, renderContextOf(w.form)),
                          true)
            .valueOr({});
    for (auto _ : state) benchmark::DoNotOptimize(exportImageBytes(image, QStringLiteral("png")));
}
BENCHMARK(BM_EncodePng2x)->Unit(benchmark::kMicrosecond);
