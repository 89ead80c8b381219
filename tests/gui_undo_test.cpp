// The window's Edit menu and its keys, the title's changed mark, and the question on closing a
// changed design, on the real widgets offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/main_window.h"
#include "io/template_file.h"
#include "support/shown_window.h"
#include "ui/handlers.h"
#include "ui/template_actions.h"

using namespace tessaro;

namespace {

// The history starts from the started design.
class UndoWindow : public tessaro::test::ShownWindow {
protected:
    // Presses near the left edge at half height, where check boxes and radio buttons have their
    // indicator, since the middle of a wide control may lie beyond its clickable part. A missing
    // name ends only this helper, not the calling test.
    void click(const char* name) {
        auto* w = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
        QCoreApplication::processEvents();
    }
    // Keys go to the window rather than to a particular control, so they act as its shortcuts.
    // Events are processed before returning, so callers can check the result at once.
    void keys(QKeyCombination k) {
        QTest::keyClick(&window, k.key(), k.keyboardModifiers());
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST_F(UndoWindow, KeysUndoAndRedoAShapeClick) {
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Welome.but")));
    click("ShapeOpt(2)");
    ASSERT_EQ(form.shape(), kRoundedCorners);
    EXPECT_TRUE(window.isWindowModified()) << "the title marks the changed design";
    click("Check1");
    ASSERT_EQ(form.Check1.value(), 0);

    // The two clicks leave three states: rectangle with gradient 1, rounded with 1, rounded with
    // 0. Two undos walk back to the first, which is the unchanged design, so the title's mark
    // goes. Two redos, one by each key, return to the last, and a third changes nothing.
    struct Step { QKeyCombination keys; int shape, gradient; bool modified; } steps[] = {
        {Qt::CTRL | Qt::Key_Z, kRoundedCorners, 1, true},
        {Qt::CTRL | Qt::Key_Z, kRectangle, 1, false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, kRoundedCorners, 1, true},
        {Qt::CTRL | Qt::Key_Y, kRoundedCorners, 0, true},
        {Qt::CTRL | Qt::Key_Y, kRoundedCorners, 0, true},  // nothing more to redo
    };
    for (const Step& s : steps) {
        keys(s.keys);
        EXPECT_EQ(form.shape(), s.shape);
        EXPECT_EQ(form.Check1.value(), s.gradient);
        // The shape's number is also the index in the radio button's name, so the button to check
        // follows from the expected shape.
        EXPECT_EQ(window.findChild<QRadioButton*>(QStringLiteral("ShapeOpt(%1)").arg(s.shape))->isChecked(), true)
            << "the widgets show the restored design";
        EXPECT_EQ(window.isWindowModified(), s.modified);
    }
}

TEST_F(UndoWindow, EditMenuListsItsKeys) {
    auto* undo = window.findChild<QAction*>(QStringLiteral("mnuUndo"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("mnuRedo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_FALSE(undo->isEnabled());
    click("ShapeOpt(1)");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(form.shape(), kRectangle);
    EXPECT_TRUE(redo->isEnabled());
}

TEST_F(UndoWindow, ClosingAChangedDesignAsks) {
    EXPECT_TRUE(window.close()) << "an unchanged design closes without a question";
    // The accepted close has hidden the window, and the clicks that follow need it shown again.
    window.show();
    click("ShapeOpt(3)");
    // The answer is arranged before close(), because close() returns only after the question has
    // been answered. Cancel makes it return false and keeps the window open; Discard lets it go.
    answerSaveChanges(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, QStringLiteral("Save changes to Welome.but?"));
    EXPECT_TRUE(window.isVisible());
    answerSaveChanges(QMessageBox::Discard);
    EXPECT_TRUE(window.close());
}

TEST(WindowPlace, ANewWindowOpensWhereTheLastClosed) {
    QtPlatform platform;
    frmTessaro form(platform);
    attachHandlers(form);
    {
        MainWindow first(form, platform);
        first.show();
        StartUp(form);
        QCoreApplication::processEvents();
        first.setGeometry(QRect(QPoint(40, 70), QSize(700, 680)));
        QCoreApplication::processEvents();
        ASSERT_TRUE(first.close());
    }
    MainWindow next(form, platform);
    ASSERT_TRUE(next.restoreSavedGeometry());
    EXPECT_EQ(next.geometry().size(), QSize(700, 680));
    EXPECT_EQ(next.geometry().topLeft(), QPoint(40, 70));
}

TEST_F(UndoWindow, ATemplateSavedUnderANewNameIsNamedInTheTitleAsSaved) {
    click("ShapeOpt(2)");
    ASSERT_TRUE(window.isWindowModified());
    // What Save Template leaves once the file is written: the design is that file's.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fresh Name.but"));
    form.templatePath = path;
    // The saved text is taken from the design as it stands, after the click, and set with the path
    // before templateFileUsed is called. The title then names the new file and the changed mark
    // goes, without undoing the shape.
    form.savedTemplate = templateText(form);
    form.templateFileUsed(path);
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Fresh Name.but"))) << window.windowTitle().toStdString();
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(form.ButtonTempLabel.caption(), QStringLiteral("Welome.but")) << "the template label stays as it was";
}
