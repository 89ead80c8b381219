// The batch: 1000 script rows with captions of 5 to 20 characters on the start-up design,
// once inside the process and once as the whole `tessaro batch` command from start to exit
// (the goal for the command: under 1 second of wall time, every bitmap written).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

#include "io/files.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

// A script of `rows` lines, the same for every run.
QByteArray makeScript(int rows) {
    std::mt19937 rng(1000);
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  ";
    QByteArray script;
    for (int i = 0; i < rows; ++i) {
        const int length = 5 + static_cast<int>(rng() % 16);
        QByteArray caption;
        for (int c = 0; c < length; ++c) caption += letters[rng() % (sizeof letters - 1)];
        caption[0] = 'B';  // no caption starts or ends up blank
        script += "button" + QByteArray::number(i) + "," + caption + "\r\n";
    }
    return script;
}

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

// The command as a user runs it, into a new folder each time.
static void BM_BatchCommand(benchmark::State& state) {
    QTemporaryDir home, runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString script = writeScript(home, static_cast<int>(state.range(0)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    int run = 0;
    for (auto _ : state) {
        const QString out = home.filePath(QStringLiteral("out%1").arg(run++));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TESSARO_BINARY), {QStringLiteral("batch"), script, QStringLiteral("-o"), out});
        p.waitForFinished(60000);
        if (p.exitCode() != 0 || QDir(out).count() != static_cast<uint>(state.range(0)) + 2)
            state.SkipWithError("the command did not write every bitmap");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchCommand)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
