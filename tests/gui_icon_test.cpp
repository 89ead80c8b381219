// The program's icon: built into the program from the pictures in the sources, shown by the
// main window and the about box.

#include <gtest/gtest.h>

#include <QLabel>

#include "gui/about_box.h"
#include "gui/main_window.h"
#include "ui/handlers.h"

using namespace tessaro;

// Walks the six sizes and compares what the icon gives for each with the PNG of that size in the
// source folder. The size goes into every failure message, as all six share these lines.
TEST(ProgramIcon, HoldsEverySizeDrawnForItPixelForPixel) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage kept(QStringLiteral(TESSARO_SOURCE_DIR "/packaging/icons/%1.png").arg(size));
        ASSERT_FALSE(kept.isNull()) << size;
        // Asked separately because QIcon can scale a larger picture down to a size it does not
        // hold.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // Both sides go to one format first, since QImage's comparison also looks at the format.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32),
                  kept.convertToFormat(QImage::Format_RGB32))
            << size;
    }
}

TEST(ProgramIcon, TheMainWindowAndTheAboutBoxShowIt) {
    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
    const QImage icon48 = programIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window.windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_RGB32), icon48);

    AboutBox about(&window);
    // Labels without a picture are skipped, so this flag is what fails the test when no label has
    // one.
    bool shown = false;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        if (picture.isNull()) continue;
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), icon48);
        EXPECT_TRUE(QRect(QPoint(0, 0), about.size()).contains(label->geometry())) << "the picture fits in the box";
        shown = true;
    }
    EXPECT_TRUE(shown) << "the about box shows a picture";
}
