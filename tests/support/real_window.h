#pragma once
// The real program in an X server of its own (Xvfb), for one test: started with the arguments
// a test gives, its windows found by title (xwininfo) and their screenshots read (xwd). Skips
// the test where Xvfb, xwininfo or xwd is not installed.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/x_server.h"
#include "support/xwd.h"

namespace tessaro::test {

inline QString which(const char* tool) {
    return QStandardPaths::findExecutable(QLatin1String(tool));
}

// An X server of its own for one test, and the program started in it.
class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xwd = which("xwd");
        if (xvfb.isEmpty() || xwininfo.isEmpty() || xwd.isEmpty())
            GTEST_SKIP() << "Xvfb, xwininfo or xwd is not installed";
        const QString display = tessaro::test::startXServer(server, xvfb);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());  // never the user's settings
    }
    void TearDown() override {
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
        ASSERT_TRUE(app.waitForStarted(5000));
    }
    // The id of the first window whose title matches, waiting up to waitMs; empty if none.
    QString findWindow(const QString& titlePattern, int waitMs = 15000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < waitMs) {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
            info.waitForFinished(5000);
            const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
            const auto m =
                QRegularExpression(QStringLiteral("(0x[0-9a-f]+) \"") + titlePattern + u'"')
                    .match(out);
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
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    }

    QString xvfb, xwininfo, xwd;
    QTemporaryDir home, work;
    QProcess server, app;
    QProcessEnvironment env;
};

}  // namespace tessaro::test
