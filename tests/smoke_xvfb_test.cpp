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

#include "support/x_server.h"
#include "support/xwd.h"

namespace {

// Each test drives the built program inside its own Xvfb server and judges it from outside, by the
// window titles that xwininfo lists and the pixels that xwd captures. SetUp starts the server and
// builds the environment that the program and both tools share, so it has to come before any
// helper. A test then starts the program, polls for a window id, takes a picture of that id and
// counts exact colours in it.
QString which(const char* tool) { return QStandardPaths::findExecutable(QLatin1String(tool)); }

// An X server of its own for one test, and the program started in it.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xwd = which("xwd");
        // The skip leaves SetUp at once and the test body does not run, but TearDown still does.
        if (xvfb.isEmpty() || xwininfo.isEmpty() || xwd.isEmpty()) GTEST_SKIP() << "Xvfb, xwininfo or xwd is not installed";
        const QString display = tessaro::test::startXServer(server, xvfb);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // test_main.cpp sets this to offscreen in the test process, and systemEnvironment() copies
        // it. Left in, the program would open no window in the X server.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());  // never the user's settings
    }
    void TearDown() override {
        // The program goes first, while its display still exists. Both states are checked because
        // a skipped or failed SetUp leaves processes that never ran.
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(5000)) app.kill();
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }
    void startProgram(const QStringList& args) {
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(TESSARO_BINARY), args);
        // This waits for the process only; its window comes later, which is why findWindow polls.
        ASSERT_TRUE(app.waitForStarted(5000));
    }
    // The id of the first window whose title matches, waiting up to waitMs; empty if none.
    QString findWindow(const QString& titlePattern, int waitMs = 15000) {
        QElapsedTimer timer;
        timer.start();
        // The limit is checked between rounds, so a slow xwininfo call can run past waitMs.
        while (timer.elapsed() < waitMs) {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
            info.waitForFinished(5000);
            const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
            // The pattern has to cover the whole title, since a quote must stand on each side of
            // it. Group 1 is the id, in the form xwd takes after -id.
            const auto m = QRegularExpression(QStringLiteral("(0x[0-9a-f]+) \"") + titlePattern + u'"').match(out);
            if (m.hasMatch()) return m.captured(1);
            QThread::msleep(200);
        }
        return {};
    }
    QImage screenshot(const QString& id) {
        QProcess shot;
        shot.setProcessEnvironment(env);
        shot.start(xwd, {QStringLiteral("-id"), id, QStringLiteral("-silent")});
        shot.waitForFinished(10000);
        return tessaro::test::readXwd(shot.readAllStandardOutput());
    }
    static int count(const QImage& image, QRgb colour) {
        int n = 0;
        // readXwd makes RGB32 images, whose pixels read back with alpha 255 just as qRgb builds
        // them, so plain equality works. Close shades do not count, and a null image gives 0.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    }

    QString xvfb, xwininfo, xwd;
    QTemporaryDir home, work;
    QProcess server, app;
    QProcessEnvironment env;
};

// This is a regular expression, so the dot is escaped; the last part takes whatever follows the
// three spaces up to the closing quote.
const QString kMainTitle = QStringLiteral("Tessaro Version 1\\.0   [^\"]*");

}  // namespace

TEST_F(RealWindow, StartsInAnXServerAndShowsTheDefaultButton) {
    startProgram({});
    const QString id = findWindow(kMainTitle);
    ASSERT_FALSE(id.isEmpty()) << "no window titled \"Tessaro Version 1.0 ...\" appeared";
    QThread::msleep(800);  // let it paint
    const QImage image = screenshot(id);
    ASSERT_FALSE(image.isNull()) << "could not read the screenshot";
    EXPECT_GT(count(image, qRgb(0, 255, 255)), 500) << "the cyan inlay of the default button";
    EXPECT_GT(count(image, qRgb(0, 0, 0)), 50000) << "the black preview area";
    EXPECT_GT(count(image, qRgb(168, 32, 200)), 50) << "ring 1 of the gradient bevel";
}

TEST_F(RealWindow, StartedWithATemplateShowsItsButton) {
    const QString templ = work.filePath(QStringLiteral("Green Corners.but"));
    // The program gets a copy in the scratch folder, so the source tree's template is not the file
    // it opens.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/Green Corners.but"), templ));
    startProgram({templ});
    const QString id = findWindow(kMainTitle);
    ASSERT_FALSE(id.isEmpty()) << "no main window appeared";
    QThread::msleep(800);
    const QImage image = screenshot(id);
    ASSERT_FALSE(image.isNull()) << "could not read the screenshot";
    EXPECT_GT(count(image, qRgb(64, 160, 64)), 500) << "the green inlay of the template's button";
    EXPECT_LT(count(image, qRgb(0, 255, 255)), 50) << "the start-up design's cyan inlay is gone";
    // The message would have come up before the window painted.
    EXPECT_TRUE(findWindow(QStringLiteral("OPEN BUTTON TEMPLATE"), 1000).isEmpty()) << "a readable template shows no message";
}

TEST_F(RealWindow, StartedWithAFileThatIsNotATemplateSaysSoInAMessageBox) {
    // Nothing creates this file, so the path leads nowhere.
    startProgram({work.filePath(QStringLiteral("missing.but"))});
    EXPECT_FALSE(findWindow(QStringLiteral("OPEN BUTTON TEMPLATE")).isEmpty()) << "no message box about the file appeared";
    // Nobody answers the box, so it is still open during this search; TearDown ends the program
    // with it.
    EXPECT_FALSE(findWindow(kMainTitle).isEmpty()) << "the main window is there behind it";
}
