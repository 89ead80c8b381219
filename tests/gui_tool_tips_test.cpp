// Every control of the main window says what it does in its tooltip, from one table, and a
// switch says what changes it elsewhere.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gui/main_window.h"
#include "gui/qt_platform.h"
#include "gui/tool_tips.h"
#include "gui/widgets.h"

using namespace tessaro;

TEST(ToolTips, EveryControlHasOne) {
    QtPlatform platform;
    frmTessaro form(platform);
    MainWindow window(form, platform);
    int controls = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) || dynamic_cast<UpDownWidget*>(w) ||
                             dynamic_cast<SwatchWidget*>(w) || dynamic_cast<DropKindWidget*>(w) ||
                             w->objectName() == QLatin1String("ClientPic") || w->objectName() == QLatin1String("Picture1");
        // Scroll bars that a scroll area or list makes for itself are theirs, not the window's.
        if (!control || w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty()) continue;
        ++controls;
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << w->objectName().toStdString() << " has no tooltip";
    }
    EXPECT_GT(controls, 40) << "the window's controls were found";
    // The table names only controls the window has.
    for (const ControlTip& tip : controlTips())
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(tip.control)), nullptr) << tip.control;
    // Switches say what moves them elsewhere.
    const struct {
        const char* control;
        const char* mentions;
    } switches[] = {{"Check2", "caption box unticks"}, {"Check4", "Reading a script ticks"},
                    {"Check6", "Nudging the caption unticks"}, {"Command2", "ticks Auto Width Button"}};
    for (const auto& s : switches)
        EXPECT_TRUE(window.findChild<QWidget*>(QLatin1String(s.control))->toolTip().contains(QLatin1String(s.mentions)))
            << s.control;
}
