#include "cli/commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "model/form.h"
#include "model/headless_platform.h"
#include "render/pipeline.h"
#include "ui/handlers.h"

namespace tessaro {

namespace {

const char* kUsage =
    "usage: tessaro                       open the window\n"
    "       tessaro render -o OUT.bmp     save the start-up button as a bitmap\n"
    "       tessaro --help | --version\n";

void err(const QString& s) { std::fprintf(stderr, "%s\n", s.toLocal8Bit().constData()); }

int usage(const QString& problem) {
    if (!problem.isEmpty()) err(QStringLiteral("tessaro: ") + problem);
    std::fputs(kUsage, stderr);
    return 2;
}

int runRender(const QStringList& args) {
    QString out;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) return usage(QStringLiteral("-o needs a file name"));
            out = args[++i];
        } else {
            return usage(QStringLiteral("unknown argument '%1'").arg(a));
        }
    }
    if (out.isEmpty()) return usage(QStringLiteral("render needs -o OUT.bmp"));

    HeadlessPlatform platform(QDir::currentPath());
    frmTessaro form(platform);
    attachHandlers(form);
    StartUp(form);
    const Canvas& pic = form.ButtonPic.canvas;
    const bool ok = out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                        ? pic.image().convertToFormat(QImage::Format_RGB888).save(out, "PNG")
                        : pic.saveBitmap(out);
    if (!ok) {
        err(QStringLiteral("tessaro: cannot write '%1'").arg(out));
        return 1;
    }
    return 0;
}

}  // namespace

bool isCommandLine(const QStringList& args) { return !args.isEmpty(); }

int runCommand(const QStringList& args) {
    if (args.isEmpty()) return usage({});
    const QString cmd = args.first();
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == QLatin1String("--version")) {
        std::printf("tessaro %s\n", TESSARO_VERSION);
        return 0;
    }
    if (cmd == QLatin1String("render")) return runRender(args.mid(1));
    return usage(QStringLiteral("unknown command '%1'").arg(cmd));
}

}  // namespace tessaro
