#include "gui/help_window.h"

#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "io/app_folder.h"

namespace tessaro {

QString findHelpFile() {
    const QString folder = helpDataFolder();
    if (folder.isEmpty()) return {};
    return QFileInfo(folder + QStringLiteral("/tessaro.html")).canonicalFilePath();
}

Status showHelp(QWidget* parent) {
    const QString file = findHelpFile();
    if (file.isEmpty())
        return Status::failure(
            QStringLiteral("The help file tessaro.html was not found in share/tessaro/help."),
            Status::kNotFound);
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
    return {};
}

}  // namespace tessaro
