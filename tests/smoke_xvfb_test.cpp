// The real program in a real X server: its window appears with its title and shows the
// start-up button in its colours.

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

#include "support/xwd.h"

namespace {

QString which(const char* tool) { return QStandardPaths::findExecutable(QLatin1String(tool)); }

}  // namespace

TEST(RealWindow, StartsInAnXServerAndShowsTheDefaultButton) {
    const QString xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xwd = which("xwd");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xwd.isEmpty())
        GTEST_SKIP() << "Xvfb, xwininfo or xwd is not installed";

    QTemporaryDir home;
    QProcess server;
    int number = 90 + static_cast<int>(QCoreApplication::applicationPid() % 100);
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) ++number;  // a free display
    const QString display = QStringLiteral(":%1").arg(number);
    server.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    QThread::msleep(500);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());  // never the user's settings
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(TESSARO_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(5000));

    // Find the window by its title.
    QString id;
    QElapsedTimer timer;
    timer.start();
    while (id.isEmpty() && timer.elapsed() < 15000) {
        QProcess info;
        info.setProcessEnvironment(env);
        info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
        info.waitForFinished(5000);
        const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("(0x[0-9a-f]+) \"Tessaro Version 1\\.0   [^\"]*\"")).match(out);
        if (m.hasMatch()) id = m.captured(1);
        else QThread::msleep(200);
    }
    ASSERT_FALSE(id.isEmpty()) << "no window titled \"Tessaro Version 1.0 ...\" appeared";
    QThread::msleep(800);  // let it paint

    QProcess shot;
    shot.setProcessEnvironment(env);
    shot.start(xwd, {QStringLiteral("-id"), id, QStringLiteral("-silent")});
    ASSERT_TRUE(shot.waitForFinished(10000));
    const QImage image = tessaro::test::readXwd(shot.readAllStandardOutput());
    ASSERT_FALSE(image.isNull()) << "could not read the screenshot";

    int cyan = 0, black = 0, lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            cyan += p == qRgb(0, 255, 255);
            black += p == qRgb(0, 0, 0);
            lit += p == qRgb(168, 32, 200);
        }
    EXPECT_GT(cyan, 500) << "the cyan inlay of the default button";
    EXPECT_GT(black, 50000) << "the black preview area";
    EXPECT_GT(lit, 50) << "ring 1 of the gradient bevel";

    app.terminate();
    if (!app.waitForFinished(5000)) app.kill();
    server.terminate();
    server.waitForFinished(5000);
}
