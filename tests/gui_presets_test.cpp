// File > New from Preset in the real window, offscreen: the gallery shows every preset as a
// picture the engine drew, is worked from the keyboard, applies the chosen preset and one
// undo takes it back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "export/web_export.h"
#include "gui/preset_gallery.h"
#include "io/presets.h"
#include "io/template_file.h"
#include "model/design_fields.h"
#include "model/text_codec.h"
#include "render/engine.h"
#include "support/shown_window.h"
#include "ui/template_actions.h"

using namespace tessaro;

namespace {

// Each gallery test works on a modal dialog from inside that dialog's own event loop: a timer is
// armed, the menu action opens the gallery, and the timer's callback presses keys or reads widgets
// before the gallery closes. Expected names, pictures and records are worked out from the shipped
// presets, not from a list kept here. The form and window outlive the gallery, so checks made
// after inGallery() returns show what the choice did to the design.
class PresetWindow : public tessaro::test::ShownWindow {
  protected:
    // Runs `work` on the gallery once New from Preset has opened it.
    void inGallery(const std::function<void(PresetGallery&)>& work) {
        bool seen = false;
        // Armed before the trigger, because the trigger does not return while the gallery is open;
        // the 50 ms run out inside the gallery's loop. An ASSERT in this lambda leaves only the
        // lambda, so `seen` tells the outer function whether the work was reached.
        QTimer::singleShot(50, [&] {
            auto* gallery = dynamic_cast<PresetGallery*>(QApplication::activeModalWidget());
            ASSERT_NE(gallery, nullptr) << "the gallery is open";
            seen = true;
            work(*gallery);
            // Work that ends with the gallery still open would keep the trigger from returning. An
            // ASSERT that fails inside `work` returns only from `work`, so the gallery is closed
            // here in that case too.
            if (gallery->isVisible()) gallery->reject();
        });
        QAction* item = window.findChild<QAction*>(QStringLiteral("mnuNewFromPreset"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen);
    }
    static void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
};

// A failed load becomes an empty list, so callers assert the size or a found preset before they
// use an element.
std::vector<Preset> shipped() {
    return shippedPresets().valueOr({});
}

}  // namespace

TEST_F(PresetWindow, TheFileMenuOffersItWithItsLetterAndKeys) {
    QAction* item = window.findChild<QAction*>(QStringLiteral("mnuNewFromPreset"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("New from &Preset\u2026"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    // No other action of the window takes the same keys.
    for (QAction* other : window.findChildren<QAction*>())
        if (other != item && !other->shortcut().isEmpty()) {
            EXPECT_NE(other->shortcut(), item->shortcut()) << other->text().toStdString();
        }
}

TEST_F(PresetWindow, TheGalleryShowsEveryPresetAsAPictureWithItsNameAndDescription) {
    const std::vector<Preset> presets = shipped();
    // Without this, a failed load would compare zero rows with zero presets and pass, and
    // presets[0] below would be out of range.
    ASSERT_GE(presets.size(), 12u);
    inGallery([&](PresetGallery& g) {
        QListWidget* list = g.list();
        ASSERT_EQ(list->count(), static_cast<int>(presets.size()));
        EXPECT_EQ(QApplication::focusWidget(), list) << "the keys go to the pictures at once";
        for (int i = 0; i < list->count(); ++i) {
            const Preset& p = presets[static_cast<std::size_t>(i)];
            QListWidgetItem* item = list->item(i);
            EXPECT_EQ(item->text(), p.name);
            EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(),
                      p.name + QStringLiteral(": ") + p.description);
            EXPECT_EQ(item->toolTip(), p.description);
            // The picture is the engine's: the preset drawn anti-aliased on its backing colour.
            QString why;
            RenderContext context;
            const QImage drawn = PresetGallery::picture(p, context, &why);
            ASSERT_FALSE(drawn.isNull()) << p.name.toStdString() << ": " << why.toStdString();
            Design design;
            ASSERT_TRUE(presetDesign(p, context).moveInto(design));
            // Set after the preset is read and before it is drawn: the gallery's picture is smooth
            // whatever the preset's own records say, so one stored without smoothing would
            // otherwise differ at its edges.
            design.antialias = true;
            QImage exported;
            ASSERT_TRUE(renderDesignImage(context, design, false).moveInto(exported));
            EXPECT_EQ(drawn, exported) << p.name.toStdString() << ": the exported image";
            const RgbColor page = design.colors[kBackingSlot];
            // Equal images could still share a wrong background, so the corner is checked against
            // the design's own colour. qRgb gives full opacity, so a transparent corner fails as
            // well. It needs presets whose button leaves the top left pixel uncovered.
            EXPECT_EQ(drawn.pixel(0, 0), qRgb(redPart(page), greenPart(page), bluePart(page)));
            EXPECT_FALSE(item->icon().isNull()) << p.name.toStdString();
            // value(0) yields an invalid size when the icon has none, which fails the comparison
            // instead of reading past the list.
            EXPECT_EQ(item->icon().availableSizes().value(0), list->iconSize());
        }
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("PresetDescription"))->text(),
                  presets[0].name + QStringLiteral(": ") + presets[0].description);
    });
}

TEST_F(PresetWindow, KeysChooseAPresetEnterAppliesItAndUndoTakesItBack) {
    const std::vector<Preset> presets = shipped();
    const Preset* danger = findPreset(presets, QStringLiteral("danger"));
    ASSERT_NE(danger, nullptr);
    const Design before = takeDesign(form);
    inGallery([&](PresetGallery& g) {
        QListWidget* list = g.list();
        key(list, Qt::Key_Right);
        EXPECT_EQ(list->currentRow(), 1) << "the arrows move between the pictures";
        // The letters arrive within Qt's keyboard search interval, so they are matched as the one
        // prefix "dan" and not as three separate searches.
        QTest::keyClicks(list, QStringLiteral("dan"));
        ASSERT_NE(g.chosen(), nullptr);
        EXPECT_EQ(g.chosen()->name, QStringLiteral("danger")) << "typing a name goes to it";
        key(list, Qt::Key_Return);
        EXPECT_FALSE(g.isVisible()) << "Enter opens the one chosen";
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(form.ButtonTempLabel.caption(), QStringLiteral("danger.but"));
    const Result<QString> text = readTextFile(danger->path, kMaxTemplateBytes);
    ASSERT_TRUE(text.ok());
    // Compares the text written from the controls with the file's whole text, so a preset file
    // must have the order and number format that templateText() produces, not merely the same
    // values.
    EXPECT_EQ(templateText(form), *text) << "the controls hold the preset's records";
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("danger.but")));
    EXPECT_FALSE(window.isWindowModified());

    // Triggered once and compared as a whole design: if applying a preset recorded a step for each
    // control, part of the preset would remain.
    window.findChild<QAction*>(QStringLiteral("mnuUndo"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(takeDesign(form), before) << "one undo takes the preset back";
}

TEST_F(PresetWindow, EscapeKeepsTheDesign) {
    const Design before = takeDesign(form);
    inGallery([&](PresetGallery& g) {
        // Moves off the first preset before cancelling, so the test also shows that moving through
        // the pictures applies nothing.
        key(g.list(), Qt::Key_Down);
        key(g.list(), Qt::Key_Escape);
        EXPECT_FALSE(g.isVisible());
    });
    EXPECT_EQ(takeDesign(form), before);
    // Equal designs alone would not reveal a recorded step that changed nothing; the history has
    // to be empty too.
    EXPECT_FALSE(window.history().canUndo());
}
