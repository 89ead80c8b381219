// The real program in a real X server under the desktop's language: the window's title and its
// message boxes in that language, from the translations built into the program, and in English
// where the desktop's language is English or C.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/ts_file.h"
#include "support/x_server.h"

namespace {

QString which(const char* tool) {
    return QStandardPaths::findExecutable(QLatin1String(tool));
}

// The translation of `source` in `context` for `language`; the source itself for English.
QString translated(const QString& language, const char* context, const char* source) {
    if (language.isEmpty()) return QString::fromUtf8(source);
    const auto messages = tessaro::test::readTsFile(
        QStringLiteral(TESSARO_SOURCE_DIR "/translations/tessaro_%1.ts").arg(language));
    for (const auto& m : messages)
        if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source))
            return m.translation;
    return {};
}

// A window title as a pattern for xwininfo's list: the title, then anything (the design's name).
QString titlePattern(const QString& title) {
    return QRegularExpression::escape(title) + QStringLiteral("[^\"]*");
}

class LanguageWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = which("Xvfb"), xwininfo = which("xwininfo");
        if (xvfb.isEmpty() || xwininfo.isEmpty())
            GTEST_SKIP() << "Xvfb or xwininfo is not installed";
    }
    void TearDown() override { stop(); }
    void stop() {
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(5000)) app.kill();
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }
    // Starts an X server and the program in it, asked to open a template that is not there.
    void startUnder(const QString& lang) {
        const QString display = tessaro::test::startXServer(server, xvfb);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
        env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(TESSARO_BINARY), {home.filePath(QStringLiteral("missing.but"))});
        ASSERT_TRUE(app.waitForStarted(5000));
    }
    // Whether a window whose title matches appears within waitMs.
    bool windowAppears(const QString& pattern, int waitMs = 15000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < waitMs) {
            // xwininfo writes the titles in its own locale's character set: UTF-8, whatever the
            // program's language.
            QProcessEnvironment utf8 = env;
            utf8.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            QProcess info;
            info.setProcessEnvironment(utf8);
            info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
            info.waitForFinished(5000);
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            if (QRegularExpression(QStringLiteral("0x[0-9a-f]+ \"") + pattern + u'"')
                    .match(out)
                    .hasMatch())
                return true;
            QThread::msleep(200);
        }
        return false;
    }

    QString xvfb, xwininfo;
    QTemporaryDir home;
    QProcess server, app;
    QProcessEnvironment env;
};

}  // namespace

TEST_F(LanguageWindow, TheTitleAndTheMessageBoxesSpeakTheDesktopsLanguage) {
    const struct {
        const char* lang;
        const char* language;  // whose translation the window shows; empty: English
    } cases[] = {{"de_DE.UTF-8", "de"},
                 {"fr_FR.UTF-8", "fr"},
                 {"es_ES.UTF-8", "es"},
                 {"C", ""},
                 {"en_US.UTF-8", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const QString language = QLatin1String(c.language);
        const QString box = translated(language, "Window", "OPEN BUTTON TEMPLATE");
        const QString team = translated(language, "MainWindow", "by the Tessaro team");
        ASSERT_FALSE(box.isEmpty());
        ASSERT_FALSE(team.isEmpty());
        if (!language.isEmpty()) {
            ASSERT_NE(box, QStringLiteral("OPEN BUTTON TEMPLATE"));
        }
        startUnder(QLatin1String(c.lang));
        EXPECT_TRUE(windowAppears(titlePattern(box)))
            << "no message box titled " << box.toStdString();
        const QString version = translated(language, "MainWindow", "Tessaro Version 1.0");
        EXPECT_TRUE(windowAppears(QRegularExpression::escape(version + QStringLiteral("   ")) +
                                  titlePattern(team)))
            << "no main window titled with " << team.toStdString();
        if (!language.isEmpty()) {
            EXPECT_FALSE(windowAppears(QStringLiteral("OPEN BUTTON TEMPLATE"), 500))
                << "the English box";
        }
        stop();
    }
}
