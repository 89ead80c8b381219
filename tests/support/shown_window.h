#pragma once
// The real main window over a form with every handler attached, shown offscreen and started
// up as the program starts it. The design is marked as saved when the test ends, so that
// closing the window asks nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "gui/main_window.h"
#include "gui/qt_platform.h"
#include "ui/handlers.h"

namespace tessaro::test {

// Answers the next message box with the button `which` once it is open, keeping its text in
// *asked.
inline void answerNextMessageBox(QMessageBox::StandardButton which, QString* asked) {
    QTimer::singleShot(50, [which, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *asked = box->text();
        box->button(which)->click();
    });
}

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        attachHandlers(form);
        window.show();
        platform.setMainWindow(&window);
        StartUp(form);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.savedTemplate.clear();
        window.hide();
    }

    // Answers the next "Save changes" question with `which`; its text goes to `asked`.
    void answerSaveChanges(QMessageBox::StandardButton which) {
        asked.clear();
        answerNextMessageBox(which, &asked);
    }

    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
    QString asked;
};

}  // namespace tessaro::test
