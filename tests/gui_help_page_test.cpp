// The help page against the window it describes: every control it names in bold is a control
// of the window with that caption, every choice of Export for Web it names in quotes is one of
// that dialog's, its pictures and links are there, and the keys it names are the menu's keys.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "gui/export_dialog.h"
#include "gui/help_window.h"
#include "gui/main_window.h"
#include "support/qt_print.h"

using namespace tessaro;

namespace {

// Gives an empty string when the page can't be opened, which is why each test first asserts that
// the page is not empty.
QString helpPage() {
    QFile f(findHelpFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns what the first group of the pattern captured, for each match in page order and with
// repeats kept, so a pattern passed here needs a group.
QStringList matches(const QString& text, const QString& pattern) {
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) out << it.next().captured(1);
    return out;
}

// The captions the window shows on its buttons, check boxes, labels, frames and menus, without
// the blanks around them and the menus' ampersands.
QStringList windowCaptions(const QWidget& window) {
    QStringList captions;
    for (auto* b : window.findChildren<QAbstractButton*>()) captions << b->text();
    for (auto* l : window.findChildren<QLabel*>()) captions << l->text();
    for (auto* g : window.findChildren<QGroupBox*>()) captions << g->title();
    for (auto* a : window.findChildren<QAction*>()) captions << QString(a->text()).remove(u'&');
    // Also turns inner line breaks and runs of blanks into one blank, so a caption broken over two
    // lines can still match the page's text.
    for (QString& c : captions) c = c.simplified();
    return captions;
}

}  // namespace

TEST(HelpPage, NamesTheWindowsControlsByTheirCaptions) {
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty()) << "help page not found";
    QtPlatform platform;
    frmTessaro form(platform);
    MainWindow window(form, platform);
    const QStringList captions = windowCaptions(window);

    const QStringList named = matches(page, QStringLiteral("<b>([^<]+)</b>"));
    // Without a lower limit, a page whose markup no longer fits the pattern would give an empty
    // list, and the loop would pass without checking anything.
    ASSERT_GE(named.size(), 20);
    for (const QString& name : named) {
        // The page is HTML and the captions are plain text, so the escaped ampersand is turned
        // back before comparing.
        const QString wanted = QString(name).replace(QStringLiteral("&amp;"), QStringLiteral("&")).simplified();
        // Part of a caption is enough: "Save Template" would also be found in "Save Template As…".
        // Upper and lower case must agree.
        const bool found = std::any_of(captions.begin(), captions.end(),
                                       [&](const QString& c) { return c.contains(wanted); });
        EXPECT_TRUE(found) << "the help names \"" << wanted.toStdString() << "\", which no control shows";
    }
}

TEST(HelpPage, NamesExportForWebsChoicesByTheirCaptions) {
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty()) << "help page not found";
    const qsizetype from = page.indexOf(QStringLiteral("<p>In the window, <b>Export for Web"));
    ASSERT_GE(from, 0);
    // Cuts out the text from that paragraph up to the next heading. The second argument of mid is
    // a length, hence the subtraction: a start at 1000 and a heading at 1600 give 600 characters.
    const QString section = page.mid(from, page.indexOf(QStringLiteral("<h2"), from) - from);
    QtPlatform platform;
    frmTessaro form(platform);
    const ExportDialog dialog(form);
    // Made from an empty outcome, as only its captions are needed; no export has to run.
    const ExportSummary summary(ExportOutcome{}, 0, QStringLiteral("out"), {}, {});
    QStringList captions = windowCaptions(dialog) + windowCaptions(summary);
    // windowCaptions takes the ampersands out of menu items only, so those marking keys on the
    // dialog's buttons and labels are removed here.
    for (QString& c : captions) c.remove(u'&');

    const QStringList named = matches(section, QStringLiteral("\"([^\"<>]+)\""));
    ASSERT_GE(named.size(), 10);
    for (const QString& quoted : named) {
        const QString name = quoted.simplified();
        // Case is ignored here, unlike for the bold names, so a choice quoted in lower case within
        // a sentence still counts.
        const bool found = std::any_of(captions.begin(), captions.end(),
                                       [&](const QString& c) { return c.contains(name, Qt::CaseInsensitive); });
        EXPECT_TRUE(found) << "the help names \"" << name.toStdString() << "\", which Export for Web does not show";
    }
}

TEST(HelpPage, PicturesAndLinksAreThere) {
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty()) << "help page not found";
    const QString folder = QFileInfo(findHelpFile()).absolutePath();
    const QStringList pictures = matches(page, QStringLiteral("<img src=\"([^\"]+)\""));
    ASSERT_FALSE(pictures.isEmpty());
    // The picture paths are resolved against the folder of the page itself, not the working
    // directory.
    for (const QString& p : pictures) EXPECT_TRUE(QFileInfo::exists(folder + u'/' + p)) << p.toStdString();

    const QStringList anchors = matches(page, QStringLiteral("<a name=\"([^\"]+)\""));
    EXPECT_TRUE(anchors.contains(QStringLiteral("contents"))) << "the help window opens at the contents";
    // Only links within the page are picked, as the pattern requires the "#"; it stays outside the
    // group, so the result compares directly with the anchor names.
    for (const QString& link : matches(page, QStringLiteral("href=\"#([^\"]+)\"")))
        EXPECT_TRUE(anchors.contains(link)) << "#" << link.toStdString();
}

TEST(HelpPage, TheKeysItNamesAreTheMenusKeys) {
    const QString page = helpPage();
    ASSERT_FALSE(page.isEmpty()) << "help page not found";
    QtPlatform platform;
    frmTessaro form(platform);
    MainWindow window(form, platform);
    // Pairs an action's object name with the exact markup the page must contain; the keys are then
    // read from that same text, so they are written only once.
    const struct { const char* action; const char* help; } keys[] = {
        {"mnuSaveTmplt", "<b>Save Template</b> (Ctrl+S)"},
        {"mnuOpenTmplt", "<b>Open Template</b> (Ctrl+O)"},
        {"mnuUndo", "<b>Undo</b> (Ctrl+Z)"},
        {"mnuRedo", "<b>Redo</b> (Ctrl+Shift+Z, or Ctrl+Y)"},
        {"mnuExportWeb", "<b>Export for Web…</b> (Ctrl+E)"},
        {"mnuExitProg", "<b>Exit Program</b> (Ctrl+Q)"},
        {"mnuHelp", "<b>Help Contents</b> (F1)"},
        {"mnuSaveTmpltAs", "<b>Save Template As…</b> (Ctrl+Shift+S)"},
        {"mnuZoomIn", "<b>Zoom In</b> (Ctrl++, or Ctrl+=)"},
        {"mnuZoomOut", "<b>Zoom Out</b> (Ctrl+-)"},
        {"mnuZoomActual", "<b>Actual Size</b> (Ctrl+0)"},
        {"mnuNewFromPreset", "<b>New from Preset…</b> (Ctrl+Shift+N)"},
        {"mnuLook", "<b>Look…</b> (Ctrl+L)"},
    };
    for (auto k : keys) {
        ASSERT_TRUE(page.contains(QString::fromUtf8(k.help))) << k.help;
        QAction* a = window.findChild<QAction*>(QLatin1String(k.action));
        ASSERT_NE(a, nullptr) << k.action;
        // Takes what follows the bracket and drops the closing one: "<b>Redo</b> (Ctrl+Shift+Z, or
        // Ctrl+Y)" becomes "Ctrl+Shift+Z, or Ctrl+Y".
        const QString named = QString::fromUtf8(k.help).section(u'(', 1).chopped(1);
        // Every key of the item, in the menu's order, ", or " apart.
        QStringList all;
        // The portable form spells keys the same on every platform and in every language, as the
        // page does. Since all shortcuts are joined, one that is added, dropped or moved in the
        // menu fails the comparison until the page agrees.
        for (const QKeySequence& seq : a->shortcuts()) all << seq.toString(QKeySequence::PortableText);
        EXPECT_EQ(all.join(QStringLiteral(", or ")), named) << k.action;
    }
}
