#pragma once
// File > Export for Web...: one dialog with the export's choices (format, transparency,
// scales, states, the current button or every row of the loaded script, the page, the
// folder), then the export itself with a progress window that can cancel it. It runs the same
// routine as the commands, so it writes the same bytes for the same design and choices.

#include <QDialog>

#include "export/web_export.h"
#include "model/form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tessaro {

struct WebExportRequest {
    ExportChoices choices;
    bool everyRow = false;  // every row of the loaded script, else the current button
    bool antialias = false;  // anti-aliased edges
    QString name;           // the current button's file name (without extension)
    QString folder;
};

class ExportDialog : public QDialog {
  public:
    // Opens with the choices of the last export (`last`), the current button's name and, until a
    // folder was chosen, the batch folder.
    explicit ExportDialog(const frmTessaro& form, const WebExportRequest& last = {}, QWidget* parent = nullptr);

    WebExportRequest request() const;
    // Sets every control from a request (used to open with the last choices, and by tests).
    void setRequest(const WebExportRequest& r);

    QComboBox* format() const { return format_; }
    QCheckBox* transparent() const { return transparent_; }

  private:
    void update();

    QComboBox* format_;
    QCheckBox* transparent_;
    QCheckBox* antialias_ = nullptr;
    QCheckBox* scales_[4];
    QCheckBox* states_[4];
    QRadioButton* current_;
    QRadioButton* everyRow_;
    QLineEdit* name_;
    QCheckBox* sheet_;
    QLineEdit* folder_;
    QPushButton* ok_;
};

// Runs an export as the dialog asks, with a progress window whose Cancel stops it after the
// row in hand. Returns the outcome; failures are shown in one message.
ExportOutcome runWebExport(frmTessaro& form, const WebExportRequest& request, QWidget* parent);

// The menu's action: the dialog opened with `last`, then the export; `last` keeps the choices.
void ExportForWeb(frmTessaro& form, WebExportRequest& last, QWidget* parent);

}  // namespace tessaro
