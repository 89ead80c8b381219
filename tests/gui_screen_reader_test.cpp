// What a screen reader is told, read through Qt's accessibility interfaces on the real window
// offscreen: one object has the focus at a time (a script list's row is no longer focused once
// Tab leaves the list), every control that takes the focus in every window of the program is
// named, and by a name no other control of its window has, the colour-picking frame's title
// names the frame alone, the preview's area is named by the button and its zoom, the zoom is
// in the status bar and in the preview's description, and a status message gives way to the
// next and is cleared after a while.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "export/web_export.h"
#include "gui/about_box.h"
#include "gui/export_dialog.h"
#include "gui/look_dialog.h"
#include "gui/preset_gallery.h"
#include "gui/preview.h"
#include "io/presets.h"
#include "support/shown_window.h"
#include "ui/render_button.h"

using namespace tessaro;

namespace {

// Every accessible object under `root`, `root` too.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit,
          int depth = 0) {
    if (!root || depth > 40) return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), visit, depth + 1);
}

QString describe(QAccessibleInterface* i) {
    QObject* o = i->object();
    return i->text(QAccessible::Name) + QStringLiteral(" (") +
           (o ? (o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className())
                                           : o->objectName())
              : QStringLiteral("a row")) +
           u')';
}

// The objects under `window` that say they have the focus, but for the rows of a focused list:
// there the row the arrow keys move from is focused within it, as a screen reader expects.
QStringList focusedObjects(QWidget* window, QStringList* focusedRows = nullptr) {
    QStringList out;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* i) {
        if (!i->state().focused) return;
        const bool row = !i->object() && i->parent() && i->parent()->state().focused;
        if (row && focusedRows)
            *focusedRows << describe(i);
        else
            out << describe(i);
    });
    return out;
}

// What is wrong with the names of the controls of `window` that take the focus: one without a
// name, with blanks around it, or by the name of another (letters compared without case).
QStringList namingFaults(QWidget* window, int* controls) {
    QStringList faults;
    QMap<QString, QString> seen;
    *controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || w->focusProxy())
            continue;
        ++*controls;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        const QString name = i ? i->text(QAccessible::Name) : QString();
        const QString where = w->objectName().isEmpty()
                                  ? w->parentWidget()->objectName() + u'/' +
                                        QLatin1String(w->metaObject()->className())
                                  : w->objectName();
        if (name.isEmpty())
            faults << where + QStringLiteral(" has no name");
        else if (name != name.trimmed())
            faults << where + QStringLiteral(" has blanks around its name");
        else if (seen.contains(name.toLower()))
            faults << where + QStringLiteral(" and ") + seen.value(name.toLower()) +
                          QStringLiteral(" are both \"") + name + u'"';
        seen.insert(name.toLower(), where);
    }
    return faults;
}

class ScreenReader : public tessaro::test::ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* named(const char* name) {
        QWidget* w = window.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

}  // namespace

TEST_F(ScreenReader, OneObjectHasTheFocusAtATime) {
    // Rows in both script lists, one of them chosen.
    for (int i = 0; i < 5; ++i) {
        form.List1.addItem(QStringLiteral("name%1").arg(i));
        form.List2.addItem(QStringLiteral("Caption %1").arg(i));
    }
    form.List2.select(2);
    QCoreApplication::processEvents();
    auto* list2 = window.findChild<QListWidget*>(QStringLiteral("List2"));
    auto* list1 = window.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_TRUE(list1 && list2);

    // Once round the window with Tab, and into each list and out of it again.
    named("ShapeOpt(0)")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    int stops = 0;
    bool inList = false;
    for (QWidget* first = QApplication::focusWidget(); stops < 200; ++stops) {
        QWidget* now = QApplication::focusWidget();
        QStringList rows;
        const QStringList focused = focusedObjects(&window, &rows);
        EXPECT_EQ(focused.size(), 1) << now->objectName().toStdString() << ": "
                                     << focused.join(QStringLiteral(", ")).toStdString();
        const QString nowName = now->objectName().isEmpty()
                                    ? QLatin1String(now->metaObject()->className())
                                    : now->objectName();
        EXPECT_TRUE(focused.value(0).endsWith(u'(' + nowName + u')'))
            << focused.value(0).toStdString();
        if (now == list1 || now == list2) {
            inList = true;
            // In a list, the row the arrows move from is focused within it, alone.
            QTest::keyClick(now, Qt::Key_Down);
            rows.clear();
            EXPECT_EQ(focusedObjects(&window, &rows).size(), 1);
            EXPECT_EQ(rows.size(), 1) << rows.join(QStringLiteral(", ")).toStdString();
        } else {
            EXPECT_TRUE(rows.isEmpty()) << now->objectName().toStdString() << ": "
                                        << rows.join(QStringLiteral(", ")).toStdString();
        }
        QTest::keyClick(now, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
    }
    EXPECT_TRUE(inList);
    EXPECT_GT(stops, 30);
    // The rows chosen stay chosen while their lists do not have the focus.
    EXPECT_EQ(form.List2.selected(), 3);
    ASSERT_EQ(list2->selectedItems().size(), 1);
    EXPECT_EQ(list2->row(list2->selectedItems().first()), 3);
    // Back in a list, the arrows go on from its chosen row.
    list2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list2, Qt::Key_Down);
    EXPECT_EQ(form.List2.selected(), 4);
}

TEST_F(ScreenReader, EveryControlOfEveryWindowHasANameOfItsOwn) {
    RenderContext& drawing = renderContextOf(form);
    RenderContext context(form.platform.applicationFolder(), &drawing.budget());
    context.measurer = drawing.measurer;
    const Result<std::vector<Preset>> presets = shippedPresets();
    ASSERT_TRUE(presets.ok()) << presets.reason().toStdString();
    const struct {
        const char* what;
        std::function<QWidget*()> open;
        int controls = 1;  // at least
    } windows[] = {
        {"the main window", [&]() -> QWidget* { return &window; }},
        {"Export for Web",
         [&]() -> QWidget* { return new ExportDialog(form, storedExportRequest(), &window); }},
        {"Look", [&]() -> QWidget* { return window.lookDialog(); }},
        {"New from Preset",
         [&]() -> QWidget* { return new PresetGallery(*presets, context, &window); }},
        {"About", [&]() -> QWidget* { return new AboutBox(&window); }, 0},
        {"the export's summary",
         [&]() -> QWidget* {
             return new ExportSummary(ExportOutcome{}, 1, QStringLiteral("/tmp/site"), {}, {},
                                      &window);
         }},
    };
    for (const auto& w : windows) {
        QWidget* shown = w.open();
        ASSERT_NE(shown, nullptr) << w.what;
        shown->show();
        QCoreApplication::processEvents();
        int controls = 0;
        const QStringList faults = namingFaults(shown, &controls);
        EXPECT_TRUE(faults.isEmpty())
            << w.what << ": " << faults.join(QStringLiteral("; ")).toStdString();
        EXPECT_GE(controls, w.controls) << w.what;
        if (shown != &window) shown->hide();
    }
}

TEST_F(ScreenReader, TheColourFramesTitleNamesTheFrameAlone) {
    QStringList named;
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* i) {
        if (i->text(QAccessible::Name) == QLatin1String("Extract Colours From Image"))
            named << describe(i);
    });
    EXPECT_EQ(named.size(), 1) << named.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ScreenReader, ThePreviewsAreaAndTheStatusBarSayTheZoom) {
    PreviewArea* area = window.previewArea();
    QAccessibleInterface* areaFace = QAccessible::queryAccessibleInterface(area);
    QAccessibleInterface* previewFace = QAccessible::queryAccessibleInterface(window.preview());
    ASSERT_TRUE(areaFace && previewFace);
    const auto size = [&] {
        return QStringLiteral("%1 by %2 pixels")
            .arg(form.ButtonPic.canvas.width())
            .arg(form.ButtonPic.canvas.height());
    };
    const struct {
        int zoom;
        QString shown;
    } cases[] = {{200, QStringLiteral("200 %")},
                 {800, QStringLiteral("800 %")},
                 {100, QStringLiteral("100 %")}};
    for (const auto& c : cases) {
        area->setZoom(c.zoom);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.statusZoom(), c.shown);
        EXPECT_EQ(
            areaFace->text(QAccessible::Name),
            QStringLiteral("Preview of the button, ") + size() + QStringLiteral(", at ") + c.shown);
        EXPECT_TRUE(previewFace->text(QAccessible::Description)
                        .startsWith(QStringLiteral("Shown at ") + c.shown + u'.'))
            << previewFace->text(QAccessible::Description).toStdString();
    }
    // Fit says the scale it comes to.
    area->setZoom(kFitZoom);
    QCoreApplication::processEvents();
    const QString fit = QStringLiteral("Fit (%1 %)")
                            .arg(static_cast<int>(std::lround(window.preview()->scale() * 100)));
    EXPECT_EQ(window.statusZoom(), fit);
    EXPECT_TRUE(areaFace->text(QAccessible::Name).endsWith(QStringLiteral(", at ") + fit));
    // A wider button renames the area.
    area->setZoom(100);
    const QString before = areaFace->text(QAccessible::Name);
    form.TextOnButton.setText(QStringLiteral("A much longer caption than before"));
    QCoreApplication::processEvents();
    EXPECT_NE(areaFace->text(QAccessible::Name), before);
    EXPECT_TRUE(areaFace->text(QAccessible::Name).contains(size()))
        << areaFace->text(QAccessible::Name).toStdString();
    // The preview itself keeps its name: the button's size.
    EXPECT_TRUE(previewFace->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Button preview, ") + size()));
}

TEST_F(ScreenReader, AStatusMessageGivesWayToTheNextAndIsClearedAfterAWhile) {
    window.setStatusTimeout(150);
    form.statusNote({QStringLiteral("Saved Home.but"), QStringLiteral("/tmp")});
    EXPECT_EQ(window.statusMessage(), QStringLiteral("Saved Home.but"));
    EXPECT_EQ(window.statusFolder(), QStringLiteral("/tmp"));
    QTest::qWait(50);
    form.statusNote({QStringLiteral("Imported pic.png, 60 by 40 pixels"), {}});
    EXPECT_EQ(window.statusMessage(), QStringLiteral("Imported pic.png, 60 by 40 pixels"))
        << "replaced";
    EXPECT_EQ(window.statusFolder(), QString())
        << "Open Folder goes with the message it was offered beside";
    // The next message starts the while again: the first one's time does not clear it.
    QTest::qWait(120);
    EXPECT_EQ(window.statusMessage(), QStringLiteral("Imported pic.png, 60 by 40 pixels"));
    QTRY_COMPARE_WITH_TIMEOUT(window.statusMessage(), QString(), 5000);
    EXPECT_EQ(window.statusFolder(), QString());
    auto* label = window.findChild<QLabel*>(QStringLiteral("StatusMessage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toolTip(), QString());
}
