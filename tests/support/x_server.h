#pragma once
// An X server (Xvfb) for a test that runs the real program: the server picks a free display
// itself and says which, so that tests run side by side never take the same one.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

namespace tessaro::test {

// Starts `xvfb` in `server` with one screen of `screen` ("WIDTHxHEIGHTxDEPTH"); returns its
// display (":N"), or an empty string when it did not start.
inline QString startXServer(QProcess& server, const QString& xvfb,
                            const QString& screen = QStringLiteral("1024x768x24")) {
    // -noreset: a tool that connects and leaves (xwininfo, xdotool) does not reset the server
    // while the program is connecting.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-noreset")});
    if (!server.waitForStarted(5000)) return {};
    QByteArray told;
    QElapsedTimer clock;
    clock.start();
    while (!told.contains('\n') && clock.elapsed() < 10000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(200);
        told += server.readAllStandardOutput();
    }
    bool isNumber = false;
    const int display = told.trimmed().toInt(&isNumber);
    return isNumber ? QStringLiteral(":%1").arg(display) : QString();
}

}  // namespace tessaro::test
