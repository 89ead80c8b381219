// The modern looks' cost: a 1000-row script exported with --format png --transparent --scales 1,2
// --states normal,hover,pressed,disabled (8000 images), once with the start-up design and once
// from the primary preset (-t primary: Rounded Corners of radius 8, a 1-pixel outline, a soft
// shadow 0,2,4 at 25% alpha, a face gradient, its own state colours), as whole commands from
// start to exit, run by turns so that both see the same machine; the goal: the preset costs at
// most twice the CPU of the default. Then the parts of one row inside the process (a look like
// the preset's, as a design value), and the soft shadow's layer and blur alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench_script.h"
#include "export/staged_files.h"
#include "export/web_export.h"
#include "model/design_kinds.h"
#include "model/design_rules.h"
#include "render/blur.h"
#include "render/engine.h"

using namespace tessaro;
using tessaro::bench::makeScript;

namespace {

const QStringList kExportArgs = tessaro::bench::fourStatesTwoScalesExport();

// The primary preset, anti-aliased or drawn exactly.
QStringList lookArgs(bool antialias) {
    QStringList args{QStringLiteral("-t"), QStringLiteral("primary")};
    if (antialias) args << QStringLiteral("--antialias");
    return args;
}

// A look like the preset's as a design value.
Design lookDesign(bool antialias) {
    Design d = startupDesign();
    d.shape = kRoundedCorners;
    d.bevel = QStringLiteral("1");
    d.colors[kInlaySlot] = makeRgb(0x25, 0x63, 0xeb);
    d.cornerRadius = 8;
    d.outline = 1;
    d.outlineColour = makeRgb(0x1e, 0x40, 0xaf);
    d.faceGradient = makeRgb(0x1d, 0x4e, 0xd8);
    d.boxShadow = {true, 0, 2, 6, 0, makeRgb(0, 0, 0), 0x4d};
    d.antialias = antialias;
    return d;
}

struct Commands {
    QTemporaryDir home, runtime;
    QString script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    int run = 0;

    explicit Commands(int rows) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        script = home.filePath(QStringLiteral("script.txt"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(makeScript(rows));
        f.close();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }

    // Runs the export with `extra` options into a new folder; the CPU seconds it took, or a
    // negative number when it did not write every image and its manifest.
    double exportWith(const QStringList& extra, int images) {
        const QString out = home.filePath(QStringLiteral("out%1").arg(run++));
        QProcess p;
        p.setProcessEnvironment(env);
        const double before = childCpuSeconds();
        p.start(QStringLiteral(TESSARO_BINARY),
                QStringList{QStringLiteral("batch"), script, QStringLiteral("-o"), out} +
                    kExportArgs + extra);
        p.waitForFinished(600000);
        const double cpu = childCpuSeconds() - before;
        const bool whole =
            p.exitCode() == 0 && QDir(out).entryList(QDir::Files).size() == images + 1;
        QDir(out).removeRecursively();
        return whole ? cpu : -1;
    }
};

}  // namespace

// The default design and the look, by turns, each iteration one of each. Reported: the CPU
// seconds of each command (means over the iterations) and their ratio (the goal: at most 2).
// The second argument 1 draws the look anti-aliased, 0 exactly.
static void BM_LooksExportVersusDefault(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int images = rows * 8;
    Commands commands(rows);
    const QStringList look = lookArgs(state.range(1) == 1);
    double plainCpu = 0, lookCpu = 0;
    int runs = 0;
    for (auto _ : state) {
        const double plain = commands.exportWith({}, images);
        const double looks = commands.exportWith(look, images);
        if (plain < 0 || looks < 0) {
            state.SkipWithError("a command did not write every image");
            break;
        }
        plainCpu += plain;
        lookCpu += looks;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["default_cpu_s"] = plainCpu / runs;
    state.counters["look_cpu_s"] = lookCpu / runs;
    state.counters["cpu_ratio"] = lookCpu / plainCpu;
}
BENCHMARK(BM_LooksExportVersusDefault)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// One row, all eight transparent images, in the process: 0 the start-up design, 1 the look
// anti-aliased, 2 the look drawn exactly.
static void BM_LooksExportRow(benchmark::State& state) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    ExportChoices choices;
    choices.transparent = true;
    choices.scales = {1, 2};
    choices.states = allStates();
    Design d = state.range(0) == 0 ? startupDesign() : lookDesign(state.range(0) == 1);
    d.caption = QStringLiteral("Button caption");
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const int folder =
        ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    StagedSet staged(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportButton(context, {QStringLiteral("b"), d}, staged, choices));
        staged.discard();
    }
    ::close(folder);
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_LooksExportRow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One transparent image of the look at 2x, its shadow's layer drawn afresh each time (a new
// context) or taken from the context (the other states, the second backing).
static void BM_LooksTransparentImage2x(benchmark::State& state) {
    QTemporaryDir dir;
    RenderContext context(dir.path());
    Design d = lookDesign(true);
    d.caption = QStringLiteral("Button caption");
    d.autoWidth = d.autoHeight = 0;
    d.width = QStringLiteral("260");
    d.height = QStringLiteral("64");
    d.boxShadow = {true, 0, 4, 12, 0, makeRgb(0, 0, 0), 0x4d};
    const bool fresh = state.range(0) == 1;
    for (auto _ : state) {
        if (fresh) context.shadowLayer = {};
        benchmark::DoNotOptimize(renderDesignImage(context, d, true));
    }
}
BENCHMARK(BM_LooksTransparentImage2x)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The blur alone on a plane the size of a 2x button and its margins, by blur radius (the box
// sums' cost does not grow with the radius; below a deviation of 2, the Gaussian's weights).
static void BM_GaussianBlur(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    const int w = 260 + 4 * radius, h = 64 + 4 * radius;
    std::vector<float> plane(static_cast<std::size_t>(w) * h), scratch;
    for (auto _ : state) {
        std::fill(plane.begin(), plane.end(), 0.0f);
        for (int y = 2 * radius; y < h - 2 * radius; ++y)
            std::fill_n(plane.begin() + static_cast<std::ptrdiff_t>(y) * w + 2 * radius,
                        w - 4 * radius, 1.0f);
        gaussianBlur(plane, w, h, radius, scratch);
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_GaussianBlur)->Arg(2)->Arg(6)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);
