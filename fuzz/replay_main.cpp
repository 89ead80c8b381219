// Replays inputs through a fuzz target in the ordinary build:
//   fuzz_replay TARGET PATH...     every file in each PATH (a file or a folder), in name order
//   fuzz_replay --make-seeds DIR   writes the seed corpora the program makes itself
// A failing check aborts, so the failing input is the last one printed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "targets.h"

using namespace tessaro::fuzz;

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--make-seeds") == 0) return makeSeeds(argv[2]) ? 0 : 1;
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH... | --make-seeds DIR\n");
        return 2;
    }
    const Target* target = nullptr;
    for (const Target& t : kTargets)
        if (std::strcmp(t.name, argv[1]) == 0) target = &t;
    if (!target) {
        std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
        return 2;
    }
    int inputs = 0;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                files << QDir(path).filePath(name);
        } else if (QFileInfo::exists(path)) {
            files << path;
        }
        for (const QString& file : files) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(file));
            target->run(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%s: %d inputs replayed\n", target->name, inputs);
    return inputs > 0 ? 0 : 1;
}
