// The presets shipped with the program: their index, their names and what -t makes of a name.

#include "io/presets.h"

#include <QDir>
#include <QFileInfo>

#include "io/app_folder.h"
#include "io/template_file.h"
#include "model/design_rules.h"
#include "model/text_codec.h"
#include "render/engine.h"

namespace tessaro {

namespace {

// No index is anywhere near this size; a larger file is not read.
constexpr qint64 kMaxIndexBytes = 64 * 1024;
// Counted in UTF-16 units, which equal characters here because isPresetName lets only ASCII
// through.
constexpr qsizetype kMaxNameLength = 64;

}  // namespace

// No dot, separator or space gets through, so a name joined with ".but" always stays directly
// inside the presets folder. The leading dash is refused although dashes are allowed further on.
bool isPresetName(const QString& text) {
    if (text.isEmpty() || text.size() > kMaxNameLength || text.front() == u'-') return false;
    for (const QChar c : text) {
        // isLetterOrNumber accepts letters of every script, so the ASCII test has to stand beside
        // it.
        const bool ascii = c.unicode() < 128;
        if (!ascii || !(c.isLetterOrNumber() || c == u'-')) return false;
    }
    return true;
}

std::vector<Preset> parsePresetIndex(const QString& text, const QString& folder) {
    std::vector<Preset> presets;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        // For "primary  Blue button" the scan stops at 7: the name is the first 7 characters, and
        // the rest from 8 on, trimmed, is "Blue button".
        qsizetype space = 0;
        while (space < trimmed.size() && !trimmed[space].isSpace()) ++space;
        // No white space at all means the whole line is the name and the description stays empty.
        if (space == trimmed.size()) space = -1;
        const QString name = space < 0 ? trimmed : trimmed.left(space);
        // A name listed twice keeps its first entry, with that entry's description.
        if (!isPresetName(name) || findPreset(presets, name)) continue;
        const QString path = QDir(folder).filePath(name + QStringLiteral(".but"));
        if (!QFileInfo(path).isFile()) continue;
        presets.push_back({name, space < 0 ? QString() : trimmed.mid(space + 1).trimmed(), path});
    }
    return presets;
}

Result<std::vector<Preset>> readPresets(const QString& folder) {
    // An empty folder has to be caught here, because QDir takes an empty path as the current
    // folder and would look for an index there.
    if (folder.isEmpty())
        return Status::failure(
            QStringLiteral("the presets shipped with the program cannot be found"),
            Status::kNotFound);
    const QString index = QDir(folder).filePath(QLatin1String(kPresetIndexFile));
    const Result<QString> text = readTextFile(index, kMaxIndexBytes);
    // Only a missing index keeps kNotFound; any other trouble in reading it becomes kFailed, so
    // callers can tell the two apart.
    if (!text)
        return Status::failure(
            QStringLiteral("the presets' index \"%1\" cannot be read: %2")
                .arg(index, text.reason()),
            text.status().code() == Status::kNotFound ? Status::kNotFound : Status::kFailed);
    return parsePresetIndex(*text, folder);
}

// Reads the index again on each call, so the result is worth keeping when several names are looked
// up.
Result<std::vector<Preset>> shippedPresets() {
    return readPresets(presetDataFolder());
}

// The match is case-sensitive. The pointer leads into the caller's vector and is good only while
// that vector lives and is not changed.
const Preset* findPreset(const std::vector<Preset>& presets, const QString& name) {
    for (const Preset& p : presets)
        if (p.name == name) return &p;
    return nullptr;
}

QStringList presetNames(const std::vector<Preset>& presets) {
    QStringList names;
    for (const Preset& p : presets) names << p.name;
    return names;
}

Result<QString> templateArgumentPath(const QString& argument,
                                     const Result<std::vector<Preset>>& presets) {
    // The presets' own failure is not looked at here, so an existing file opens even when no
    // preset could be read.
    if (QFileInfo::exists(argument) || !isPresetName(argument)) return argument;
    if (!presets)
        return Status::failure(
            QStringLiteral("there is no file '%1', and %2").arg(argument, presets.reason()),
            Status::kNotFound);
    if (const Preset* p = findPreset(*presets, argument)) return p->path;
    return Status::failure(
        QStringLiteral("there is no file '%1' and no preset of that name; the presets are %2")
            .arg(argument, presetNames(*presets).join(QStringLiteral(", "))),
        Status::kNotFound);
}

Result<Design> presetDesign(const Preset& preset, RenderContext& context) {
    const Result<QString> text = readTextFile(preset.path, kMaxTemplateBytes);
    if (!text)
        return Status::failure(
            QStringLiteral("the preset '%1' cannot be read: %2").arg(preset.name, text.reason()));
    const TemplateParse parsed = parseTemplateText(*text);
    // A template read only in part is refused, rather than mixed with start-up values for the
    // records it lacks.
    if (!parsed.read.complete)
        return Status::failure(QStringLiteral("the preset '%1' could not be read: record %2: %3")
                                   .arg(preset.name)
                                   .arg(parsed.read.record)
                                   .arg(parsed.read.reason));
    // The start-up design is settled as the base, and the result is settled again once the
    // template's records are in it.
    const Design start = settleDesign(startupDesign(), context);
    return settleDesign(withTemplateRecords(start, parsed.design, parsed.records,
                                            QFileInfo(preset.path).fileName()),
                        context);
}

// Both tests are repeated ahead of the call because its argument, shippedPresets(), would
// otherwise read the index for every plain file name. The name test comes first as it needs no
// disk access.
Result<QString> templateArgumentPath(const QString& argument) {
    if (!isPresetName(argument) || QFileInfo::exists(argument)) return argument;
    return templateArgumentPath(argument, shippedPresets());
}

}  // namespace tessaro
