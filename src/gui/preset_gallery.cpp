/*
 * Shows the presets as a list of pictures in a dialog and loads the one the user picks. The
 * constructor goes over the presets twice: first it draws each picture and finds the largest size,
 * then it centres the pictures on equal tiles and sets them as icons. The pictures, page colours
 * and list rows all follow the order of presets_, which lets chosen() turn a row back into a
 * preset. newFromPreset runs the whole action, from reading the presets and asking about unsaved
 * changes to loading the choice.
 */
#include "gui/preset_gallery.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "export/web_export.h"
#include "render/engine.h"
#include "ui/preset_actions.h"
#include "ui/render_button.h"
#include "ui/unsaved.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
// PresetGallery declares no Q_OBJECT, so its own tr() would look texts up under QDialog's context;
// this struct supplies the right one.
struct PresetText {
    Q_DECLARE_TR_FUNCTIONS(PresetGallery)
};
}  // namespace

namespace {

// The largest picture the gallery shows at its size; a larger button is shown smaller.
constexpr int kLargestPictureWidth = 220;
constexpr int kLargestPictureHeight = 90;

// An item's text as a screen reader reads it: the name, then what it looks like.
QString spokenText(const Preset& p) {
    return p.description.isEmpty() ? p.name : p.name + QStringLiteral(": ") + p.description;
}

}  // namespace

QImage PresetGallery::picture(const Preset& preset, RenderContext& context, QString* why) {
    Design design;
    if (Status read = presetDesign(preset, context).moveInto(design); !read) {
        if (why) *why = read.reason();
        return {};
    }
    // Set on the local design only; the preset itself is not changed.
    design.antialias = true;
    QImage image;
    if (Status drawn = renderDesignImage(context, design, false).moveInto(image); !drawn) {
        if (why) *why = drawn.reason();
        return {};
    }
    return image;
}

// The context is used only while the constructor draws the pictures; the dialog keeps no reference
// to it.
PresetGallery::PresetGallery(std::vector<Preset> presets, RenderContext& context, QWidget* parent)
    : QDialog(parent), presets_(std::move(presets)) {
    setObjectName(QStringLiteral("PresetGallery"));
    setWindowTitle(PresetText::tr("New from Preset"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(PresetText::tr("&Presets:"), this);
    layout->addWidget(heading);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PresetList"));
    list_->setAccessibleName(PresetText::tr("Presets"));
    list_->setToolTip(PresetText::tr(
        "The presets, drawn as an anti-aliased export draws them. Arrows move between them, "
        "typing a name goes to it, Enter opens the one chosen."));
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWrapping(true);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(true);
    heading->setBuddy(list_);

    // Starts at one pixel, so the tile size stays valid even if no preset can be drawn.
    QSize largest(1, 1);
    std::vector<QImage> pictures;
    std::vector<QColor> pages;
    for (const Preset& p : presets_) {
        QString why;
        QImage image = picture(p, context, &why);
        if (!image.isNull()) {
            // Larger pictures shrink in proportion: 440 by 90 becomes 220 by 45. Smaller ones are
            // not enlarged.
            if (image.width() > kLargestPictureWidth || image.height() > kLargestPictureHeight)
                image = image.scaled(kLargestPictureWidth, kLargestPictureHeight,
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation);
            largest = largest.expandedTo(image.size());
        }
        // A failed preset still adds a null image and a list row, so that the indexes stay
        // aligned; its tooltip then gives the reason.
        pictures.push_back(image);
        // The page the button was made for: its backing colour, as the picture's corners show it.
        pages.push_back(image.isNull() ? QColor(Qt::transparent) : QColor(image.pixel(0, 0)));
        auto* item = new QListWidgetItem(p.name, list_);
        item->setData(Qt::AccessibleTextRole, spokenText(p));
        item->setToolTip(image.isNull() ? PresetText::tr("%1 cannot be drawn: %2").arg(p.name, why)
                                        : p.description);
    }
    // Each picture on a tile of its page's colour, a little larger than the largest picture.
    const int margin = fontMetrics().height() / 2;
    // With a line height of 16 the margin is 8, so a largest picture of 220 by 90 gives tiles of
    // 236 by 106. The grid cells below then measure 268 by 154, which leaves height for the name
    // under the tile.
    largest += QSize(2 * margin, 2 * margin);
    list_->setIconSize(largest);
    const int line = fontMetrics().height();
    list_->setGridSize(QSize(largest.width() + 2 * line, largest.height() + 3 * line));
    list_->setSpacing(line / 2);
    for (int i = 0; i < list_->count(); ++i) {
        const QImage& image = pictures[static_cast<std::size_t>(i)];
        if (image.isNull()) continue;
        // Every picture centred on a tile of the same size, so that the names line up.
        QPixmap canvas(largest);
        // A new pixmap's contents are undefined until it is filled, so this must come before the
        // picture is drawn.
        canvas.fill(pages[static_cast<std::size_t>(i)]);
        QPainter painter(&canvas);
        painter.drawImage((largest.width() - image.width()) / 2,
                          (largest.height() - image.height()) / 2, image);
        // Painting ends before the icon takes its copies of the pixmap.
        painter.end();
        // Chosen, the picture keeps its colours: the name and the frame show the choice.
        QIcon icon(canvas);
        icon.addPixmap(canvas, QIcon::Selected);
        list_->item(i)->setIcon(icon);
    }
    const int columns = 4;
    // Rounds up: 9 presets need 3 rows. The minimum height stops growing at 4 rows, after which
    // the list scrolls.
    const int rows = (list_->count() + columns - 1) / columns;
    list_->setMinimumSize(columns * list_->gridSize().width() + 2 * line,
                          std::min(rows, 4) * list_->gridSize().height() + line);
    layout->addWidget(list_, 1);

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("PresetDescription"));
    description_->setWordWrap(true);
    description_->setTextFormat(Qt::PlainText);
    layout->addWidget(description_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    open_ = buttons->button(QDialogButtonBox::Open);
    open_->setObjectName(QStringLiteral("PresetOpen"));
    open_->setToolTip(PresetText::tr("Start a new design from the chosen preset."));
    buttons->button(QDialogButtonBox::Cancel)
        ->setToolTip(PresetText::tr("Keep the design as it is."));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showDescription(); });

    if (list_->count() > 0) list_->setCurrentRow(0);
    // Needed for an empty list, where no row change is signalled: it clears the description and
    // disables Open.
    showDescription();
    list_->setFocus();
}

const Preset* PresetGallery::chosen() const {
    const int row = list_->currentRow();
    // The current row is -1 when there is none, and Qt tracks the current item apart from the
    // selected one, so both are checked. The pointer returned leads into presets_ and lasts only
    // as long as the gallery.
    if (row < 0 || row >= static_cast<int>(presets_.size()) || !list_->item(row)->isSelected())
        return nullptr;
    return &presets_[static_cast<std::size_t>(row)];
}

void PresetGallery::showDescription() {
    const Preset* p = chosen();
    description_->setText(p ? spokenText(*p) : QString());
    open_->setEnabled(p != nullptr);
}

bool newFromPreset(frmTessaro& form, QWidget* parent) {
    const Result<std::vector<Preset>> presets = shippedPresets();
    // Checked before the question about unsaved changes, so the user is not asked to save when
    // there is nothing to open. The message tells a failed read from an empty index.
    if (!presets || presets->empty()) {
        form.platform.messageBox(
            PresetText::tr("There are no presets to start from: %1.")
                .arg(presets ? PresetText::tr("the index lists none") : presets.reason()),
            PresetText::tr("NEW FROM PRESET"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!confirmDiscardChanges(form)) return false;
    // The pictures are drawn apart from the window's own drawing, measured as it measures.
    RenderContext& window = renderContextOf(form);
    // The new context charges the window's memory budget through a pointer, while its effects
    // settings are its own. The measurer must be set before the gallery is built, since the
    // constructor draws at once.
    RenderContext context(form.platform.applicationFolder(), &window.budget());
    context.effects.carrySums = false;
    context.measurer = window.measurer;
    PresetGallery gallery(*presets, context, parent);
    // Asked again after the dialog closes, because accepting it does not by itself prove that a
    // preset is selected.
    if (gallery.exec() != QDialog::Accepted || !gallery.chosen()) return false;
    // The gallery is still in scope here, so the chosen preset stays valid while it is loaded.
    return OpenPreset(form, *gallery.chosen()).done;
}

}  // namespace tessaro
