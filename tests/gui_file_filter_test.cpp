#include <gtest/gtest.h>

#include "gui/qt_platform.h"

using namespace tessaro;

TEST(FileDialogFilter, TheOperationsFiltersInQtsForm) {
    struct Case { const char* filter; const char* qt; } cases[] = {
        {"Button Templates|*.but", "Button Templates (*.but)"},
        {"Script Files|*.txt", "Script Files (*.txt)"},
        {"Button Bitmap Files|*.bmp", "Button Bitmap Files (*.bmp)"},
        {"Pictures|*.bmp;*.jpg|All|*.*", "Pictures (*.bmp *.jpg);;All (*.*)"},
    };
    for (auto c : cases) EXPECT_EQ(toQtFilter(QString::fromLatin1(c.filter)), QString::fromLatin1(c.qt)) << c.filter;
}
