#pragma once
// cli: the design a command works on, built from -t, the script and the design options by the
// window's rules (model/design_rules.h), and the render context that settles and renders it.
// Nothing is drawn while the design is built: each step only works out what the program
// derives (the fitted size, the gradient's bevel, the caption's place), which later rules read.
// Reads files and reports on standard error.

#include <QString>
#include <QStringList>
#include <atomic>

#include "cli/options.h"
#include "export/row_threads.h"
#include "io/script_file.h"
#include "model/design.h"
#include "raster/memory_budget.h"
#include "render/engine.h"

namespace tessaro {

struct CommandDesign {
    MemoryBudget budget;
    RenderContext context;
    Design design;
    ScriptRows rows;  // the script's rows

    CommandDesign();

    // -t: the template's records into the design; false (reported) when it could not be read to
    // its end. A caption length that does not fit its caption is reported and the file read as
    // it stands. A preset's name (io/presets.h) that names no file reads that preset.
    bool openTemplate(const QString& argument);

    // The script's rows; false (reported) when it could not be read whole.
    bool openScript(const QString& path);

    // One design option, by the rule of the control that holds it.
    void change(const DesignChange& c);

    // -t, then (for a batch) the script, then every design change in order; false (reported)
    // when the template or the script could not be read. The script comes before the options
    // because reading it ticks Auto Width and Auto Align and unticks Auto Height, which would
    // undo a --width or a --nudge given on the command line.
    bool build(const CommandArgs& a, const QString& script = {});

    // The pool the rows are made on: `jobs` threads (0: defaultThreads()) sharing this
    // budget, stopped once `stop` is set.
    RowThreads threads(int jobs, const std::atomic<int>* stop);
};

}  // namespace tessaro
