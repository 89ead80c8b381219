/*
 * Finds the help page on disk and shows it in a single window that is built on the first call and
 * used again by later ones. The page in the installed language is looked for first, and the
 * English page stands in for it. When neither is there, the call ends with a failure before any
 * window is made or changed.
 */
#include "gui/help_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/translations.h"
#include "io/app_folder.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};
}  // namespace

QString findHelpFile() {
    const QString folder = helpDataFolder();
    if (folder.isEmpty()) return {};
    // canonicalFilePath() gives an empty string for a file that does not exist, so this call both
    // resolves the path and tests for the page.
    return QFileInfo(folder + QStringLiteral("/tessaro.html")).canonicalFilePath();
}

QString findHelpFile(const QString& language) {
    const QString folder = helpDataFolder();
    // An empty language is turned away here, as it would otherwise ask for tessaro_.html.
    if (folder.isEmpty() || language.isEmpty()) return {};
    return QFileInfo(folder + QStringLiteral("/tessaro_%1.html").arg(language)).canonicalFilePath();
}

Status showHelp(QWidget* parent) {
    const QString language = installedLanguage();
    const QString translated = findHelpFile(language);
    const QString file = translated.isEmpty() ? findHelpFile() : translated;
    if (file.isEmpty())
        return Status::failure(
            HelpText::tr("The help file tessaro.html was not found in share/tessaro/help."),
            Status::kNotFound);
    // Kept between calls, so `parent` counts only in the call that builds the window.
    static QDialog* window = nullptr;
    if (!window) {
        window = new QDialog(parent, Qt::Window);
        window->resize(720, 640);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Said in the window's language where the page is not in it.
        auto* note = new QLabel(window);
        note->setObjectName(QStringLiteral("helpLanguageNote"));
        note->setMargin(note->fontMetrics().height() / 2);
        note->setWordWrap(true);
        layout->addWidget(note);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
    }
    window->setWindowTitle(HelpText::tr("Tessaro Help"));
    if (auto* note = window->findChild<QLabel*>(QStringLiteral("helpLanguageNote"))) {
        note->setText(HelpText::tr("This help is in English."));
        // Only the fallback shows the note: it stays hidden when no language is installed and when
        // the page in the language was found.
        note->setVisible(!language.isEmpty() && translated.isEmpty());
    }
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    // The page has to be loaded before its anchor can be scrolled to. A window used again goes
    // back to the contents too.
    browser->setSource(QUrl::fromLocalFile(file));
    browser->scrollToAnchor(QStringLiteral("contents"));
    window->show();
    window->raise();
    return {};
}

}  // namespace tessaro
