/*
 * Keeps the export options as rows of one constant table, each with a read function that checks a
 * text and stores it in ExportSettings and a text function that turns the field back into words.
 * Lookups by id or name walk that table and hand out references into it. Restoring kept settings
 * starts from the defaults and passes each kept text through the row's read, so it meets the same
 * check as any other value; keeping them goes through text.
 */
#include "export/export_options.h"

#include <QVariant>

namespace tessaro {

namespace {

// These two words are the whole text form of a switch: readSwitch takes no others, and
// keepExportSettings compares with "true" to get the bool back, so all three must change together.
QString switchText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A switch reads "true" or "false" into its field.
Status readSwitch(bool& into, const QString& value) {
    // The match is exact, so "True" or " true" is refused; keptSwitch trims and lowers a kept
    // value before it gets here.
    if (value == QLatin1String("true")) {
        into = true;
    } else if (value == QLatin1String("false")) {
        into = false;
    } else {
        return Status::failure(QStringLiteral("true or false"));
    }
    return Status::success();
}

// The first row is also what exportOption falls back on. The lambdas capture nothing, which is
// what lets them convert to the plain function pointers of ExportOption; whatever a row needs must
// come through its arguments.
const ExportOption kOptions[] = {
    {ExportOptionId::Transparent, "transparent", 0, nullptr,
     "PNG and SVG: the backing becomes transparency; where smoothing or the caption's edge blends "
     "with it, partial transparency",
     ExportOptionUse::Export, "transparent",
     [](ExportSettings& s, const QString& v) { return readSwitch(s.choices.transparent, v); },
     [](const ExportSettings& s) { return switchText(s.choices.transparent); }},
    {ExportOptionId::Scales, "scales", 0, "LIST",
     "also write the button at these scales, from 1 to 4 (1,2,3): home.png, home@2x.png, "
     "home@3x.png; every length in pixels is multiplied",
     ExportOptionUse::Export, "scales",
     [](ExportSettings& s, const QString& v) {
         // The list is parsed into a local and stored after the check, so a refused text leaves
         // the scales already set as they were.
         const auto scales = readScales(v);
         if (!scales)
             return Status::failure(QStringLiteral("a list of scales from 1 to 4, such as 1,2,3"));
         s.choices.scales = *scales;
         return Status::success();
     },
     [](const ExportSettings& s) {
         QStringList scales;
         for (int scale : s.choices.scales) scales << QString::number(scale);
         return scales.join(u',');
     }},
    {ExportOptionId::States, "states", 0, "LIST",
     "write these states (normal,hover,pressed,disabled): home.png, home-hover.png, "
     "home-pressed.png, home-disabled.png, the scale after the state (home-pressed@2x.png)",
     ExportOptionUse::Export, "states",
     [](ExportSettings& s, const QString& v) {
         const auto states = readStates(v);
         if (!states)
             return Status::failure(QStringLiteral(
                 "a list of normal, hover, pressed and disabled, such as normal,hover"));
         s.choices.states = *states;
         return Status::success();
     },
     [](const ExportSettings& s) {
         QStringList states;
         for (ButtonState state : s.choices.states) states << stateName(state);
         return states.join(u',');
     }},
    {ExportOptionId::Sheet, "sheet", 0, nullptr,
     "also write index.html and buttons.css: the set as links with their states and scales, on a "
     "light and a dark background",
     ExportOptionUse::Export, "sheet",
     [](ExportSettings& s, const QString& v) { return readSwitch(s.choices.sheet, v); },
     [](const ExportSettings& s) { return switchText(s.choices.sheet); }},
    {ExportOptionId::Formats, "format", 0, "LIST",
     "png, webp, bmp, jpg, svg or css, several as png,svg,css (batch: default bmp, or png with "
     "--transparent; render: the extension of -o). An SVG is one file a state at any scale, its "
     "rings as shapes with real arcs and its caption as text centred on its box; css writes buttons.css and buttons.html, every "
     "button a link styled to look as its images",
     ExportOptionUse::Export, "formats",
     [](ExportSettings& s, const QString& v) {
         QStringList formats;
         for (const QString& part : v.split(u',')) {
             // Lowered before the duplicate test, so "PNG, svg" is stored as png,svg while
             // "png,PNG" is refused as naming one format twice.
             const QString f = part.trimmed().toLower();
             if (!exportFormats().contains(f) || formats.contains(f))
                 return Status::failure(
                     QStringLiteral("a list of %1, each once, such as png,svg,css")
                         .arg(exportFormats().join(u',')));
             formats << f;
         }
         s.choices.formats = formats;
         return Status::success();
     },
     [](const ExportSettings& s) { return s.choices.formats.join(u','); }},
    {ExportOptionId::Quality, "quality", 0, "Q",
     "WebP and JPG: lossy at quality Q from 1 to 100 (WebP is lossless without it, and at 100)",
     ExportOptionUse::Export, "quality",
     [](ExportSettings& s, const QString& v) {
         bool ok = false;
         const int q = v.toInt(&ok);
         // toInt clears ok for text that is not a whole number or does not fit an int, so "80.5"
         // fails on ok, and "0" or "101" on the range.
         if (!ok || q < 1 || q > 100)
             return Status::failure(QStringLiteral("a quality from 1 to 100"));
         s.choices.quality = q;
         return Status::success();
     },
     [](const ExportSettings& s) { return QString::number(s.choices.quality); }},
    {ExportOptionId::Optimize, "optimize", 0, nullptr,
     "PNG: the smallest file the writer can make, slower", ExportOptionUse::Export, "optimize",
     [](ExportSettings& s, const QString& v) { return readSwitch(s.choices.optimize, v); },
     [](const ExportSettings& s) { return switchText(s.choices.optimize); }},
    {ExportOptionId::Sprite, "sprite", 0, nullptr,
     "also one sheet of every image a scale and format (buttons.png, buttons@2x.png) with "
     "buttons.css showing each button's state from it and buttons.json each state's place in it",
     ExportOptionUse::Export, "sprite",
     [](ExportSettings& s, const QString& v) { return readSwitch(s.choices.sprite, v); },
     [](const ExportSettings& s) { return switchText(s.choices.sprite); }},
    {ExportOptionId::Links, "links", 0, "FILE",
     "each button's address, from lines savename,URL (UTF-8): http, https, mailto, tel, relative "
     "or #name; a row without a line links to #its-name",
     ExportOptionUse::Export, "links",
     [](ExportSettings& s, const QString& v) {
         // The text is checked just for being there; the file is read when the export runs. Empty
         // is refused because runExportPlan takes empty links to mean no links file, and when a
         // kept empty text is restored, the refusal leaves that same empty default in place.
         if (v.isEmpty()) return Status::failure(QStringLiteral("a file of lines savename,URL"));
         s.links = v;
         return Status::success();
     },
     [](const ExportSettings& s) { return s.links; }},
    {ExportOptionId::Element, "element", 0, "a|button",
     "css: each button an <a> link (the default) or a <button>", ExportOptionUse::Export, "element",
     [](ExportSettings& s, const QString& v) {
         if (v != QLatin1String("a") && v != QLatin1String("button"))
             return Status::failure(QStringLiteral("a or button"));
         s.choices.element = v;
         return Status::success();
     },
     [](const ExportSettings& s) { return s.choices.element; }},
    {ExportOptionId::CssSize, "css-size", 0, "fluid|exact",
     "css: each button sized by its caption, growing with any caption and text size (fluid, the "
     "default), or each the image's exact box (exact)",
     ExportOptionUse::Export, "cssSize",
     [](ExportSettings& s, const QString& v) {
         if (v != QLatin1String("fluid") && v != QLatin1String("exact"))
             return Status::failure(QStringLiteral("fluid or exact"));
         s.choices.cssExact = v == QLatin1String("exact");
         return Status::success();
     },
     [](const ExportSettings& s) {
         return s.choices.cssExact ? QStringLiteral("exact") : QStringLiteral("fluid");
     }},
    {ExportOptionId::Lang, "lang", 0, "TAG",
     "the captions' language: the pages' (default en) and the SVGs' (none without it)", ExportOptionUse::Export,
     "lang",
     [](ExportSettings& s, const QString& v) {
         if (!languageTag(v).ok())
             return Status::failure(QStringLiteral("a language tag such as en or pt-BR"));
         s.choices.lang = v;
         // The lang text alone cannot tell a chosen language from the default, and the SVGs carry
         // a language only when one was given.
         s.choices.langGiven = true;
         return Status::success();
     },
     [](const ExportSettings& s) { return s.choices.lang; }},
    {ExportOptionId::KeepSize, "keep-size", 0, nullptr,
     "batch: keep the template's width, height and auto sizes (reading a script ticks Auto Width "
     "otherwise)",
     ExportOptionUse::Set, nullptr,
     [](ExportSettings& s, const QString& v) { return readSwitch(s.keepSize, v); },
     [](const ExportSettings& s) { return switchText(s.keepSize); }},
    {ExportOptionId::UniformWidth, "uniform-width", 0, nullptr,
     "batch: every button as wide and as high as the script's largest caption needs",
     ExportOptionUse::Set, "uniformWidth",
     [](ExportSettings& s, const QString& v) { return readSwitch(s.uniformWidth, v); },
     [](const ExportSettings& s) { return switchText(s.uniformWidth); }},
    {ExportOptionId::Jobs, "jobs", 'j', "N",
     "batch: make N buttons at a time (default: 4, or one per core where there are fewer; more threads made batches of 1,000 and 10,000 buttons no faster, only busier)", ExportOptionUse::Workers, nullptr,
     [](ExportSettings& s, const QString& v) {
         bool ok = false;
         const int n = v.toInt(&ok);
         // 0 is refused because in ExportSettings it means that no number was given, which
         // runExportPlan turns into defaultThreads().
         if (!ok || n < 1 || n > 64)
             return Status::failure(QStringLiteral("a number of workers from 1 to 64"));
         s.jobs = n;
         return Status::success();
     },
     [](const ExportSettings& s) { return QString::number(s.jobs); }},
    {ExportOptionId::NoWait, "no-wait", 0, nullptr,
     "an export into a folder another export is writing into fails at once (status 1) instead "
     "of waiting for it to end",
     ExportOptionUse::Output, nullptr,
     [](ExportSettings& s, const QString& v) { return readSwitch(s.noWait, v); },
     [](const ExportSettings& s) { return switchText(s.noWait); }},
};

}  // namespace

QString ExportOption::helpNames() const {
    QString names;
    if (shortName) names = QStringLiteral("-%1, ").arg(QLatin1Char(shortName));
    names += QStringLiteral("--") + QLatin1String(name);
    if (valueName) names += u' ' + QLatin1String(valueName);
    return names;
}

// Runs a fresh ExportSettings through the row's own text function, so the default shown cannot
// drift from the field's initialiser; for no-wait this gives "false".
QString ExportOption::defaultText() const {
    return text(ExportSettings{});
}

std::span<const ExportOption> exportOptions() {
    return kOptions;
}

const ExportOption& exportOption(ExportOptionId id) {
    for (const ExportOption& o : kOptions)
        if (o.id == id) return o;
    // A reference has to be returned, so an id added to the enum without a row would silently
    // behave as --transparent.
    return kOptions[0];  // every id has its row
}

const ExportOption* exportOptionNamed(const QString& name) {
    // Case matters. The shortName test keeps rows with 0 there out of the one-letter comparison,
    // and the size test guards name[0] against an empty name; "j" and "jobs" find the same row.
    for (const ExportOption& o : kOptions)
        if (name == QLatin1String(o.name) ||
            (o.shortName && name.size() == 1 && name[0] == QLatin1Char(o.shortName)))
            return &o;
    return nullptr;
}

std::optional<QString> keptText(const QSettings& settings, const QString& key) {
    // A missing key gives an invalid QVariant, whose type is none of the three below, so it ends
    // as nullopt, as a number or a bool would.
    const QVariant v = settings.value(key);
    if (v.typeId() == QMetaType::QString) return v.toString();
    // An INI file reads an unquoted 1,2,3 as a string list; joining it gives back the "1,2,3" that
    // the row's read expects.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    return std::nullopt;
}

// QSettings may return a native bool or, from an INI file, the word as text, so both are taken.
// Text is trimmed and lowered first: " TRUE" is true, while "1" or "yes" is no switch and gives
// nullopt.
std::optional<bool> keptSwitch(const QSettings& settings, const QString& key) {
    const QVariant v = settings.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = keptText(settings, key).value_or(QString()).trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

// The filter runs before the row's read and sees the text as it was kept, a switch already reduced
// to its word; an empty filter lets each text through.
ExportSettings readKeptExportSettings(const QSettings& settings, const QString& group,
                                      const KeptFilter& accept) {
    ExportSettings out;
    for (const ExportOption& o : kOptions) {
        if (!o.settingsKey) continue;
        const QString key = group + QLatin1String(o.settingsKey);
        std::optional<QString> text;
        if (o.isSwitch()) {
            // A native true and a kept "True" both become the exact word readSwitch takes.
            if (const auto on = keptSwitch(settings, key)) text = switchText(*on);
        } else {
            text = keptText(settings, key);
        }
        // A value the row refuses leaves its default.
        if (text && (!accept || accept(o, *text))) static_cast<void>(o.read(out, *text));
    }
    return out;
}

// Rows without a settings key (keep-size, jobs and no-wait) are neither written nor restored. Some
// keys differ from the option's name, as formats does from format, and a changed key would orphan
// the values users already have.
void keepExportSettings(QSettings& settings, const QString& group, const ExportSettings& values) {
    for (const ExportOption& o : kOptions) {
        if (!o.settingsKey) continue;
        const QString key = group + QLatin1String(o.settingsKey);
        if (o.isSwitch())
            settings.setValue(key, o.text(values) == QLatin1String("true"));
        else
            settings.setValue(key, o.text(values));
    }
}

}  // namespace tessaro
