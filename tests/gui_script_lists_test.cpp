// The two script lists as real widgets, offscreen: a script of 15 rows loaded through "Open
// Script File", then List2 scrolled by the wheel, the keys, its thumb and a click. After each,
// List1 shows the same top row as List2, and what stands on screen in each list is its rows in
// file order (the window's pixels equal a fresh drawing of the list).

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "gui/files_panel.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

struct ListsWindow {
    StartedForm s;
    QWidget client;
    QListWidget* list2 = nullptr;
    QListWidget* list1 = nullptr;

    ListsWindow() {
        client.resize(632, 240);
        buildFilesPanel(&client, s.form);
        list2 = client.findChild<QListWidget*>(QStringLiteral("List2"));
        list1 = client.findChild<QListWidget*>(QStringLiteral("List1"));
        client.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&client));
    }

    // Loads a script of `rows` rows through the button, as the user would.
    void loadScript(int rows) {
        QByteArray text;
        for (int i = 0; i < rows; ++i) text += QStringLiteral("name%1,Caption %1\r\n").arg(i).toLatin1();
        const QString path = s.file(QStringLiteral("script.txt"));
        ASSERT_TRUE(test::writeBytes(path, text));
        s.platform.fileAnswers.push_back(path);
        s.form.Command2.press();
        ASSERT_EQ(s.form.List2.count(), rows);
        settle();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    static int topRow(QListWidget* w) { return w->indexAt(QPoint(4, 2)).row(); }

    // What the window shows of a list's rows, against the same list drawn afresh.
    QImage onScreen(QListWidget* w) const {
        QWidget* vp = w->viewport();
        const QPoint at = vp->mapTo(&client, QPoint(0, 0));
        return client.screen()
            ->grabWindow(client.winId(), at.x(), at.y(), vp->width(), vp->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QImage drawn(QListWidget* w) {
        return w->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void expectInStep(const std::string& after) {
        settle();
        const int top = topRow(list2);
        EXPECT_EQ(topRow(list1), top) << after;
        EXPECT_EQ(list1->verticalScrollBar()->value(), list2->verticalScrollBar()->value()) << after;
        EXPECT_EQ(s.form.List2.topIndex(), top) << after;
        EXPECT_EQ(s.form.List1.topIndex(), top) << after;
        for (QListWidget* w : {list2, list1}) {
            const QImage screen = onScreen(w);
            const QImage fresh = drawn(w);
            ASSERT_EQ(screen.size(), fresh.size()) << after;
            EXPECT_TRUE(screen == fresh) << after << ": " << w->objectName().toStdString()
                                         << " does not show its rows in file order";
        }
    }
};

void wheel(QListWidget* w, int notches) {
    QWidget* vp = w->viewport();
    const QPointF at(vp->width() / 2.0, vp->height() / 2.0);
    QWheelEvent e(at, vp->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &e);
}

}  // namespace

TEST(ScriptLists, AfterLoadingTheTopRowsShowWithTheThumbsAtTheTop) {
    ListsWindow w;
    w.loadScript(15);
    for (QListWidget* list : {w.list2, w.list1}) {
        QScrollBar* bar = list->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0) << "15 rows do not fit in the list";
        EXPECT_EQ(bar->value(), 0) << list->objectName().toStdString();
        EXPECT_EQ(ListsWindow::topRow(list), 0) << list->objectName().toStdString();
    }
    EXPECT_EQ(w.list1->item(14)->text(), QStringLiteral("name14"));
    w.expectInStep("loading");

    // A second, shorter script after the lists were scrolled starts at the top again.
    w.list2->verticalScrollBar()->setValue(w.list2->verticalScrollBar()->maximum());
    w.expectInStep("scrolling to the end");
    w.loadScript(12);
    EXPECT_EQ(ListsWindow::topRow(w.list2), 0);
    w.expectInStep("loading a second script");
}

TEST(ScriptLists, WhateverScrollsTheCaptionsScrollsTheSaveNames) {
    ListsWindow w;
    w.loadScript(15);
    const int last = w.list2->verticalScrollBar()->maximum();
    ASSERT_GE(last, 2);

    struct Step {
        const char* what;
        std::function<void()> act;
        int top;  // List2's top row afterwards, -1 where only "in step" is asked
    };
    const Step steps[] = {
        {"a wheel notch down", [&] { wheel(w.list2, 1); }, -1},
        {"a wheel notch back up", [&] { wheel(w.list2, -1); }, 0},
        {"the Down key through every row",
         [&] {
             w.list2->setFocus();
             for (int i = 0; i < 15; ++i) {
                 QTest::keyClick(w.list2, Qt::Key_Down);
                 w.expectInStep("Down key " + std::to_string(i));
             }
         },
         last},
        {"the Home key", [&] { QTest::keyClick(w.list2, Qt::Key_Home); }, 0},
        {"the Page Down key, twice",
         [&] {
             QTest::keyClick(w.list2, Qt::Key_PageDown);
             QTest::keyClick(w.list2, Qt::Key_PageDown);
         },
         -1},
        {"the thumb dragged to the end", [&] { w.list2->verticalScrollBar()->setSliderPosition(last); }, last},
        {"the thumb dragged back to the top", [&] { w.list2->verticalScrollBar()->setSliderPosition(0); }, 0},
        {"a click on the half-shown bottom row",
         [&] {
             QWidget* vp = w.list2->viewport();
             const int top = ListsWindow::topRow(w.list2);
             QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(10, vp->height() - 2));
             // The view brings a half-shown row into sight once a double click can no longer come.
             EXPECT_TRUE(QTest::qWaitFor([&] { return ListsWindow::topRow(w.list2) != top; }, 5000))
                 << "the clicked row was not brought into sight";
         },
         -1},
    };
    for (const Step& step : steps) {
        const int before = ListsWindow::topRow(w.list2);
        step.act();
        w.expectInStep(step.what);
        const int after = ListsWindow::topRow(w.list2);
        if (step.top >= 0) EXPECT_EQ(after, step.top) << step.what;
        else EXPECT_NE(after, before) << step.what << " scrolled nothing";
    }
    EXPECT_EQ(w.s.form.TextOnButton.text(), w.s.form.List2.items()[w.s.form.List2.selected()])
        << "the row clicked last is on the button";
}

TEST(ScriptLists, ScrollingTheSaveNamesLeavesTheCaptionsWhereTheyAre) {
    ListsWindow w;
    w.loadScript(15);
    wheel(w.list1, 2);
    ListsWindow::settle();
    EXPECT_GT(ListsWindow::topRow(w.list1), 0);
    EXPECT_EQ(ListsWindow::topRow(w.list2), 0);
    EXPECT_EQ(w.s.form.List2.topIndex(), 0);
    EXPECT_TRUE(w.onScreen(w.list1) == ListsWindow::drawn(w.list1));
}
