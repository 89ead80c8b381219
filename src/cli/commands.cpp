#include "cli/commands.h"

#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "export/batch_workers.h"
#include "io/files.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "render/burn_in.h"
#include "render/pipeline.h"
#include "ui/handlers.h"

namespace tessaro {

namespace {

const char* kUsage =
    "usage: tessaro                    open the window\n"
    "       tessaro render [-t TEMPLATE.but] [-c CAPTION] -o OUT.bmp\n"
    "                                  save one button in the format its extension names\n"
    "                                  (.bmp, .png, .jpg, .ppm, ...); -o - writes a PNG to\n"
    "                                  standard output\n"
    "       tessaro batch [-t TEMPLATE.but] SCRIPT.txt [-o DIR] [-j N]\n"
    "                                  save one button per script line into DIR\n"
    "                                  (default: Batched_Bmps in the application's folder),\n"
    "                                  N at a time (default: one per core)\n"
    "       tessaro --help | --version\n"
    "\n"
    "Without -t the start-up design is used. The application's folder is $TESSARO_HOME when set.\n"
    "Exit status: 0 everything was written, 1 something could not be read or written, 2 bad arguments.\n";

void err(const QString& s) { std::fprintf(stderr, "tessaro: %s\n", s.toLocal8Bit().constData()); }

int usage(const QString& problem) {
    if (!problem.isEmpty()) err(problem);
    std::fputs(kUsage, stderr);
    return 2;
}

bool wantsHelp(const QStringList& args) {
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// The form of the window with its handlers, started up, on a platform that asks nobody: every
// message box is answered OK except the offer to save the template, which is declined.
struct HeadlessWindow {
    HeadlessPlatform platform{applicationFolder()};
    frmTessaro form{platform};

    HeadlessWindow() {
        platform.answer = [](const QString&, const QString& caption) {
            return caption == QLatin1String("SAVE BUTTON TEMPLATE") ? MsgResult::Cancel : MsgResult::Ok;
        };
        attachHandlers(form);
        StartUp(form);
        form.skipUnseenRenders = true;
    }

    // Open Template on a file; false (reported) when it could not be read to its end.
    bool openTemplate(const QString& path) {
        platform.fileAnswers = {path};
        const FileOutcome o = OpenTemplate(form);
        if (o.done) return true;
        err(QStringLiteral("template '%1' could not be read: %2").arg(path, o.reason));
        return false;
    }
};

// The button, caption burnt in, as a PNG on standard output.
int writeToStdout(frmTessaro& form) {
    if (!BurnInText(form) || !form.scratchFailure.isEmpty()) {
        err(QStringLiteral("cannot write the button: %1").arg(form.scratchFailure));
        return 1;
    }
    const QByteArray bytes = buttonImageBytes(form.ButtonPic.canvas, QStringLiteral("png"));
    const bool written = !bytes.isEmpty() &&
                         std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                             static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (!written) {
        err(QStringLiteral("cannot write the button to standard output"));
        return 1;
    }
    return 0;
}

int runRender(const QStringList& args) {
    QString out, templ, caption;
    bool hasCaption = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (a == QLatin1String("-o")) {
            if (!value(out)) return usage(QStringLiteral("-o needs a file name"));
        } else if (a == QLatin1String("-t")) {
            if (!value(templ)) return usage(QStringLiteral("-t needs a template file"));
        } else if (a == QLatin1String("-c")) {
            if (!value(caption)) return usage(QStringLiteral("-c needs a caption"));
            hasCaption = true;
        } else {
            return usage(QStringLiteral("unknown argument '%1'").arg(a));
        }
    }
    if (out.isEmpty()) return usage(QStringLiteral("render needs -o OUT.bmp"));
    const bool toStdout = out == QLatin1String("-");
    if (!toStdout && imageFormatForName(out).isEmpty()) {
        err(QStringLiteral("cannot write '%1': the formats written are %2 (by the file name's extension), "
                           "and PNG to standard output with -o -")
                .arg(out, writableImageExtensions().join(QStringLiteral(", "))));
        return 2;
    }
    if (caption.contains(u'\n') || caption.contains(u'\r'))
        return usage(QStringLiteral("the caption of -c is one line; a caption of several lines comes from a template"));

    HeadlessWindow window;
    if (!templ.isEmpty() && !window.openTemplate(templ)) return 1;
    if (hasCaption) window.form.TextOnButton.setText(caption);
    if (toStdout) return writeToStdout(window.form);
    window.platform.fileAnswers = {out};
    const FileOutcome saved = SaveCurrentButtonAsBmp(window.form);
    if (!saved.done) {
        err(QStringLiteral("cannot write '%1': %2").arg(out, saved.reason));
        return 1;
    }
    return 0;
}

int runBatch(const QStringList& args) {
    QString script, templ, folder;
    int workers = availableCores();
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-o") || a == QLatin1String("-t")) {
            if (i + 1 >= args.size()) return usage(QStringLiteral("%1 needs a value").arg(a));
            (a == QLatin1String("-o") ? folder : templ) = args[++i];
        } else if (a == QLatin1String("-j")) {
            bool ok = false;
            workers = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || workers < 1) return usage(QStringLiteral("-j needs a number of workers, 1 or more"));
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return usage(QStringLiteral("unknown argument '%1'").arg(a));
        } else if (script.isEmpty()) {
            script = a;
        } else {
            return usage(QStringLiteral("one script at a time ('%1' and '%2')").arg(script, a));
        }
    }
    if (script.isEmpty()) return usage(QStringLiteral("batch needs a script file"));

    HeadlessWindow window;
    if (!templ.isEmpty() && !window.openTemplate(templ)) return 1;
    window.platform.fileAnswers = {script};
    const FileOutcome read = OpenScriptFile(window.form);
    if (!read.done) {
        err(QStringLiteral("script '%1' could not be read: %2").arg(script, read.reason));
        return 1;
    }

    BatchOptions options;
    options.folder = folder;
    const bool terminal = ::isatty(fileno(stderr)) != 0;
    if (terminal) {
        options.progress = [shown = 0](int done, int total) mutable {
            if (done == total || done - shown >= 25) {
                shown = done;
                std::fprintf(stderr, "\rtessaro: %d of %d buttons", done, total);
                if (done == total) std::fputc('\n', stderr);
                std::fflush(stderr);
            }
        };
    }
    const BatchOutcome outcome = BatchOnWorkers(window.form, options, workers);
    for (const BatchRowFailure& f : outcome.failures)
        err(QStringLiteral("row %1 ('%2') was not saved: %3").arg(f.row).arg(f.fileName, f.reason));
    return outcome.failures.empty() ? 0 : 1;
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
    if (cmd == QLatin1String("render") || cmd == QLatin1String("batch")) {
        if (wantsHelp(args.mid(1))) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        return cmd == QLatin1String("render") ? runRender(args.mid(1)) : runBatch(args.mid(1));
    }
    return usage(QStringLiteral("unknown command '%1'").arg(cmd));
}

}  // namespace tessaro
