// The list of recent templates: most recent first, each file once, at most eight, and only
// files that still exist.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/started_form.h"
#include "ui/recent.h"

using namespace tessaro;

// withRecentFile works on path text alone: none of these files is created. The added path goes to
// the front, an equal one further down is removed, and the list is then cut to eight. So adding 9
// to a list of 1 to 8 pushes out 8, while adding 8 again moves it to the front and loses nothing.
TEST(RecentTemplates, NewestFirstEachFileOnceAtMostEight) {
    const QString d = QDir::rootPath() + QStringLiteral("t/");
    struct Case {
        QStringList before;
        QString added;
        QStringList after;
    } cases[] = {
        {{}, d + "a.but", {d + "a.but"}},
        {{d + "a.but"}, d + "b.but", {d + "b.but", d + "a.but"}},
        {{d + "b.but", d + "a.but"}, d + "a.but", {d + "a.but", d + "b.but"}},
        {{d + "b.but", d + "a.but"}, d + "x/../a.but", {d + "a.but", d + "b.but"}},
        {{d + "1", d + "2", d + "3", d + "4", d + "5", d + "6", d + "7", d + "8"},
         d + "9",
         {d + "9", d + "1", d + "2", d + "3", d + "4", d + "5", d + "6", d + "7"}},
        {{d + "1", d + "2", d + "3", d + "4", d + "5", d + "6", d + "7", d + "8"},
         d + "8",
         {d + "8", d + "1", d + "2", d + "3", d + "4", d + "5", d + "6", d + "7"}},
    };
    for (const Case& c : cases) {
        QStringList got = withRecentFile(c.before, c.added);
        // Compares cleaned paths, because x/../a.but must be found equal to a.but, but the
        // spelling in which it is returned is left open.
        for (QString& p : got) p = QDir::cleanPath(p);
        EXPECT_EQ(got, c.after) << c.added.toStdString();
    }
}

TEST(RecentTemplates, FilesThatNoLongerExistAreDropped) {
    QTemporaryDir dir;
    const QStringList names{QStringLiteral("a.but"), QStringLiteral("gone.but"),
                            QStringLiteral("b.but")};
    QStringList paths;
    for (const QString& n : names) {
        paths << dir.filePath(n);
        QFile f(paths.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(existingRecentFiles(paths), paths);
    ASSERT_TRUE(QFile::remove(paths[1]));
    // The entry is taken out without disturbing the order of the remaining two.
    EXPECT_EQ(existingRecentFiles(paths), (QStringList{paths[0], paths[2]}));
    EXPECT_EQ(existingRecentFiles({dir.path()}), QStringList()) << "a folder is no template";
}

TEST(RecentTemplates, SavingAndOpeningReportTheTemplateUsed) {
    test::StartedForm s;
    QStringList used;
    s.form.templateFileUsed.connect([&used](const QString& p) { used << p; });
    const QString saved = s.file(QStringLiteral("saved.but"));
    s.platform.fileAnswers.push_back(saved);
    s.form.Command1.press();  // Save Template
    // The save has just created this file, so opening it succeeds, and the missing one below
    // leaves the list at two entries.
    s.platform.fileAnswers.push_back(saved);
    s.form.Command4.press();  // Open Template
    s.platform.fileAnswers.push_back(s.file(QStringLiteral("missing.but")));
    s.form.Command4.press();
    EXPECT_EQ(used, (QStringList{saved, saved})) << "a file that cannot be read is not reported";
}
