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

// These names are used twice in readCommandArgs, once to register the option and once to recognise
// it in the loop over what was given. One constant for both keeps the two from drifting apart.
const QString kNudge = QStringLiteral("nudge");
const QString kTemplate = QStringLiteral("template");
const QString kOutput = QStringLiteral("output");
const QString kMinContrast = QStringLiteral("min-contrast");
const QString kJson = QStringLiteral("json");
const QString kHelp = QStringLiteral("help");

// The placeholder shown after an option's name in the help, also given to QCommandLineOption as
// its value name. It must not be empty for a field that takes a value: QCommandLineOption treats
// an option with an empty value name as a flag. A kind without a case here shows as N.
QString valueName(const DesignField& f) {
    switch (f.kind) {
        case FieldKind::Colour:
        case FieldKind::MaybeColour:
            return QStringLiteral("COLOUR");
        case FieldKind::SoftShadow:
            return QStringLiteral("X,Y,BLUR[,SPREAD],COLOUR");
        case FieldKind::Choice:
            return QStringLiteral("NAME");
        case FieldKind::Caption:
            return QStringLiteral("TEXT");
        case FieldKind::Text:
            // The font is a Text field whose value is a name, so it is singled out by id rather
            // than by kind.
            return f.id == Field::Font ? QStringLiteral("NAME") : QStringLiteral("TEXT");
        case FieldKind::PixelPair:
            return QStringLiteral("H[,V]");
        default:
            return QStringLiteral("N");
    }
}

// The spellings of one field's option, the one-letter key first when there is one. Passed together
// to one QCommandLineOption they become aliases, so the parser's values() gathers the values given
// under either spelling.
QStringList namesOf(const DesignField& f) {
    QStringList names;
    if (f.shortKey) names << QString(QLatin1Char(f.shortKey));
    names << QLatin1String(f.key);
    return names;
}

// A "--name VALUE" line of the help, its description lined up at column 30 and wrapped at
// column 100.
QString helpLine(const QString& names, const QString& description) {
    // Both limits count characters from the start of the line, the two spaces of indent included.
    constexpr int kColumn = 30, kWidth = 100;
    QString out = QStringLiteral("  ") + names;
    // Names that fill the column or pass it push the description to the next line, so at least one
    // space separates the two. "  -h, --help" has 12 characters and gets 18 spaces; names that
    // reach 30 with their indent get a line break and 30 spaces.
    out += out.size() < kColumn ? QString(kColumn - out.size(), u' ')
                                : QStringLiteral("\n") + QString(kColumn, u' ');
    // Counting starts at the column because the output has been padded to it, on this line or on a
    // fresh one.
    qsizetype lineLength = kColumn;
    bool first = true;
    for (const QString& word : description.split(u' ')) {
        // The 1 is the space that would go before the word, so a line may reach exactly 100
        // characters. The first word is not wrapped, and a word too long for any line is put on a
        // line of its own and left to overrun, not split.
        if (!first && lineLength + 1 + word.size() > kWidth) {
            // Continuation lines are indented two further, to column 32, which sets them apart
            // from the start of a description.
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

// An export option's line of the help.
QString optionHelp(const ExportOption& o) {
    return helpLine(o.helpNames(), QString::fromUtf8(o.help));
}

// The help lines of the options of one group, in field order.
QString fieldHelp(FieldOption group) {
    // The lines come straight from the table of fields, so a field added there with this group
    // shows up in the help without a change here.
    QString out;
    for (const DesignField& f : designFields()) {
        if (f.option != group) continue;
        QString names;
        if (f.shortKey) names = QStringLiteral("-%1, ").arg(QLatin1Char(f.shortKey));
        names += QStringLiteral("--%1").arg(QLatin1String(f.key));
        // A switch takes no value, so it shows its opposite spelling, if it has one, where other
        // fields show a placeholder.
        if (f.kind == FieldKind::Switch) {
            if (f.offKey) names += QStringLiteral(", --%1").arg(QLatin1String(f.offKey));
        } else {
            names += u' ' + valueName(f);
        }
        // The field table's texts are decoded as Latin-1, while an export option's help is decoded
        // as UTF-8; a non-ASCII character has to be written in the encoding of its own table.
        QString description = QString::fromLatin1(f.meaning);
        if (f.kind == FieldKind::Choice)
            description += QStringLiteral(": ") + QString::fromLatin1(f.values);
        // For these kinds the accepted values are added in brackets, since the placeholder N or
        // COLOUR doesn't tell the limits or the extra words allowed.
        if (f.kind == FieldKind::Size || f.kind == FieldKind::FontSize ||
            f.kind == FieldKind::Pixels || f.kind == FieldKind::MaybeColour)
            description += QStringLiteral(" (%1)").arg(QString::fromLatin1(f.values));
        if (f.kind == FieldKind::SoftShadow) description += QStringLiteral("; none turns it off");
        out += helpLine(names, description);
        // The nudge is a change to the design but not a field, so the table has no row for it. Its
        // line is tied to the caption's and appears in whichever group lists the caption.
        if (f.id == Field::Caption)
            out +=
                helpLine(QStringLiteral("--nudge DX,DY"),
                         QStringLiteral("move the caption by DX, DY pixels; turns auto align off"));
    }
    return out;
}

}  // namespace

// Puts together fixed text and lists made from the tables of fields and export options. Options
// that are in neither table (-t, -o, --min-contrast, --json, --help, --version) are written out by
// hand, so a change to one of them in readCommandArgs needs the same change here.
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
        "       tessaro show [--json] FILE.but|NAME      print every field of a template (or preset) by name\n"
        "       tessaro presets                          list the presets, templates of modern buttons:\n"
        "                                                -t NAME starts from one\n"
        "       tessaro --help | --version\n"
        "\n"
        "Design options (render, batch, template) change the design after -t, in the order given,\n"
        "each as the change made in the window; without -t they start from the start-up design.\n"
        "A batch applies them after reading the script, which ticks Auto Width and Auto Align.\n"
        "A COLOUR is #RRGGBB, #RGB or a CSS colour name (\"navy\").\n");
    out += fieldHelp(FieldOption::Design);
    out += QStringLiteral("\nOutput options:\n");
    out += helpLine(QStringLiteral("-t, --template IN.but|NAME"),
                    QStringLiteral("start from this template; a NAME without a folder or extension "
                                   "starts from that preset (tessaro presets lists them) unless a "
                                   "file of that name is in the current folder"));
    out +=
        helpLine(QStringLiteral("-o, --output FILE"),
                 QStringLiteral(
                     "where to write (render, template: - for standard output; batch: a folder)"));
    out +=
        helpLine(QStringLiteral("--min-contrast R"),
                 QStringLiteral(
                     "fail (status 1, nothing written) when the caption's contrast is below R:1"));
    out += optionHelp(exportOption(ExportOptionId::Jobs));
    out += optionHelp(exportOption(ExportOptionId::NoWait));
    out += helpLine(QStringLiteral("--json"), QStringLiteral("show: print the fields as JSON"));
    out += QStringLiteral("\nDrawing options (render, batch):\n");
    out += fieldHelp(FieldOption::Drawing);
    out += QStringLiteral("\nExport options (render, batch):\n");
    // An option whose exports() is false is passed over by this loop, so it needs a line of its
    // own, as the two options named under the output options have.
    for (const ExportOption& o : exportOptions())
        if (o.exports()) out += optionHelp(o);
    out += QStringLiteral("\nGeneral options:\n");
    out += helpLine(QStringLiteral("-h, --help"), QStringLiteral("print this help"));
    out += helpLine(QStringLiteral("--version"), QStringLiteral("print the version"));
    out += helpLine(QStringLiteral("--"),
                    QStringLiteral("end of the options: what follows is a file name"));
    // This closing text is fixed: the contrast limits, file names, environment variables and exit
    // statuses in it don't follow the code by themselves and have to be edited when those change.
    out += QStringLiteral(
        "\n"
        "render, batch and show warn when the text colour's contrast with the inlay (the bevel "
        "colour\n"
        "for rectangle-gradient) is below 4.5:1, or 3:1 for captions of 18 pt or 14 pt bold.\n"
        "render and batch judge the images they write: the face under the caption as drawn\n"
        "(smoothing brightens it), in every state asked for but disabled.\n"
        "render, batch and template warn of a caption's characters no installed font has (drawn\n"
        "as a box), naming each (U+1F680). With --lang ar, he, fa or ur (ar-EG...) the pages run\n"
        "right to left; a right-to-left caption's CSS button says so whatever the language.\n"
        "An SVG draws its curves as arcs, each caption line centred on its box (text-anchor\n"
        "middle) so that any font lands centred; a right-to-left caption's SVG is direction rtl.\n"
        "Every export (render or batch with export options) writes buttons.json (each button's\n"
        "files, its design's values as show gives them in JSON and, with --sprite, each state's\n"
        "place in the sheets) and buttons.tokens.json: the design's colours, lengths, font and\n"
        "shadow as design tokens ($value, $type), named as the CSS custom properties\n"
        "--tessaro-NAME will be: face, text, bevel, hi-light, corner-radius, font-size, ...\n"
        "A render into a folder holding a set joins it: its button is added to buttons.json and\n"
        "buttons.tokens.json is written again for every button of the set.\n"
        "The application's folder is $TESSARO_HOME when set. A design whose button would need more\n"
        "memory than $TESSARO_MAX_MEMORY bytes (default 1 GiB) is refused.\n"
        "Exit status: 0 done, 1 something could not be read or written or a check failed,\n"
        "2 bad arguments.\n");
    return out;
}

// Makes one HTML row for each field that has a record number, in the order of the table. The
// option and file cells are built as markup here, so their parts are escaped by the code helper as
// they are added; the meaning and the values are plain text and are escaped when the row is filled
// in.
QString recordTableHtml() {
    auto code = [](const QString& s) {
        return QStringLiteral("<code>%1</code>").arg(s.toHtmlEscaped());
    };
    QString out = QStringLiteral(
        "<table class=\"records\">\n"
        "<tr><th>Record</th><th>Option</th><th>What it is</th><th>Values</th><th>In the "
        "file</th></tr>\n");
    for (const DesignField& f : designFields()) {
        // Record 0 marks a field that gets no row in this table.
        if (f.record == 0) continue;
        QString option;
        // A field without an option can't be set from the command line, so the cell gives the key
        // by which the show command prints it.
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
            // A choice is described by its index, so the last number is one less than the count of
            // names: four names give "0 to 3".
            case FieldKind::Choice:
                inFile = QStringLiteral("0 to %1, in the order of the values")
                             .arg(choiceNames(f.id).size() - 1);
                break;
            // The bytes run blue, green, red from the high end, the reverse of #RRGGBB. 16776960
            // is 0x00FFFF00: blue FF, green FF, red 00, hence #00FFFF.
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
        // Wrapping the label in QLatin1String makes a null pointer count as empty, so a field
        // without a label adds nothing.
        if (!QLatin1String(f.label).isEmpty())
            inFile += QStringLiteral(", then ") + code(QLatin1String(f.label));
        // The record number fills %1 first, then one call with four arguments fills %2 to %5 in a
        // single pass. Chained calls would go on to replace any %1 or %2 that happened to stand in
        // a text already inserted.
        out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                   .arg(f.record)
                   .arg(option, QString::fromLatin1(f.meaning).toHtmlEscaped(),
                        QString::fromLatin1(f.values).toHtmlEscaped(), inFile);
    }
    return out + QStringLiteral("</table>\n");
}

// Registers the options this kind of command takes, parses, then walks the occurrences in the
// order given and checks each value as it goes. Limits that depend on several options are checked
// after the walk. The first problem found ends the reading with a failure whose text starts with
// the command's name; nothing is applied to a real design here.
Result<CommandArgs> readCommandArgs(const CommandKind& kind, const QStringList& args) {
    QCommandLineParser parser;
    // Makes -output mean the same as --output. In the parser's default mode it would be taken as
    // -o with the value "utput".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options may follow a file name, as in "batch SCRIPT.txt -o DIR"; a bare -- still ends them.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    // What each option name stands for: a field, or one of the other options.
    QHash<QString, const DesignField*> fieldOf;
    QList<QCommandLineOption> options;
    // Registers one group of fields and notes in fieldOf which field each spelling belongs to. A
    // switch becomes a flag, plus a second flag for its opposite, both leading to the same field.
    // The hash keeps pointers to the rows, so the table behind designFields() has to outlive this
    // call.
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
    // Help is registered as an ordinary flag for every kind of command, so it comes back in the
    // result and the caller decides what to print.
    options << QCommandLineOption(QStringList{QStringLiteral("h"), kHelp});
    if (kind.designOptions) {
        options << QCommandLineOption(QStringList{QStringLiteral("t"), kTemplate}, QString(),
                                      QStringLiteral("IN.but"));
        options << QCommandLineOption(kNudge, QString(), QStringLiteral("DX,DY"));
        addFieldOptions(FieldOption::Design);
        options << QCommandLineOption(kMinContrast, QString(), QStringLiteral("R"));
    }
    if (kind.exportOptions) addFieldOptions(FieldOption::Drawing);
    // The export options this command takes, from their table.
    for (const ExportOption& o : exportOptions()) {
        // Export and output options follow the kind's exportOptions, set options its setOptions,
        // and whatever use is left belongs to batch alone. An option not taken isn't registered,
        // so the parser reports it as unknown for this command.
        const bool taken = o.use == ExportOptionUse::Export || o.use == ExportOptionUse::Output
                               ? kind.exportOptions
                           : o.use == ExportOptionUse::Set ? kind.setOptions
                                                           : kind.name == QLatin1String("batch");
        if (!taken) continue;
        QStringList names;
        if (o.shortName) names << QString(QLatin1Char(o.shortName));
        names << QLatin1String(o.name);
        options << (o.isSwitch() ? QCommandLineOption(names)
                                 : QCommandLineOption(names, QString(), QLatin1String(o.valueName)));
    }
    // The contrast limit is otherwise registered with the design options. A kind named show that
    // also had designOptions would register the name twice, which QCommandLineParser refuses.
    if (kind.name == QLatin1String("show"))
        options << QCommandLineOption(kMinContrast, QString(), QStringLiteral("R"));
    if (kind.output)
        options << QCommandLineOption(QStringList{QStringLiteral("o"), kOutput}, QString(),
                                      QStringLiteral("FILE"));
    if (kind.json) options << QCommandLineOption(kJson);
    parser.addOptions(options);

    const QString prefix = QStringLiteral("tessaro %1: ").arg(kind.name);
    // The parser skips the first entry as the program's name, and args comes without one, so a
    // name is put in front. parse(), unlike process(), neither prints nor exits, which leaves the
    // error to be returned from here.
    if (!parser.parse(QStringList{QStringLiteral("tessaro")} + args)) {
        QString why = parser.errorText();
        // The parser's message is a full sentence; it loses its stop and its capital to read on
        // after the prefix. "Unknown option 'wdth'." ends up as "tessaro render: unknown option
        // '--wdth'".
        if (why.endsWith(u'.')) why.chop(1);
        if (!why.isEmpty()) why[0] = why[0].toLower();
        // The parser names an option without its dashes; name it as it was written.
        for (const QString& a : args) {
            // What follows a bare -- is a file name, even if it begins with a dash, so it can't be
            // the option complained of.
            if (a == QLatin1String("--")) break;
            QString bare = a;
            while (bare.startsWith(u'-')) bare.remove(0, 1);
            bare = bare.section(u'=', 0, 0);
            // The name is searched for with its quotes, so that a short name doesn't match inside
            // a longer one. For --wdth=5 the bare name is wdth, and 'wdth' in the message becomes
            // '--wdth', without the value.
            if (a.startsWith(u'-') && !bare.isEmpty() && why.contains(u'\'' + bare + u'\'')) {
                why.replace(u'\'' + bare + u'\'', u'\'' + a.section(u'=', 0, 0) + u'\'');
                break;
            }
        }
        return Status::failure(prefix + why);
    }

    CommandArgs out;
    // The value of each occurrence, in order: values() lists one option's values in order, and
    // optionNames() every occurrence of every option.
    QHash<QString, int> seen;
    // Turns the one-letter spellings of the options that are in neither table into their long
    // names. Fields and export options are resolved through their own tables.
    auto canonical = [](const QString& name) {
        if (name == u"t") return kTemplate;
        if (name == u"o") return kOutput;
        if (name == u"h") return kHelp;
        return name;
    };
    // Each name registered above needs a branch in this loop; one that no branch takes would be
    // dropped without a message.
    for (const QString& written : parser.optionNames()) {
        // The export table is asked first and a match hides any field, so an export option must
        // not share a name with a design field.
        const ExportOption* option = exportOptionNamed(written);
        const QString name = option ? QString::fromLatin1(option->name) : canonical(written);
        const DesignField* f = option ? nullptr : fieldOf.value(name);
        // Occurrences are counted under the field's main key, whichever spelling was used, because
        // values() merges the aliases. With a short and a long spelling given as 5 and then 7,
        // values() holds 5, 7; the first occurrence takes index 0 and the second index 1.
        const QString key = f ? QString::fromLatin1(f->key) : name;
        // This has to agree with the options registered without a value name. A flag has no value
        // to fetch and must not advance a counter.
        const bool flag = name == kHelp || name == kJson || (option && option->isSwitch()) ||
                          (f && f->kind == FieldKind::Switch);
        QString value;
        if (!flag) {
            const int i = seen[key]++;
            value = parser.values(key).value(i);
        }
        const QString dashes = written.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        // Builds the message for a refused value, so the text passed in must read on after "is
        // not": "tessaro render: --min-contrast: '30' is not a contrast ratio from 1 to 21". It
        // holds value by reference and so quotes what value is at the time of the call.
        auto bad = [&](const QString& accepted) {
            return Status::failure(
                prefix +
                QStringLiteral("%1%2: '%3' is not %4").arg(dashes, written, value, accepted));
        };
        if (name == kHelp) {
            out.help = true;
        } else if (name == kJson) {
            out.json = true;
        } else if (name == kTemplate || name == kOutput) {
            QString& into = name == kTemplate ? out.templatePath : out.output;
            // An empty path is refused just below, so a path that is already filled means an
            // earlier occurrence. The short and long spellings count as the same option.
            if (!into.isEmpty() || (name == kOutput && out.hasOutput)) {
                return Status::failure(prefix +
                                       QStringLiteral("%1%2 is given twice").arg(dashes, written));
            }
            if (value.isEmpty()) return bad(QStringLiteral("a file name"));
            into = value;
            if (name == kOutput) out.hasOutput = true;
        } else if (option) {
            // A switch has no text of its own, so it is read as "true". The reason for a failure
            // goes into the message after "is not".
            const Status taken = option->read(out, flag ? QStringLiteral("true") : value);
            if (!taken.ok()) return bad(taken.reason());
            if (option->exports()) out.exporting = true;
            // Records that the formats were asked for by name; the transparency check after the
            // loop applies only then.
            if (option->id == ExportOptionId::Formats) out.formatGiven = true;
        } else if (name == kMinContrast) {
            const auto r = numberText(value);
            // 1 is the contrast of two equal colours and 21 that of black on white, so no ratio
            // lies outside. When the option is repeated, the last value stands.
            if (!r || *r < 1 || *r > 21)
                return bad(QStringLiteral("a contrast ratio from 1 to 21"));
            out.minContrast = *r;
        } else if (name == kNudge) {
            const QStringList parts = value.split(u',');
            // Anything but two parts leaves both numbers unset, so "5" and "1,2,3" are refused by
            // the test below, while "5,-3" gives dx 5 and dy -3.
            const auto dx = parts.size() == 2 ? numberText(parts[0]) : std::nullopt;
            const auto dy = parts.size() == 2 ? numberText(parts[1]) : std::nullopt;
            constexpr double kMaxNudge = 16384;
            if (!dx || !dy || std::fabs(*dx) > kMaxNudge || std::fabs(*dy) > kMaxNudge)
                return bad(QStringLiteral("DX,DY: two numbers of pixels from -16384 to 16384"));
            DesignChange c;
            c.dx = *dx;
            c.dy = *dy;
            // The nudge joins the same list as the design fields, which keeps its place among
            // them: an alignment option given after it is applied after it.
            out.changes.push_back(c);
        } else if (f) {
            // Both spellings of a switch lead to the same field, so the one written decides the
            // value: the main key gives "on", the opposite key "off".
            if (flag)
                value =
                    name == QLatin1String(f->key) ? QStringLiteral("on") : QStringLiteral("off");
            // The value is checked now, on a design of its own, so that nothing is read or
            // written when any value is bad.
            Design scratch;
            // Each value is tried on a fresh design, so this checks the text by itself and not how
            // it combines with the other options. The parsed result is dropped; the change keeps
            // the text, to be applied later.
            const Status taken = parseFieldText(scratch, f->id, value);
            if (!taken.ok()) return bad(taken.reason());
            (f->option == FieldOption::Drawing ? out.drawing : out.changes).push_back(DesignChange{f->id, value});
        }
    }
    out.positionals = parser.positionalArguments();
    // Help is answered before the file names are counted, so "tessaro batch --help" works without
    // a script. A bad option value has already failed in the loop by then, even beside --help.
    if (out.help) return out;
    // Checked after the loop so that the order of the options doesn't matter. With png and jpg
    // asked for by name and transparency on, the command is refused and the message names jpg.
    for (const QString& f : out.choices.formats)
        if (out.choices.transparent && out.formatGiven && (f == QLatin1String("bmp") || f == QLatin1String("jpg"))) {
            return Status::failure(
                prefix +
                QStringLiteral(
                    "--transparent: transparency is written in PNG, WebP and SVG only, not %1")
                    .arg(f));
        }
    if (out.positionals.size() > kind.positionals) {
        // The first argument too many sits at the index equal to the number allowed: with one
        // allowed and two given, it is index 1.
        const QString extra = out.positionals.value(kind.positionals);
        return Status::failure(
            kind.positionals == 0
                ? prefix +
                      QStringLiteral("unexpected argument '%1'; it takes options only").arg(extra)
                : prefix + QStringLiteral("unexpected argument '%1'; it takes %2 only")
                               .arg(extra, kind.positionalName));
    }
    if (out.positionals.size() < kind.positionals) {
        return Status::failure(prefix + QStringLiteral("it needs %1").arg(kind.positionalName));
    }
    return out;
}

}  // namespace tessaro
