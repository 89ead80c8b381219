/*
 * Applies a command's arguments in layers to the startup design: template, drawing settings,
 * script, then the single changes in order. The steps share `design` and `context`, and
 * settleDesign works out the derived values with that context, so a later change builds on what an
 * earlier one settled. A file that cannot be read is reported and ends the build with false.
 */
#include "cli/command_design.h"

#include <QFileInfo>

#include "cli/terminal.h"
#include "io/app_folder.h"
#include "io/presets.h"
#include "io/script_file.h"
#include "io/template_file.h"
#include "model/design_fields.h"
#include "model/design_rules.h"
#include "model/text_codec.h"

namespace tessaro {

// `budget` must stay declared before `context`: members are built in declaration order, and the
// context is handed its address.
CommandDesign::CommandDesign() : context(applicationFolder(), &budget) {
    context.effects.carrySums = false;
    design = settleDesign(startupDesign(), context);
}

bool CommandDesign::openTemplate(const QString& argument) {
    // A preset's name reads the preset, unless a file of that name is there.
    const Result<QString> named = templateArgumentPath(argument);
    if (!named) {
        err(QStringLiteral("template '%1' could not be read: %2").arg(argument, named.reason()));
        return false;
    }
    const QString& path = *named;
    TemplateParse parsed;
    if (const Result<QString> text = readTextFile(path, kMaxTemplateBytes); text) {
        parsed = parseTemplateText(*text);
        reportWarnings(path, parsed.warnings);
    } else {
        // An unreadable file is put as a parse that stopped at record 1, so the check below
        // reports both; this counts on a new TemplateParse not being marked complete.
        parsed.read.record = 1;
        parsed.read.reason = QStringLiteral("the file cannot be read: %1").arg(text.reason());
    }
    if (!parsed.read.complete) {
        err(QStringLiteral("template '%1' could not be read: record %2: %3")
                .arg(path)
                .arg(parsed.read.record)
                .arg(parsed.read.reason));
        return false;
    }
    // Reached only after a complete parse, so a failed template leaves `design` as it was.
    design = settleDesign(
        withTemplateRecords(design, parsed.design, parsed.records, QFileInfo(path).fileName()),
        context);
    return true;
}

bool CommandDesign::openScript(const QString& path) {
    Result<ScriptRead> script = readScriptFile(path);
    if (!script) {
        err(QStringLiteral("script '%1' could not be read: %2").arg(path, script.reason()));
        return false;
    }
    ScriptRead& read = *script;
    if (const QString warning = blankLineWarning(read); !warning.isEmpty())
        err(QStringLiteral("warning: script '") + path + QStringLiteral("': ") + warning +
            QStringLiteral("; ") + rowsRead(read));
    // Moved out only after rowsRead() has had the whole read, and before the comma check: on that
    // failure `rows` still holds what was read.
    rows = std::move(read.rows);
    if (read.lineWithoutComma > 0) {
        err(QStringLiteral("script '%1' could not be read: line %2 has no comma; it and the lines "
                           "after it were not read")
                .arg(path)
                .arg(read.lineWithoutComma));
        return false;
    }
    return true;
}

void CommandDesign::change(const DesignChange& c) {
    if (!c.field) {
        nudgeCaption(design, c.dx, c.dy);
    } else {
        // Every value was checked when the options were read.
        static_cast<void>(changeDesignField(design, *c.field, c.text));
    }
    design = settleDesign(design, context);
}

bool CommandDesign::build(const CommandArgs& a, const QString& script) {
    if (!a.templatePath.isEmpty() && !openTemplate(a.templatePath)) return false;
    // How the buttons are drawn: before the changes, so that fitted sizes take the padding.
    for (const DesignChange& c : a.drawing)
        static_cast<void>(parseFieldText(design, *c.field, c.text));
    // Taken after the template and drawing settings, so --keep-size undoes only what the script
    // does to these four fields.
    const Design before = design;
    if (!script.isEmpty()) {
        if (!openScript(script)) return false;
        readScriptSwitches(design);
        // --keep-size: the template's sizes, as they were before the script ticked Auto Width.
        if (a.keepSize)
            for (Field f : {Field::AutoWidth, Field::AutoHeight, Field::Width, Field::Height})
                copyField(design, before, f);
        // Settled after the sizes are put back, so that the derived values follow the final
        // switches.
        design = settleDesign(design, context);
    }
    for (const DesignChange& c : a.changes) change(c);
    return true;
}

// The pool points at this object's budget and at `stop`, so both must outlive it. A negative
// `jobs` counts as 0.
RowThreads CommandDesign::threads(int jobs, const std::atomic<int>* stop) {
    RowThreads pool;
    pool.stop = stop;
    pool.threads = jobs > 0 ? jobs : defaultThreads();
    pool.applicationFolder = applicationFolder();
    pool.budget = &budget;
    return pool;
}

}  // namespace tessaro
