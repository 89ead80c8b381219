// Whole files or none: safe saving keeps the old file or writes the new one whole, with its
// mode; the rules for batch save names; what a killed run left behind is cleared away.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "io/files.h"
#include "io/safe_save.h"
#include "model/scratch_files.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

// Exercises how output files reach the disk: which names a batch may use, how one file is
// replaced, and how remains of earlier runs are cleared. The save tests work in temporary folders
// and compare content, permissions and the full folder listing, so a stray temporary file fails
// them as surely as wrong bytes. The last test ties in through the process id held in temporary
// names, which tells a dead run's files from a live one's.
TEST(Batch, SaveNameRules) {
    // A colon is refused only as the second character after a single letter, so "x:y" fails and
    // "ab:c" passes. Dots are refused only when the whole name is "." or "..", so "..." passes.
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"home", true}, {"", false},     {"a.b", true},   {"...", true},   {"ab:c", true},
                 {"x:y", false}, {"a/b", false}, {"/abs", false}, {"a\\b", false}, {"C:", false},
                 {"z:x", false}, {".", false},   {"..", false}};
    for (auto c : cases)
        EXPECT_EQ(checkBatchSaveName(QString::fromLatin1(c.name)).ok(), c.ok) << c.name;
}

TEST(Batch, ARefusedSaveNameSaysWhy) {
    // The name is a QString here, not a C string as above, so that it can hold a null character in
    // the middle; a C string would end there. An empty reason marks the one name that is accepted.
    const struct {
        QString name;
        const char* reason;
    } cases[] = {
        {QStringLiteral("a/b"), "the save name holds a folder separator (/ or \\)"},
        {QStringLiteral("a\\b"), "the save name holds a folder separator (/ or \\)"},
        {QStringLiteral("C:x"), "the save name begins with a drive"},
        {QStringLiteral(".."), "the save name is . or .."},
        {QString(), "the save name is empty (it would make a hidden file)"},
        {QStringLiteral("a") + QChar(0) + u'b', "the save name holds a null character"},
        {QStringLiteral("home"), ""},
    };
    for (const auto& c : cases) {
        const Status checked = checkBatchSaveName(c.name);
        EXPECT_EQ(checked.reason(), QString::fromLatin1(c.reason)) << c.name.toStdString();
        EXPECT_EQ(checked.ok(), *c.reason == 0) << c.name.toStdString();
    }
}

TEST(SafeSave, ReplacesWholeFilesAndKeepsTheirMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    const Status first = saveFileSafely(path, "first", SaveOptions{});
    ASSERT_TRUE(first.ok()) << first.reason().toStdString();
    // Narrows the file to its owner, so that the later check can tell a kept mode from that of a
    // newly made file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(saveFileSafely(path, "second", SaveOptions{false, true}));
    EXPECT_EQ(readBytes(path), QByteArray("second"));
    const QFileDevice::Permissions p = QFile::permissions(path);
    EXPECT_TRUE(p.testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(p.testFlag(QFileDevice::ReadOther))
        << "the replaced file's mode, not a new file's";
    EXPECT_FALSE(saveFileSafely(dir.path(), "x", SaveOptions{})) << "a folder is not replaced";
    // The listing includes names that begin with a dot, as the leftovers test shows, so a
    // temporary file left by either the good saves or the refused one would appear here.
    EXPECT_EQ(tessaro::test::folderEntries(dir.path()), QStringList({"f.bin"}));

    // A chosen name that is a link writes the file it points to.
    const QString target = dir.filePath(QStringLiteral("target.bin"));
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("link.bin"))));
    // Both ends are checked afterwards: renaming a new file over the link would give the right
    // content under this name, yet leave the target old and the link gone.
    ASSERT_TRUE(saveFileSafely(dir.filePath(QStringLiteral("link.bin")), "new", SaveOptions{}));
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("link.bin"))).isSymLink());
}

TEST(SafeSave, ANameKnownFreeIsNotLookedAtBeforeItIsTaken) {
    // Told that nothing is under the name, the save does not look: a file that is there after
    // all is replaced as a new file (a new file's mode), where otherwise its mode is kept.
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.bin"));
    ASSERT_TRUE(saveFileSafely(fresh, "x", SaveOptions{}));
    // The mode of a new file is measured, not written down, because it depends on the umask the
    // tests run under.
    const QFileDevice::Permissions newMode = QFile::permissions(fresh);
    // For a file of the current user, Qt reports the User flags along with the Owner ones; the
    // comparison below is exact, so both pairs are needed.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
    // If the two modes were equal, the cases below could not be told apart.
    ASSERT_NE(newMode, ownerOnly);
    const struct {
        bool knownAbsent;
        QFileDevice::Permissions after;
    } cases[] = {{false, ownerOnly}, {true, newMode}};
    // Each round starts from the same old file with the same narrow mode, so knownAbsent alone
    // accounts for the difference in the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knownAbsent);
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        ASSERT_TRUE(writeBytes(path, "old"));
        ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
        SaveOptions options{false, false};
        options.knownAbsent = c.knownAbsent;
        ASSERT_TRUE(saveFileSafely(path, "new", options));
        EXPECT_EQ(readBytes(path), QByteArray("new"));
        EXPECT_EQ(QFile::permissions(path), c.after);
        EXPECT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(tessaro::test::folderEntries(dir.path()), QStringList({"fresh.bin"})) << "no file left behind";
}

TEST(SafeSave, FilesThatCanBeMadeAgainAreWrittenWholeAndTheFolderSyncedOnce) {
    QTemporaryDir dir;
    const SaveOptions quick{false, false};
    // The order matters: the second case replaces what the first one wrote, while the last two
    // must fail and leave nothing.
    struct Case {
        QString name;
        bool saved;
    } cases[] = {
        {QStringLiteral("new.bmp"), true},         // written beside its name, then renamed
        {QStringLiteral("new.bmp"), true},         // there now: replaced whole
        {QStringLiteral("missing/x.bmp"), false},  // no such folder
        {QString(), false},                        // the folder itself
    };
    // The content grows by a "+" each round, so the second save writes "first+" and a file left
    // over from the first could not pass for it.
    QByteArray content("first");
    for (const Case& c : cases) {
        const QString path = c.name.isEmpty() ? dir.path() : dir.filePath(c.name);
        const Status saved = saveFileSafely(path, content, quick);
        EXPECT_EQ(saved.ok(), c.saved) << c.name.toStdString();
        EXPECT_EQ(saved.reason().isEmpty(), c.saved) << c.name.toStdString();
        if (c.saved) {
            EXPECT_EQ(readBytes(path), content);
        }
        content += "+";
    }
    EXPECT_EQ(tessaro::test::folderEntries(dir.path()), QStringList({"new.bmp"}))
        << "no file left behind";
    // The folder is synced by a call of its own, which reports failure for a path that is missing
    // or is no folder.
    EXPECT_TRUE(syncFolder(dir.path()));
    EXPECT_FALSE(syncFolder(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(syncFolder(dir.filePath(QStringLiteral("new.bmp")))) << "a file is not a folder";
}

TEST(Leftovers, WhatAKilledRunLeftIsRemovedAndNothingOfARunningOneOrBehindALink) {
    QTemporaryDir dir, outside;
    // A process that has ended, and one that runs (this one).
    const pid_t ended = ::fork();
    // _exit ends the child at once, without the exit handlers and buffered output it inherited
    // from the test program.
    if (ended == 0) ::_exit(0);
    // A failed fork gives -1, which waitpid would take to mean any child. The wait itself is
    // needed because an ended child keeps its process id until it is reaped, and could still look
    // alive.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const QString dead = QString::number(ended), alive = QString::number(::getpid());
    auto put = [&](const QString& name) { return writeBytes(dir.filePath(name), "x"); };
    ASSERT_TRUE(put(QStringLiteral(".a.bmp.tessaro-%1-k3").arg(dead)));
    ASSERT_TRUE(put(QStringLiteral(".b.png.tessaro-%1-k4").arg(alive)));
    // A scratch folder with a file in it, to show that a folder is removed along with its content.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".scratch-%1-AbCdEf").arg(dead)));
    ASSERT_TRUE(put(QStringLiteral(".scratch-%1-AbCdEf/Temp.txt").arg(dead)));
    ASSERT_TRUE(writeBytes(outside.filePath(QStringLiteral("Temp.txt")), "keep"));
    // The link bears a dead run's scratch name but leads to a folder outside; deleting through it
    // would take the file there.
    ASSERT_TRUE(
        QFile::link(outside.path(), dir.filePath(QStringLiteral(".scratch-%1-LiNkEd").arg(dead))));
    ASSERT_TRUE(put(QStringLiteral("kept.bmp")));

    // Of the five entries three go: the dead run's temporary file, its scratch folder, counted
    // once whatever it holds, and the link. The live run's file and the ordinary kept.bmp stay.
    EXPECT_EQ(removeLeftovers(dir.path()), 3);
    EXPECT_EQ(tessaro::test::folderEntries(dir.path()),
              QStringList(
                  {QStringLiteral(".b.png.tessaro-%1-k4").arg(alive), QStringLiteral("kept.bmp")}));
    EXPECT_EQ(readBytes(outside.filePath(QStringLiteral("Temp.txt"))), QByteArray("keep"))
        << "a link is removed, never followed";
}
