// How the file dialogs show the operations' filters, and where picture dialogs start.

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/qt_platform.h"

using namespace tessaro;

// A filter alternates descriptions and patterns, split by '|'. In Qt's form the patterns stand in
// parentheses with blanks for ';', and the pairs are joined by ";;".
TEST(FileDialogFilter, TheOperationsFiltersInQtsForm) {
    struct Case { const char* filter; const char* qt; } cases[] = {
        {"Button Templates|*.but", "Button Templates (*.but)"},
        {"Script Files|*.txt", "Script Files (*.txt)"},
        {"Button Bitmap Files|*.bmp", "Button Bitmap Files (*.bmp)"},
        {"Pictures|*.bmp;*.jpg|All|*.*", "Pictures (*.bmp *.jpg);;All (*.*)"},
    };
    for (auto c : cases) EXPECT_EQ(toQtFilter(QString::fromLatin1(c.filter)), QString::fromLatin1(c.qt)) << c.filter;
}

TEST(FileDialogFilter, PictureDialogsOfferAllPicturesFirst) {
    const QString import = QStringLiteral(
        "Bitmap Files|*.bmp|Jpeg Files|*.jpg|Gif Files|*.gif|Icon Files|*.ico|Cursor Files|*.cur");
    const QString shown = withAllPictures(import);
    ASSERT_TRUE(shown.startsWith(QStringLiteral("All pictures|"))) << shown.toStdString();
    // With the '|' in front, the check needs the import filters to begin a new pair straight after
    // the added one.
    EXPECT_TRUE(shown.endsWith(u'|' + import)) << "the import's own filters follow, unchanged";
    // Section 1 is the text between the first and second '|', which is the pattern list of the
    // added pair.
    const QStringList all = shown.section(u'|', 1, 1).split(u';');
    // "*.jpeg" and "*.png" are expected although the import filter names neither, so the list is
    // more than its patterns put together.
    for (const char* p : {"*.bmp", "*.jpg", "*.jpeg", "*.gif", "*.png", "*.ico", "*.cur"})
        EXPECT_TRUE(all.contains(QLatin1String(p))) << p;
    // These come back as they went in. The last one shows that holding picture patterns is not
    // enough to get the added pair.
    for (const char* other : {"Button Templates|*.but", "Script Files|*.txt", "Button Bitmap Files|*.bmp",
                              "Pictures|*.bmp;*.jpg|All|*.*"})
        EXPECT_EQ(withAllPictures(QLatin1String(other)), QLatin1String(other)) << other;
}

TEST(FileDialogFilter, PictureDialogsStartInTheLastPicturesFolder) {
    QTemporaryDir dirB;
    const QString picture = dirB.filePath(QStringLiteral("logo.bmp"));
    {
        // This folder is deleted at the end of the block, which makes the remembered path stale
        // for the check after it. The picture itself is never created, as only its folder counts.
        QTemporaryDir gone;
        rememberPictureFile(gone.filePath(QStringLiteral("old.png")));
        EXPECT_EQ(lastPictureFolder(), QDir(gone.path()).absolutePath());
    }
    EXPECT_EQ(lastPictureFolder(), QString()) << "a folder that is gone is not offered";
    rememberPictureFile(picture);
    EXPECT_EQ(lastPictureFolder(), QDir(dirB.path()).absolutePath());
}

TEST(FileDialogFolders, EachKindOfFileIsKeptApart) {
    const QString import = QStringLiteral("Bitmap Files|*.bmp|Jpeg Files|*.jpg|Gif Files|*.gif");
    // Opening and saving can differ for one filter: the import filter gives "pictures" when
    // opening and an empty kind when saving. Templates give the same kind both ways.
    struct Case { QString filter; bool save; const char* kind; } cases[] = {
        {import, false, "pictures"},
        {import, true, ""},
        {QStringLiteral("Button Templates|*.but"), false, "templates"},
        {QStringLiteral("Button Templates|*.but"), true, "templates"},
        {QStringLiteral("Script Files|*.txt"), false, "scripts"},
        {QStringLiteral("Script Files|*.txt"), true, ""},
        {QStringLiteral("Button Bitmap Files|*.bmp"), true, "bitmaps"},
        {QStringLiteral("Notes|*.ini"), false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogFolderKind(c.filter, c.save), QLatin1String(c.kind)) << c.filter.toStdString() << c.save;
}

TEST(FileDialogFolders, ADialogStartsInTheFolderLastUsedForItsKindOnlyOnceOneWasUsed) {
    // Folders stored by an earlier run would break the first-use checks, so the group is emptied
    // first.
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")).remove(QStringLiteral("folders"));
    QTemporaryDir templates, scripts;
    const QString partsOwn = QStringLiteral("/the/dialogs/own/folder");
    // Each call builds a new request with the same starting folder. The result is therefore that
    // folder when nothing is remembered for the kind, or else the remembered one.
    const auto start = [&](const char* filter, bool save) {
        FileRequest r;
        r.filter = QLatin1String(filter);
        r.initDir = partsOwn;
        startInLastFolder(r, save);
        return r.initDir;
    };
    // First use: every dialog starts where the operation asks.
    for (const char* f : {"Button Templates|*.but", "Script Files|*.txt"}) EXPECT_EQ(start(f, false), partsOwn) << f;
    EXPECT_EQ(start("Button Bitmap Files|*.bmp", true), partsOwn);

    // A file path is passed and its folder is what comes back. The files need not exist, but the
    // temporary folders do until the test ends.
    rememberFolderOf(QStringLiteral("templates"), templates.filePath(QStringLiteral("a.but")));
    rememberFolderOf(QStringLiteral("scripts"), scripts.filePath(QStringLiteral("list.txt")));
    EXPECT_EQ(start("Button Templates|*.but", false), QDir(templates.path()).absolutePath());
    // Saving starts in the folder remembered for opening, because both share the "templates" kind.
    EXPECT_EQ(start("Button Templates|*.but", true), QDir(templates.path()).absolutePath());
    EXPECT_EQ(start("Script Files|*.txt", false), QDir(scripts.path()).absolutePath());
    EXPECT_EQ(start("Button Bitmap Files|*.bmp", true), partsOwn) << "no bitmap saved yet";
}
