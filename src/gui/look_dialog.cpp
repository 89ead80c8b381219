/*
 * Lets the user edit the look of the button (edge, face, soft shadow and state colours) and shows
 * each state as an export draws it. A change in a widget is written to the form at once, and the
 * dialog follows when the form reports a new drawing, through refresh(), which fills the widgets
 * from the design and then has the pictures drawn. While refresh() runs, refreshing_ keeps the
 * widgets' signals from writing back into the form. The dialog keeps no design of its own, only
 * the shadow's colour and whatever its boxes show while the shadow is off.
 */
#include "gui/look_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "export/variants.h"
#include "export/web_export.h"
#include "export/written_contrast.h"
#include "gui/translations.h"
#include "model/form_fields.h"
#include "render/engine.h"
#include "ui/color_readout.h"
#include "ui/render_button.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct LookText {
    Q_DECLARE_TR_FUNCTIONS(LookDialog)
};
}  // namespace

namespace {

// The largest picture of a state the dialog shows at its size; a larger button is shown smaller.
constexpr int kLargestPictureWidth = 240;
constexpr int kLargestPictureHeight = 120;

QColor qColour(RgbColor c) {
    return QColor(redPart(c), greenPart(c), bluePart(c));
}

// The colours each state's row sets, in the order of its row: face, then caption.
struct StateRow {
    const char* state;  // as the row is headed
    Field face, text;
    const char* faceName;
    const char* textName;
};
// QT_TRANSLATE_NOOP only marks the headings for translation; the constructor translates them with
// LookText::tr as it builds the rows.
constexpr StateRow kStateRows[] = {
    {QT_TRANSLATE_NOOP("LookDialog", "Hover"), Field::HoverColour, Field::HoverTextColour,
     "LookHoverColour", "LookHoverTextColour"},
    {QT_TRANSLATE_NOOP("LookDialog", "Pressed"), Field::PressedColour, Field::PressedTextColour,
     "LookPressedColour", "LookPressedTextColour"},
    {QT_TRANSLATE_NOOP("LookDialog", "Disabled"), Field::DisabledColour, Field::DisabledTextColour,
     "LookDisabledColour", "LookDisabledTextColour"},
};

// The state whose colours a field sets, and whether it is the caption's.
ButtonState stateOf(Field f) {
    // Fields that belong to no state, such as CornerRadius, come out as Normal.
    switch (f) {
        case Field::HoverColour:
        case Field::HoverTextColour:
            return ButtonState::Hover;
        case Field::PressedColour:
        case Field::PressedTextColour:
            return ButtonState::Pressed;
        case Field::DisabledColour:
        case Field::DisabledTextColour:
            return ButtonState::Disabled;
        default:
            return ButtonState::Normal;
    }
}
bool isCaptionColour(Field f) {
    return f == Field::HoverTextColour || f == Field::PressedTextColour ||
           f == Field::DisabledTextColour;
}

// The colour a state colour stands at now, given or by the state's rule; the face gradient's,
// or the inlay colour while there is none.
RgbColor effectiveColour(const Design& design, Field f) {
    // The gradient belongs to no state, so it is answered before stateOf(), which would take it
    // for a colour of the Normal state.
    if (f == Field::FaceGradient)
        return design.faceGradient != kNoColor ? design.faceGradient : design.colors[kInlaySlot];
    // The state is applied to the design and the colour read from the result, so a given colour
    // and one made by the rule come the same way. HoverTextColour, for example, asks for the Hover
    // design and reads its kTextSlot.
    const Design stated = stateDesign(design, stateOf(f), 1);
    return stated.colors[isCaptionColour(f) ? kTextSlot : kInlaySlot];
}

}  // namespace

// Builds the widgets and their connections but fills in no values; showEvent() does that through
// refresh() each time the dialog is shown.
LookDialog::LookDialog(frmTessaro& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(QStringLiteral("LookDialog"));
    setWindowTitle(LookText::tr("Look"));
    // The chooser gets the starting colour by reference and changes it in place; true means that a
    // colour was chosen. pickColour() calls it through this member, so another function can take
    // its place.
    chooseColour = [this](RgbColor& c) { return form_.platform.showColorDialog(c, 3); };

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    // The shape's edge and face.
    auto* shape = new QGroupBox(LookText::tr("Edge and face"), this);
    auto* shapeForm = new QFormLayout(shape);
    const DesignField& radius = designField(Field::CornerRadius);
    // The upper end is the field's own limit, capped before it is turned into an int: a limit of
    // 50 stays 50, one of 5000 becomes 999.
    cornerRadius_ = spinBox("LookCornerRadius", Field::CornerRadius, kBevelRadius,
                            static_cast<int>(std::min(radius.detail.hi, 999.0)));
    // A spin box shows this text instead of the number when it stands at its minimum, which is
    // kBevelRadius here.
    cornerRadius_->setSpecialValueText(LookText::tr("Bevel size"));
    shapeForm->addRow(LookText::tr("Corner &radius:"), cornerRadius_);
    outline_ = spinBox("LookOutline", Field::Outline, 0,
                       static_cast<int>(std::min(designField(Field::Outline).detail.hi, 100.0)));
    outlineColour_ = colourButton("LookOutlineColour");
    connect(outlineColour_, &QPushButton::clicked, this,
            [this] { pickColour(Field::OutlineColour); });
    auto* outlineRow = new QHBoxLayout;
    outlineRow->addWidget(outline_);
    outlineRow->addWidget(outlineColour_);
    // The row holds a layout and not a single widget, so the form layout sets no buddy itself;
    // without this the label's shortcut would not reach the box.
    auto* outlineLabel = new QLabel(LookText::tr("Out&line:"), shape);
    outlineLabel->setBuddy(outline_);
    shapeForm->addRow(outlineLabel, outlineRow);
    faceGradient_ = optionalColour(Field::FaceGradient, "LookFaceGradientOn",
                                   LookText::tr("Face &gradient to"), "LookFaceGradient");
    auto* gradientRow = new QHBoxLayout;
    gradientRow->addWidget(faceGradient_.set);
    gradientRow->addWidget(faceGradient_.colour);
    shapeForm->addRow(gradientRow);
    textShadowBlur_ =
        spinBox("LookTextShadowBlur", Field::TextShadowBlur, 0,
                static_cast<int>(std::min(designField(Field::TextShadowBlur).detail.hi, 100.0)));
    shapeForm->addRow(LookText::tr("Caption shadow bl&ur:"), textShadowBlur_);
    columns->addWidget(shape);

    // The soft shadow.
    shadow_ = new QGroupBox(LookText::tr("Soft &shadow"), this);
    shadow_->setObjectName(QStringLiteral("LookBoxShadow"));
    shadow_->setCheckable(true);
    auto* shadowForm = new QFormLayout(shadow_);
    // One limit serves all the lengths of the shadow. With 64 the offsets and the spread run from
    // -64 to 64 and the blur from 0 to 64.
    const int most = static_cast<int>(std::min(designField(Field::BoxShadow).detail.hi, 200.0));
    // These five boxes are parts of one field, so all are made for BoxShadow, and a change in one
    // of them writes the whole shadow.
    shadowX_ = spinBox("LookShadowX", Field::BoxShadow, -most, most);
    shadowY_ = spinBox("LookShadowY", Field::BoxShadow, -most, most);
    shadowBlur_ = spinBox("LookShadowBlur", Field::BoxShadow, 0, most);
    shadowSpread_ = spinBox("LookShadowSpread", Field::BoxShadow, -most, most);
    shadowAlpha_ = spinBox("LookShadowAlpha", Field::BoxShadow, 0, 255);
    // spinBox() gives each box the px suffix, but alpha is not a length.
    shadowAlpha_->setSuffix(QString());
    shadowColour_ = colourButton("LookShadowColour");
    connect(shadowColour_, &QPushButton::clicked, this, [this] { pickColour(Field::BoxShadow); });
    shadowForm->addRow(LookText::tr("&Across:"), shadowX_);
    shadowForm->addRow(LookText::tr("&Down:"), shadowY_);
    shadowForm->addRow(LookText::tr("&Blur:"), shadowBlur_);
    shadowForm->addRow(LookText::tr("S&pread:"), shadowSpread_);
    shadowForm->addRow(LookText::tr("&Colour:"), shadowColour_);
    shadowForm->addRow(LookText::tr("Alp&ha:"), shadowAlpha_);
    connect(shadow_, &QGroupBox::toggled, this, [this] { writeShadow(); });
    columns->addWidget(shadow_);

    // The states' colours: each given, or left to the state's rule.
    auto* states = new QGroupBox(LookText::tr("States"), this);
    auto* grid = new QGridLayout(states);
    for (const StateRow& row : kStateRows) {
        const QString name = LookText::tr(row.state);
        const OptionalColour face =
            optionalColour(row.face, nullptr, LookText::tr("%1 face").arg(name), row.faceName);
        const OptionalColour text =
            optionalColour(row.text, nullptr, LookText::tr("%1 caption").arg(name), row.textName);
        // states_ grows by two entries a row, so half its size is the row's number: sizes 0, 2 and
        // 4 give rows 0, 1 and 2. It has to be taken before the two are added below.
        const int r = static_cast<int>(states_.size() / 2);
        grid->addWidget(face.set, r, 0);
        grid->addWidget(face.colour, r, 1);
        grid->addWidget(text.set, r, 2);
        grid->addWidget(text.colour, r, 3);
        states_.push_back(face);
        states_.push_back(text);
    }
    layout->addWidget(states);

    // The button in each state, as an export draws it, and the caption's contrast in each.
    auto* drawn = new QGroupBox(LookText::tr("As exported"), this);
    auto* drawnGrid = new QGridLayout(drawn);
    int column = 0;
    for (ButtonState state : allStates()) {
        auto* picture = new QLabel(drawn);
        picture->setObjectName(QStringLiteral("LookPreview_%1").arg(stateName(state)));
        picture->setAlignment(Qt::AlignCenter);
        picture->setMinimumSize(64, 32);
        auto* caption = new QLabel(shownStateName(state), drawn);
        caption->setAlignment(Qt::AlignCenter);
        drawnGrid->addWidget(picture, 0, column);
        drawnGrid->addWidget(caption, 1, column++);
        // Kept in the order of allStates(), since drawStates() matches pictures and states by
        // index.
        pictures_.push_back(picture);
    }
    contrast_ = new QLabel(drawn);
    contrast_->setObjectName(QStringLiteral("LookContrast"));
    contrast_->setTextFormat(Qt::PlainText);
    contrast_->setWordWrap(true);
    // By now column is the number of states, so the contrast line spans all the pictures.
    drawnGrid->addWidget(contrast_, 2, 0, 1, column);
    layout->addWidget(drawn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("LookClose"));
    // The Close button has the reject role, so the box reports it as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    // Whatever draws the button again (a change here, undo, a template) shows here too.
    form_.rendered.connect([self = QPointer<LookDialog>(this)] {
        // The guarded pointer is null once the dialog is gone, so a later drawing does nothing
        // here. A hidden dialog skips the work and catches up in showEvent().
        if (self && self->isVisible()) self->refresh();
    });
}

LookDialog::~LookDialog() = default;

// Makes a box whose changes go to the form under `field`. The range is set before the signal is
// connected, so a value moved by the range writes nothing.
QSpinBox* LookDialog::spinBox(const char* name, Field field, int lo, int hi) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setRange(lo, hi);
    box->setSuffix(LookText::tr(" px"));
    // A typed number is taken when it is complete (Enter or leaving the box); the arrows, the
    // wheel and the keys Up and Down take each step at once.
    box->setKeyboardTracking(false);
    connect(box, &QSpinBox::valueChanged, this, [this, field](int value) {
        // refresh() sets the boxes one after another; without this test each of those changes
        // would go back to the form as if the user had made it.
        if (refreshing_) return;
        if (field == Field::BoxShadow)
            writeShadow();
        else
            write(field, FieldValue(value));
    });
    return box;
}

QPushButton* LookDialog::colourButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Ties a check box and a colour button to one field, where kNoColor stands for not set. The check
// box switches between a colour and kNoColor; the button replaces the colour.
LookDialog::OptionalColour LookDialog::optionalColour(Field field, const char* setName,
                                                      const QString& setText,
                                                      const char* colourName) {
    OptionalColour o{field, new QCheckBox(setText, this), colourButton(colourName)};
    // Without a name of its own the check box is named after the button: LookHoverColour gives
    // LookHoverColourOn.
    o.set->setObjectName(setName ? QLatin1String(setName)
                                 : QLatin1String(colourName) + QStringLiteral("On"));
    connect(o.set, &QCheckBox::toggled, this, [this, field](bool on) {
        if (refreshing_) return;
        // Set, the colour starts where the state's rule has it, so that nothing jumps until
        // another is chosen; left to the rule, the field holds none.
        write(field, FieldValue(on ? effectiveColour(takeDesign(form_), field) : kNoColor));
    });
    connect(o.colour, &QPushButton::clicked, this, [this, field] { pickColour(field); });
    return o;
}

// The spin boxes, check boxes and colour buttons all change the form through here. No widget is
// touched; the dialog follows when the form reports its drawing.
void LookDialog::write(Field field, const FieldValue& value) {
    formAccess(field).write(form_, value);
}

void LookDialog::writeShadow() {
    // The group box's toggled signal comes here directly, so the test is needed here as well as in
    // spinBox(). Otherwise refresh() would write a shadow put together from old and new numbers.
    if (refreshing_) return;
    BoxShadow s;  // off: the default, nothing left of the last one
    if (shadow_->isChecked()) {
        s.on = true;
        s.x = shadowX_->value();
        s.y = shadowY_->value();
        s.blur = shadowBlur_->value();
        s.spread = shadowSpread_->value();
        // The button only displays the colour; the value itself is held in shadowColourValue_.
        s.colour = shadowColourValue_;
        s.alpha = shadowAlpha_->value();
    }
    write(Field::BoxShadow, FieldValue(s));
}

void LookDialog::pickColour(Field field) {
    const Design design = takeDesign(form_);
    // The chooser opens on the colour now in use. For the shadow that is the dialog's own value,
    // which lasts while the shadow is off, and for an unset state colour the one its rule gives.
    RgbColor c = field == Field::OutlineColour ? design.outlineColour
                 : field == Field::BoxShadow   ? shadowColourValue_
                                               : effectiveColour(design, field);
    // `c` is a copy, so a cancelled choice leaves form and dialog as they were.
    if (!chooseColour || !chooseColour(c)) return;
    if (field == Field::BoxShadow) {
        // Stored first, because writeShadow() takes the colour from this member.
        shadowColourValue_ = c;
        writeShadow();
        return;
    }
    write(field, FieldValue(c));
}

void LookDialog::showColour(QPushButton* button, RgbColor colour, const QString& what) {
    QPixmap patch(16, 12);
    patch.fill(qColour(colour));
    // A one-pixel outline covers one pixel more than the width and height given, so 15 by 11
    // frames the 16 by 12 patch exactly. The painter is a temporary and has finished before the
    // patch becomes an icon.
    QPainter(&patch).drawRect(0, 0, 15, 11);
    button->setIcon(QIcon(patch));
    button->setText(colourText(colour));
    // The name carries the colour as text too, so it can still be heard when refresh() replaces
    // the button's text with a word.
    button->setAccessibleName(what + QStringLiteral(", ") + colourText(colour));
}

void LookDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    refresh();
}

// Copies the form's design into the widgets and then has the states drawn. It runs when the dialog
// is shown and after each drawing the form reports while it is visible.
void LookDialog::refresh() {
    refreshing_ = true;
    const Design design = takeDesign(form_);
    cornerRadius_->setValue(design.cornerRadius);
    outline_->setValue(design.outline);
    showColour(outlineColour_, design.outlineColour, LookText::tr("Outline colour"));
    textShadowBlur_->setValue(design.textShadowBlur);

    const BoxShadow& s = design.boxShadow;
    shadow_->setChecked(s.on);
    // While the shadow is off, its numbers are not taken from the design, so the boxes keep what
    // they show, and switching it on again writes those numbers.
    if (s.on) {
        shadowX_->setValue(s.x);
        shadowY_->setValue(s.y);
        shadowBlur_->setValue(s.blur);
        shadowSpread_->setValue(s.spread);
        shadowAlpha_->setValue(s.alpha);
        shadowColourValue_ = s.colour;
    } else if (shadowBlur_->value() == 0 && shadowY_->value() == 0 && shadowAlpha_->value() == 0) {
        // Never on yet: a shadow a little below the button, as most pages draw one.
        shadowY_->setValue(2);
        shadowBlur_->setValue(4);
        // 64 in the range 0 to 255 is about a quarter. These starting numbers stay in the boxes,
        // since refreshing_ is set, and reach the form only when the shadow is switched on.
        shadowAlpha_->setValue(64);
    }
    showColour(shadowColour_, shadowColourValue_, LookText::tr("Shadow colour"));

    // The gradient and the state colours are handled alike below. The pointers stay good because
    // states_ does not grow after the constructor.
    std::vector<OptionalColour*> optional{&faceGradient_};
    for (OptionalColour& o : states_) optional.push_back(&o);
    for (OptionalColour* o : optional) {
        // The field itself is read here, because effectiveColour() gives a colour for an unset
        // field too and so cannot tell whether one was given.
        const FieldValue held = formAccess(o->field).read(form_);
        const bool set = std::get<RgbColor>(held) != kNoColor;
        o->set->setChecked(set);
        o->colour->setEnabled(set);
        // An unset colour is shown as well, so the patch on the button is the one the rule gives.
        // The shortcut mark is taken out of the check box's text before it goes into the name.
        showColour(o->colour, effectiveColour(design, o->field),
                   LookText::tr("%1 colour").arg(o->set->text().remove(u'&')));
        // This comes after showColour(), which has just set the colour as the text; the patch and
        // the accessible name keep the colour.
        if (!set)
            o->colour->setText(o->field == Field::FaceGradient ? LookText::tr("none")
                                                               : LookText::tr("auto"));
    }
    // Cleared only when the last input widget is set. drawStates() changes nothing but labels, so
    // it can run without the guard.
    refreshing_ = false;
    drawStates();
}

// Draws the button once for each state, fills the picture labels and gathers the caption's
// contrast from the same drawings.
void LookDialog::drawStates() {
    // The context is made at the first drawing and kept for later ones. It is separate from the
    // window's, but is given the window's budget and measurer.
    if (!context_) {
        RenderContext& window = renderContextOf(form_);
        context_ =
            std::make_unique<RenderContext>(form_.platform.applicationFolder(), &window.budget());
        context_->effects.carrySums = false;
        context_->measurer = window.measurer;
    }
    // Settled once, before the states are derived, so that all of them start from the same design.
    const Design design = settleDesign(takeDesign(form_), *context_);
    std::vector<StateRatio> ratios;
    // Both lengths are tested, so an index is never past the end of either list.
    for (std::size_t i = 0; i < allStates().size() && i < pictures_.size(); ++i) {
        const ButtonState state = allStates()[i];
        RenderResult own;
        QImage image;
        // Besides the image, the drawing fills `own`, from which the contrast is worked out
        // further down.
        const Status drawn =
            renderDesignImage(*context_, stateDesign(design, state, 1), false, nullptr, &own)
                .moveInto(image);
        QLabel* picture = pictures_[i];
        // A state that fails does not stop the others: its label says so, the reason goes into the
        // tooltip, and it adds no ratio.
        if (!drawn) {
            picture->setPixmap({});
            picture->setText(LookText::tr("cannot be drawn"));
            picture->setToolTip(drawn.reason());
            continue;
        }
        // Scaled to fit both limits with its proportions kept: 480 by 100 becomes 240 by 50.
        // Smaller pictures are not enlarged, and the contrast is not affected, as it comes from
        // `own` and not from this image.
        if (image.width() > kLargestPictureWidth || image.height() > kLargestPictureHeight)
            image = image.scaled(kLargestPictureWidth, kLargestPictureHeight, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
        picture->setPixmap(QPixmap::fromImage(image));
        // Clears the reason that an earlier failed drawing may have left.
        picture->setToolTip(QString());
        picture->setAccessibleName(
            LookText::tr("The button %1, as exported").arg(shownStateName(state)));
        // The disabled state is drawn but left out of the contrast line.
        if (state != ButtonState::Disabled)
            ratios.push_back({shownStateName(state), contrastAsWritten(own, state).ratio});
    }
    // One requirement, taken from the design's font, holds for all the states listed. With no
    // ratios to show the label is emptied, so its heading never stands alone.
    const QString ratiosText = stateContrastReadout(ratios, requiredContrast(design.font));
    contrast_->setText(ratiosText.isEmpty()
                           ? QString()
                           : LookText::tr("Caption contrast as drawn: ") + ratiosText);
}

// The line as last shown; it is empty until the states have been drawn.
QString LookDialog::contrastText() const {
    return contrast_->text();
}

}  // namespace tessaro
