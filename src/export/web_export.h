#pragma once
// Export for the web and for apps: every button of a set written in the chosen format, its
// states and scales as files of their own, optionally transparent, and optionally a page that
// shows the set working. The window's "Export for Web" dialog and the commands run the same
// routine, so both write the same bytes.
//
// One row's work (every variant of one caption) is exportButton, a function from a design to
// files on one render context; exportButtons spreads the rows over threads, each with a context
// of its own. Nothing here touches a form: the window's design stays as it is.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/status.h"
#include "export/css_look.h"
#include "export/folder_files.h"
#include "export/rare_list.h"
#include "export/row_threads.h"
#include "export/variants.h"
#include "io/script_file.h"
#include "render/engine.h"

namespace tessaro {

struct ExportChoices {
    // Each of exportFormats(), in the order asked for: "png", "bmp", "jpg" and "svg" write files
    // of their own; "css" writes buttons.css and buttons.html for the whole set.
    QStringList formats{QStringLiteral("png")};
    bool transparent = false;                // PNG and SVG (a CSS button is transparent around its shape)
    std::vector<int> scales{1};              // each 1 to 4
    std::vector<ButtonState> states{ButtonState::Normal};
    bool sheet = false;  // also write index.html and buttons.css
    QString element = QStringLiteral("a");   // CSS buttons: "a" or "button"
    bool cssExact = false;  // CSS buttons: each the image's exact box, not sized by its caption
    QString lang = QStringLiteral("en");     // the pages' and buttons' language
    bool langGiven = false;                  // lang was chosen (an SVG says no language otherwise)
    int quality = 0;                         // WebP and JPG: 1 to 100; 0: WebP lossless, JPG at 75
    bool optimize = false;                   // PNG: the smallest file the writer can make
    bool sprite = false;  // also one sheet of every image a scale and format (buttons.png, buttons@2x.png)

    bool has(const QString& format) const { return formats.contains(format); }
    // The formats that write files of their own for each button, in the order asked for.
    QStringList fileFormats() const;
};

// Whether the choices can be exported; the failure says why not.
Status checkChoices(const ExportChoices& choices);

// A language tag as --lang takes it (letters, digits and hyphens, as "en" or "pt-BR"); a
// failure ("'x y' is not a language tag") when it is not one.
Result<QString> languageTag(const QString& text);

// Scales and states as lists take them ("1,2,3", "normal,hover"): each a scale from 1 to 4 or
// a state's name, none twice, in the order given; nothing when any part is not one.
std::optional<std::vector<int>> readScales(const QString& text);
std::optional<std::vector<ButtonState>> readStates(const QString& text);

// Items told as prose: "a", "a and b", "a, b and c".
QString listText(const QStringList& items);

// The scales at which a format is written: those chosen, but one file for an SVG, which scales.
std::vector<int> writtenScales(const ExportChoices& choices, const QString& format);

// The formats the export writes, in the order offered.
const QStringList& exportFormats();

// "home.png", "home-hover.png", "home-pressed@2x.png": the state after the name, the scale
// after the state, the format's extension.
QString variantFileName(const QString& baseName, ButtonState state, int scale,
                        const QString& format);

// A script's save name as the base of the export's file names: without a ".bmp" or ".png" it
// may end in.
QString exportBaseName(const QString& saveName);

// A row's design: its own, or the one design of its export shared by every row with the row's
// caption beside it, so that a row of a script holds a few dozen bytes rather than a design.
class RowDesign {
  public:
    RowDesign() : design_(std::make_shared<Design>()) {}
    RowDesign(Design design) : design_(std::make_shared<Design>(std::move(design))) {}  // NOLINT: a row's own
    RowDesign(std::shared_ptr<const Design> shared, QString caption)
        : design_(std::const_pointer_cast<Design>(std::move(shared))), caption_(std::move(caption)) {}

    // The design the row is made from.
    Design value() const;
    const QString& caption() const { return caption_ ? *caption_ : design_->caption; }
    // The row's own design to change (made its own first when it was shared).
    Design& edit();
    // The design the row shares with others; null when it has its own.
    std::shared_ptr<const Design> shared() const { return caption_ ? design_ : nullptr; }

  private:
    std::shared_ptr<Design> design_;  // never changed while shared (caption_ set)
    std::optional<QString> caption_;
};

struct ExportRow {
    QString baseName;
    RowDesign design;
    QString link = {};  // the button's address; empty: #baseName
};

// One image of a row as written: a few dozen bytes, its name's text shared with the staged
// file's record and its format's with the choices.
struct ExportedImage {
    QString fileName;
    QString format;
    ButtonState state;
    int scale;
    QSize size;
    qint64 bytes = 0;
    Sha256Digest sha256;
};

// One of the set's own files (a sheet, the page, the style sheet) as written.
struct SetFile {
    QString name;
    FileStamp stamp;
};

class StagedSet;

struct ExportFailure {
    QString fileName;
    QString reason;
};

// The design a row was drawn with, kept in a few dozen bytes: the design the row shares with
// the other rows of its export, its caption, and what settling it for that caption worked out
// (the fitted size, the gradient's bevel, the caption's place); or, where the row shares no
// design or settling changed more than that, the row's own whole design.
class DrawnDesign {
  public:
    DrawnDesign() = default;
    DrawnDesign(std::shared_ptr<const Design> own) : base_(std::move(own)) {}  // NOLINT: a whole design
    // `drawn`, kept as `shared` with the row's caption and settled fields where that gives it.
    DrawnDesign(const Design& drawn, const std::shared_ptr<const Design>& shared);

    explicit operator bool() const { return base_ != nullptr; }
    Design value() const;
    Design operator*() const { return value(); }

  private:
    Design settledFrom(const Design& base) const;

    std::shared_ptr<const Design> base_;
    bool settled_ = false;  // base_ is the shared design, to be settled as below
    QString caption_;
    double width_ = 0, height_ = 0, bevel_ = 0;
    float textTop_ = 0, textLeft_ = 0;
};

struct ButtonExport {
    QString baseName;
    QString caption;
    QString link;  // the row's address; empty where its page links to #baseName (buttonHref)
    // The design as it was drawn: the row's, settled for its caption (fitted sizes, the
    // caption's place); null when the row was not made.
    DrawnDesign design;
    QSize size;  // at 1x
    std::vector<ExportedImage> written;
    int imagesMade = 0;  // written.size(), also when the list was let go (see exportButtons)
    // Both empty in almost every row: a pointer each until they have something.
    RareList<ExportFailure> failures;
    // Written, but with something left out (the smoothing) that the user should hear of.
    RareList<QString> warnings;
    // With the CSS format: the button's look in each state at each scale as its rules, written
    // into buttons.css when the set is done.
    CssButton css;
};

// Renders a design and burns its caption in: the image as it would be saved, opaque, or
// transparent (rendered a second time over another backing). The failure, with its reason,
// when the render was refused (size, memory) or the caption or smoothing could not go through
// its scratch file. A cut-off caption is told in *warning, whether or not the image was made
// (a render can cut its caption and then fail at smoothing). `onOwnBacking`, when given,
// receives the render over the design's own backing (its face, caption lines and places).
Result<QImage> renderDesignImage(RenderContext& context, const Design& design, bool transparent,
                                 QString* warning = nullptr, RenderResult* onOwnBacking = nullptr);

// The file bytes of an exported image in a format, with the choices' quality and effort; fails
// ("the image could not be encoded") when it cannot be encoded.
Result<QByteArray> exportImageBytes(const QImage& image, const QString& format,
                                    const ExportChoices& choices = {});

// Whether this build can write WebP (Qt's image format plugins are installed).
bool canWriteWebp();

// The memory one exported image of width x height takes while it is made and written.
qint64 exportImageMemory(qint64 width, qint64 height, bool transparent);

// One row: every state at every scale of one design staged into the set, each image rendered
// once. Each image holds its memory on the context's budget while it is made. The blocks of its CSS
// looks are kept in `cssBodies`, shared by the rows of a set (a table of the button's own when
// none is given).
ButtonExport exportButton(RenderContext& context, const ExportRow& row, StagedSet& staged,
                          const ExportChoices& choices, const std::shared_ptr<CssBodies>& cssBodies = {});

// Every row's design made as wide and as high as the largest row's caption needs (auto sizes
// measured, then fixed).
void makeUniformSize(RenderContext& context, std::vector<ExportRow>& rows);

struct ExportOutcome {
    std::vector<ButtonExport> buttons;
    bool cancelled = false;
    // The folder could not be made, opened or locked (another export holds it and the export
    // does not wait): nothing was written.
    QString folderProblem;
    // Two rows would write the same file (a name twice, or a name that is another row's state
    // or scale, or a render's file another button's in the folder's set): the export was
    // refused before anything was written. One text a clash.
    QStringList collisions;
    // A limit of the set (a sprite sheet too large for its format): refused before the first
    // image, nothing was written.
    QString refused;
    QString sheetProblem;   // the page could not be written: nothing was committed
    QString commitProblem;  // the commit could not be finished (the next export finishes it)
    QStringList setFiles;   // the files written for the whole set: buttons.css, buttons.html, index.html
    // The new set took the folder's place: its files are under their names. False when
    // nothing was written (refused, no row made with a set in the folder, the page failed):
    // then the folder's files are as they were.
    bool committed = false;
    // Said about the folder: a file of the previous set kept because it changed since, a
    // folder moved away during the export.
    QStringList setWarnings;
    QStringList removed;  // the previous set's files the new one does not write, removed
    // The images written (none when nothing was committed).
    int imagesWritten() const;
    // The images and the set's own files.
    int filesWritten() const { return imagesWritten() + static_cast<int>(setFiles.size()); }
    int failures() const;
};

// Told after every row; false stops the export after the rows under way.
using ExportProgress = std::function<bool(int done, int total)>;

// The files two rows would both write, each told with both rows ("rows 1 ('home') and 2
// ('home-hover') both write 'home-hover.png'"), in row order; empty when every file is a row's own.
QStringList exportCollisions(const std::vector<ExportRow>& rows, const ExportChoices& choices);

// The file names a row writes, in the order formats, scales, states.
QStringList rowFileNames(const QString& baseName, const ExportChoices& choices);

// How an export takes its folder.
struct ExportTarget {
    bool wait = true;  // wait for another export into the folder; false: refused at once
    // A render of one button: when it writes no set files of its own (page, CSS, sheets), its
    // button is added to the set in the folder (or replaces the one of its name, which keeps
    // the files of it the render does not write again) and the others are kept. Otherwise the
    // export is the folder's new set.
    bool addToSet = false;
    std::function<void()> waiting;  // told once when the export starts to wait for the folder
};

// Every row exported on `pool.threads` threads, then the set's files: the manifest
// (buttons.json, always), the page and the CSS buttons when asked for, committed into the
// folder as one (export_folder.h): the folder locked and held by descriptor, every file staged,
// the previous set's files the new one does not write removed where unchanged. An export whose
// rows would write the same file, or whose sheet would be too large, is refused whole (see
// exportCollisions). Rows that write the same files are made in row order by one thread; the
// files are those of one thread. Each row's list of written files is kept for the manifest (a
// few hundred bytes a row).
ExportOutcome exportButtons(const std::vector<ExportRow>& rows, const QString& folder, const ExportChoices& choices,
                            const RowThreads& pool, const ExportProgress& progress = {},
                            const ExportTarget& target = {});
// As above, the rows let go of a block at a time as they are made: the buttons keep what they
// need of them, and the set's files are written without a second record a row beside theirs.
ExportOutcome exportButtons(std::vector<ExportRow>&& rows, const QString& folder,
                            const ExportChoices& choices, const RowThreads& pool,
                            const ExportProgress& progress = {}, const ExportTarget& target = {});

// The rows of a script (save names and captions) on a design; a row whose save name cannot be
// used is left out and reported in `skipped`, its reason starting with the script line ("line 3: ...").
std::vector<ExportRow> scriptRows(const Design& base, const ScriptRows& script,
                                  std::vector<ExportFailure>* skipped = nullptr);

}  // namespace tessaro
