#pragma once
// io: the presets, templates of modern buttons shipped with the program beside the samples
// (data/Presets in the sources, share/tessaro/samples/Presets installed). Their index,
// presets.txt, lists them in the order they are offered, one a line: the preset's name, which
// is also the name of its template NAME.but beside the index, then after one or more spaces a
// line for people that says what it looks like. Blank lines and lines starting with '#' are
// comments; a line whose name is not a preset's name, or whose template is missing, is left
// out. A preset is a template like any other: `-t NAME` reads it wherever -t reads a file,
// File > New from Preset opens it in the window.
//
// Reads files; holds nothing between calls; safe on any thread.

#include <QString>
#include <QStringList>
#include <vector>

#include "base/status.h"
#include "model/design.h"

namespace tessaro {

class RenderContext;

struct Preset {
    QString name;         // "primary": the name -t takes and `tessaro presets` lists
    QString description;  // one line for people
    QString path;         // its template, NAME.but beside the index
};

// Whether a text is a preset's name: letters, digits and dashes, starting with a letter or a
// digit, at most 64 characters; never a folder or an extension.
bool isPresetName(const QString& text);

// The presets an index's text lists, their templates in `folder`; those whose template is not
// a file there are left out.
std::vector<Preset> parsePresetIndex(const QString& text, const QString& folder);

// The presets of a folder from its index; the failure (kNotFound when there is no index) says
// why there are none.
Result<std::vector<Preset>> readPresets(const QString& folder);

// The presets shipped with this program (io/app_folder.h presetDataFolder()).
Result<std::vector<Preset>> shippedPresets();

// The preset of that name among these; nullptr when there is none.
const Preset* findPreset(const std::vector<Preset>& presets, const QString& name);

// The names of the presets, in their order.
QStringList presetNames(const std::vector<Preset>& presets);

// What -t's argument names: a file of that name when there is one (a file in the current
// folder wins over a preset of the same name); else, for a preset's name, that preset's
// template; else the argument itself, for the template reader to say why it cannot be read.
// Fails (kNotFound) for a preset's name that is neither a file nor a preset, naming the
// presets there are.
Result<QString> templateArgumentPath(const QString& argument,
                                     const Result<std::vector<Preset>>& presets);
// The same with the shipped presets, looked for only when the argument can be a preset's name
// and no file has it (what -t, and `show`, take).
Result<QString> templateArgumentPath(const QString& argument);

// The design of a preset's template as -t makes it: the start-up design with the template's
// records, settled by `context`. Fails, naming the record, when the template cannot be read to
// its end.
Result<Design> presetDesign(const Preset& preset, RenderContext& context);

}  // namespace tessaro
