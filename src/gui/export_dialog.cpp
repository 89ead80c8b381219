#include "gui/export_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include "io/app_folder.h"
#include "io/batch.h"
#include "render/pipeline.h"

namespace tessaro {

ExportDialog::ExportDialog(const frmTessaro& form, const WebExportRequest& last, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export for Web"));
    setObjectName(QStringLiteral("frmExport"));
    auto* layout = new QFormLayout(this);

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("exportFormat"));
    for (const QString& f : exportFormats()) format_->addItem(f.toUpper(), f);
    // The same set as images, as SVG and as HTML/CSS, shown side by side by the page.
    format_->addItem(QStringLiteral("PNG, SVG and CSS"), QStringLiteral("png,svg,css"));
    layout->addRow(QStringLiteral("&Format:"), format_);

    transparent_ = new QCheckBox(QStringLiteral("&Transparent backing (PNG, WebP and SVG)"), this);
    transparent_->setObjectName(QStringLiteral("exportTransparent"));
    layout->addRow(QString(), transparent_);

    antialias_ = new QCheckBox(QStringLiteral("&Anti-aliased edges"), this);
    antialias_->setObjectName(QStringLiteral("exportAntialias"));
    antialias_->setToolTip(QStringLiteral("Curved edges drawn with partial coverage in the exact colours, "
                                          "without smoothing's blur"));
    layout->addRow(QString(), antialias_);

    auto* scaleRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        scales_[i] = new QCheckBox(QStringLiteral("%1x").arg(i + 1), this);
        scales_[i]->setObjectName(QStringLiteral("exportScale%1").arg(i + 1));
        scaleRow->addWidget(scales_[i]);
    }
    layout->addRow(QStringLiteral("Scales:"), scaleRow);

    auto* stateRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        const QString name = stateName(allStates()[static_cast<std::size_t>(i)]);
        states_[i] = new QCheckBox(name, this);
        states_[i]->setObjectName(QStringLiteral("exportState-") + name);
        stateRow->addWidget(states_[i]);
    }
    layout->addRow(QStringLiteral("States:"), stateRow);

    current_ = new QRadioButton(QStringLiteral("The &current button, named:"), this);
    current_->setObjectName(QStringLiteral("exportCurrent"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("exportName"));
    auto* currentRow = new QHBoxLayout;
    currentRow->addWidget(current_);
    currentRow->addWidget(name_);
    layout->addRow(QStringLiteral("Buttons:"), currentRow);
    everyRow_ = new QRadioButton(
        QStringLiteral("&Every row of the loaded script (%1 rows)").arg(form.List1.count()), this);
    everyRow_->setObjectName(QStringLiteral("exportEveryRow"));
    everyRow_->setEnabled(form.List1.count() > 0);
    layout->addRow(QString(), everyRow_);

    sheet_ = new QCheckBox(
        QStringLiteral("Also write a &page that shows them (index.html, buttons.css)"), this);
    sheet_->setObjectName(QStringLiteral("exportSheet"));
    layout->addRow(QString(), sheet_);

    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("exportFolder"));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_);
    folderRow->addWidget(browse);
    layout->addRow(QStringLiteral("Folder:"), folderRow);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Export into"), folder_->text());
        if (!dir.isEmpty()) folder_->setText(dir);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("Export"));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    WebExportRequest start = last;
    if (start.folder.isEmpty())
        start.folder = form.platform.applicationFolder() + u'/' + QLatin1String(kBatchFolder);
    start.name = exportBaseName(form.ButtonNameLabel.caption());
    if (start.name.isEmpty()) start.name = QStringLiteral("button");
    if (form.List1.count() == 0) start.everyRow = false;
    setRequest(start);

    for (QCheckBox* b : scales_) connect(b, &QCheckBox::toggled, this, [this] { update(); });
    for (QCheckBox* b : states_) connect(b, &QCheckBox::toggled, this, [this] { update(); });
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(transparent_, &QCheckBox::toggled, this, [this] { update(); });
    connect(current_, &QRadioButton::toggled, this, [this] { update(); });
    connect(name_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(folder_, &QLineEdit::textChanged, this, [this] { update(); });
    update();
}

WebExportRequest ExportDialog::request() const {
    WebExportRequest r;
    r.choices.formats = format_->currentData().toString().split(u',');
    r.choices.transparent = transparent_->isEnabled() && transparent_->isChecked();
    r.choices.scales.clear();
    for (int i = 0; i < 4; ++i)
        if (scales_[i]->isChecked()) r.choices.scales.push_back(i + 1);
    r.choices.states.clear();
    for (int i = 0; i < 4; ++i)
        if (states_[i]->isChecked())
            r.choices.states.push_back(allStates()[static_cast<std::size_t>(i)]);
    r.choices.sheet = sheet_->isChecked();
    r.antialias = antialias_->isChecked();
    r.everyRow = everyRow_->isChecked();
    r.name = name_->text().trimmed();
    r.folder = folder_->text().trimmed();
    return r;
}

void ExportDialog::setRequest(const WebExportRequest& r) {
    format_->setCurrentIndex(std::max(0, format_->findData(r.choices.formats.join(u','))));
    transparent_->setChecked(r.choices.transparent);
    for (int i = 0; i < 4; ++i)
        scales_[i]->setChecked(std::find(r.choices.scales.begin(), r.choices.scales.end(), i + 1) !=
                               r.choices.scales.end());
    for (int i = 0; i < 4; ++i)
        states_[i]->setChecked(std::find(r.choices.states.begin(), r.choices.states.end(),
                                         allStates()[static_cast<std::size_t>(i)]) !=
                               r.choices.states.end());
    sheet_->setChecked(r.choices.sheet);
    antialias_->setChecked(r.antialias);
    (r.everyRow && everyRow_->isEnabled() ? everyRow_ : current_)->setChecked(true);
    name_->setText(r.name);
    folder_->setText(r.folder);
    update();
}

void ExportDialog::update() {
    const QStringList formats = format_->currentData().toString().split(u',');
    transparent_->setEnabled(formats.contains(QStringLiteral("png")) || formats.contains(QStringLiteral("webp")) ||
                             formats.contains(QStringLiteral("svg")));
    name_->setEnabled(current_->isChecked());
    const WebExportRequest r = request();
    const bool named = r.everyRow || (!r.name.isEmpty() && batchSaveNameProblem(r.name).isEmpty());
    ok_->setEnabled(choicesProblem(r.choices).isEmpty() && named && !r.folder.isEmpty());
}

ExportOutcome runWebExport(frmTessaro& form, const WebExportRequest& request, QWidget* parent) {
    std::vector<ExportFailure> skipped;
    std::vector<ExportRow> rows =
        request.everyRow ? scriptRows(form, &skipped)
                         : std::vector<ExportRow>{{request.name, takeDesign(form)}};
    for (ExportRow& row : rows) row.design.antialias = request.antialias;
    QProgressDialog progress(QStringLiteral("Exporting buttons..."), QStringLiteral("Cancel"), 0,
                             static_cast<int>(rows.size()), parent);
    progress.setWindowTitle(QStringLiteral("Export for Web"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // The rows are made on threads, each with a render context of its own; the window's design,
    // its controls and its undo history are left as they are.
    RenderContext& window = renderContextOf(form);
    RowThreads pool;
    pool.threads = availableCores();
    pool.applicationFolder = form.platform.applicationFolder();
    pool.budget = &window.budget();
    pool.measurer = window.measurer;
    const ExportOutcome outcome = exportButtons(rows, request.folder, request.choices, pool,
                                                [&progress](int done, int total) {
                                                    progress.setMaximum(total);
                                                    progress.setValue(done);
                                                    QApplication::processEvents();
                                                    return !progress.wasCanceled();
                                                });
    progress.reset();

    QStringList problems;
    for (const QString& c : outcome.collisions) problems << c + QStringLiteral("; nothing was written");
    if (!outcome.folderProblem.isEmpty()) problems << outcome.folderProblem;
    for (const ExportFailure& f : skipped)
        problems << QStringLiteral("\"%1\": %2").arg(f.fileName, f.reason);
    for (const ButtonExport& b : outcome.buttons)
        for (const ExportFailure& f : b.failures)
            problems << QStringLiteral("\"%1\": %2").arg(f.fileName, f.reason);
    if (!outcome.sheetProblem.isEmpty())
        problems << QStringLiteral("the page: ") + outcome.sheetProblem;
    if (!problems.isEmpty()) {
        QString text = QStringLiteral("%1 images were written; these were not:\n")
                           .arg(outcome.imagesWritten());
        for (int i = 0; i < problems.size() && i < 20; ++i) text += u'\n' + problems[i];
        if (problems.size() > 20)
            text += QStringLiteral("\n... and %1 more.").arg(problems.size() - 20);
        form.platform.messageBox(text, QStringLiteral("EXPORT FOR WEB"), MsgButtons::Ok,
                                 MsgIcon::Exclamation);
    } else if (!outcome.cancelled) {
        form.platform.messageBox(QStringLiteral("%1 images were written in \"").arg(outcome.imagesWritten()) +
                                     request.folder + QStringLiteral("\"."),
                                 QStringLiteral("EXPORT FOR WEB"), MsgButtons::Ok, MsgIcon::Information);
    }
    return outcome;
}

void ExportForWeb(frmTessaro& form, WebExportRequest& last, QWidget* parent) {
    ExportDialog dialog(form, last, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    last = dialog.request();
    runWebExport(form, last, parent);
}

}  // namespace tessaro
