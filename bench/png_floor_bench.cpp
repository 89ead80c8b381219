// The floor of the web export's PNG work: the 8000 images of the export of
// bench/web_export_bench.cpp (1000 rows, 4 states, 2 scales, transparent), made once by the
// built program and read back, then each image's pixels filled into a buffer of rows (a filter
// byte, then non-premultiplied RGBA) and compressed by libdeflate at level 6 (and 1) and
// nothing else: what any writer of these files must at least spend. Beside it on the same
// images, the writer's default and its --optimize effort, and the whole export command on one
// thread. Every figure is CPU per image (cpu_us_per_image), so that the export's ratio to the
// floor reads straight off one run.

#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <vector>

#include "bench_script.h"
#include "export/png_writer.h"

using namespace tessaro;

namespace {

constexpr int kRows = 1000;

// This process's CPU seconds so far.
double cpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct ExportSet {
    QTemporaryDir home, runtime;
    QString script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::vector<QImage> images;

    ExportSet() {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        script = home.filePath(QStringLiteral("script.txt"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) f.write(bench::makeScript(kRows));
        f.close();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const QString out = home.filePath(QStringLiteral("set"));
        if (!run(out, 0)) return;
        const QDir dir(out);
        for (const QString& name :
             dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            images.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_ARGB32));
    }

    // The export into `out` on `threads` threads (0 for the default); whether it wrote it all.
    bool run(const QString& out, int threads) const {
        QProcess p;
        p.setProcessEnvironment(env);
        QStringList args{QStringLiteral("batch"), script, QStringLiteral("-o"), out};
        args += bench::fourStatesTwoScalesExport();
        if (threads > 0) args << QStringLiteral("-j") << QString::number(threads);
        p.start(QStringLiteral(TESSARO_BINARY), args);
        p.waitForFinished(600000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
};

const ExportSet& exportSet() {
    static const ExportSet set;
    return set;
}

// The image's rows as PNG's unfiltered RGBA rows into `rows`.
void fill(const QImage& image, std::vector<unsigned char>& rows) {
    const int w = image.width(), h = image.height();
    const size_t stride = 1 + size_t(w) * 4;
    rows.resize(stride * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* out = rows.data() + stride * size_t(y);
        *out++ = 0;
        for (int x = 0; x < w; ++x) {
            *out++ = static_cast<unsigned char>(qRed(px[x]));
            *out++ = static_cast<unsigned char>(qGreen(px[x]));
            *out++ = static_cast<unsigned char>(qBlue(px[x]));
            *out++ = static_cast<unsigned char>(qAlpha(px[x]));
        }
    }
}

void perImage(benchmark::State& state, double cpu, double bytes, size_t images) {
    const double n = double(state.iterations()) * double(images);
    state.counters["cpu_us_per_image"] = benchmark::Counter(cpu * 1e6 / n);
    state.counters["bytes_per_image"] = benchmark::Counter(bytes / n);
    state.SetItemsProcessed(int64_t(n));
}

}  // namespace

// The floor: the fill and libdeflate at the level given (0: the fill alone).
static void BM_FloorFillAndDeflate(benchmark::State& state) {
    const std::vector<QImage>& images = exportSet().images;
    if (images.size() != size_t(kRows) * 8) {
        state.SkipWithError("the export did not write every image");
        return;
    }
    const int level = int(state.range(0));
    libdeflate_compressor* c = level > 0 ? libdeflate_alloc_compressor(level) : nullptr;
    std::vector<unsigned char> rows, out;
    double bytes = 0, cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (const QImage& image : images) {
            fill(image, rows);
            if (!c) {
                benchmark::DoNotOptimize(rows.data());
                continue;
            }
            out.resize(libdeflate_zlib_compress_bound(c, rows.size()));
            bytes += double(
                libdeflate_zlib_compress(c, rows.data(), rows.size(), out.data(), out.size()));
        }
        cpu += cpuSeconds() - start;
    }
    if (c) libdeflate_free_compressor(c);
    perImage(state, cpu, bytes, images.size());
}
BENCHMARK(BM_FloorFillAndDeflate)
    ->Arg(6)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The writer on the same images: 0 its default, 1 --optimize.
static void BM_PngWriter(benchmark::State& state) {
    const std::vector<QImage>& images = exportSet().images;
    if (images.empty()) {
        state.SkipWithError("the export did not write every image");
        return;
    }
    const PngEffort effort = state.range(0) ? PngEffort::Best : PngEffort::Good;
    double bytes = 0, cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (const QImage& image : images) bytes += double(pngBytes(image, effort).size());
        cpu += cpuSeconds() - start;
    }
    perImage(state, cpu, bytes, images.size());
}
BENCHMARK(BM_PngWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole export command on one thread, as a user runs it: its CPU per image.
static void BM_ExportCommandOneThread(benchmark::State& state) {
    const ExportSet& set = exportSet();
    int run = 0;
    const double before = childCpuSeconds();
    for (auto _ : state)
        if (!set.run(set.home.filePath(QStringLiteral("out%1").arg(run++)), 1))
            state.SkipWithError("the command failed");
    perImage(state, childCpuSeconds() - before, 0, size_t(kRows) * 8);
}
BENCHMARK(BM_ExportCommandOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
