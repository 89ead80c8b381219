#include "cli/commands.h"

#include <unistd.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

#include "cli/options.h"
#include "imagefx/contrast.h"
#include "export/batch_workers.h"
#include "export/web_export.h"
#include "io/app_folder.h"
#include "io/files.h"
#include "model/design_fields.h"
#include "model/form.h"
#include "model/headless_platform.h"
#include "render/burn_in.h"
#include "model/text_codec.h"
#include "render/pipeline.h"
#include "ui/handlers.h"

namespace tessaro {

namespace {

const QStringList kCommands{QStringLiteral("render"), QStringLiteral("batch"),
                            QStringLiteral("template"), QStringLiteral("show")};

void err(const QString& s) {
    std::fprintf(stderr, "tessaro: %s\n", s.toLocal8Bit().constData());
}
void out(const QString& s) {
    std::fputs(s.toUtf8().constData(), stdout);
}

// A caption cut off because the button cannot grow around it is written anyway, with a warning.
void warnIfCaptionCut(const frmTessaro& form, const QString& where) {
    if (form.captionWarning.isEmpty()) return;
    err(QStringLiteral("warning: %1%2").arg(where.isEmpty() ? QString() : where + QStringLiteral(": "),
                                              form.captionWarning));
}

// A bad argument: one line saying what is wrong, and where to read more.
int badArguments(const QString& line) {
    std::fprintf(stderr, "%s\nTry 'tessaro --help'.\n", line.toLocal8Bit().constData());
    return 2;
}

// The caption's contrast: a warning when it is below what its size needs, and a failure when
// it is below the least the caller asked for.
bool contrastPasses(const Design& design, std::optional<double> minimum, const QString& what = {}) {
    const CaptionContrast c = captionContrast(design);
    const QString where = what.isEmpty() ? QString() : what + QStringLiteral(": ");
    const QString pair =
        QStringLiteral("the text colour %1 on the %2 colour %3 has a contrast of %4")
            .arg(colourText(design.colors[kTextSlot]),
                 c.onInlay ? QStringLiteral("inlay") : QStringLiteral("bevel"), colourText(c.face),
                 ratioText(c.textOnFace));
    if (minimum && c.textOnFace < *minimum) {
        err(where + pair +
            QStringLiteral(", below the %1:1 asked for; nothing is written").arg(*minimum));
        return false;
    }
    if (!c.enough())
        err(QStringLiteral("warning: ") + where + pair +
            QStringLiteral(", below the %1:1 that a %2 pt%3 caption needs")
                .arg(c.required)
                .arg(static_cast<double>(design.font.size))
                .arg(design.font.bold ? QStringLiteral(" bold") : QString()));
    return true;
}

void reportWarnings(const QString& path, const std::vector<TemplateWarning>& warnings) {
    for (const TemplateWarning& w : warnings)
        err(QStringLiteral("warning: %1: record %2: %3").arg(path).arg(w.record).arg(w.text));
}

// The form of the window with its handlers, started up, on a platform that asks nobody: every
// message box is answered OK except the offer to save the template, which is declined.
struct HeadlessWindow {
    HeadlessPlatform platform{applicationFolder()};
    frmTessaro form{platform};

    HeadlessWindow() {
        platform.answer = [](const QString&, const QString& caption) {
            return caption == QLatin1String("SAVE BUTTON TEMPLATE") ? MsgResult::Cancel
                                                                    : MsgResult::Ok;
        };
        attachHandlers(form);
        StartUp(form);
        form.skipUnseenRenders = true;
    }

    // Open Template on a file; false (reported) when it could not be read to its end. A caption
    // length that does not fit its caption is reported and the file read as it stands.
    bool openTemplate(const QString& path) {
        QString text;
        if (readTextFile(path, kMaxTemplateBytes, text))
            reportWarnings(path, parseTemplateText(text).warnings);
        platform.fileAnswers = {path};
        const FileOutcome o = OpenTemplate(form);
        if (o.done) return true;
        err(QStringLiteral("template '%1' could not be read: %2").arg(path, o.reason));
        return false;
    }

    // One design change, made as the window makes it: a size typed with its auto box unticked,
    // a colour or font chosen in its dialog, a shadow picture clicked, the caption nudged.
    void change(const DesignChange& c) {
        if (!c.field) {
            form.Check6.setValue(0);
            NudgeCaption(form, c.dx, c.dy);
            return;
        }
        Design d = takeDesign(form);
        parseFieldText(d, *c.field, c.text);
        if (const int slot = fieldColourSlot(*c.field); slot >= 0) {
            platform.colorAnswers = {d.colors[static_cast<std::size_t>(slot)]};
            form.SelectedColor[static_cast<std::size_t>(slot)].click();
            return;
        }
        switch (*c.field) {
            case Field::Width:
                form.Check4.setValue(0);
                break;
            case Field::Height:
                form.Check5.setValue(0);
                break;
            case Field::Font:
            case Field::FontSize:
            case Field::Bold:
            case Field::Italic:
            case Field::Strikeout:
            case Field::Underline:
                platform.fontAnswers = {d.font};
                form.TextFrameFont.press();
                return;
            case Field::ShadowKind:
                form.DropButton[static_cast<std::size_t>(d.shadowType)].click();
                return;
            case Field::TextTop:
            case Field::TextLeft:
                form.Check6.setValue(0);
                NudgeCaption(
                    form,
                    static_cast<double>(d.textLeft) -
                        static_cast<double>(form.ButtonText[0].left()),
                    static_cast<double>(d.textTop) - static_cast<double>(form.ButtonText[0].top()));
                return;
            default:
                break;
        }
        applyField(form, d, *c.field);
    }

    // -t, then (for a batch) the script, then every design change in order; false (reported)
    // when the template or the script could not be read. The script comes before the options
    // because reading it ticks Auto Width and Auto Align and unticks Auto Height, which would
    // undo a --width or a --nudge given on the command line.
    bool build(const CommandArgs& a, const QString& script = {}) {
        if (!a.templatePath.isEmpty() && !openTemplate(a.templatePath)) return false;
        const Design before = takeDesign(form);
        if (!script.isEmpty()) {
            platform.fileAnswers = {script};
            const FileOutcome read = OpenScriptFile(form);
            if (!read.done) {
                err(QStringLiteral("script '%1' could not be read: %2").arg(script, read.reason));
                return false;
            }
            // --keep-size: the template's sizes, as they were before the script ticked Auto Width.
            if (a.keepSize)
                for (Field f : {Field::AutoWidth, Field::AutoHeight, Field::Width, Field::Height})
                    applyField(form, before, f);
        }
        for (const DesignChange& c : a.changes) change(c);
        return true;
    }
};

// The button, caption burnt in, as a PNG on standard output.
int writeToStdout(frmTessaro& form) {
    if (!BurnInText(form) || !form.renderFailure().isEmpty()) {
        err(QStringLiteral("cannot write the button: %1").arg(form.renderFailure()));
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

// Reports an export's failures on standard error; true when every image and the page were
// written.
bool reportExport(const ExportOutcome& o, const std::vector<ExportFailure>& skipped = {}) {
    if (!o.folderProblem.isEmpty()) {
        err(QStringLiteral("cannot export: %1").arg(o.folderProblem));
        return false;
    }
    for (const ExportFailure& f : skipped) err(QStringLiteral("'%1' was not exported: %2").arg(f.fileName, f.reason));
    for (const ButtonExport& b : o.buttons)
        for (const ExportFailure& f : b.failures)
            err(QStringLiteral("'%1' was not written: %2").arg(f.fileName, f.reason));
    if (!o.sheetProblem.isEmpty()) err(QStringLiteral("the page was not written: %1").arg(o.sheetProblem));
    return skipped.empty() && o.failures() == 0 && o.sheetProblem.isEmpty();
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

// render with states, scales, transparency or the page: every file beside -o, named after it.
int runRenderExport(const CommandArgs& a) {
    ExportChoices choices = a.choices;
    choices.format = imageFormatForName(a.output);
    if (a.output == QLatin1String("-") || !exportFormats().contains(choices.format))
        return badArguments(QStringLiteral("tessaro render: with --states, --scales, --transparent or --sheet, -o "
                                           "names a file ending in .png, .bmp or .jpg"));
    if (choices.transparent && choices.format != QLatin1String("png"))
        return badArguments(QStringLiteral("tessaro render: --transparent: transparency is written in PNG only, not %1")
                                .arg(choices.format));
    HeadlessWindow window;
    if (!window.build(a)) return 1;
    if (!contrastPasses(takeDesign(window.form), a.minContrast)) return 1;
    const QFileInfo out(a.output);
    const std::vector<ExportRow> rows{{out.completeBaseName(), takeDesign(window.form)}};
    return reportExport(exportButtons(window.form, rows, out.absolutePath(), choices)) ? 0 : 1;
}

int runRender(const CommandArgs& a) {
    if (a.exporting && a.hasOutput) return runRenderExport(a);
    if (!a.hasOutput) return badArguments(QStringLiteral("tessaro render: it needs -o OUT.bmp"));
    const bool toStdout = a.output == QLatin1String("-");
    if (!toStdout && imageFormatForName(a.output).isEmpty())
        return badArguments(QStringLiteral("tessaro render: cannot write '%1': the formats written are %2 (by the "
                                           "file name's extension), and PNG to standard output with -o -")
                                .arg(a.output, writableImageExtensions().join(QStringLiteral(", "))));
    HeadlessWindow window;
    if (!window.build(a)) return 1;
    if (!contrastPasses(takeDesign(window.form), a.minContrast)) return 1;
    if (toStdout) {
        warnIfCaptionCut(window.form, {});
        return writeToStdout(window.form);
    }
    window.platform.fileAnswers = {a.output};
    const FileOutcome saved = SaveCurrentButtonAsBmp(window.form);
    if (!saved.done) {
        err(QStringLiteral("cannot write '%1': %2").arg(a.output, saved.reason));
        return 1;
    }
    warnIfCaptionCut(window.form, {});
    return 0;
}

int runBatch(const CommandArgs& a) {
    const QString script = a.positionals.value(0);
    HeadlessWindow window;
    if (!window.build(a, script)) return 1;
    // Every row has the design's colours and font; one check covers them all.
    if (!contrastPasses(takeDesign(window.form), a.minContrast)) return 1;

    if (a.exporting) {
        ExportChoices choices = a.choices;
        if (!a.formatGiven) choices.format = choices.transparent ? QStringLiteral("png") : QStringLiteral("bmp");
        std::vector<ExportFailure> skipped;
        std::vector<ExportRow> rows = scriptRows(window.form, &skipped);
        if (a.uniformWidth) makeUniformSize(window.form, rows);
        const QString folder = a.output.isEmpty()
                                   ? window.platform.applicationFolder() + u'/' + QLatin1String(kBatchFolder)
                                   : a.output;
        const int workers = a.jobs > 0 ? a.jobs : availableCores();
        return reportExport(exportButtonsOnWorkers(window.form, rows, folder, choices, terminalProgress(), workers),
                            skipped)
                   ? 0
                   : 1;
    }

    BatchOptions options;
    options.folder = a.output;
    const bool terminal = ::isatty(fileno(stderr)) != 0;
    frmTessaro& form = window.form;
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
    // Told in whichever worker made the row, while its form still holds that row's button.
    options.rowMade = [](const frmTessaro& made, int row) {
        const QStringList& names = made.List1.items();
        if (!made.captionWarning.isEmpty() && row < names.size())
            warnIfCaptionCut(made, QStringLiteral("row %1 ('%2')").arg(row + 1).arg(batchFileName(names[row])));
    };
    const BatchOutcome outcome = BatchOnWorkers(form, options, a.jobs > 0 ? a.jobs : availableCores());
    for (const BatchRowFailure& f : outcome.failures)
        err(QStringLiteral("row %1 ('%2') was not saved: %3").arg(f.row).arg(f.fileName, f.reason));
    return outcome.failures.empty() ? 0 : 1;
}

int runTemplate(const CommandArgs& a) {
    if (!a.hasOutput)
        return badArguments(
            QStringLiteral("tessaro template: it needs -o OUT.but (- for standard output)"));
    HeadlessWindow window;
    if (!window.build(a)) return 1;
    if (a.minContrast && !contrastPasses(takeDesign(window.form), a.minContrast)) return 1;
    if (a.output == QLatin1String("-")) {
        const QByteArray bytes = encodeText(templateText(window.form));
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    window.platform.fileAnswers = {a.output};
    const FileOutcome saved = SaveTemplate(window.form);
    if (!saved.done) {
        err(QStringLiteral("cannot write '%1': %2").arg(a.output, saved.reason));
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
    const QString path = a.positionals.value(0);
    QString text, why;
    if (!readTextFile(path, kMaxTemplateBytes, text, &why)) {
        err(QStringLiteral("template '%1' could not be read: %2").arg(path, why));
        return 1;
    }
    const TemplateParse parsed = parseTemplateText(text);
    reportWarnings(path, parsed.warnings);

    // The fields read, in record order.
    std::vector<const DesignField*> shown;
    for (const DesignField& f : designFields())
        if (f.record > 0 && f.record <= parsed.records) shown.push_back(&f);
    // The contrast once the colours and the font are known.
    const bool colours = parsed.records >= designField(Field::TextShadowColour).record;
    const CaptionContrast c = captionContrast(parsed.design);

    if (a.json) {
        QString s = QStringLiteral("{\n  \"fields\": {");
        for (std::size_t i = 0; i < shown.size(); ++i)
            s += QStringLiteral("%1\n    \"%2\": %3")
                     .arg(i ? QStringLiteral(",") : QString(), QLatin1String(shown[i]->key),
                          jsonText(fieldJson(parsed.design, shown[i]->id)));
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
        out(s + QStringLiteral("\n}\n"));
    } else {
        QString s;
        for (const DesignField* f : shown)
            s += QStringLiteral("%1  %2 %3\n")
                     .arg(f->record, 2)
                     .arg(QLatin1String(f->key), -18)
                     .arg(fieldText(parsed.design, f->id));
        if (colours)
            s += QStringLiteral("contrast: text on %1 %2 (%3:1 needed), text on text shadow %4\n")
                     .arg(c.onInlay ? QStringLiteral("inlay") : QStringLiteral("bevel"),
                          ratioText(c.textOnFace))
                     .arg(c.required)
                     .arg(ratioText(c.textOnShadow));
        out(s);
    }
    std::fflush(stdout);
    if (!parsed.read.complete) {
        err(QStringLiteral("%1: record %2: %3")
                .arg(path)
                .arg(parsed.read.record)
                .arg(parsed.read.reason));
        return 1;
    }
    return contrastPasses(parsed.design, a.minContrast, path) ? 0 : 1;
}

CommandKind kindOf(const QString& name) {
    if (name == QLatin1String("render")) return {name, true, true, false, 0, QString(), true, false};
    if (name == QLatin1String("batch"))
        return {name, true, true, false, 1, QStringLiteral("one script file"), true, true};
    if (name == QLatin1String("template"))
        return {name, true, true, false, 0, QString(), false, false};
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

int runCommand(const QStringList& args) {
    if (args.isEmpty()) return badArguments(QStringLiteral("tessaro: no command given"));
    const QString cmd = args.first();
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) {
        out(helpText());
        return 0;
    }
    if (cmd == QLatin1String("--version")) {
        std::printf("tessaro %s\n", TESSARO_VERSION);
        return 0;
    }
    if (!kCommands.contains(cmd))
        return badArguments(QStringLiteral("tessaro: unknown command '%1'; the commands are %2")
                                .arg(cmd, kCommands.join(QStringLiteral(", "))));
    const CommandKind kind = kindOf(cmd);
    QString problem;
    const std::optional<CommandArgs> a = readCommandArgs(kind, args.mid(1), problem);
    if (!a) return badArguments(problem);
    if (a->help) {
        out(helpText());
        return 0;
    }
    if (cmd == QLatin1String("render")) return runRender(*a);
    if (cmd == QLatin1String("batch")) return runBatch(*a);
    if (cmd == QLatin1String("template")) return runTemplate(*a);
    return runShow(*a);
}

int rejectWindowArguments(const QStringList& leftover) {
    if (leftover.isEmpty()) return 0;
    return badArguments(QStringLiteral("tessaro: unknown option '%1'").arg(leftover.first()));
}

}  // namespace tessaro
