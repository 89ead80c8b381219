#pragma once
// The options of the headless commands: the design options made from the table of the
// design's fields, the output and general options, the help text that lists them in groups,
// and the reading of a command's arguments into an ordered list of design changes.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "base/status.h"
#include "export/export_options.h"
#include "model/design.h"

namespace tessaro {

// What a command accepts besides the design options.
struct CommandKind {
    QString name;            // "render", "batch", "template", "show"
    bool designOptions;      // -t and the design options
    bool output;             // -o
    bool json;               // --json
    int positionals;         // how many plain arguments it takes (0 or 1)
    QString positionalName;  // what they are, for messages ("a script file")
    bool exportOptions;      // --transparent, --scales, --states, --sheet, --format, --element, --lang
    bool setOptions;         // --keep-size, --uniform-width
};

// One design change: a field set to the value given (a switch's option gives "on" or "off"),
// or, with no field, a nudge of the caption.
struct DesignChange {
    std::optional<Field> field;
    QString text;           // the value as given
    double dx = 0, dy = 0;  // a nudge
};

// The export options (export/export_options.h: choices, --links, --uniform-width, --keep-size,
// -j) are the settings the command's arguments give.
struct CommandArgs : ExportSettings {
    QString templatePath;  // -t
    QString output;        // -o
    bool hasOutput = false;
    std::optional<double> minContrast;
    bool json = false;
    bool help = false;
    QStringList positionals;
    std::vector<DesignChange> changes;  // in the order given
    // `exporting` when any export option but -j was given.
    bool exporting = false;
    bool formatGiven = false;
    // The drawing options (render, batch: --antialias, --padding), in the order given: how the
    // buttons are drawn, set before the design's changes.
    std::vector<DesignChange> drawing;
};

// Reads a command's arguments (those after the command's name). On a bad option or value, the
// failure, its reason one line naming the option and what it accepts.
Result<CommandArgs> readCommandArgs(const CommandKind& kind, const QStringList& args);

// The whole help text: usage, then the design, output and general options in groups.
QString helpText();

// The help page's table of a template's records, as HTML, made from the field table.
QString recordTableHtml();

}  // namespace tessaro
