// Test entry point: Qt needs an application object, on the offscreen platform so that the
// tests run without a display. The application's folder of a test run is a temporary folder,
// never the user's own data folder, and the settings the program keeps go to a folder of the
// run too. The window's tests (built with TESSARO_TEST_WIDGETS) get a QApplication, every other
// test a QGuiApplication: the layers below the window use no widgets.

#include <gtest/gtest.h>

#ifdef TESSARO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QTemporaryDir>
#include <cstdio>

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// Test runs (and the build listing the tests) often have no session runtime folder; Qt's note
// about that says nothing about the tests.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (qtDefaultHandler)
        qtDefaultHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(quietMessages);
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("TESSARO_HOME") && home.isValid()) qputenv("TESSARO_HOME", home.path().toLocal8Bit());
    // Settings the program keeps go to a folder of this run, never the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
