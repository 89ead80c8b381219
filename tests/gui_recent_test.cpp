// File > Open Recent on the real window offscreen: the templates opened or saved, newest
// first and at most eight, kept between windows, missing files dropped, Clear Menu, and
// opening one through the question about a changed design.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/main_window.h"
#include "support/shown_window.h"
#include "io/files.h"
#include "io/template_file.h"
#include "model/text_codec.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

// Templates are written to a temporary folder, opened through loadTemplate() or a menu entry, and
// the list is read back from the menu's actions. The list itself lives in QSettings, outside form
// and window, which is why each test starts by clearing it and why a second window can show it
// again. Answers to message boxes are arranged before the action that raises them, since the box
// blocks until it is answered.
class Recent : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the window is built, so entries left by an earlier test cannot reach its
        // menu.
        QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
            .remove(QStringLiteral("recent"));
        attachHandlers(form);
        window = std::make_unique<MainWindow>(form, platform);
        window->show();
        platform.setMainWindow(window.get());
        StartUp(form);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.savedTemplate.clear();
        window->hide();
    }
    // Writes a template whose caption is its name.
    QString makeTemplate(const QString& name) {
        form.TextOnButton.setText(name);
        const QString path = dir.filePath(name + QStringLiteral(".but"));
        // Writes the file directly instead of using the program's save command; the tests put it
        // in the list by loading it. The form keeps the new caption, so after several calls it
        // shows the last name made.
        EXPECT_TRUE(tessaro::test::writeBytes(path, encodeText(templateText(form))));
        return path;
    }
    // The menu's entries (the paths, without their numbers) as the File menu shows them.
    QStringList shown() {
        // The menu is never opened on screen here, so the refresh is asked for directly. Files
        // that have gone are absent from what is read afterwards.
        window->refreshRecentMenu();
        QStringList out;
        // The prefix matches mnuRecentClear as well, hence the second test. The text is cut after
        // its first blank only, so "&1 /a/my file.but" gives "/a/my file.but" with the blank in
        // the path kept.
        for (QAction* a : window->recentMenu()->actions())
            if (a->objectName().startsWith(QStringLiteral("mnuRecent")) &&
                a->objectName() != QStringLiteral("mnuRecentClear"))
                out << a->text().section(u' ', 1);
        return out;
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    // Call it before the action that asks; `asked` then holds the text of the box.
    void answerSaveChanges(QMessageBox::StandardButton which) { test::answerNextMessageBox(which, &asked); }

    QTemporaryDir dir;
    QtPlatform platform;
    // Built from `platform` and used by `window`, so it stands between them: members are destroyed
    // in reverse order, and the window goes before the form it refers to.
    frmTessaro form{platform};
    std::unique_ptr<MainWindow> window;
    QString asked;
};

}  // namespace

TEST_F(Recent, ListsTheLastEightOpenedNewestFirstAndKeepsThem) {
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(action("mnuRecentClear")->isEnabled());
    QStringList paths;
    for (int i = 0; i < 10; ++i) paths << makeTemplate(QStringLiteral("t%1").arg(i));
    for (const QString& p : paths) loadTemplate(form, p);
    // Ten loads leave t9 to t2, as t1 and t0 fall off the end of eight. Opening t4 again moves its
    // entry instead of adding a second, so t2 stays last; a duplicate would have pushed it out.
    loadTemplate(form, paths[4]);  // opened again: back to the top
    const QStringList expected{paths[4], paths[9], paths[8], paths[7],
                               paths[6], paths[5], paths[3], paths[2]};
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(action("mnuRecent1")->text(), QStringLiteral("&1 ") + paths[4]);

    // A later window (a later run) shows the same list.
    window.reset();
    // The old window is gone by now and the form holds no list, so the entries can only come from
    // the settings.
    window = std::make_unique<MainWindow>(form, platform);
    EXPECT_EQ(shown(), expected);
}

TEST_F(Recent, MissingTemplatesAreDroppedAndClearMenuEmptiesTheList) {
    const QString a = makeTemplate(QStringLiteral("a")), b = makeTemplate(QStringLiteral("b"));
    loadTemplate(form, a);
    loadTemplate(form, b);
    loadTemplate(form, dir.filePath(QStringLiteral("never.but")));  // unreadable: not listed
    ASSERT_EQ(shown(), (QStringList{b, a}));
    ASSERT_TRUE(QFile::remove(b));
    EXPECT_EQ(shown(), QStringList{a});
    // Read through a separate QSettings object: the missing file has to be gone from the stored
    // list, not just left out of the menu.
    EXPECT_EQ(QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
                  .value(QStringLiteral("recent/templates"))
                  .toStringList(),
              QStringList{a});
    ASSERT_TRUE(action("mnuRecentClear")->isEnabled());
    action("mnuRecentClear")->trigger();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(action("mnuRecentClear")->isEnabled());
}

TEST_F(Recent, OpeningOneAsksAboutAChangedDesignFirst) {
    const QString a = makeTemplate(QStringLiteral("Alpha"));
    const QString b = makeTemplate(QStringLiteral("Beta"));
    loadTemplate(form, a);
    loadTemplate(form, b);
    // Makes the design differ from Beta, the template now open; without a change there would be
    // nothing to ask about.
    form.TextOnButton.setText(QStringLiteral("changed"));
    QCoreApplication::processEvents();
    ASSERT_EQ(shown(), (QStringList{b, a}));

    answerSaveChanges(QMessageBox::Cancel);
    action("mnuRecent2")->trigger();
    // The question names the template being left, Beta, not Alpha, the one chosen from the menu.
    EXPECT_EQ(asked, QStringLiteral("Save changes to Beta.but?"));
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("changed")) << "Cancel keeps the design";

    answerSaveChanges(QMessageBox::Discard);
    // Cancel left the list alone, so the second entry is still Alpha.
    action("mnuRecent2")->trigger();
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Alpha"));
    EXPECT_EQ(form.templatePath, a);
    EXPECT_EQ(shown(), (QStringList{a, b})) << "the opened template moves to the top";
}

TEST_F(Recent, AListedTemplateThatNoLongerReadsLeavesTheTitleAndTheListAsTheyWere) {
    const QString a = makeTemplate(QStringLiteral("Alpha"));
    const QString b = makeTemplate(QStringLiteral("Beta"));
    // Loaded in this order, Beta is the second entry and Alpha is open without changes. No
    // question about saving comes first, so the one box answered below is the message about the
    // read.
    loadTemplate(form, b);
    loadTemplate(form, a);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown(), (QStringList{a, b}));
    // Beta is cut short after its width and height: the read stops at record 4.
    ASSERT_TRUE(tessaro::test::writeBytes(b, "Beta.but,BUTTON NAME\r\n150,BUTTON WIDTH\r\n50,BUTTON HEIGHT\r\n"));

    answerSaveChanges(QMessageBox::Ok);  // the message naming the file and the record
    action("mnuRecent2")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.contains(b)) << asked.toStdString();
    // After a failed read the label bears the failed file's name, while the title and templatePath
    // stay with Alpha. The label therefore does not tell which template is open.
    EXPECT_EQ(form.ButtonTempLabel.caption(), QStringLiteral("Beta.but"));
    // "[*]" is Qt's placeholder for the modified mark, and windowTitle() returns it as it was set.
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Alpha.but[*]")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(form.templatePath, a);
    EXPECT_EQ(shown(), (QStringList{a, b})) << "the file that failed stays where it was, not on top";
}
