// The real program in a real X server: a click on a shape changes the button, and Ctrl+Z
// typed into the window brings the first button back, pixel for pixel; F1 opens the help and
// Ctrl+Q closes the window, asking first while the design has changed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <QMenuBar>
#include <QStatusBar>

#include "gui/main_window.h"
#include "gui/qt_platform.h"
#include "support/x_server.h"
#include "support/xwd.h"

namespace {

// The heights of the window's menu bar and status bar, as the same window made here (same
// fonts, same style) has them: the client's 620 rows lie between the two.
struct WindowBars {
    int menu = 0, status = 0;
};
WindowBars windowBars() {
    tessaro::QtPlatform platform;
    tessaro::frmTessaro form(platform);
    tessaro::MainWindow window(form, platform);
    return {window.menuBar()->sizeHint().height(), window.statusBar()->sizeHint().height()};
}


QString which(const char* tool) { return QStandardPaths::findExecutable(QLatin1String(tool)); }

class RealSession {
public:
    // An X server with one screen of `screen` ("WIDTHxHEIGHTxDEPTH") pixels; `scale` is the
    // device pixel ratio the program draws at.
    explicit RealSession(const QString& xvfb, const QString& screen = QStringLiteral("1024x768x24"), int scale = 1) {
        display_ = tessaro::test::startXServer(server_, xvfb, screen);
        started_ = !display_.isEmpty();
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), display_);
        env_.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env_.insert(QStringLiteral("TESSARO_HOME"), home_.path());
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        if (scale != 1) env_.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    }
    // The program's settings file in this session.
    QString settingsFile() const { return home_.filePath(QStringLiteral("Tessaro/Tessaro.conf")); }
    ~RealSession() {
        for (QProcess* p : {&app_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
        }
    }
    bool started() const { return started_; }
    bool appRunning() const { return app_.state() != QProcess::NotRunning; }
    bool appEnds(int ms) { return app_.waitForFinished(ms); }
    bool startApp() {
        app_.setProcessEnvironment(env_);
        app_.start(QStringLiteral(TESSARO_BINARY), {});
        return app_.waitForStarted(5000);
    }
    QString run(const QString& tool, const QStringList& args, QByteArray* out = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(tool, args);
        p.waitForFinished(10000);
        const QByteArray bytes = p.readAllStandardOutput();
        if (out) *out = bytes;
        return QString::fromLocal8Bit(bytes);
    }

private:
    QTemporaryDir home_;
    QString display_;
    QProcessEnvironment env_;
    QProcess server_, app_;
    bool started_ = false;
};

}  // namespace

TEST(RealWindowUndo, CtrlZUndoesAShapeClick) {
    const QString xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xwd = which("xwd"),
                  xdotool = which("xdotool");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xwd.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "Xvfb, xwininfo, xwd or xdotool is not installed";

    RealSession x(xvfb);
    ASSERT_TRUE(x.started());
    ASSERT_TRUE(x.startApp());

    // The window, by its title; then the "Rounded Corners" option, by its place.
    QString id;
    QElapsedTimer timer;
    timer.start();
    while (id.isEmpty() && timer.elapsed() < 15000) {
        const QString out = x.run(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
        const auto m = QRegularExpression(QStringLiteral("(0x[0-9a-f]+) \"Tessaro Version 1\\.0   [^\"]*\"")).match(out);
        if (m.hasMatch()) id = m.captured(1);
        else QThread::msleep(200);
    }
    ASSERT_FALSE(id.isEmpty()) << "no Tessaro window appeared";
    QThread::msleep(800);

    const WindowBars bars = windowBars();
    auto shot = [&] {
        QByteArray bytes;
        x.run(xwd, {QStringLiteral("-id"), id, QStringLiteral("-silent")}, &bytes);
        const QImage image = tessaro::test::readXwd(bytes);
        // The preview area: the bottom 200 rows of the window's client, inside its 8-pixel
        // margins.
        return image.isNull() ? image : image.copy(8, image.height() - bars.status - 205, 600, 190);
    };
    const QImage start = shot();
    ASSERT_FALSE(start.isNull()) << "could not read the screenshot";

    // The window's top-left on the screen and the height of its menu bar: the client starts
    // where the window's height minus the client's 620 rows does.
    const QString info = x.run(xwininfo, {QStringLiteral("-id"), id});
    const int left = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(\\d+)")).match(info).captured(1).toInt();
    const int top = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(\\d+)")).match(info).captured(1).toInt();
    const int height = QRegularExpression(QStringLiteral("Height:\\s+(\\d+)")).match(info).captured(1).toInt();
    ASSERT_EQ(height, bars.menu + 620 + bars.status) << "the window is its menu bar, client and status bar";
    const int clientTop = top + height - 620 - bars.status;
    // "Button Settings" sits at (8, 48) in the client, the third shape option 16 + 28 rows down.
    const int shapeX = left + 8 + 8 + 20, shapeY = clientTop + 48 + 16 + 28 + 7;
    x.run(xdotool, {QStringLiteral("mousemove"), QString::number(shapeX), QString::number(shapeY),
                    QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(800);
    const QImage changed = shot();
    ASSERT_NE(changed, start) << "the shape click did not change the button";

    x.run(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    x.run(xdotool, {QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+z")});
    QThread::msleep(800);
    EXPECT_EQ(shot(), start) << "Ctrl+Z brings the first button back";

    x.run(xdotool, {QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("ctrl+y")});
    QThread::msleep(800);
    EXPECT_EQ(shot(), changed) << "Ctrl+Y makes the change again";
}

TEST(RealWindowKeys, F1OpensTheHelpAndCtrlQClosesAskingFirstWhenChanged) {
    const QString xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xdotool = which("xdotool");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "Xvfb, xwininfo or xdotool is not installed";
    RealSession x(xvfb);
    ASSERT_TRUE(x.started());
    ASSERT_TRUE(x.startApp());
    // A window by its title, waited for.
    auto window = [&](const QString& title) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000) {
            const QString out = x.run(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
            const auto m = QRegularExpression(QStringLiteral("(0x[0-9a-f]+) \"") + title).match(out);
            if (m.hasMatch()) return m.captured(1);
            QThread::msleep(200);
        }
        return QString();
    };
    const WindowBars bars = windowBars();
    const QString id = window(QStringLiteral("Tessaro Version 1\\.0   "));
    ASSERT_FALSE(id.isEmpty()) << "no Tessaro window appeared";
    QThread::msleep(800);
    // Keys typed into the main window: the keyboard focus is moved there (from the help window,
    // once it is open) and waited for, so that the program has the window active when they come.
    const auto key = [&](const char* keys) {
        const QString wanted = QString::number(id.toULongLong(nullptr, 16));
        QElapsedTimer timer;
        timer.start();
        do {
            x.run(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
            QThread::msleep(200);
        } while (x.run(xdotool, {QStringLiteral("getwindowfocus")}).trimmed() != wanted && timer.elapsed() < 5000);
        QThread::msleep(300);
        x.run(xdotool, {QStringLiteral("key"), QLatin1String(keys)});
        QThread::msleep(800);
    };
    // Whether the title marks the design changed ("*"), waited for until it is `changed` (a
    // loaded machine may take longer than a pause to handle a click or a key).
    const auto markedChanged = [&](bool changed) {
        QElapsedTimer timer;
        timer.start();
        bool marked = !changed;
        while (timer.elapsed() < 10000) {
            marked = x.run(xdotool, {QStringLiteral("getwindowname"), id}).trimmed().endsWith(u'*');
            if (marked == changed) break;
            QThread::msleep(200);
        }
        return marked;
    };

    // A change to the design (the "Rounded Corners" shape, as above), then Ctrl+Q: the program
    // asks and stays; Escape cancels.
    const QString info = x.run(xwininfo, {QStringLiteral("-id"), id});
    const int left = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(\\d+)")).match(info).captured(1).toInt();
    const int top = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(\\d+)")).match(info).captured(1).toInt();
    const int height = QRegularExpression(QStringLiteral("Height:\\s+(\\d+)")).match(info).captured(1).toInt();
    x.run(xdotool, {QStringLiteral("mousemove"), QString::number(left + 36),
                    QString::number(top + height - 620 - bars.status + 48 + 16 + 28 + 7), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(markedChanged(true)) << "the shape click did not change the design";
    key("ctrl+q");
    EXPECT_FALSE(x.appEnds(1500)) << "Ctrl+Q closed a changed design without asking";
    x.run(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")});
    QThread::msleep(800);
    ASSERT_TRUE(x.appRunning());

    // The change taken back: F1 opens the help, and Ctrl+Q closes at once.
    key("ctrl+z");
    ASSERT_FALSE(markedChanged(false)) << "Ctrl+Z did not take the change back";
    key("F1");
    EXPECT_FALSE(window(QStringLiteral("Tessaro Help\"")).isEmpty()) << "F1 opened no help window";
    key("ctrl+q");
    EXPECT_TRUE(x.appEnds(5000)) << "Ctrl+Q did not close the window";
}

TEST(RealWindowFit, TheWholeWindowOpensOnAHighDensityScreen) {
    const QString xvfb = which("Xvfb"), xwininfo = which("xwininfo"), xdotool = which("xdotool");
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "Xvfb, xwininfo or xdotool is not installed";
    // Where a window left on a larger screen was kept: far to the right and below.
    QWidget elsewhere;
    elsewhere.setGeometry(2600, 1400, 632, 700);
    const QByteArray farAway = elsewhere.saveGeometry();
    const struct {
        const char* screen;  // in device pixels, drawn at a ratio of 2
        bool kept;           // started with the far-away place kept
    } cases[] = {
        {"2732x1536x24", false},  // 1366 x 768 logical
        {"2732x1536x24", true},
        {"1366x768x24", false},  // 683 x 384 logical: the settings scroll
    };
    for (const auto& c : cases) {
        RealSession x(xvfb, QLatin1String(c.screen), 2);
        ASSERT_TRUE(x.started());
        if (c.kept) {
            QSettings kept(x.settingsFile(), QSettings::IniFormat);
            kept.setValue(QStringLiteral("window/geometry"), farAway);
        }
        ASSERT_TRUE(x.startApp());
        QString id;
        for (int i = 0; i < 40 && id.isEmpty(); ++i) {
            QThread::msleep(250);
            id = x.run(xdotool, {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Tessaro Version 1\\.0   ")})
                     .section(u'\n', 0, 0)
                     .trimmed();
        }
        ASSERT_FALSE(id.isEmpty()) << "no Tessaro window appeared on " << c.screen;
        QThread::msleep(800);
        const QString info = x.run(xwininfo, {QStringLiteral("-id"), id});
        const auto number = [&](const char* what) {
            return QRegularExpression(QLatin1String(what) + QStringLiteral(":\\s+(-?\\d+)")).match(info).captured(1).toInt();
        };
        const QStringList size = QString::fromLatin1(c.screen).split(u'x');
        const QRect screen(0, 0, size[0].toInt(), size[1].toInt());
        const QRect window(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                           number("Height"));
        EXPECT_TRUE(screen.contains(window)) << c.screen << (c.kept ? " (kept far away)" : "") << ": window at "
                                             << window.x() << "," << window.y() << " " << window.width() << "x"
                                             << window.height();
        EXPECT_GT(window.height(), 300) << c.screen;
    }
}
