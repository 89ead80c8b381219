#pragma once
// The real main window over a form with every handler attached, shown offscreen and started
// up as the program starts it. The design is marked as saved when the test ends, so that
// closing the window asks nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "gui/main_window.h"
#include "gui/qt_platform.h"
#include "ui/handlers.h"

namespace tessaro::test {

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

    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
};

}  // namespace tessaro::test
