#pragma once
// Export for the web and for apps: every button of a set written in the chosen format, its
// states and scales as files of their own, optionally transparent, and optionally a page that
// shows the set working. The window's "Export for Web" dialog and the commands run the same
// routine, so both write the same bytes.
//
// One row's work (every variant of one caption) is exportButton, a function from a design to
// files; exportButtons is the loop over rows around it.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "export/variants.h"
#include "model/form.h"

namespace tessaro {

struct ExportChoices {
    QString format = QStringLiteral("png");  // "png", "bmp" or "jpg"
    bool transparent = false;                // PNG only
    std::vector<int> scales{1};              // each 1 to 4
    std::vector<ButtonState> states{ButtonState::Normal};
    bool sheet = false;  // also write index.html and buttons.css
};

// Why the choices cannot be exported, or an empty text when they can.
QString choicesProblem(const ExportChoices& choices);

// The formats the export writes, in the order offered.
const QStringList& exportFormats();

// "home.png", "home-hover.png", "home-pressed@2x.png": the state after the name, the scale
// after the state, the format's extension.
QString variantFileName(const QString& baseName, ButtonState state, int scale,
                        const QString& format);

// A script's save name as the base of the export's file names: without a ".bmp" or ".png" it
// may end in.
QString exportBaseName(const QString& saveName);

struct ExportRow {
    QString baseName;
    Design design;
};

struct ExportedImage {
    QString fileName;
    ButtonState state;
    int scale;
    QSize size;
};

struct ExportFailure {
    QString fileName;
    QString reason;
};

struct ButtonExport {
    QString baseName;
    QString caption;
    QSize size;  // at 1x
    std::vector<ExportedImage> written;
    std::vector<ExportFailure> failures;
};

// Renders a design on the form and burns its caption in: the image as it would be saved,
// opaque, or transparent (rendered a second time over another backing). False, with the reason,
// when the caption or smoothing could not go through its scratch file.
bool renderDesignImage(frmTessaro& form, const Design& design, bool transparent, QImage& image,
                       QString* why);

// The file bytes of an exported image in a format; empty when it cannot be encoded.
QByteArray exportImageBytes(const QImage& image, const QString& format);

// One row: every state at every scale of one design written into folder. The form holds the
// last variant afterwards; the caller gives the form its design back.
ButtonExport exportButton(frmTessaro& form, const ExportRow& row, const QString& folder,
                          const ExportChoices& choices);

// Every row's design made as wide and as high as the largest row's caption needs (auto sizes
// measured on the form, then fixed).
void makeUniformSize(frmTessaro& form, std::vector<ExportRow>& rows);

struct ExportOutcome {
    std::vector<ButtonExport> buttons;
    bool cancelled = false;
    QString folderProblem;  // the folder could not be made
    QString sheetProblem;   // the page could not be written
    int imagesWritten() const;
    int failures() const;
};

// Told after every row; false stops the export after that row.
using ExportProgress = std::function<bool(int done, int total)>;

// The loop over rows: each row exported in turn, the page written when asked for, and the form
// given back the design it held before.
ExportOutcome exportButtons(frmTessaro& form, const std::vector<ExportRow>& rows,
                            const QString& folder, const ExportChoices& choices,
                            const ExportProgress& progress = {});

// The same with the rows shared among `workers` copies of this process (each its own form and
// scratch folder), for a form without a window; the files are those of exportButtons. The
// progress is told as rows arrive and cannot stop the export; the form keeps its design.
ExportOutcome exportButtonsOnWorkers(frmTessaro& form, const std::vector<ExportRow>& rows, const QString& folder,
                                     const ExportChoices& choices, const ExportProgress& progress, int workers);

// The rows of the loaded script on the form's current design; a row whose save name cannot
// be used is left out and reported in `skipped`.
std::vector<ExportRow> scriptRows(const frmTessaro& form,
                                  std::vector<ExportFailure>* skipped = nullptr);

}  // namespace tessaro
