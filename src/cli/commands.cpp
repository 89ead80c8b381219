#include "cli/commands.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>

#include "cli/command_design.h"
#include "cli/options.h"
#include "cli/terminal.h"
#include "export/written_contrast.h"
#include "imagefx/contrast.h"
#include "export/design_batch.h"
#include "export/export_folder.h"
#include "export/manifest_files.h"
#include "export/png_writer.h"
#include "export/export_plan.h"
#include "export/row_threads.h"
#include "export/web_export.h"
#include "io/app_folder.h"
#include "io/files.h"
#include "io/presets.h"
#include "model/design_fields.h"
#include "io/batch.h"
#include "io/bitmap_export.h"
#include "io/safe_save.h"
#include "io/template_file.h"
#include "model/form.h"
#include "model/text_codec.h"
#include "render/engine.h"

namespace tessaro {

namespace {

// The signal (SIGINT, SIGTERM, SIGHUP) that asked a running batch or export to stop, 0 while
// none did. Signals belong to the whole process, so this one flag does too: the handler sets
// it, the rows' threads read it before starting a row.
std::atomic<int> stopSignal{0};

extern "C" void askToStop(int signal) { stopSignal.store(signal); }

// While it lives, SIGINT, SIGTERM and SIGHUP stop the batch or export after the rows under way
// (each is written whole) instead of ending the program in the middle of a file.
class StopOnSignals {
public:
    StopOnSignals() {
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &old_[i]);
    }
    ~StopOnSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, 3> old_{};
};

QString signalName(int signal) {
    switch (signal) {
        case SIGINT: return QStringLiteral("SIGINT");
        case SIGTERM: return QStringLiteral("SIGTERM");
        case SIGHUP: return QStringLiteral("SIGHUP");
        default: return QStringLiteral("signal %1").arg(signal);
    }
}

// After a batch or export a signal stopped: how far it got and where, and the status of a
// program ended by that signal (128 + its number).
int stoppedBySignal(int made, int rows, const QString& folder) {
    const int signal = stopSignal.load();
    std::fprintf(stderr, "tessaro: stopped by %s after %d of %d rows; the files are in %s\n",
                 signalName(signal).toLocal8Bit().constData(), made, rows, folder.toLocal8Bit().constData());
    return 128 + signal;
}

const QStringList kCommands{QStringLiteral("render"), QStringLiteral("batch"),
                            QStringLiteral("template"), QStringLiteral("show"),
                            QStringLiteral("presets")};

// Writes to standard output; false (and said on standard error) when it cannot be written
// whole, a full disk or a closed pipe say.
bool outBytes(const QByteArray& bytes) {
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                             static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (!written) err(QStringLiteral("cannot write to standard output"));
    return written;
}
bool out(const QString& s) { return outBytes(s.toUtf8()); }

// What a button written all the same lacks (its smoothing), as a warning. A caption that cannot
// fit the largest button is no warning: such a button is refused.
void warnIfCaptionCut(const QString& warning, const QString& where) {
    if (warning.isEmpty()) return;
    err(QStringLiteral("warning: %1%2").arg(where.isEmpty() ? QString() : where + QStringLiteral(": "), warning));
}

// A bad argument: one line saying what is wrong, and where to read more.
int badArguments(const QString& line) {
    std::fprintf(stderr, "%s\nTry 'tessaro --help'.\n", line.toLocal8Bit().constData());
    return 2;
}

// The caption's contrast: a warning when it is below what its size needs, and a failure when
// it is below the least the caller asked for. With `written` (the images a command writes,
// state by state) each image is judged by the colour the caption is read against as written;
// without, by the design's colours.
bool contrastPasses(const Design& design, std::optional<double> minimum, const QString& what = {},
                    const std::vector<WrittenContrast>& written = {}) {
    const CaptionContrast c = captionContrast(design);
    const QString where = what.isEmpty() ? QString() : what + QStringLiteral(": ");
    const QString colours = QStringLiteral("the text colour %1 on the %2 colour %3")
                                .arg(colourText(design.colors[kTextSlot]),
                                     c.onInlay ? QStringLiteral("inlay") : QStringLiteral("bevel"), colourText(c.face));
    // Each judged image: how it is named, and its ratio.
    std::vector<std::pair<QString, double>> judged;
    if (written.empty()) judged.emplace_back(colours, c.textOnFace);
    for (const WrittenContrast& w : written) {
        const bool asDesigned = w.state == ButtonState::Normal && w.face == c.face;
        judged.emplace_back(asDesigned ? colours
                                       : colours + QStringLiteral(", written as %1%2,")
                                                       .arg(colourText(w.face),
                                                            w.state == ButtonState::Normal
                                                                ? QString()
                                                                : QStringLiteral(" in the %1 image").arg(stateName(w.state))),
                            w.ratio);
    }
    bool passes = true;
    for (const auto& [name, ratio] : judged) {
        const QString pair = name + QStringLiteral(" has a contrast of ") + ratioText(ratio);
        if (minimum && ratio < *minimum) {
            err(where + pair + QStringLiteral(", below the %1:1 asked for; nothing is written").arg(*minimum));
            passes = false;
        } else if (ratio < c.required) {
            err(QStringLiteral("warning: ") + where + pair +
                QStringLiteral(", below the %1:1 that a %2 pt%3 caption needs")
                    .arg(c.required)
                    .arg(static_cast<double>(design.font.size))
                    .arg(design.font.bold ? QStringLiteral(" bold") : QString()));
        }
    }
    return passes;
}

// Saves the rendered button: a PNG by the export's own writer (as an export's images are, and
// without asking Qt's image plugins), any other format as the window would save it.
Status saveRender(const QImage& image, const QString& path) {
    if (imageFormatForName(path) != QLatin1String("png")) return saveButtonImage(image, path, SaveOptions{});
    const QByteArray png = pngBytes(image, PngEffort::Good);
    if (png.isEmpty()) return Status::failure(QStringLiteral("the image could not be encoded"));
    return saveFileSafely(path, png, SaveOptions{});
}

// The button, caption burnt in, as a PNG on standard output.
int writeToStdout(const RenderResult& r) {
    if (!r.ok()) {
        err(QStringLiteral("cannot write the button: %1").arg(r.failure().reason()));
        return 1;
    }
    const QByteArray bytes = pngBytes(r.image, PngEffort::Good);
    if (bytes.isEmpty()) {
        err(QStringLiteral("cannot write the button to standard output"));
        return 1;
    }
    return outBytes(bytes) ? 0 : 1;
}

// Reports an export's failures on standard error; true when every image and the page were
// written.
bool reportExport(const ExportOutcome& o, const QString& folder, const std::vector<ExportFailure>& skipped = {}) {
    if (!o.collisions.isEmpty()) {
        for (const QString& c : o.collisions) err(QStringLiteral("cannot export: ") + c + QStringLiteral("; nothing was written"));
        return false;
    }
    for (const QString& w : o.setWarnings) err(QStringLiteral("warning: ") + w);
    if (!o.folderProblem.isEmpty() || !o.refused.isEmpty()) {
        err(QStringLiteral("cannot export: %1%2")
                .arg(o.folderProblem.isEmpty() ? o.refused : o.folderProblem,
                     o.refused.isEmpty() ? QString() : QStringLiteral("; nothing was written")));
        return false;
    }
    for (const ExportFailure& f : skipped) err(QStringLiteral("'%1' was not exported: %2").arg(f.fileName, f.reason));
    for (const ButtonExport& b : o.buttons) {
        for (const QString& w : b.warnings) warnIfCaptionCut(w, b.baseName);
        for (const ExportFailure& f : b.failures)
            err(QStringLiteral("'%1' was not written: %2").arg(f.fileName, f.reason));
    }
    if (!o.sheetProblem.isEmpty())
        err(QStringLiteral("the page was not written: %1; nothing in \"%2\" was changed").arg(o.sheetProblem, folder));
    if (!o.commitProblem.isEmpty())
        err(QStringLiteral("the new set could not be put in place: %1; the next export into \"%2\" finishes it")
                .arg(o.commitProblem, folder));
    const int notWritten = static_cast<int>(skipped.size()) + o.failures();
    const bool keptAsItWas = !o.committed && o.sheetProblem.isEmpty() && o.commitProblem.isEmpty();
    if (keptAsItWas && !o.cancelled)
        err(QStringLiteral("no button could be made: the set in \"%1\" was left as it was").arg(folder));
    else if (!o.cancelled)
        err(QStringLiteral("%1 written in \"%2\"%3%4")
                .arg(o.imagesWritten() == 1 ? QStringLiteral("1 image was")
                                            : QStringLiteral("%1 images were").arg(o.imagesWritten()),
                     folder, o.setFiles.isEmpty() ? QString() : QStringLiteral(", with ") + listText(o.setFiles),
                     notWritten > 0 ? QStringLiteral("; %1 could not be").arg(notWritten) : QString()));
    return skipped.empty() && o.failures() == 0 && o.sheetProblem.isEmpty() && o.commitProblem.isEmpty() &&
           o.committed;
}

ExportProgress terminalProgress() {
    if (::isatty(fileno(stderr)) == 0) return {};
    return [](int done, int total) {
        if (done == total || done % 25 == 0) {
            std::fprintf(stderr, "\rtessaro: %d of %d buttons", done, total);
            if (done == total) std::fputc('\n', stderr);
            std::fflush(stderr);
        }
        return true;
    };
}

// Whether -o names an SVG, which is written as the export writes it.
bool namesSvg(const QString& output) { return output.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

// Whether -o names an image in a folder that holds an exported set (its buttons.json), or that
// an export is writing into (its lock file): the render then joins the set as an export of one
// button does, under the folder's lock, its entry added to the manifest (or replacing the one
// of its name) and the others kept.
bool namesFileInSet(const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (output == QLatin1String("-") || suffix == QLatin1String("css") || !exportFormats().contains(suffix))
        return false;
    const QDir folder = QFileInfo(output).absoluteDir();
    return QFileInfo(folder.filePath(QLatin1String(kManifestName))).isFile() ||
           QFileInfo(folder.filePath(QLatin1String(kLockFileName))).isFile();
}

// What the links file did: a warning for each save name it gives an address to that no row
// saves, told before the rows are made.
ExportHooks linksWarnings() {
    ExportHooks hooks;
    hooks.waiting = [](const QString& folder) {
        err(QStringLiteral("waiting for another export into \"%1\" to end").arg(QDir(folder).absolutePath()));
    };
    hooks.ready = [](const ExportRun& run) {
        for (const QString& name : run.links.unused)
            err(QStringLiteral("warning: --links names '%1', which no row saves").arg(name));
    };
    return hooks;
}

// False, with every bad line told, when the links file could not be read or a line was
// refused; then nothing was written.
bool linksTaken(const CommandArgs& a, const ExportRun& run) {
    for (const QString& p : run.links.problems)
        err(QStringLiteral("--links '%1': %2; nothing was written").arg(a.links, p));
    return !run.linksRefused();
}

// render with states, scales, transparency, the page or formats: every file beside -o, named
// after it. Without --format the extension of -o is the format.
int runRenderExport(const CommandArgs& a) {
    ExportChoices choices = a.choices;
    const QFileInfo out(a.output);
    QString base = out.fileName();
    if (a.output == QLatin1String("-"))
        return badArguments(QStringLiteral("tessaro render: with --states, --scales, --transparent, --sheet or "
                                           "--format, -o names a file, not standard output"));
    const QString extension = out.suffix().toLower();
    const QString named = extension == QLatin1String("svg") ? extension : imageFormatForName(a.output);
    if (!a.formatGiven) {
        if (!exportFormats().contains(named) || named == QLatin1String("css"))
            return badArguments(QStringLiteral("tessaro render: with --states, --scales, --transparent or --sheet, -o "
                                               "names a file ending in .png, .bmp, .jpg or .svg"));
        choices.formats = {named};
    }
    // The extension of a format written is not part of the name.
    if (exportFormats().contains(extension) || choices.formats.contains(named)) base = out.completeBaseName();
    if (base.isEmpty()) return badArguments(QStringLiteral("tessaro render: -o needs a name before its extension"));
    const Status exportable = checkChoices(choices);
    if (!exportable.ok())
        return badArguments(QStringLiteral("tessaro render: ") + exportable.reason());
    CommandDesign built;
    if (!built.build(a)) return 1;
    if (!contrastPasses(built.design, a.minContrast, {}, writtenContrast(built.design, built.context, choices.states)))
        return 1;
    ExportPlan plan{{{base, built.design, QString()}}, {}, out.absolutePath(), a};
    plan.settings.choices = choices;
    plan.settings.jobs = 1;  // one row
    plan.addToSet = true;
    const ExportRun run =
        runExportPlan(std::move(plan), built.context, built.threads(1, &stopSignal), linksWarnings());
    if (!linksTaken(a, run)) return 1;
    return reportExport(run.outcome, out.absolutePath()) ? 0 : 1;
}

int runRender(const CommandArgs& a) {
    // An SVG is written as the export writes it, one file a state.
    if (a.hasOutput && (a.exporting || namesSvg(a.output) || namesFileInSet(a.output))) return runRenderExport(a);
    if (!a.hasOutput) return badArguments(QStringLiteral("tessaro render: it needs -o OUT.bmp"));
    const bool toStdout = a.output == QLatin1String("-");
    if (!toStdout && imageFormatForName(a.output).isEmpty())
        return badArguments(QStringLiteral("tessaro render: cannot write '%1': the formats written are %2 (by the "
                                           "file name's extension), and PNG to standard output with -o -")
                                .arg(a.output, (writableImageExtensions() << QStringLiteral("svg")).join(QStringLiteral(", "))));
    CommandDesign built;
    if (!built.build(a)) return 1;
    // The contrast is judged on the render about to be written, before anything is (by the
    // design's colours when the render is refused, which is told below).
    const RenderResult r = renderDesign(built.design, built.context);
    std::vector<WrittenContrast> written;
    if (r.ok()) written.push_back(contrastAsWritten(r, ButtonState::Normal));
    if (!contrastPasses(built.design, a.minContrast, {}, written)) return 1;
    if (toStdout) {
        warnIfCaptionCut(r.warnings().join(QStringLiteral("; ")), {});
        return writeToStdout(r);
    }
    const Status saved = r.ok() ? saveRender(r.image, a.output) : r.failure();
    if (!saved) {
        err(QStringLiteral("cannot write '%1': %2").arg(a.output, saved.reason()));
        return 1;
    }
    warnIfCaptionCut(r.warnings().join(QStringLiteral("; ")), {});
    return 0;
}

// A batch of bitmaps, one a script row, made on threads from the design.
int runPlainBatch(const CommandArgs& a, CommandDesign& built) {
    const QString folder =
        a.output.isEmpty() ? applicationFolder() + u'/' + QLatin1String(kBatchFolder) : a.output;
    std::function<void(int, int)> progress;
    if (::isatty(fileno(stderr)) != 0) {
        progress = [shown = 0](int done, int total) mutable {
            if (done == total || done - shown >= 25) {
                shown = done;
                std::fprintf(stderr, "\rtessaro: %d of %d buttons", done, total);
                if (done == total) std::fputc('\n', stderr);
                std::fflush(stderr);
            }
        };
    }
    // The rows' scratch folders are their threads' own and go with them: their captions are
    // split in memory.
    BatchRowRules commandRules;
    commandRules.captionThroughScratch = false;
    const BatchOutcome outcome =
        batchOnThreads(built.design, built.rows, folder, built.threads(a.jobs, &stopSignal), progress,
                       commandRules);
    for (const BatchRowFailure& w : outcome.warnings)
        warnIfCaptionCut(w.reason, QStringLiteral("row %1 ('%2')").arg(w.row).arg(w.fileName));
    for (const BatchRowFailure& f : outcome.failures)
        err(QStringLiteral("row %1 ('%2') was not saved: %3").arg(f.row).arg(f.fileName, f.reason));
    if (stopSignal.load() != 0 && outcome.made < outcome.rows)
        return stoppedBySignal(outcome.made, outcome.rows, folder);
    err(QStringLiteral("%1 in \"%2\"%3")
            .arg(savedCountText(outcome.written), QDir(folder).absolutePath(),
                 outcome.failures.empty() ? QString()
                                          : QStringLiteral("; %1 could not be").arg(outcome.failures.size())));
    return outcome.failures.empty() ? 0 : 1;
}

int runBatch(const CommandArgs& a) {
    // A signal from here on stops the batch in order (one before the first row stops it before
    // any is made).
    const StopOnSignals stopOnSignals;
    const QString script = a.positionals.value(0);
    CommandDesign built;
    if (!built.build(a, script)) return 1;
    // Every row has the design's colours and font; one check, of the first row's images,
    // covers them all.
    const std::vector<ButtonState> states =
        a.exporting ? a.choices.states : std::vector<ButtonState>{ButtonState::Normal};
    if (!contrastPasses(built.design, a.minContrast, {}, writtenContrast(built.design, built.context, states)))
        return 1;
    if (!a.exporting) return runPlainBatch(a, built);

    ExportChoices choices = a.choices;
    if (!a.formatGiven) choices.formats = {choices.transparent ? QStringLiteral("png") : QStringLiteral("bmp")};
    if (const Status exportable = checkChoices(choices); !exportable.ok())
        return badArguments(QStringLiteral("tessaro batch: ") + exportable.reason());
    const QString folder =
        a.output.isEmpty() ? applicationFolder() + u'/' + QLatin1String(kBatchFolder) : a.output;
    ExportPlan plan;
    plan.rows = scriptRows(built.design, built.rows, &plan.skipped);
    plan.folder = folder;
    plan.settings = a;
    plan.settings.choices = choices;
    ExportHooks hooks = linksWarnings();
    hooks.progress = terminalProgress();
    const ExportRun run =
        runExportPlan(std::move(plan), built.context, built.threads(a.jobs, &stopSignal), hooks);
    if (!linksTaken(a, run)) return 1;
    const bool fine = reportExport(run.outcome, QDir(folder).absolutePath(), run.skipped);
    if (stopSignal.load() != 0 && run.outcome.cancelled)
        return stoppedBySignal(static_cast<int>(run.outcome.buttons.size()), run.rows, folder);
    return fine ? 0 : 1;
}

int runTemplate(const CommandArgs& a) {
    if (!a.hasOutput)
        return badArguments(
            QStringLiteral("tessaro template: it needs -o OUT.but (- for standard output)"));
    CommandDesign built;
    if (!built.build(a)) return 1;
    if (a.minContrast && !contrastPasses(built.design, a.minContrast)) return 1;
    warnIfCaptionCut(captionFontWarning(built.design, built.context), {});
    const QByteArray bytes = encodeText(templateText(built.design));
    if (a.output == QLatin1String("-")) return outBytes(bytes) ? 0 : 1;
    if (const Status saved = saveFileSafely(a.output, bytes, SaveOptions{}); !saved) {
        err(QStringLiteral("cannot write '%1': %2").arg(a.output, saved.reason()));
        return 1;
    }
    return 0;
}

// JSON text of one value, as QJsonDocument writes it.
QString jsonText(const QJsonValue& v) {
    QString s = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    return s.mid(1, s.size() - 2);
}

int runShow(const CommandArgs& a) {
    // A template file, or a preset by its name as -t takes it.
    const Result<QString> named = templateArgumentPath(a.positionals.value(0));
    if (!named) {
        err(QStringLiteral("template '%1' could not be read: %2").arg(a.positionals.value(0), named.reason()));
        return 1;
    }
    const QString path = *named;
    const Result<QString> text = readTextFile(path, kMaxTemplateBytes);
    if (!text) {
        err(QStringLiteral("template '%1' could not be read: %2").arg(path, text.reason()));
        return 1;
    }
    const TemplateParse parsed = parseTemplateText(*text);
    reportWarnings(path, parsed.warnings);

    // The fields read, in record order, each with its record: the 29, then the look records
    // (a look given twice shown once, where it was given last).
    std::vector<std::pair<int, const DesignField*>> shown;
    for (const DesignField& f : designFields())
        if (f.record > 0 && f.record <= parsed.records) shown.emplace_back(f.record, &f);
    for (const LookRecord& look : parsed.looks) {
        std::erase_if(shown, [&](const auto& s) { return s.second->id == look.field; });
        shown.emplace_back(look.record, &designField(look.field));
    }
    // The contrast once the colours and the font are known.
    const bool colours = parsed.records >= designField(Field::TextShadowColour).record;
    const CaptionContrast c = captionContrast(parsed.design);

    if (a.json) {
        QString s = QStringLiteral("{\n  \"fields\": {");
        for (std::size_t i = 0; i < shown.size(); ++i)
            s += QStringLiteral("%1\n    \"%2\": %3")
                     .arg(i ? QStringLiteral(",") : QString(), QLatin1String(shown[i].second->key),
                          jsonText(fieldJson(parsed.design, shown[i].second->id)));
        s += QStringLiteral("\n  }");
        if (colours)
            s += QStringLiteral(
                     ",\n  \"contrast\": {\"text-on-%1\": %2, \"text-on-text-shadow\": %3, "
                     "\"needed\": %4}")
                     .arg(c.onInlay ? QStringLiteral("inlay") : QStringLiteral("bevel"))
                     .arg(ratioText(c.textOnFace).chopped(2), ratioText(c.textOnShadow).chopped(2))
                     .arg(c.required);
        if (!parsed.read.complete)
            s += QStringLiteral(",\n  \"error\": {\"record\": %1, \"reason\": %2}")
                     .arg(parsed.read.record)
                     .arg(jsonText(parsed.read.reason));
        if (!out(s + QStringLiteral("\n}\n"))) return 1;
    } else {
        QString s;
        for (const auto& [record, f] : shown)
            s += QStringLiteral("%1  %2 %3\n")
                     .arg(record, 2)
                     .arg(QLatin1String(f->key), -18)
                     .arg(fieldText(parsed.design, f->id));
        if (colours)
            s += QStringLiteral("contrast: text on %1 %2 (%3:1 needed), text on text shadow %4\n")
                     .arg(c.onInlay ? QStringLiteral("inlay") : QStringLiteral("bevel"),
                          ratioText(c.textOnFace))
                     .arg(c.required)
                     .arg(ratioText(c.textOnShadow));
        if (!out(s)) return 1;
    }
    if (!parsed.read.complete) {
        err(QStringLiteral("%1: record %2: %3")
                .arg(path)
                .arg(parsed.read.record)
                .arg(parsed.read.reason));
        return 1;
    }
    return contrastPasses(parsed.design, a.minContrast, path) ? 0 : 1;
}

// The presets, one a line: the name -t takes, then what it looks like.
int runPresets() {
    const Result<std::vector<Preset>> presets = shippedPresets();
    if (!presets) {
        err(QStringLiteral("cannot list the presets: %1").arg(presets.reason()));
        return 1;
    }
    qsizetype width = 0;
    for (const Preset& p : *presets) width = std::max(width, p.name.size());
    QString s;
    for (const Preset& p : *presets)
        s += QStringLiteral("%1  %2\n").arg(p.name, -static_cast<int>(width)).arg(p.description);
    return out(s) ? 0 : 1;
}

CommandKind kindOf(const QString& name) {
    if (name == QLatin1String("render")) return {name, true, true, false, 0, QString(), true, false};
    if (name == QLatin1String("batch"))
        return {name, true, true, false, 1, QStringLiteral("one script file"), true, true};
    if (name == QLatin1String("template"))
        return {name, true, true, false, 0, QString(), false, false};
    if (name == QLatin1String("presets")) return {name, false, false, false, 0, QString(), false, false};
    return {name, false, false, true, 1, QStringLiteral("one template file"), false, false};
}

}  // namespace

bool isCommandLine(const QStringList& args) {
    if (args.isEmpty()) return false;
    const QString& first = args.first();
    // Anything else that starts with a dash is for the window (Qt's -style, -platform ...).
    return !first.startsWith(u'-') || first == QLatin1String("--help") ||
           first == QLatin1String("-h") || first == QLatin1String("--version");
}

bool answersWithoutApplication(const QStringList& args) {
    if (args.isEmpty()) return false;
    const QString& first = args.first();
    return first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("--version");
}

int runCommand(const QStringList& args) {
    if (args.isEmpty()) return badArguments(QStringLiteral("tessaro: no command given"));
    const QString cmd = args.first();
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) return out(helpText()) ? 0 : 1;
    if (cmd == QLatin1String("--version"))
        return out(QStringLiteral("tessaro %1\n").arg(QLatin1String(TESSARO_VERSION))) ? 0 : 1;
    if (!kCommands.contains(cmd))
        return badArguments(QStringLiteral("tessaro: unknown command '%1'; the commands are %2")
                                .arg(cmd, kCommands.join(QStringLiteral(", "))));
    const CommandKind kind = kindOf(cmd);
    const Result<CommandArgs> a = readCommandArgs(kind, args.mid(1));
    if (!a) return badArguments(a.reason());
    if (a->help) return out(helpText()) ? 0 : 1;
    // Rendering keeps its scratch files in the application's folder, and a batch writes there
    // by default: without that folder neither goes on.
    if (cmd == QLatin1String("render") || cmd == QLatin1String("batch")) {
        if (const Status folder = applicationFolderStatus(); !folder.ok()) {
            err(QStringLiteral("cannot %1: %2").arg(cmd, folder.reason()));
            return 1;
        }
    }
    if (cmd == QLatin1String("render")) return runRender(*a);
    if (cmd == QLatin1String("batch")) return runBatch(*a);
    if (cmd == QLatin1String("template")) return runTemplate(*a);
    if (cmd == QLatin1String("presets")) return runPresets();
    return runShow(*a);
}

int rejectWindowArguments(const QStringList& leftover) {
    if (leftover.isEmpty()) return 0;
    return badArguments(QStringLiteral("tessaro: unknown option '%1'").arg(leftover.first()));
}

}  // namespace tessaro
