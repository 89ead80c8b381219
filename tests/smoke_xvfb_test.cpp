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

namespace {

QString which(const char* tool) { return QStandardPaths::findExecutable(QLatin1String(tool)); }

// Reads an XWD screenshot of a 24-bit TrueColor window into a QImage.
QImage readXwd(const QByteArray& d) {
    auto be32 = [&](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + 4 * i;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    };
    if (d.size() < 100) return {};
    const quint32 headerSize = be32(0), format = be32(2), width = be32(4), height = be32(5);
    const quint32 byteOrder = be32(7), bpp = be32(11), bytesPerLine = be32(12);
    const quint32 redMask = be32(14), greenMask = be32(15), blueMask = be32(16), ncolors = be32(19);
    if (format != 2 || bpp != 32 || width == 0 || height == 0 || width > 8192 || height > 8192) return {};
    const qint64 start = qint64(headerSize) + 12 * qint64(ncolors);
    if (d.size() < start + qint64(bytesPerLine) * height) return {};
    auto shiftOf = [](quint32 mask) { int s = 0; while (mask && !(mask & 1)) { mask >>= 1; ++s; } return s; };
    QImage img(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        for (quint32 x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + start + y * bytesPerLine + 4 * x;
            const quint32 v = byteOrder == 0 ? (quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0])
                                             : (quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]);
            img.setPixel(int(x), int(y), qRgb(int((v & redMask) >> shiftOf(redMask)), int((v & greenMask) >> shiftOf(greenMask)),
                                              int((v & blueMask) >> shiftOf(blueMask))));
        }
    }
    return img;
}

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
    const QImage image = readXwd(shot.readAllStandardOutput());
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
