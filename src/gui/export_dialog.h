#pragma once
// File > Export for Web...: one dialog with the export's choices (format, transparency,
// quality, scales, states, the current button or every row of the loaded script, uniform
// width, the page, sprite sheets, links, the CSS element, the language, the folder), then the
// export itself with a progress window that can cancel it, then a summary of what was written
// with a button that opens the folder. It runs the same routines as the commands, so it writes
// the same bytes for the same design and choices.
//
// The choices are kept in the program's settings (QSettings "Tessaro", group "export") from one
// export to the next, also across restarts; each value read back is checked, and one the
// dialog does not offer is replaced by its default.

#include <QDialog>
#include <QUrl>
#include <functional>

#include "export/export_options.h"
#include "export/web_export.h"
#include "model/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tessaro {

// The export options (choices, links file, uniform width: export/export_options.h), and what the
// dialog adds to them. Its rows are made on the batch's default number of threads.
struct WebExportRequest : ExportSettings {
    bool everyRow = false;   // every row of the loaded script, else the current button
    bool antialias = false;  // anti-aliased edges
    QString name;            // the current button's file name (without extension)
    QString folder;
};

// The choices of the last export as kept in the settings; a value that is missing, of the wrong
// kind or out of range is the default. The current button's name is not kept.
WebExportRequest storedExportRequest();
// Keeps the choices in the settings for the next export (the name is left out).
void storeExportRequest(const WebExportRequest& request);

class ExportDialog : public QDialog {
  public:
    // Opens with the choices of the last export (`last`), the current button's name and, until a
    // folder was chosen, the batch folder.
    explicit ExportDialog(const frmTessaro& form, const WebExportRequest& last = {},
                          QWidget* parent = nullptr);

    WebExportRequest request() const;
    // Sets every control from a request (used to open with the last choices, and by tests).
    void setRequest(const WebExportRequest& r);

    QComboBox* format() const { return format_; }
    QCheckBox* transparent() const { return transparent_; }
    QPushButton* exportButton() const { return ok_; }

  private:
    void update();

    QComboBox* format_;
    QCheckBox* transparent_;
    QCheckBox* antialias_;
    QSpinBox* quality_;
    QCheckBox* optimize_;
    QCheckBox* scales_[4];
    QCheckBox* states_[4];
    QRadioButton* current_;
    QRadioButton* everyRow_;
    QLineEdit* name_;
    QCheckBox* uniformWidth_;
    QCheckBox* sheet_;
    QCheckBox* sprite_;
    QComboBox* element_;
    QComboBox* cssSize_;
    QLineEdit* links_;
    QLineEdit* lang_;
    QLineEdit* folder_;
    QPushButton* ok_;
};

// The end of an export: how many files were written and where, what was not and why, a button
// that opens the folder, and Close.
class ExportSummary : public QDialog {
  public:
    // `rows`: the buttons asked for; `problems`: what kept files from being written before the
    // export ran or beside it (rows left out, a links file refused); `notes`: what was written
    // but deserves a word.
    ExportSummary(const ExportOutcome& outcome, int rows, const QString& folder,
                  const QStringList& problems, const QStringList& notes, QWidget* parent = nullptr);

    QString text() const;
    QPushButton* openFolderButton() const { return openFolder_; }
    QPushButton* closeButton() const { return close_; }
    // What Open Folder calls with the folder's address: QDesktopServices::openUrl until replaced
    // (tests replace it, so that no file manager starts).
    void setFolderOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }

  private:
    QLabel* text_;
    QPushButton* openFolder_;
    QPushButton* close_;
    QString folder_;
    std::function<bool(const QUrl&)> opener_;
};

// How the summary is shown: modal until closed, unless the caller shows it its own way (tests
// read it and press its buttons).
using ShowSummary = std::function<void(ExportSummary&)>;

// Runs an export as the dialog asks, with a progress window whose Cancel stops it after the
// rows in hand, then shows the summary. Returns the outcome.
ExportOutcome runWebExport(frmTessaro& form, const WebExportRequest& request, QWidget* parent,
                           const ShowSummary& show = {});

// The menu's action: the dialog opened with the kept choices, then the export; the choices are
// kept as soon as Export is pressed.
void ExportForWeb(frmTessaro& form, QWidget* parent);

}  // namespace tessaro
