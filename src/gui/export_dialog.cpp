/*
 * Asks for the choices of a web export, runs it behind a progress window and tells what came of
 * it. ExportForWeb leads the way: the stored request fills ExportDialog, the accepted one is
 * stored and goes to runWebExport, which builds an ExportPlan, runs it and hands the outcome to
 * ExportSummary. While the dialog is open its widgets alone hold the choices; setRequest() and
 * request() translate to and from them, and update() greys what does not apply. Object names tie
 * the widgets to their tips, so both must change together.
 */
#include "gui/export_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "export/export_plan.h"
#include "gui/translations.h"
#include "io/app_folder.h"
#include "io/batch.h"
#include "ui/render_button.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
// Lends tr() to the free functions and to both windows alike, so all of them look texts up under
// the one context, ExportDialog, which the QT_TRANSLATE_NOOP marks below also name.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(ExportDialog)
};
}  // namespace

namespace {

// The title of the dialog and of the windows the export shows after it.
QString exportTitle() {
    return ExportText::tr("Export for Web");
}

// The format choices the dialog offers: each format alone, and the same set as images, as SVG
// and as HTML/CSS, shown side by side by the page.
QStringList offeredFormats() {
    QStringList out = exportFormats();
    // The names stay one comma-joined string, which request() splits and setRequest() looks up as
    // a whole. Their order is part of the match: "svg,png,css" would not be found.
    out << QStringLiteral("png,svg,css");
    return out;
}

// What each control of the dialog does, by its object name.
struct DialogTip {
    const char* control;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English here;
// applyTips translates it when a dialog is built. Each control name must equal the object name the
// constructor sets, including those it puts together, such as "exportScale2" and
// "exportState-hover".
const DialogTip kTips[] = {
    {"exportFormat",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "The files each button is written as; PNG, SVG and CSS writes the same set three ways")},
    {"exportTransparent",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "The backing around the button's shape left transparent (PNG, WebP and SVG only)")},
    {"exportAntialias", QT_TRANSLATE_NOOP("ExportDialog",
                                          "Curved edges drawn with partial coverage in the exact "
                                          "colours, without smoothing's blur")},
    {"exportQuality", QT_TRANSLATE_NOOP("ExportDialog",
                                        "WebP and JPG: lossy at this quality from 1 to 100; "
                                        "Default writes WebP lossless and JPG at "
                                        "75")},
    {"exportOptimize",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "PNG: the smallest file the writer can make, trying every layout and filter (slower)")},
    {"exportScale1", QT_TRANSLATE_NOOP("ExportDialog", "Each image at its own size (home.png)")},
    {"exportScale2",
     QT_TRANSLATE_NOOP("ExportDialog",
                       "Each image at twice its size, for screens of pixel ratio 2 (home@2x.png)")},
    {"exportScale3",
     QT_TRANSLATE_NOOP("ExportDialog", "Each image at three times its size (home@3x.png)")},
    {"exportScale4",
     QT_TRANSLATE_NOOP("ExportDialog", "Each image at four times its size (home@4x.png)")},
    {"exportState-normal", QT_TRANSLATE_NOOP("ExportDialog", "The button as it rests (home.png)")},
    {"exportState-hover",
     QT_TRANSLATE_NOOP("ExportDialog", "The button under the pointer (home-hover.png)")},
    {"exportState-pressed",
     QT_TRANSLATE_NOOP("ExportDialog", "The button while held down (home-pressed.png)")},
    {"exportState-disabled",
     QT_TRANSLATE_NOOP("ExportDialog", "The button when it cannot be used (home-disabled.png)")},
    {"exportCurrent",
     QT_TRANSLATE_NOOP("ExportDialog",
                       "The button in the window, written under the name beside it")},
    {"exportName",
     QT_TRANSLATE_NOOP("ExportDialog", "The current button's file name, without an extension")},
    {"exportEveryRow",
     QT_TRANSLATE_NOOP("ExportDialog",
                       "One button for each row of the loaded script, named by its save name")},
    {"exportUniformWidth",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "Every row's button as wide and as high as the largest caption needs, so that a "
         "navigation bar lines up (every row only)")},
    {"exportSheet",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "Also index.html and buttons.css: the buttons working in a page, with the CSS to copy")},
    {"exportSprite",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "Also one sheet of every image a format and scale (buttons.png), with buttons.css showing "
         "each button's state from it")},
    {"exportElement",
     QT_TRANSLATE_NOOP("ExportDialog", "CSS buttons: each one a link (<a>) or a <button>")},
    {"exportCssSize",
     QT_TRANSLATE_NOOP("ExportDialog",
                       "CSS buttons: sized by their caption, growing with any caption and text "
                       "size, or each the image's exact box")},
    {"exportLinks",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "A UTF-8 file of lines savename,URL giving each button its address; empty: each links to "
         "#its-name")},
    {"exportLinksBrowse", QT_TRANSLATE_NOOP("ExportDialog", "Choose the links file")},
    {"exportLang",
     QT_TRANSLATE_NOOP(
         "ExportDialog",
         "The language of the captions in the pages and SVGs, as a tag such as en or pt-BR")},
    {"exportFolder",
     QT_TRANSLATE_NOOP("ExportDialog",
                       "The folder the files are written into (made when missing)")},
    {"exportFolderBrowse", QT_TRANSLATE_NOOP("ExportDialog", "Choose the folder")},
    {"exportStart", QT_TRANSLATE_NOOP("ExportDialog", "Write the files")},
    {"exportCancel",
     QT_TRANSLATE_NOOP("ExportDialog", "Close without exporting; the choices are not kept")},
};

void applyTips(QWidget* dialog) {
    // findChild sees only widgets that already exist, so this runs after the controls are made. An
    // entry that matches no widget is passed over silently.
    for (const DialogTip& tip : kTips)
        if (auto* w = dialog->findChild<QWidget*>(QLatin1String(tip.control)))
            w->setToolTip(ExportText::tr(tip.text));
}

// The files of a set as a sentence lists them ("index.html, buttons.css and buttons.png").
QString shownList(const QStringList& items) {
    // Joining gives an empty text for no items and the item itself for one, so the code below can
    // count on a last item with at least one before it.
    if (items.size() < 2) return items.join(QString());
    return ExportText::tr("%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(ExportText::tr(", ")), items.last());
}

// A label tied to its box, so that its Alt+letter reaches the box.
QLabel* labelFor(const QString& text, QWidget* box, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    return label;
}

// ---- The settings ------------------------------------------------------------------------

const QString kGroup = QStringLiteral("export/");

// Organisation and application are named here, so the place of the settings does not hang on names
// set elsewhere in the program. QSettings cannot be copied; the returned object is built directly
// in the caller's variable.
QSettings settings() {
    return QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
}

}  // namespace

// Gives the last accepted choices, mended where the dialog or this build cannot take them. The
// shared settings come through a filter, the choices then go through up to three repairs, and the
// window's own values are read last.
WebExportRequest storedExportRequest() {
    const QSettings s = settings();
    // Only the ExportSettings part is assigned from the kept settings below. The row choice, the
    // anti-aliasing and the folder are read one by one further down, and the dialog sets the name
    // anew each time it opens.
    WebExportRequest r;
    // The dialog offers its own sets of formats only, and forgets a links file that is no longer
    // there rather than refuse it at the next export.
    static_cast<ExportSettings&>(r) =
        readKeptExportSettings(s, kGroup, [](const ExportOption& o, const QString& text) {
            // The kept text must equal an offered entry as a whole, so a set with other members or
            // in another order is turned away.
            if (o.id == ExportOptionId::Formats) return offeredFormats().contains(text);
            if (o.id == ExportOptionId::Links) return QFileInfo(text).isFile();
            return true;
        });
    const ExportChoices defaults;
    ExportChoices& c = r.choices;
    // Transparency that the kept formats cannot carry is dropped; formats this build cannot
    // write (WebP without its plugin) give way to the default.
    if (!checkChoices(c).ok()) c.transparent = false;
    // Transparency is already off when this test fails, so the cause lies elsewhere. Only the
    // formats go back to the default here; the kept scales, states and other choices stay.
    if (!checkChoices(c).ok()) c.formats = defaults.formats;
    // The last resort for choices still refused with the default formats: all of them are
    // replaced, scales and states included.
    if (!checkChoices(c).ok()) c = defaults;

    // A switch the settings do not give counts as off.
    r.everyRow = keptSwitch(s, kGroup + QStringLiteral("everyRow")).value_or(false);
    r.antialias = keptSwitch(s, kGroup + QStringLiteral("antialias")).value_or(false);
    // A folder that is empty, or empty once trimmed, is not refused here: the dialog then proposes
    // the batch folder beside the application.
    if (const auto folder = keptText(s, kGroup + QStringLiteral("folder")))
        r.folder = folder->trimmed();
    return r;
}

void storeExportRequest(const WebExportRequest& r) {
    // Lists and numbers are kept as text, the form the settings file gives them back in.
    QSettings s = settings();
    keepExportSettings(s, kGroup, r);
    // These three keys must match the ones storedExportRequest reads by hand, under the same
    // group; the rest is left to keepExportSettings.
    s.setValue(kGroup + QStringLiteral("everyRow"), r.everyRow);
    s.setValue(kGroup + QStringLiteral("antialias"), r.antialias);
    s.setValue(kGroup + QStringLiteral("folder"), r.folder);
}

// ---- The dialog --------------------------------------------------------------------------

ExportDialog::ExportDialog(const frmTessaro& form, const WebExportRequest& last, QWidget* parent)
    : QDialog(parent) {
    // The order of the constructor matters: first the widgets with their object names, then the
    // tips found by those names, then the starting values, and the signals last, so that filling
    // the boxes does not run update() once for each of them.
    setWindowTitle(exportTitle());
    setObjectName(QStringLiteral("frmExport"));
    auto* layout = new QFormLayout(this);

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("exportFormat"));
    // The item's data is the format text that request() reads back; only the label is put in
    // capitals or, for the entry with commas, translated.
    for (const QString& f : offeredFormats())
        format_->addItem(f.contains(u',') ? ExportText::tr("PNG, SVG and CSS") : f.toUpper(), f);
    layout->addRow(labelFor(ExportText::tr("&Format:"), format_, this), format_);

    transparent_ = new QCheckBox(ExportText::tr("&Transparent backing (PNG, WebP and SVG)"), this);
    transparent_->setObjectName(QStringLiteral("exportTransparent"));
    layout->addRow(QString(), transparent_);

    antialias_ = new QCheckBox(ExportText::tr("&Anti-aliased edges"), this);
    antialias_->setObjectName(QStringLiteral("exportAntialias"));
    layout->addRow(QString(), antialias_);

    quality_ = new QSpinBox(this);
    quality_->setObjectName(QStringLiteral("exportQuality"));
    // A spin box shows its special text in place of the number at its minimum, so the range has to
    // begin at 0 for "Default" to stand for 0.
    quality_->setRange(0, 100);
    // 0 is the writers' own choice: WebP lossless, JPG at 75.
    quality_->setSpecialValueText(ExportText::tr("Default"));
    quality_->setMinimumWidth(quality_->fontMetrics().averageCharWidth() * 14);
    auto* qualityRow = new QHBoxLayout;
    qualityRow->addWidget(quality_);
    qualityRow->addStretch(1);
    layout->addRow(labelFor(ExportText::tr("&Quality (WebP, JPG):"), quality_, this), qualityRow);

    optimize_ = new QCheckBox(ExportText::tr("&Smaller PNGs (slower)"), this);
    optimize_->setObjectName(QStringLiteral("exportOptimize"));
    layout->addRow(QString(), optimize_);

    auto* scaleRow = new QHBoxLayout;
    // Box i stands for scale i + 1, so scales_[0] is 1x and scales_[3] is 4x. request() and
    // setRequest() make the same shift.
    for (int i = 0; i < 4; ++i) {
        scales_[i] = new QCheckBox(QStringLiteral("%1x").arg(i + 1), this);
        scales_[i]->setObjectName(QStringLiteral("exportScale%1").arg(i + 1));
        scaleRow->addWidget(scales_[i]);
    }
    layout->addRow(ExportText::tr("Scales:"), scaleRow);

    auto* stateRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Box i stands for entry i of allStates(), an order request() and setRequest() share, so
        // that list must hold at least four states. The object name uses stateName(), which the
        // tips look up, while the caption uses the shown name.
        const ButtonState state = allStates()[static_cast<std::size_t>(i)];
        const QString name = stateName(state);
        states_[i] = new QCheckBox(shownStateName(state), this);
        states_[i]->setObjectName(QStringLiteral("exportState-") + name);
        stateRow->addWidget(states_[i]);
    }
    layout->addRow(ExportText::tr("States:"), stateRow);

    // This radio button and everyRow_ have the same parent, so Qt makes them exclusive without a
    // button group: checking one clears the other. That is why update() needs to follow only
    // current_.
    current_ = new QRadioButton(ExportText::tr("The &current button, named:"), this);
    current_->setObjectName(QStringLiteral("exportCurrent"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("exportName"));
    // Named for a screen reader, which does not take the radio button before it for its label.
    name_->setAccessibleName(
        QCoreApplication::translate("ExportDialog", "Name of the current button"));
    auto* currentRow = new QHBoxLayout;
    currentRow->addWidget(current_);
    currentRow->addWidget(name_);
    layout->addRow(ExportText::tr("Buttons:"), currentRow);
    everyRow_ = new QRadioButton(
        ExportText::tr("&Every row of the loaded script (%1 rows)").arg(form.List1.count()), this);
    everyRow_->setObjectName(QStringLiteral("exportEveryRow"));
    // Must be set before setRequest() runs, which looks at this state and falls back to the
    // current button when the choice is greyed.
    everyRow_->setEnabled(form.List1.count() > 0);
    layout->addRow(QString(), everyRow_);
    uniformWidth_ =
        new QCheckBox(ExportText::tr("&Uniform width: every row as wide as the largest"), this);
    uniformWidth_->setObjectName(QStringLiteral("exportUniformWidth"));
    layout->addRow(QString(), uniformWidth_);

    sheet_ = new QCheckBox(
        ExportText::tr("Also write a &page that shows them (index.html, buttons.css)"), this);
    sheet_->setObjectName(QStringLiteral("exportSheet"));
    layout->addRow(QString(), sheet_);
    sprite_ = new QCheckBox(
        ExportText::tr("Also write a sprite s&heet of every image (buttons.png)"), this);
    sprite_->setObjectName(QStringLiteral("exportSprite"));
    layout->addRow(QString(), sprite_);

    element_ = new QComboBox(this);
    element_->setObjectName(QStringLiteral("exportElement"));
    // The data are the element names themselves, which request() hands on and setRequest()
    // searches for; the labels can be reworded or translated freely.
    element_->addItem(ExportText::tr("Link (<a>)"), QStringLiteral("a"));
    element_->addItem(ExportText::tr("Button (<button>)"), QStringLiteral("button"));
    layout->addRow(labelFor(ExportText::tr("CSS ele&ment:"), element_, this), element_);
    cssSize_ = new QComboBox(this);
    cssSize_->setObjectName(QStringLiteral("exportCssSize"));
    // The order of these two entries counts: setRequest() selects by position, 0 for fluid and 1
    // for exact, while request() reads the true or false stored with the entry.
    cssSize_->addItem(ExportText::tr("Sized by the caption (fluid)"), false);
    cssSize_->addItem(ExportText::tr("The image's exact box"), true);
    layout->addRow(labelFor(ExportText::tr("CSS si&ze:"), cssSize_, this), cssSize_);

    links_ = new QLineEdit(this);
    links_->setObjectName(QStringLiteral("exportLinks"));
    links_->setPlaceholderText(ExportText::tr("none: each button links to #its-name"));
    auto* linksBrowse = new QPushButton(ExportText::tr("Bro&wse..."), this);
    linksBrowse->setObjectName(QStringLiteral("exportLinksBrowse"));
    linksBrowse->setAccessibleName(
        QCoreApplication::translate("ExportDialog", "Browse for the links file"));
    auto* linksRow = new QHBoxLayout;
    linksRow->addWidget(links_);
    linksRow->addWidget(linksBrowse);
    layout->addRow(labelFor(ExportText::tr("&Links file:"), links_, this), linksRow);
    connect(linksBrowse, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, ExportText::tr("Links file"), links_->text(),
                                         ExportText::tr("Links (*.txt *.csv);;All files (*)"));
        // A cancelled file window returns an empty text, and the path already in the box stays.
        if (!file.isEmpty()) links_->setText(file);
    });

    lang_ = new QLineEdit(this);
    lang_->setObjectName(QStringLiteral("exportLang"));
    lang_->setMaxLength(35);
    lang_->setMaximumWidth(lang_->fontMetrics().averageCharWidth() * 16);
    auto* langRow = new QHBoxLayout;
    langRow->addWidget(lang_);
    langRow->addStretch(1);
    layout->addRow(labelFor(ExportText::tr("Lan&guage:"), lang_, this), langRow);

    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("exportFolder"));
    auto* browse = new QPushButton(ExportText::tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("exportFolderBrowse"));
    browse->setAccessibleName(QCoreApplication::translate("ExportDialog", "Browse for the folder"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_);
    folderRow->addWidget(browse);
    layout->addRow(labelFor(ExportText::tr("F&older:"), folder_, this), folderRow);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir =
            QFileDialog::getExistingDirectory(this, ExportText::tr("Export into"), folder_->text());
        if (!dir.isEmpty()) folder_->setText(dir);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(ExportText::tr("Export"));
    ok_->setObjectName(QStringLiteral("exportStart"));
    // Named here, as some desktops' "&Cancel" would take the current button's letter.
    buttons->button(QDialogButtonBox::Cancel)->setText(ExportText::tr("Cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("exportCancel"));
    layout->addRow(buttons);
    // Accepting only ends exec(). The widgets live on with the dialog, so ExportForWeb can still
    // call request() afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    applyTips(this);

    // A copy, since the folder, the name and the row choice may each need another value than the
    // last export had.
    WebExportRequest start = last;
    if (start.folder.isEmpty())
        start.folder = form.platform.applicationFolder() + u'/' + QLatin1String(kBatchFolder);
    // The name always comes from the button now in the window, not from the last request. When
    // exportBaseName makes nothing of the caption, "button" stands in, so the name box does not
    // start empty.
    start.name = exportBaseName(form.ButtonNameLabel.caption());
    if (start.name.isEmpty()) start.name = QStringLiteral("button");
    // A kept "every row" cannot hold when no script is loaded, so the choice goes back to the
    // current button.
    if (form.List1.count() == 0) start.everyRow = false;
    setRequest(start);

    // Connected only after the starting values are in. The controls followed here have their
    // changes judged at once; the others are simply read the next time a request() is made.
    for (QCheckBox* b : scales_) connect(b, &QCheckBox::toggled, this, [this] { update(); });
    for (QCheckBox* b : states_) connect(b, &QCheckBox::toggled, this, [this] { update(); });
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(transparent_, &QCheckBox::toggled, this, [this] { update(); });
    connect(current_, &QRadioButton::toggled, this, [this] { update(); });
    connect(name_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(folder_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(lang_, &QLineEdit::textChanged, this, [this] { update(); });
    update();
}

// Reads the widgets afresh at each call. Transparency and the sprite sheet count only while their
// boxes are enabled; a greyed box keeps its tick, which counts again once a format that can carry
// it is chosen.
WebExportRequest ExportDialog::request() const {
    WebExportRequest r;
    // "png" gives a list of one format, "png,svg,css" a list of three.
    r.choices.formats = format_->currentData().toString().split(u',');
    r.choices.transparent = transparent_->isEnabled() && transparent_->isChecked();
    // Emptied first, so that only ticked boxes decide, whatever scales a new request starts with.
    // With 1x and 3x ticked the list becomes 1, 3; with none it stays empty, and update() lets
    // checkChoices judge that.
    r.choices.scales.clear();
    for (int i = 0; i < 4; ++i)
        if (scales_[i]->isChecked()) r.choices.scales.push_back(i + 1);
    r.choices.states.clear();
    for (int i = 0; i < 4; ++i)
        if (states_[i]->isChecked())
            r.choices.states.push_back(allStates()[static_cast<std::size_t>(i)]);
    r.choices.sheet = sheet_->isChecked();
    // A sprite sheet also writes buttons.css, so it is asked for only where it can be made.
    r.choices.sprite = sprite_->isEnabled() && sprite_->isChecked();
    // Quality, effort and element change only the formats they belong to; they are kept as set.
    r.choices.quality = quality_->value();
    r.choices.optimize = optimize_->isChecked();
    r.choices.element = element_->currentData().toString();
    r.choices.cssExact = cssSize_->currentData().toBool();
    r.choices.lang = lang_->text().trimmed();
    r.choices.langGiven = true;  // the window always shows its language
    r.antialias = antialias_->isChecked();
    r.everyRow = everyRow_->isChecked();
    // Passed on as ticked even while the box is greyed, so the choice is still there when every
    // row is chosen again. runWebExport applies it to exports of every row only.
    r.uniformWidth = uniformWidth_->isChecked();
    r.links = links_->text().trimmed();
    // Trimmed here, so a name or a folder of spaces alone counts as empty in update() and keeps
    // Export greyed.
    r.name = name_->text().trimmed();
    r.folder = folder_->text().trimmed();
    return r;
}

void ExportDialog::setRequest(const WebExportRequest& r) {
    // Joining gives the same text the items carry as data: png, svg and css in that order find the
    // combined entry. A set that is not offered gives -1.
    const int format = format_->findData(r.choices.formats.join(u','));
    // A set not found falls back to PNG, and to the first entry should PNG be absent as well, so
    // the box never ends up with nothing selected.
    format_->setCurrentIndex(format >= 0 ? format
                                         : std::max(0, format_->findData(QStringLiteral("png"))));
    transparent_->setChecked(r.choices.transparent);
    quality_->setValue(r.choices.quality);
    optimize_->setChecked(r.choices.optimize);
    // A scale outside 1 to 4 has no box, so it is dropped and will be missing from the next
    // request().
    for (int i = 0; i < 4; ++i)
        scales_[i]->setChecked(std::find(r.choices.scales.begin(), r.choices.scales.end(), i + 1) !=
                               r.choices.scales.end());
    for (int i = 0; i < 4; ++i)
        states_[i]->setChecked(std::find(r.choices.states.begin(), r.choices.states.end(),
                                         allStates()[static_cast<std::size_t>(i)]) !=
                               r.choices.states.end());
    sheet_->setChecked(r.choices.sheet);
    sprite_->setChecked(r.choices.sprite);
    // An element that is not offered gives -1, which becomes entry 0, the link.
    element_->setCurrentIndex(std::max(0, element_->findData(r.choices.element)));
    cssSize_->setCurrentIndex(r.choices.cssExact ? 1 : 0);
    lang_->setText(r.choices.lang);
    antialias_->setChecked(r.antialias);
    (r.everyRow && everyRow_->isEnabled() ? everyRow_ : current_)->setChecked(true);
    uniformWidth_->setChecked(r.uniformWidth);
    links_->setText(r.links);
    name_->setText(r.name);
    folder_->setText(r.folder);
    // Called outright because the signals cannot be relied on here: in the constructor they are
    // not connected yet, and later a box set to the value it already has sends none.
    update();
}

// Greys what the chosen formats and buttons make no use of, then decides whether Export can be
// pressed. It hides QWidget::update(), so a plain update() within the dialog applies these rules
// and asks for no repaint.
void ExportDialog::update() {
    const QStringList formats = format_->currentData().toString().split(u',');
    // Compares with whole entries of the list, not with parts of a text.
    const auto has = [&formats](const char* f) { return formats.contains(QLatin1String(f)); };
    // With "png,svg,css" chosen, transparency, smaller PNGs, both CSS boxes and the sprite sheet
    // are open and only quality is greyed; with "jpg" quality and the sprite sheet are open and
    // the other four greyed.
    transparent_->setEnabled(has("png") || has("webp") || has("svg"));
    quality_->setEnabled(has("webp") || has("jpg"));
    optimize_->setEnabled(has("png"));
    element_->setEnabled(has("css"));
    cssSize_->setEnabled(has("css"));
    sprite_->setEnabled(has("png") || has("webp") || has("bmp") || has("jpg"));
    name_->setEnabled(current_->isChecked());
    uniformWidth_->setEnabled(everyRow_->isChecked());
    // Must come after the boxes above are enabled or greyed, as request() looks at that state. On
    // a change from PNG to JPG a ticked transparency is then already left out when the choices are
    // checked.
    const WebExportRequest r = request();
    // With every row chosen the names come from the script, so the name box is not looked at.
    // Otherwise it must hold a name that also passes the check for batch save names.
    const bool named = r.everyRow || (!r.name.isEmpty() && checkBatchSaveName(r.name).ok());
    ok_->setEnabled(checkChoices(r.choices).ok() && named && !r.folder.isEmpty());
}

// ---- The summary -------------------------------------------------------------------------

ExportSummary::ExportSummary(const ExportOutcome& outcome, int rows, const QString& folder,
                             const QStringList& problems, const QStringList& notes, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    // The constructor gathers the failures first, as they decide the icon as well as the list,
    // then builds the whole text and lays out the window around it.
    setWindowTitle(exportTitle());
    setObjectName(QStringLiteral("frmExportSummary"));

    // What was not written, in the order the export met it.
    QStringList failed;
    for (const QString& c : outcome.collisions)
        failed << ExportText::tr("%1; nothing was written").arg(c);
    if (!outcome.folderProblem.isEmpty()) failed << outcome.folderProblem;
    if (!outcome.refused.isEmpty())
        failed << ExportText::tr("%1; nothing was written").arg(outcome.refused);
    // These come from runWebExport and are not part of the outcome: script rows that were skipped
    // and trouble with the links file.
    failed << problems;
    for (const ButtonExport& b : outcome.buttons)
        for (const ExportFailure& f : b.failures)
            failed << QStringLiteral("\"%1\": %2").arg(f.fileName, f.reason);
    if (!outcome.sheetProblem.isEmpty())
        failed << ExportText::tr("the page: %1").arg(outcome.sheetProblem);
    if (!outcome.commitProblem.isEmpty())
        failed
            << ExportText::tr("the set could not be put in place: %1").arg(outcome.commitProblem);

    const int images = outcome.imagesWritten();
    const int files = outcome.filesWritten();
    QString text;
    // An outcome of 3 buttons in a run of 10 rows reads "after 3 of 10 buttons". Cancelling is
    // told here and is not added to the failures.
    if (outcome.cancelled)
        text +=
            ExportText::tr(
                "The export was cancelled after %1 of %2 buttons; every file written is whole.\n\n")
                .arg(outcome.buttons.size())
                .arg(rows);
    // A relative folder is resolved against the working directory, so the user reads the full
    // path, with the platform's own separators.
    const QString where = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (files == 0) {
        text += ExportText::tr("No file was written in \"%1\".").arg(where);
    } else {
        const QString imagesText =
            images == 1 ? ExportText::tr("1 image") : ExportText::tr("%1 images").arg(images);
        // Brings its own leading comma, so the sentence closes properly with or without it: "2
        // images." or "2 images, with index.html and buttons.css."
        const QString setText = outcome.setFiles.isEmpty()
                                    ? QString()
                                    : ExportText::tr(", with %1").arg(shownList(outcome.setFiles));
        // One arg() call with several strings fills all places in a single pass, so a folder whose
        // name contains "%3" is not mistaken for a place. That form takes strings only, hence the
        // count turned into text.
        text += files == 1 ? ExportText::tr("1 file was written in \"%1\": %2%3.")
                                 .arg(where, imagesText, setText)
                           : ExportText::tr("%1 files were written in \"%2\": %3%4.")
                                 .arg(QString::number(files), where, imagesText, setText);
    }
    if (!failed.isEmpty()) {
        text += ExportText::tr("\n\nThese were not written:\n");
        // At most 20 failures are listed, which bounds the height of the window. With 23 the list
        // ends in "... and 3 more."; with exactly 20 there is no such line.
        for (int i = 0; i < failed.size() && i < 20; ++i) text += u'\n' + failed[i];
        if (failed.size() > 20)
            text += ExportText::tr("\n... and %1 more.").arg(failed.size() - 20);
    }
    for (const QString& note : notes) text += QStringLiteral("\n\n") + note;
    // The full stop is added here, so a warning must come without one, whereas the notes bring
    // their own.
    for (const QString& warning : outcome.setWarnings) text += QStringLiteral("\n\n") + warning + u'.';

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    // One entry in the failures is enough for the warning sign. Notes, set warnings and a
    // cancelled run do not change the icon by themselves.
    icon->setPixmap(style()
                        ->standardIcon(failed.isEmpty() ? QStyle::SP_MessageBoxInformation
                                                        : QStyle::SP_MessageBoxWarning,
                                       nullptr, this)
                        .pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("exportSummaryText"));
    // File names, folders and reasons are shown letter for letter; left to guess the format, the
    // label could take a "<" in them for markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    top->addWidget(text_, 1);
    layout->addLayout(top);

    auto* buttons = new QDialogButtonBox(this);
    // A button of the action role neither accepts nor rejects the dialog, so its click handler
    // below has to close the window itself.
    openFolder_ = buttons->addButton(ExportText::tr("&Open Folder"), QDialogButtonBox::ActionRole);
    openFolder_->setObjectName(QStringLiteral("exportOpenFolder"));
    openFolder_->setToolTip(ExportText::tr("Show the folder in the file manager"));
    // When the export stopped before the folder was made, there is nothing to open.
    openFolder_->setEnabled(QFileInfo(folder).isDir());
    close_ = buttons->addButton(ExportText::tr("&Close"), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("exportClose"));
    close_->setDefault(true);
    layout->addWidget(buttons);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(openFolder_, &QPushButton::clicked, this, [this] {
        // The path is made absolute because the file manager does not share this program's working
        // directory. The window closes afterwards whether or not the folder could be opened.
        if (opener_) opener_(QUrl::fromLocalFile(QDir(folder_).absolutePath()));
        accept();
    });
}

// Returns exactly what the label shows, so a caller that receives the summary through ShowSummary
// can read it without running the window.
QString ExportSummary::text() const {
    return text_->text();
}

// ---- The export --------------------------------------------------------------------------

ExportOutcome runWebExport(frmTessaro& form, const WebExportRequest& request, QWidget* parent,
                           const ShowSummary& show) {
    // Builds the plan from the form and the request, runs it with hooks that drive the progress
    // window, then reports twice: in the status bar and in the summary. The request is captured by
    // reference, so it must stay alive until the run is over.
    ExportPlan plan;
    Design design = takeDesign(form);
    // Set before the rows are built, because the single button and the script's rows alike start
    // from this design.
    design.antialias = request.antialias;
    // The script gives a row for each button that can be made, and those left out are noted in
    // plan.skipped. The current button gives a list of exactly one row under the request's name.
    plan.rows = request.everyRow ? scriptRows(design, ScriptRows(form.List1.items(), form.List2.items()), &plan.skipped)
                                 : std::vector<ExportRow>{{request.name, design}};
    plan.folder = request.folder;
    // The request's settings go in first; the three changes below would be lost if this assignment
    // came after them.
    plan.settings = request;
    // Uniform width is for every row only; the rows are made on the batch's default number of
    // threads.
    plan.settings.uniformWidth = request.everyRow && request.uniformWidth;
    plan.settings.jobs = 0;
    // The window does not stand still waiting for another export into the folder.
    plan.settings.noWait = true;

    // The progress window, once the links are given and the rows sized.
    std::optional<QProgressDialog> progress;
    // The hooks hold references to the progress window declared above, which stays empty until
    // ready() is called. A run that ends before that never shows one.
    ExportHooks hooks;
    hooks.ready = [&progress, &request, parent](const ExportRun& run) {
        // Builds the dialog inside the optional, where the progress hook and the clean-up after
        // the run find it.
        progress.emplace(QString(), ExportText::tr("Cancel"), 0, run.rows, parent);
        // A long folder is shortened in its middle, where its parts are least telling.
        const QString folder = progress->fontMetrics().elidedText(
            QDir::toNativeSeparators(QDir(request.folder).absolutePath()), Qt::ElideMiddle,
            50 * progress->fontMetrics().averageCharWidth());
        // The number is filled in before the folder, so a percent sign in the folder's name is not
        // searched for places by a later arg().
        const QString label =
            ExportText::tr("Exporting %1 buttons into \"%2\"...").arg(run.rows).arg(folder);
        progress->setLabelText(label);
        progress->setObjectName(QStringLiteral("exportProgress"));
        progress->setWindowTitle(exportTitle());
        // Blocks the parent window while the progress hook lets events through, so the user cannot
        // change the design or start another export in mid-run.
        progress->setWindowModality(Qt::WindowModal);
        // In milliseconds: an export expected to be over sooner shows no progress window at all.
        progress->setMinimumDuration(300);
        // A window manager shows the title beside an icon and up to three buttons, most often in
        // bold: the window is made wide enough for all of it, and for the label.
        QFont bold = progress->font();
        bold.setBold(true);
        // The widest of three needs wins. With a line height of 16, a bold title of 110, a label
        // of 300 and a size hint of 320, they are 320, 2 * 110 + 8 * 16 = 348 and 300 + 4 * 16 =
        // 364, so the window is at least 364 wide.
        const int line = progress->fontMetrics().height();
        progress->setMinimumWidth(
            std::max({progress->sizeHint().width(),
                      2 * QFontMetrics(bold).horizontalAdvance(exportTitle()) + 8 * line,
                      progress->fontMetrics().horizontalAdvance(label) + 4 * line}));
    };
    // Relies on ready() having built the window. The result tells the run whether to go on: false
    // once the user has cancelled.
    hooks.progress = [&progress](int done, int total) {
        progress->setMaximum(total);
        progress->setValue(done);
        // Lets a click on Cancel be handled before wasCanceled() is asked.
        QApplication::processEvents();
        return !progress->wasCanceled();
    };
    // The rows are made on threads, each with a render context of its own; the window's design,
    // its controls and its undo history are left as they are. The uniform size is measured on
    // the window's render context, as --uniform-width measures it on the command's.
    RenderContext& window = renderContextOf(form);
    RowThreads pool;
    pool.applicationFolder = form.platform.applicationFolder();
    // A pointer to the window's own budget, not a copy, so the pool works against the same one.
    // The form must therefore outlive the run.
    pool.budget = &window.budget();
    pool.measurer = window.measurer;
    // The plan is moved away here and must not be read again; what follows uses the run and the
    // request.
    const ExportRun run = runExportPlan(std::move(plan), window, pool, hooks);
    // The progress window is hidden and then destroyed before the summary opens, so the two are
    // never on screen together. It is missing when ready() was not called.
    if (progress) progress->reset();
    progress = std::nullopt;
    const ExportOutcome& outcome = run.outcome;

    QStringList problems, notes;
    for (const ExportFailure& f : run.skipped)
        problems << QStringLiteral("\"%1\": %2").arg(f.fileName, f.reason);
    for (const QString& p : run.links.problems)
        problems << ExportText::tr("the links file \"%1\": %2; nothing was written")
                        .arg(request.links, p);
    // An unused name is a note, not a problem: it did not keep a file from being written, so it
    // leaves the summary's icon alone.
    for (const QString& name : run.links.unused)
        notes << ExportText::tr("The links file names \"%1\", which no button saves.").arg(name);

    // The window's status bar keeps what the export did once the summary is closed.
    const int files = outcome.filesWritten();
    const QString where = QDir::toNativeSeparators(QDir(request.folder).absolutePath());
    QString note =
        files == 1 ? ExportText::tr("1 file written to %1").arg(where)
                   : ExportText::tr("%1 files written to %2").arg(QString::number(files), where);
    if (outcome.cancelled) note += ExportText::tr(" (cancelled)");
    // The folder goes along only when at least one file was written; otherwise the note carries an
    // empty path.
    form.statusNote({note, files > 0 ? QDir(request.folder).absolutePath() : QString()});
    ExportSummary summary(outcome, run.rows, request.folder, problems, notes, parent);
    // A caller that passes its own function gets the finished summary and decides what to do with
    // it; without one the window is run here and the outcome is returned only after it is closed.
    if (show)
        show(summary);
    else
        summary.exec();
    return outcome;
}

void ExportForWeb(frmTessaro& form, QWidget* parent) {
    ExportDialog dialog(form, storedExportRequest(), parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const WebExportRequest request = dialog.request();
    // Stored before the run, so the choices are kept even when the export fails or is cancelled.
    // Leaving the dialog by Cancel returns earlier and stores nothing.
    storeExportRequest(request);
    runWebExport(form, request, parent);
}

}  // namespace tessaro
