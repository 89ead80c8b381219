// The commands module: runs a headless command, or tells the program file that the arguments
// are for the window (kForTheWindow). It uses Qt's GUI library for the fonts and images, never
// the widgets.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "app/entry.h"
#include "cli/commands.h"
#include "ui/handlers.h"

namespace {
// Headless runs have no session runtime folder; Qt's note about that is noise on the terminal.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    (void)type;
    (void)context;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int tessaroCommands(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // The name the user's data folder (~/.local/share/tessaro) is made from, whatever the
    // program file is called.
    QCoreApplication::setApplicationName(QStringLiteral("tessaro"));

    // The help and the version are text alone: they answer before any application object, so
    // neither a platform plugin nor the fonts' configuration is loaded for them.
    if (tessaro::answersWithoutApplication(args)) return tessaro::runCommand(args);

    if (!tessaro::templateArgument(args).isEmpty() || !tessaro::isCommandLine(args))
        return kForTheWindow;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // The command's arguments are the command's own: none of them goes to Qt (a caption
    // "-reverse" must not turn the layout around).
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return tessaro::runCommand(args);
}
