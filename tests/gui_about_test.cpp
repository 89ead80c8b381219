// The about box of the real window, offscreen: "&About" opens one box; while it is open, a
// second "&About" brings that box to the front instead of opening another.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "gui/about_box.h"
#include "gui/main_window.h"

using namespace tessaro;

namespace {

QList<AboutBox*> openBoxes() {
    QList<AboutBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<AboutBox*>(w); box && box->isVisible()) boxes << box;
    return boxes;
}

}  // namespace

TEST(AboutMenu, OpensOneBoxAndBringsItToTheFront) {
    QtPlatform platform;
    frmTessaro form(platform);
    MainWindow window(form, platform);
    platform.setMainWindow(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* about = window.findChild<QAction*>(QStringLiteral("mnuAbout"));
    ASSERT_NE(about, nullptr);

    about->trigger();
    QApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    AboutBox* box = openBoxes().first();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tessaro Info"));
    EXPECT_EQ(box->size(), QSize(242, 172));
    EXPECT_EQ(box->pos(), window.frameGeometry().topLeft() + QPoint(100, 50));

    // The user moves the box and goes back to the main window; About again.
    box->move(box->pos() + QPoint(30, 20));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    about->trigger();
    QApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1) << "no second box";
    EXPECT_EQ(openBoxes().first(), box);
    EXPECT_TRUE(QTest::qWaitForWindowActive(box)) << "the box comes to the front";
    EXPECT_EQ(box->pos(), window.frameGeometry().topLeft() + QPoint(100, 50)) << "placed as at its first opening";
    EXPECT_TRUE(window.isEnabled()) << "the main window stays usable";

    // Closed with its close box, the next About opens a new one at its place.
    box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openBoxes().isEmpty());
    about->trigger();
    QApplication::processEvents();
    ASSERT_EQ(openBoxes().size(), 1);
    EXPECT_EQ(openBoxes().first()->pos(), window.frameGeometry().topLeft() + QPoint(100, 50));
}
