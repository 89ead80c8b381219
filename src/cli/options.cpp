// The commands' options: made from the table of the design's fields, read with
// QCommandLineParser and kept in the order given.

#include "cli/options.h"

#include <QCommandLineParser>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "model/design_fields.h"
#include "model/number_text.h"

namespace tessaro {

namespace {

const QString kNudge = QStringLiteral("nudge");
const QString kTemplate = QStringLiteral("template");
const QString kOutput = QStringLiteral("output");
const QString kMinContrast = QStringLiteral("min-contrast");
const QString kJobs = QStringLiteral("jobs");
const QString kJson = QStringLiteral("json");
const QString kHelp = QStringLiteral("help");
const QString kFormat = QStringLiteral("format");
const QString kTransparent = QStringLiteral("transparent");
const QString kScales = QStringLiteral("scales");
const QString kStates = QStringLiteral("states");
const QString kSheet = QStringLiteral("sheet");
const QString kKeepSize = QStringLiteral("keep-size");
const QString kUniformWidth = QStringLiteral("uniform-width");
const QString kElement = QStringLiteral("element");
const QString kLang = QStringLiteral("lang");
const QString kQuality = QStringLiteral("quality");
const QString kOptimize = QStringLiteral("optimize");
const QString kLinks = QStringLiteral("links");
const QString kSprite = QStringLiteral("sprite");

QString valueName(const DesignField& f) {
    switch (f.kind) {
        case FieldKind::Colour:
            return QStringLiteral("COLOUR");
        case FieldKind::Choice:
            return QStringLiteral("NAME");
        case FieldKind::Caption:
            return QStringLiteral("TEXT");
        case FieldKind::Text:
            return f.id == Field::Font ? QStringLiteral("NAME") : QStringLiteral("TEXT");
        case FieldKind::PixelPair:
            return QStringLiteral("H[,V]");
        default:
            return QStringLiteral("N");
    }
}

QStringList namesOf(const DesignField& f) {
    QStringList names;
    if (f.shortKey) names << QString(QLatin1Char(f.shortKey));
    names << QLatin1String(f.key);
    return names;
}

// A "--name VALUE" line of the help, its description lined up at column 30 and wrapped at
// column 100.
QString helpLine(const QString& names, const QString& description) {
    constexpr int kColumn = 30, kWidth = 100;
    QString out = QStringLiteral("  ") + names;
    out += out.size() < kColumn ? QString(kColumn - out.size(), u' ')
                                : QStringLiteral("\n") + QString(kColumn, u' ');
    qsizetype lineLength = kColumn;
    bool first = true;
    for (const QString& word : description.split(u' ')) {
        if (!first && lineLength + 1 + word.size() > kWidth) {
            out += u'\n' + QString(kColumn + 2, u' ');
            lineLength = kColumn + 2;
        } else if (!first) {
            out += u' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        first = false;
    }
    return out + u'\n';
}

// The help lines of the options of one group, in field order.
QString fieldHelp(FieldOption group) {
    QString out;
    for (const DesignField& f : designFields()) {
        if (f.option != group) continue;
        QString names;
        if (f.shortKey) names = QStringLiteral("-%1, ").arg(QLatin1Char(f.shortKey));
        names += QStringLiteral("--%1").arg(QLatin1String(f.key));
        if (f.kind == FieldKind::Switch) {
            if (f.offKey) names += QStringLiteral(", --%1").arg(QLatin1String(f.offKey));
        } else {
            names += u' ' + valueName(f);
        }
        QString description = QString::fromLatin1(f.meaning);
        if (f.kind == FieldKind::Choice)
            description += QStringLiteral(": ") + QString::fromLatin1(f.values);
        if (f.kind == FieldKind::Size || f.kind == FieldKind::FontSize)
            description += QStringLiteral(" (%1)").arg(QString::fromLatin1(f.values));
        out += helpLine(names, description);
        if (f.id == Field::Caption)
            out +=
                helpLine(QStringLiteral("--nudge DX,DY"),
                         QStringLiteral("move the caption by DX, DY pixels; turns auto align off"));
    }
    return out;
}

}  // namespace

QString helpText() {
    QString out = QStringLiteral(
        "Usage: tessaro                                  open the window\n"
        "       tessaro render [-t IN.but] [design options] -o OUT.bmp\n"
        "                                                save one button in the format its extension\n"
        "                                                names (.bmp, .png, .jpg, .ppm, ...);\n"
        "                                                -o - writes a PNG to standard output\n"
        "       tessaro batch [-t IN.but] [design options] SCRIPT.txt [-o DIR]\n"
        "                                                save one button per script line into DIR\n"
        "                                                (default: Batched_Bmps in the "
        "application's folder)\n"
        "       tessaro render ... --states LIST --scales LIST [--transparent] -o DIR/NAME.png\n"
        "       tessaro render [design options] -o NAME.svg  the button as SVG: shapes and text\n"
        "                                                one file per state and scale beside NAME\n"
        "       tessaro template [-t IN.but] [design options] -o OUT.but\n"
        "                                                write the template the options make\n"
        "       tessaro show [--json] FILE.but           print every field of a template by name\n"
        "       tessaro --help | --version\n"
        "\n"
        "Design options (render, batch, template) change the design after -t, in the order given,\n"
        "each as the change made in the window; without -t they start from the start-up design.\n"
        "A batch applies them after reading the script, which ticks Auto Width and Auto Align.\n"
        "A COLOUR is #RRGGBB, #RGB or a CSS colour name (\"navy\").\n");
    out += fieldHelp(FieldOption::Design);
    out += QStringLiteral("\nOutput options:\n");
    out += helpLine(QStringLiteral("-t, --template IN.but"),
                    QStringLiteral("start from this template"));
    out +=
        helpLine(QStringLiteral("-o, --output FILE"),
                 QStringLiteral(
                     "where to write (render, template: - for standard output; batch: a folder)"));
    out +=
        helpLine(QStringLiteral("--min-contrast R"),
                 QStringLiteral(
                     "fail (status 1, nothing written) when the caption's contrast is below R:1"));
    out += helpLine(QStringLiteral("-j, --jobs N"),
                    QStringLiteral("batch: make N buttons at a time (default: one per core)"));
    out += helpLine(QStringLiteral("--json"), QStringLiteral("show: print the fields as JSON"));
    out += QStringLiteral("\nDrawing options (render, batch):\n");
    out += fieldHelp(FieldOption::Drawing);
    out += QStringLiteral("\nExport options (render, batch):\n");
    out += helpLine(QStringLiteral("--transparent"),
                    QStringLiteral("PNG and SVG: the backing becomes transparency; where smoothing or the caption's "
                                   "edge blends with it, partial transparency"));
    out += helpLine(QStringLiteral("--scales LIST"),
                    QStringLiteral("also write the button at these scales, from 1 to 4 (1,2,3): home.png, "
                                   "home@2x.png, home@3x.png; every length in pixels is multiplied"));
    out += helpLine(QStringLiteral("--states LIST"),
                    QStringLiteral("write these states (normal,hover,pressed,disabled): home.png, home-hover.png, "
                                   "home-pressed.png, home-disabled.png, the scale after the state "
                                   "(home-pressed@2x.png)"));
    out += helpLine(QStringLiteral("--sheet"),
                    QStringLiteral("also write index.html and buttons.css: the set as links with their states "
                                   "and scales, on a light and a dark background"));
    out += helpLine(QStringLiteral("--format LIST"),
                    QStringLiteral("png, webp, bmp, jpg, svg or css, several as png,svg,css (batch: default bmp, or png "
                                   "with --transparent; render: the extension of -o). An SVG is one file a state at "
                                   "any scale, its rings as shapes and its caption as text; css writes buttons.css "
                                   "and buttons.html, every button a link styled to look as its images"));
    out += helpLine(QStringLiteral("--quality Q"),
                    QStringLiteral("WebP and JPG: lossy at quality Q from 1 to 100 (WebP is lossless without it, "
                                   "and at 100)"));
    out += helpLine(QStringLiteral("--optimize"),
                    QStringLiteral("PNG: the smallest file the writer can make, slower"));
    out += helpLine(QStringLiteral("--sprite"),
                    QStringLiteral("also one sheet of every image a scale and format (buttons.png, buttons@2x.png) "
                                   "with buttons.css showing each button's state from it"));
    out += helpLine(QStringLiteral("--links FILE"),
                    QStringLiteral("each button's address, from lines savename,URL (UTF-8): http, https, relative "
                                   "or #name; a row without a line links to #its-name"));
    out += helpLine(QStringLiteral("--element a|button"),
                    QStringLiteral("css: each button an <a> link (the default) or a <button>"));
    out += helpLine(QStringLiteral("--lang TAG"),
                    QStringLiteral("the language of the captions in the pages and SVGs (default en)"));
    out += helpLine(QStringLiteral("--keep-size"),
                    QStringLiteral("batch: keep the template's width, height and auto sizes (reading a script "
                                   "ticks Auto Width otherwise)"));
    out += helpLine(QStringLiteral("--uniform-width"),
                    QStringLiteral("batch: every button as wide and as high as the script's largest caption "
                                   "needs"));
    out += QStringLiteral("\nGeneral options:\n");
    out += helpLine(QStringLiteral("-h, --help"), QStringLiteral("print this help"));
    out += helpLine(QStringLiteral("--version"), QStringLiteral("print the version"));
    out += helpLine(QStringLiteral("--"),
                    QStringLiteral("end of the options: what follows is a file name"));
    out += QStringLiteral(
        "\n"
        "render, batch and show warn when the text colour's contrast with the inlay (the bevel "
        "colour\n"
        "for rectangle-gradient) is below 4.5:1, or 3:1 for captions of 18 pt or 14 pt bold.\n"
        "render and batch judge the images they write: the face under the caption as drawn\n"
        "(smoothing brightens it), in every state asked for but disabled.\n"
        "The application's folder is $TESSARO_HOME when set. A design whose button would need more\n"
        "memory than $TESSARO_MAX_MEMORY bytes (default 1 GiB) is refused.\n"
        "Exit status: 0 done, 1 something could not be read or written or a check failed,\n"
        "2 bad arguments.\n");
    return out;
}

QString recordTableHtml() {
    auto code = [](const QString& s) {
        return QStringLiteral("<code>%1</code>").arg(s.toHtmlEscaped());
    };
    QString out = QStringLiteral(
        "<table class=\"records\">\n"
        "<tr><th>Record</th><th>Option</th><th>What it is</th><th>Values</th><th>In the "
        "file</th></tr>\n");
    for (const DesignField& f : designFields()) {
        if (f.record == 0) continue;
        QString option;
        if (f.option == FieldOption::None) {
            option = QStringLiteral("(none: <code>%1</code> in <code>show</code>)")
                         .arg(QLatin1String(f.key));
        } else {
            if (f.shortKey)
                option =
                    code(QStringLiteral("-%1").arg(QLatin1Char(f.shortKey))) + QStringLiteral(", ");
            option += code(QStringLiteral("--%1").arg(QLatin1String(f.key)));
            if (f.offKey)
                option += QStringLiteral(", ") +
                          code(QStringLiteral("--%1").arg(QLatin1String(f.offKey)));
        }
        QString inFile;
        switch (f.kind) {
            case FieldKind::Switch:
                inFile = f.detail.record == RecordForm::TrueFalse ? QStringLiteral("True or False")
                                                                  : QStringLiteral("1 or 0");
                break;
            case FieldKind::Choice:
                inFile = QStringLiteral("0 to %1, in the order of the values")
                             .arg(choiceNames(f.id).size() - 1);
                break;
            case FieldKind::Colour:
                inFile = QStringLiteral("decimal 0x00BBGGRR (16776960 is #00FFFF)");
                break;
            case FieldKind::CaptionLength:
                inFile = QStringLiteral("a line of its own, no label");
                break;
            case FieldKind::Caption:
                inFile = QStringLiteral("as many lines as the caption has, no label");
                break;
            default:
                inFile = QStringLiteral("as written");
                break;
        }
        if (!QLatin1String(f.label).isEmpty())
            inFile += QStringLiteral(", then ") + code(QLatin1String(f.label));
        out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                   .arg(f.record)
                   .arg(option, QString::fromLatin1(f.meaning).toHtmlEscaped(),
                        QString::fromLatin1(f.values).toHtmlEscaped(), inFile);
    }
    return out + QStringLiteral("</table>\n");
}

std::optional<CommandArgs> readCommandArgs(const CommandKind& kind, const QStringList& args,
                                           QString& problem) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    // What each option name stands for: a field, or one of the other options.
    QHash<QString, const DesignField*> fieldOf;
    QList<QCommandLineOption> options;
    auto addFieldOptions = [&](FieldOption group) {
        for (const DesignField& f : designFields()) {
            if (f.option != group) continue;
            if (f.kind == FieldKind::Switch) {
                options << QCommandLineOption(QLatin1String(f.key));
                if (f.offKey) {
                    options << QCommandLineOption(QLatin1String(f.offKey));
                    fieldOf.insert(QLatin1String(f.offKey), &f);
                }
            } else {
                options << QCommandLineOption(namesOf(f), QString(), valueName(f));
                if (f.shortKey) fieldOf.insert(QString(QLatin1Char(f.shortKey)), &f);
            }
            fieldOf.insert(QLatin1String(f.key), &f);
        }
    };
    options << QCommandLineOption(QStringList{QStringLiteral("h"), kHelp});
    if (kind.designOptions) {
        options << QCommandLineOption(QStringList{QStringLiteral("t"), kTemplate}, QString(),
                                      QStringLiteral("IN.but"));
        options << QCommandLineOption(kNudge, QString(), QStringLiteral("DX,DY"));
        addFieldOptions(FieldOption::Design);
        options << QCommandLineOption(kMinContrast, QString(), QStringLiteral("R"));
    }
    if (kind.exportOptions) addFieldOptions(FieldOption::Drawing);
    if (kind.exportOptions)
        options << QCommandLineOption(kTransparent) << QCommandLineOption(kSheet)
                << QCommandLineOption(kScales, QString(), QStringLiteral("LIST"))
                << QCommandLineOption(kStates, QString(), QStringLiteral("LIST"))
                << QCommandLineOption(kFormat, QString(), QStringLiteral("LIST"))
                << QCommandLineOption(kElement, QString(), QStringLiteral("a|button"))
                << QCommandLineOption(kLang, QString(), QStringLiteral("TAG"))
                << QCommandLineOption(kQuality, QString(), QStringLiteral("Q")) << QCommandLineOption(kOptimize)
                << QCommandLineOption(kSprite)
                << QCommandLineOption(kLinks, QString(), QStringLiteral("FILE"));
    if (kind.setOptions) options << QCommandLineOption(kKeepSize) << QCommandLineOption(kUniformWidth);
    if (kind.name == QLatin1String("show"))
        options << QCommandLineOption(kMinContrast, QString(), QStringLiteral("R"));
    if (kind.name == QLatin1String("batch"))
        options << QCommandLineOption(QStringList{QStringLiteral("j"), kJobs}, QString(), QStringLiteral("N"));
    if (kind.output)
        options << QCommandLineOption(QStringList{QStringLiteral("o"), kOutput}, QString(),
                                      QStringLiteral("FILE"));
    if (kind.json) options << QCommandLineOption(kJson);
    parser.addOptions(options);

    const QString prefix = QStringLiteral("tessaro %1: ").arg(kind.name);
    if (!parser.parse(QStringList{QStringLiteral("tessaro")} + args)) {
        QString why = parser.errorText();
        if (why.endsWith(u'.')) why.chop(1);
        if (!why.isEmpty()) why[0] = why[0].toLower();
        // The parser names an option without its dashes; name it as it was written.
        for (const QString& a : args) {
            if (a == QLatin1String("--")) break;
            QString bare = a;
            while (bare.startsWith(u'-')) bare.remove(0, 1);
            bare = bare.section(u'=', 0, 0);
            if (a.startsWith(u'-') && !bare.isEmpty() && why.contains(u'\'' + bare + u'\'')) {
                why.replace(u'\'' + bare + u'\'', u'\'' + a.section(u'=', 0, 0) + u'\'');
                break;
            }
        }
        problem = prefix + why;
        return std::nullopt;
    }

    CommandArgs out;
    // The value of each occurrence, in order: values() lists one option's values in order, and
    // optionNames() every occurrence of every option.
    QHash<QString, int> seen;
    auto canonical = [](const QString& name) {
        if (name == u"t") return kTemplate;
        if (name == u"o") return kOutput;
        if (name == u"h") return kHelp;
        if (name == u"j") return kJobs;
        return name;
    };
    for (const QString& written : parser.optionNames()) {
        const QString name = canonical(written);
        const DesignField* f = fieldOf.value(name);
        const QString key = f ? QString::fromLatin1(f->key) : name;
        const bool flag = name == kHelp || name == kJson || name == kTransparent || name == kSheet || name == kOptimize || name == kSprite ||
                          name == kKeepSize || name == kUniformWidth ||
                          (f && f->kind == FieldKind::Switch);
        QString value;
        if (!flag) {
            const int i = seen[key]++;
            value = parser.values(key).value(i);
        }
        const QString dashes = written.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        auto bad = [&](const QString& accepted) {
            problem = prefix +
                      QStringLiteral("%1%2: '%3' is not %4").arg(dashes, written, value, accepted);
            return std::nullopt;
        };
        if (name == kHelp) {
            out.help = true;
        } else if (name == kJson) {
            out.json = true;
        } else if (name == kTemplate || name == kOutput) {
            QString& into = name == kTemplate ? out.templatePath : out.output;
            if (!into.isEmpty() || (name == kOutput && out.hasOutput)) {
                problem = prefix + QStringLiteral("%1%2 is given twice").arg(dashes, written);
                return std::nullopt;
            }
            if (value.isEmpty()) return bad(QStringLiteral("a file name"));
            into = value;
            if (name == kOutput) out.hasOutput = true;
        } else if (name == kJobs) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > 64) return bad(QStringLiteral("a number of workers from 1 to 64"));
            out.jobs = n;
        } else if (name == kTransparent || name == kSheet || name == kKeepSize || name == kUniformWidth) {
            out.exporting = true;
            if (name == kTransparent) out.choices.transparent = true;
            if (name == kSheet) out.choices.sheet = true;
            if (name == kKeepSize) out.keepSize = true;
            if (name == kUniformWidth) out.uniformWidth = true;
        } else if (name == kFormat) {
            QStringList formats;
            for (const QString& part : value.split(u','))
                if (const QString f = part.trimmed().toLower(); exportFormats().contains(f) && !formats.contains(f))
                    formats << f;
                else
                    return bad(QStringLiteral("a list of %1, each once, such as png,svg,css").arg(exportFormats().join(u',')));
            out.exporting = true;
            out.formatGiven = true;
            out.choices.formats = formats;
        } else if (name == kQuality) {
            bool ok = false;
            const int q = value.toInt(&ok);
            if (!ok || q < 1 || q > 100) return bad(QStringLiteral("a quality from 1 to 100"));
            out.exporting = true;
            out.choices.quality = q;
        } else if (name == kOptimize) {
            out.exporting = true;
            out.choices.optimize = true;
        } else if (name == kSprite) {
            out.exporting = true;
            out.choices.sprite = true;
        } else if (name == kLinks) {
            if (value.isEmpty()) return bad(QStringLiteral("a file of lines savename,URL"));
            out.exporting = true;
            out.linksPath = value;
        } else if (name == kElement) {
            if (value != QLatin1String("a") && value != QLatin1String("button")) return bad(QStringLiteral("a or button"));
            out.exporting = true;
            out.choices.element = value;
        } else if (name == kLang) {
            if (languageTag(value).isEmpty()) return bad(QStringLiteral("a language tag such as en or pt-BR"));
            out.exporting = true;
            out.choices.lang = value;
        } else if (name == kScales) {
            const auto scales = readScales(value);
            if (!scales) return bad(QStringLiteral("a list of scales from 1 to 4, such as 1,2,3"));
            out.exporting = true;
            out.choices.scales = *scales;
        } else if (name == kStates) {
            const auto states = readStates(value);
            if (!states)
                return bad(QStringLiteral("a list of normal, hover, pressed and disabled, such as normal,hover"));
            out.exporting = true;
            out.choices.states = *states;
        } else if (name == kMinContrast) {
            const auto r = numberText(value);
            if (!r || *r < 1 || *r > 21)
                return bad(QStringLiteral("a contrast ratio from 1 to 21"));
            out.minContrast = *r;
        } else if (name == kNudge) {
            const QStringList parts = value.split(u',');
            const auto dx = parts.size() == 2 ? numberText(parts[0]) : std::nullopt;
            const auto dy = parts.size() == 2 ? numberText(parts[1]) : std::nullopt;
            constexpr double kMaxNudge = 16384;
            if (!dx || !dy || std::fabs(*dx) > kMaxNudge || std::fabs(*dy) > kMaxNudge)
                return bad(QStringLiteral("DX,DY: two numbers of pixels from -16384 to 16384"));
            DesignChange c;
            c.dx = *dx;
            c.dy = *dy;
            out.changes.push_back(c);
        } else if (f) {
            if (flag)
                value =
                    name == QLatin1String(f->key) ? QStringLiteral("on") : QStringLiteral("off");
            // The value is checked now, on a design of its own, so that nothing is read or
            // written when any value is bad.
            Design scratch;
            const QString accepted = parseFieldText(scratch, f->id, value);
            if (!accepted.isEmpty()) return bad(accepted);
            (f->option == FieldOption::Drawing ? out.drawing : out.changes).push_back(DesignChange{f->id, value});
        }
    }
    out.positionals = parser.positionalArguments();
    if (out.help) return out;
    for (const QString& f : out.choices.formats)
        if (out.choices.transparent && out.formatGiven && (f == QLatin1String("bmp") || f == QLatin1String("jpg"))) {
            problem = prefix + QStringLiteral("--transparent: transparency is written in PNG, WebP and SVG only, not %1").arg(f);
            return std::nullopt;
        }
    if (out.positionals.size() > kind.positionals) {
        const QString extra = out.positionals.value(kind.positionals);
        problem =
            kind.positionals == 0
                ? prefix +
                      QStringLiteral("unexpected argument '%1'; it takes options only").arg(extra)
                : prefix + QStringLiteral("unexpected argument '%1'; it takes %2 only")
                               .arg(extra, kind.positionalName);
        return std::nullopt;
    }
    if (out.positionals.size() < kind.positionals) {
        problem = prefix + QStringLiteral("it needs %1").arg(kind.positionalName);
        return std::nullopt;
    }
    return out;
}

}  // namespace tessaro
