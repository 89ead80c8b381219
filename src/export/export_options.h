#pragma once
// export: the one table of the export's options. Each row is one option of the commands
// (--transparent, --scales LIST, -j N, ...): its name, the name of its value, its line of help,
// how its value is read into ExportSettings and written back as text, and the key the Export for
// Web dialog keeps it under in the program's settings. The command line registers, reads and
// describes its export options from the table (the manual page's list is made from that help);
// the dialog keeps and restores its choices through it. A new export option is one row here and
// the code that uses its value.
//
// A row's default is the value a default ExportSettings holds (ExportChoices' own defaults).
// The table is constant; reading and keeping settings touches only the QSettings given.

#include <QSettings>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "base/status.h"
#include "export/web_export.h"

namespace tessaro {

// The values the export options give: the export's choices, and what is done around it.
struct ExportSettings {
    ExportChoices choices;
    QString links;              // a file of lines savename,URL; empty: each links to #its-name
    bool uniformWidth = false;  // every row as wide and as high as the largest caption needs
    bool keepSize = false;      // batch: the template's sizes, not those reading a script gives
    int jobs = 0;               // rows made at a time, 1 to 64; 0: defaultThreads()
    bool noWait = false;        // refuse at once when another export is writing into the folder
};

enum class ExportOptionId {
    Transparent,
    Scales,
    States,
    Sheet,
    Formats,
    Quality,
    Optimize,
    Sprite,
    Links,
    Element,
    CssSize,
    Lang,
    KeepSize,
    UniformWidth,
    Jobs,
    NoWait,
};

// Which commands take an option, and where the help lists it.
enum class ExportOptionUse {
    Export,   // render and batch; an export option
    Set,      // batch; an export option about the script's rows as a set
    Workers,  // batch; an output option, and not an export of its own (-j)
    Output,   // render and batch; an output option, and not an export of its own (--no-wait)
};

struct ExportOption {
    ExportOptionId id;
    const char* name;       // "scales" is --scales
    char shortName;         // 'j' is -j; 0 for none
    const char* valueName;  // "LIST"; nullptr for a switch, which takes no value
    const char* help;       // its description in the help
    ExportOptionUse use;
    const char* settingsKey;  // what the dialog keeps it as (under "export/"); nullptr: not kept
    // Reads a value into `into` (a switch reads "true" or "false"); on a bad value leaves
    // `into` as it was and fails with what the option accepts ("a quality from 1 to 100").
    Status (*read)(ExportSettings& into, const QString& value);
    // The value as text that `read` takes back ("1,2", "true").
    QString (*text)(const ExportSettings& from);

    bool isSwitch() const { return valueName == nullptr; }
    // Whether giving it makes a command an export (every row but -j and --no-wait).
    bool exports() const { return use != ExportOptionUse::Workers && use != ExportOptionUse::Output; }
    // "--scales LIST", "-j, --jobs N": how the help names it.
    QString helpNames() const;
    // Its value when not given: that of a default ExportSettings.
    QString defaultText() const;
};

// Every export option, in the order the help lists them.
std::span<const ExportOption> exportOptions();
const ExportOption& exportOption(ExportOptionId id);
// The option named so (its long or its short name, without dashes), or nullptr.
const ExportOption* exportOptionNamed(const QString& name);

// A kept text, from the settings' `key`; a list (a hand-edited value with commas) is read back
// joined. Anything else is missing.
std::optional<QString> keptText(const QSettings& settings, const QString& key);
// A kept switch: true or false, also as text; anything else is missing.
std::optional<bool> keptSwitch(const QSettings& settings, const QString& key);

// Whether a kept text may be read at all (the dialog takes only the formats it offers, and a
// links file that is still there); the row's own reading comes after.
using KeptFilter = std::function<bool(const ExportOption& option, const QString& text)>;

// The export options kept under `group` ("export/"): each row's kept value read as the row reads
// it; one missing, of the wrong kind or refused (by the row or by `accept`) is the default.
ExportSettings readKeptExportSettings(const QSettings& settings, const QString& group,
                                      const KeptFilter& accept = {});
// Keeps every row with a settings key under `group`: switches as true or false, values as the
// text the row reads back.
void keepExportSettings(QSettings& settings, const QString& group, const ExportSettings& values);

}  // namespace tessaro
