// The real program in a real X server: its window appears with its title and shows the
// start-up button in its colours, or the template it was started with.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/real_window.h"

namespace {

using tessaro::test::RealWindow;

// A regular expression: the escaped dot matches only a dot, and the tail takes whatever follows
// the three spaces, up to a double quote.
const QString kMainTitle = QStringLiteral("Tessaro Version 1\\.0   [^\"]*");

}  // namespace

TEST_F(RealWindow, StartsInAnXServerAndShowsTheDefaultButton) {
    startProgram({});
    const QString id = findWindow(kMainTitle);
    ASSERT_FALSE(id.isEmpty()) << "no window titled \"Tessaro Version 1.0 ...\" appeared";
    QThread::msleep(800);  // let it paint
    // Taken by the id found above, so both lookups are asserted first: without a window or an
    // image the colour counts would mean nothing.
    const QImage image = screenshot(id);
    ASSERT_FALSE(image.isNull()) << "could not read the screenshot";
    EXPECT_GT(count(image, qRgb(0, 255, 255)), 500) << "the cyan inlay of the default button";
    // The counts are floors, not exact areas: 50000 is under half of a 600 x 190 preview (114000
    // pixels), which leaves room for the button.
    EXPECT_GT(count(image, qRgb(0, 0, 0)), 50000) << "the black preview area";
    EXPECT_GT(count(image, qRgb(168, 32, 200)), 50) << "ring 1 of the gradient bevel";
}

TEST_F(RealWindow, StartedWithATemplateShowsItsButton) {
    const QString templ = work.filePath(QStringLiteral("Green Corners.but"));
    // The program is given a copy, so the template in the source tree stays as it is.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/Green Corners.but"), templ));
    startProgram({templ});
    const QString id = findWindow(kMainTitle);
    ASSERT_FALSE(id.isEmpty()) << "no main window appeared";
    QThread::msleep(800);
    const QImage image = screenshot(id);
    ASSERT_FALSE(image.isNull()) << "could not read the screenshot";
    EXPECT_GT(count(image, qRgb(64, 160, 64)), 500) << "the green inlay of the template's button";
    // A program that ignored its argument would fail here: the start-up design must show over 500
    // cyan pixels in the test above.
    EXPECT_LT(count(image, qRgb(0, 255, 255)), 50) << "the start-up design's cyan inlay is gone";
    // The message would have come up before the window painted.
    EXPECT_TRUE(findWindow(QStringLiteral("OPEN BUTTON TEMPLATE"), 1000).isEmpty()) << "a readable template shows no message";
}

TEST_F(RealWindow, StartedWithAFileThatIsNotATemplateSaysSoInAMessageBox) {
    // This test creates no such file, so the path leads nowhere.
    startProgram({work.filePath(QStringLiteral("missing.but"))});
    EXPECT_FALSE(findWindow(QStringLiteral("OPEN BUTTON TEMPLATE")).isEmpty()) << "no message box about the file appeared";
    // Nothing has closed the message box, so the main window must exist while it is still open.
    EXPECT_FALSE(findWindow(kMainTitle).isEmpty()) << "the main window is there behind it";
}
