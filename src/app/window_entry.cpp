// The window module: the window, with the template the arguments name open in it. The program
// file loads it only when the commands module gave way (app/entry.h).

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"
#include "gui/about_box.h"
#include "gui/main_window.h"
#include "gui/translations.h"
#include "io/app_folder.h"
#include "model/form.h"
#include "ui/handlers.h"

extern "C" __attribute__((visibility("default"))) int tessaroWindow(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("tessaro"));
    const QString startTemplate = tessaro::templateArgument(args);

    // Qt's -platform option names a platform the same way QT_QPA_PLATFORM does.
    const bool platformGiven = args.contains(QLatin1String("-platform")) || args.contains(QLatin1String("--platform"));
    if (!platformGiven && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("tessaro: there is no display to open the window on.\n"
                   "Make buttons without a window instead, for example:\n"
                   "  tessaro render -o button.bmp\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The window speaks the desktop's language, from here on: its texts, Qt's dialogs and the
    // numbers it shows.
    const tessaro::WindowLanguage language;
    if (const tessaro::Status folder = tessaro::applicationFolderStatus(); !folder.ok()) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Tessaro"),
            QCoreApplication::translate("Window", "Tessaro cannot start: %1").arg(folder.reason()));
        return 1;
    }
    // Qt took the options it knows (-style, -platform ...); whatever is left, beside a template
    // to open, is unknown.
    QStringList leftover = QCoreApplication::arguments().mid(1);
    if (!startTemplate.isEmpty()) leftover.removeOne(startTemplate);
    if (const int status = tessaro::rejectWindowArguments(leftover)) return status;
    // Ties the window to its desktop entry, so that the desktop shows the entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessaro.Tessaro"));
    QApplication::setWindowIcon(tessaro::programIcon());
    tessaro::QtPlatform platform;
    tessaro::frmTessaro form(platform);
    tessaro::attachHandlers(form);
    tessaro::MainWindow window(form, platform);
    platform.setMainWindow(&window);
    window.show();
    // Where the window was when it last closed; centred on the screen the first time. Either
    // way the whole window, frame included, is on the screen it opens on (made smaller where
    // the screen is, its settings then scrolling).
    const QScreen* screen = window.screen();
    if (!window.restoreSavedGeometry() && screen) {
        const QRect area = screen->availableGeometry();
        window.move(area.x() + (area.width() - window.frameGeometry().width()) / 2,
                    area.y() + (area.height() - window.frameGeometry().height()) / 2);
    }
    window.keepOnScreen();
    // Once more when the window manager has framed it, the frame's size being known then.
    QTimer::singleShot(200, &window, [&window] { window.keepOnScreen(); });
    tessaro::StartUp(form);
    if (!startTemplate.isEmpty()) tessaro::OpenStartTemplate(form, startTemplate);
    return app.exec();
}
