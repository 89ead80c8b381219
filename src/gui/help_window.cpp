#include "gui/help_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tessaro {

QString findHelpFile() {
    const QString exe = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        exe + QStringLiteral("/../share/tessaro/help/tessaro.html"),
        exe + QStringLiteral("/help/tessaro.html"),
        QStringLiteral(TESSARO_SOURCE_DIR "/docs/help/tessaro.html"),
    };
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile()) return QFileInfo(c).canonicalFilePath();
    return {};
}

bool showHelp(QWidget* parent, QString* failure) {
    const QString file = findHelpFile();
    if (file.isEmpty()) {
        if (failure) *failure = QStringLiteral("The help file tessaro.html was not found beside the program.");
        return false;
    }
    static QDialog* window = nullptr;
    if (!window) {
        window = new QDialog(parent, Qt::Window);
        window->setWindowTitle(QStringLiteral("Tessaro Help"));
        window->resize(720, 640);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
    }
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    browser->setSource(QUrl::fromLocalFile(file));
    browser->scrollToAnchor(QStringLiteral("contents"));
    window->show();
    window->raise();
    return true;
}

}  // namespace tessaro
