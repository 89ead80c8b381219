#pragma once
// Batches from a script: one button a row, the row's caption on the design, rendered with its
// caption burnt in and saved as "<save name>.bmp" in the batch folder. Here are the rules of a
// batch's files and texts and the making of one row; the rows are spread over threads by
// export/design_batch.h, and Batch All Buttons in the window is ui/window_batch.h.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "base/status.h"
#include "model/design.h"
#include "render/engine.h"

namespace tessaro {

struct BatchRowFailure {
    int row;           // from 1
    QString fileName;  // the save name with ".bmp"
    QString reason;
};

struct BatchOutcome {
    bool confirmed = false;
    int rows = 0;
    int made = 0;  // rows made (fewer than rows when the batch was stopped)
    int written = 0;
    QString folder;
    std::vector<BatchRowFailure> failures;
    // Rows written with something the user should hear of (smoothing left out, a file that
    // another row writes too).
    std::vector<BatchRowFailure> warnings;
};

// "1 button was saved", "12 buttons were saved": how a batch's end tells what it wrote.
QString savedCountText(int written);

// The confirmation text for a row count as the script left it (empty before any script).
QString batchConfirmationText(const QString& rowCount);

// The message that lists a batch's failed rows (the first twenty by name, the rest counted)
// and says how many buttons were saved.
QString batchFailureText(const BatchOutcome& outcome);

// Whether a save name can be used in the batch folder; the failure says why not: a name may
// not be empty, hold a folder separator, begin with a drive, or be "." or "..".
Status checkBatchSaveName(const QString& saveName);

// The file a row's save name is written to: the name itself when it already ends in ".bmp" or
// ".png" (written in that format), otherwise the name with ".bmp" added.
QString batchFileName(const QString& saveName);

// Where the window's batch and the command's make their rows differently.
struct BatchRowRules {
    // A caption that cannot fit the largest button, like an empty save name, fails the row;
    // kept (the window's batch), the button is written with its caption cut off, as the window
    // draws it, and that is told as a warning instead.
    bool keepCutCaption = false;
    // The caption is split into lines through the context's scratch file "Temp.txt" (the
    // window's batch, whose scratch files are the window's own); off, the same round trip is
    // made in memory (the command's rows, whose scratch folders are private to their thread
    // and go with it).
    bool captionThroughScratch = true;
    // How a row whose file is a PNG is encoded; empty: by Qt's writer (saveButtonImage).
    std::function<QByteArray(const QImage& image)> png;
};

// One row made from a design value: the design with the row's caption, rendered with the
// caption burnt in, and saved into folder. Fails, saying why, when the file was not written;
// what the button was written without (its smoothing) is told in *warning. `fileKnownAbsent`:
// the caller listed the folder and nothing was under the row's file name (see
// SaveOptions::knownAbsent).
Status batchDesignRow(RenderContext& context, const Design& design, const QString& saveName,
                      const QString& caption, const QString& folder, bool folderReady,
                      QString* warning = nullptr, const BatchRowRules& rules = {},
                      bool fileKnownAbsent = false);

}  // namespace tessaro
