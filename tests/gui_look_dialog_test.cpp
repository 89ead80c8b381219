// Edit > Look... in the real window, offscreen: the dialog's controls write the looks into the
// design (each change one undo step, undone in the controls too), its pictures and contrasts
// are the export's, and every control has its tooltip, its name and its keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "export/variants.h"
#include "export/written_contrast.h"
#include "gui/look_dialog.h"
#include "io/presets.h"
#include "model/design_fields.h"
#include "support/shown_window.h"
#include "ui/color_readout.h"
#include "ui/preset_actions.h"

using namespace tessaro;

namespace {

// Drives the Look dialog through its controls and checks the result in the design read back by
// takeDesign, in the picture of the button and in the controls themselves. Before each test the
// fixture opens the dialog from its menu action and replaces its colour chooser with a queue, so a
// colour must be pushed before the button that asks for it is clicked. A table pairs each edit
// with a check of the design, and one test walks the table, undoing each edit before the next.
class LookWindow : public tessaro::test::ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        form.ShapeOpt.select(kRoundedCorners);
        QCoreApplication::processEvents();
        window.findChild<QAction*>(QStringLiteral("mnuLook"))->trigger();
        QCoreApplication::processEvents();
        look = window.lookDialog();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // dialog that did not open.
        ASSERT_TRUE(look->isVisible());
        // The colour dialog answers with the next colour asked for.
        look->chooseColour = [this](RgbColor& c) {
            // An empty queue answers false and leaves the caller's colour as it was, so an
            // unexpected request is given no colour.
            if (colours.empty()) return false;
            c = colours.front();
            colours.erase(colours.begin());
            return true;
        };
    }
    template <typename W>
    W* find(const char* name) {
        W* w = look->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void undo() {
        window.findChild<QAction*>(QStringLiteral("mnuUndo"))->trigger();
        QCoreApplication::processEvents();
    }

    // Borrowed: the dialog is a child of the window, and Qt deletes it with its parent.
    LookDialog* look = nullptr;
    std::vector<RgbColor> colours;
};

// A change made in the dialog, and the field it sets.
struct DialogChange {
    const char* name;
    std::function<void(LookDialog&, std::vector<RgbColor>&)> make;
    std::function<bool(const Design&)> holds;
};

// Returns null unless a descendant has both this name and the type W, so W must fit the control: a
// QGroupBox is not found as a QCheckBox.
template <typename W>
W* in(LookDialog& d, const char* name) {
    return d.findChild<W*>(QLatin1String(name));
}

// Its three parts differ, so a mix-up of red, green and blue would not pass.
const RgbColor kChosen = makeRgb(0x12, 0x34, 0x56);

// The rows run in this order on one window. Each is undone before the next, so a row can count on
// the starting design and set only the fields it is about.
const DialogChange kChanges[] = {
    {"corner radius",
     [](LookDialog& d, auto&) { in<QSpinBox>(d, "LookCornerRadius")->setValue(11); },
     [](const Design& x) { return x.cornerRadius == 11; }},
    {"outline", [](LookDialog& d, auto&) { in<QSpinBox>(d, "LookOutline")->setValue(2); },
     [](const Design& x) { return x.outline == 2; }},
    {"outline colour",
     [](LookDialog& d, auto& colours) {
         colours.push_back(kChosen);
         in<QPushButton>(d, "LookOutlineColour")->click();
     },
     [](const Design& x) { return x.outlineColour == kChosen; }},
    {"face gradient",
     [](LookDialog& d, auto& colours) {
         // Ticked with the queue still empty, so the colour below is there only for the button's
         // request. These are two edits, and undoing them may take more than one step.
         in<QCheckBox>(d, "LookFaceGradientOn")->click();
         colours.push_back(kChosen);
         in<QPushButton>(d, "LookFaceGradient")->click();
     },
     [](const Design& x) { return x.faceGradient == kChosen; }},
    {"soft shadow",
     [](LookDialog& d, auto&) {
         in<QGroupBox>(d, "LookBoxShadow")->setChecked(true);
         in<QSpinBox>(d, "LookShadowX")->setValue(3);
     },
     [](const Design& x) {
         // The row sets only the switch and x = 3; y 2, blur 4 and alpha 64 are what the shadow
         // must hold once it is on.
         return x.boxShadow.on && x.boxShadow.x == 3 && x.boxShadow.y == 2 &&
                x.boxShadow.blur == 4 && x.boxShadow.alpha == 64;
     }},
    {"caption shadow blur",
     [](LookDialog& d, auto&) { in<QSpinBox>(d, "LookTextShadowBlur")->setValue(2); },
     [](const Design& x) { return x.textShadowBlur == 2; }},
    {"hover face set as the rule had it",
     [](LookDialog& d, auto&) { in<QCheckBox>(d, "LookHoverColourOn")->click(); },
     [](const Design& x) {
         // Ticking the box must store the very colour the hover rule works out from the inlay
         // colour, so the field goes from unset to that colour with none asked for.
         return stateColour(x, StateColour::HoverFace) == hoverColour(x.colors[kInlaySlot]);
     }},
    {"pressed caption chosen",
     [](LookDialog& d, auto& colours) {
         in<QCheckBox>(d, "LookPressedTextColourOn")->click();
         colours.push_back(kChosen);
         in<QPushButton>(d, "LookPressedTextColour")->click();
     },
     [](const Design& x) { return stateColour(x, StateColour::PressedText) == kChosen; }},
    {"disabled face set",
     [](LookDialog& d, auto&) { in<QCheckBox>(d, "LookDisabledColourOn")->click(); },
     [](const Design& x) {
         return stateColour(x, StateColour::DisabledFace) == greyOf(x.colors[kInlaySlot]);
     }},
};

}  // namespace

TEST_F(LookWindow, TheEditMenuOpensItWithItsLetterAndKeys) {
    QAction* item = window.findChild<QAction*>(QStringLiteral("mnuLook"));
    EXPECT_EQ(item->text(), QStringLiteral("&Look\u2026"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // Qt calls a shortcut shared by two actions of one window ambiguous and triggers neither, so
    // these keys must belong to this item alone.
    for (QAction* other : window.findChildren<QAction*>())
        if (other != item && !other->shortcut().isEmpty()) {
            EXPECT_NE(other->shortcut(), item->shortcut()) << other->text().toStdString();
        }
    EXPECT_EQ(look->windowTitle(), QStringLiteral("Look"));
    // A radius that follows the bevel says so.
    ASSERT_EQ(takeDesign(form).cornerRadius, kBevelRadius);
    EXPECT_EQ(in<QSpinBox>(*look, "LookCornerRadius")->text(), QStringLiteral("Bevel size"));
    EXPECT_EQ(look->parent(), &window);
}

// Each row is checked both ways: forward in the design, then back in the design, the drawn picture
// and the controls. A row added to kChanges is run here too, but a control not compared below
// needs its own line.
TEST_F(LookWindow, EachChangeReachesTheDesignAndUndoTakesItBackInTheControlsToo) {
    for (const DialogChange& c : kChanges) {
        SCOPED_TRACE(c.name);
        const Design before = takeDesign(form);
        const QImage drawnBefore = form.ButtonPic.canvas.image();
        c.make(*look, colours);
        QCoreApplication::processEvents();
        const Design after = takeDesign(form);
        EXPECT_TRUE(c.holds(after));
        // Catches a row whose field already held the wanted value, where the check above would
        // pass with nothing changed.
        EXPECT_NE(after, before);
        EXPECT_TRUE(window.history().canUndo()) << "an undo step";
        EXPECT_TRUE(window.isWindowModified());

        // Undone, step by step, the design and the dialog are as before.
        int undos = 0;
        // A row with two edits, such as the soft shadow, can need two undos. The limit of four
        // ends the loop when undo does not get back to the start, and the comparison below then
        // fails.
        while (takeDesign(form) != before && undos < 4) {
            undo();
            ++undos;
        }
        EXPECT_GE(undos, 1);
        EXPECT_EQ(takeDesign(form), before);
        EXPECT_EQ(form.ButtonPic.canvas.image(), drawnBefore) << "drawn as before";
        EXPECT_EQ(in<QSpinBox>(*look, "LookCornerRadius")->value(), before.cornerRadius);
        EXPECT_EQ(in<QSpinBox>(*look, "LookOutline")->value(), before.outline);
        EXPECT_EQ(in<QCheckBox>(*look, "LookFaceGradientOn")->isChecked(),
                  before.faceGradient != kNoColor);
        EXPECT_EQ(in<QGroupBox>(*look, "LookBoxShadow")->isChecked(), before.boxShadow.on);
        EXPECT_EQ(in<QCheckBox>(*look, "LookHoverColourOn")->isChecked(),
                  stateColour(before, StateColour::HoverFace) != kNoColor);
    }
}

// The expected values are read from the opened design and not written out, so the preset's numbers
// can change without touching the test. The preset must keep a face gradient and a soft shadow,
// and leave the hover caption unset.
TEST_F(LookWindow, APresetsLooksShowInTheControlsAndItsContrastsAreTheExports) {
    const Result<std::vector<Preset>> presets = shippedPresets();
    ASSERT_TRUE(presets.ok());
    const Preset* primary = findPreset(*presets, QStringLiteral("primary"));
    ASSERT_NE(primary, nullptr);
    ASSERT_TRUE(OpenPreset(form, *primary).done);
    QCoreApplication::processEvents();
    const Design d = takeDesign(form);
    ASSERT_NE(d.faceGradient, kNoColor) << "the primary preset has every look";
    EXPECT_EQ(in<QSpinBox>(*look, "LookCornerRadius")->value(), d.cornerRadius);
    EXPECT_EQ(in<QSpinBox>(*look, "LookOutline")->value(), d.outline);
    EXPECT_EQ(in<QPushButton>(*look, "LookOutlineColour")->text(), colourText(d.outlineColour));
    EXPECT_TRUE(in<QCheckBox>(*look, "LookFaceGradientOn")->isChecked());
    EXPECT_EQ(in<QPushButton>(*look, "LookFaceGradient")->text(), colourText(d.faceGradient));
    EXPECT_TRUE(in<QGroupBox>(*look, "LookBoxShadow")->isChecked());
    EXPECT_EQ(in<QSpinBox>(*look, "LookShadowY")->value(), d.boxShadow.y);
    EXPECT_EQ(in<QSpinBox>(*look, "LookShadowAlpha")->value(), d.boxShadow.alpha);
    EXPECT_EQ(in<QPushButton>(*look, "LookHoverColour")->text(),
              colourText(stateColour(d, StateColour::HoverFace)));
    EXPECT_FALSE(in<QCheckBox>(*look, "LookHoverTextColourOn")->isChecked());
    EXPECT_EQ(in<QPushButton>(*look, "LookHoverTextColour")->text(), QStringLiteral("auto"));

    // The contrasts are those the commands judge the written images by.
    RenderContext context;
    std::vector<StateRatio> ratios;
    for (const WrittenContrast& w : writtenContrast(
             d, context, {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed}))
        ratios.push_back({stateName(w.state), w.ratio});
    ASSERT_EQ(ratios.size(), 3u);
    EXPECT_EQ(look->contrastText(),
              QStringLiteral("Caption contrast as drawn: ") + stateContrastReadout(ratios, 4.5));
    // Each state's picture is drawn.
    for (ButtonState s : allStates()) {
        // The Latin-1 bytes are a temporary that lasts to the end of this statement, long enough
        // for the lookup.
        auto* picture = in<QLabel>(
            *look, QStringLiteral("LookPreview_%1").arg(stateName(s)).toLatin1().constData());
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << stateName(s).toStdString();
    }
    // The soft shadow grows the exported picture beyond the button.
    EXPECT_GT(in<QLabel>(*look, "LookPreview_normal")->pixmap().height(),
              form.ButtonPic.canvas.height());
}

TEST_F(LookWindow, EveryControlHasATooltipAndANameOfItsOwn) {
    QMap<QString, QString> seen;
    int controls = 0;
    for (QWidget* w : look->findChildren<QWidget*>()) {
        // Only what Tab can reach counts. Names starting with qt_ belong to parts Qt makes itself,
        // such as the line edit inside a spin box.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(look) ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++controls;
        const QString where = w->objectName();
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << where.toStdString() << " has no tooltip";
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << where.toStdString();
        EXPECT_EQ(name, name.trimmed()) << where.toStdString();
        // Compared without case, since two names that differ only in capitals sound alike in a
        // screen reader.
        EXPECT_FALSE(seen.contains(name.toLower()))
            << where.toStdString() << " and " << seen.value(name.toLower()).toStdString() << ": "
            << name.toStdString();
        seen.insert(name.toLower(), where);
    }
    // Keeps the test from passing on an empty or nearly empty set of controls if the filter above
    // changes.
    EXPECT_GT(controls, 20);
    // The tables name only controls the dialog has.
    for (const char* name :
         {"LookCornerRadius", "LookShadowAlpha", "LookDisabledTextColour", "LookClose"})
        EXPECT_NE(look->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(LookWindow, LettersTakeTheFocusToTheirControls) {
    look->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(look));
    const struct {
        Qt::Key key;
        const char* control;
    } cases[] = {
        {Qt::Key_R, "LookCornerRadius"},   {Qt::Key_L, "LookOutline"},
        {Qt::Key_U, "LookTextShadowBlur"}, {Qt::Key_A, "LookShadowX"},
        {Qt::Key_D, "LookShadowY"},        {Qt::Key_B, "LookShadowBlur"},
        {Qt::Key_P, "LookShadowSpread"},   {Qt::Key_H, "LookShadowAlpha"},
    };
    // A checkable group box disables its children while it is unticked, and a disabled control
    // cannot take the focus.
    in<QGroupBox>(*look, "LookBoxShadow")->setChecked(true);
    QCoreApplication::processEvents();
    for (const auto& c : cases) {
        // Starting from the Close button each time, the expected control has the focus only if the
        // letter moved it there.
        in<QWidget>(*look, "LookClose")->setFocus();
        QTest::keyClick(look, c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), in<QWidget>(*look, c.control)) << c.control;
    }
    // Undo works from the dialog too.
    const Design before = takeDesign(form);
    in<QSpinBox>(*look, "LookOutline")->setValue(3);
    QCoreApplication::processEvents();
    QTest::keyClick(look, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(takeDesign(form).outline, before.outline);
}
