// Scratch files: each program its own folder, never written through a link or into anything
// but a regular file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "model/scratch_files.h"
#include "support/fake_platform.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::FakePlatform;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

TEST(ScratchFolder, EachPlatformHasItsOwnPrivateFolderThatGoesWithIt) {
    QTemporaryDir app;
    QString first, second;
    {
        FakePlatform a, b;
        a.folder = b.folder = app.path();
        first = a.scratchFile(QStringLiteral("Temp.txt")).path;
        second = b.scratchFile(QStringLiteral("Temp.txt")).path;
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
        EXPECT_NE(first, second);
        EXPECT_EQ(a.scratchFile(QStringLiteral("Temp2.bmp")).path, QFileInfo(first).path() + QStringLiteral("/Temp2.bmp"))
            << "one folder for both scratch files";
        const QFileInfo folder(QFileInfo(first).path());
        EXPECT_EQ(folder.dir().path(), app.path()) << "inside the application folder";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "only its owner can look in";
        ASSERT_TRUE(writeScratchFile(a.scratchFile(QStringLiteral("Temp.txt")), "x"));
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).path()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(second).path()));
}

TEST(ScratchFolder, AFolderThatCannotBeMadeIsReportedWithItsReason) {
    QTemporaryDir app;
    ASSERT_TRUE(writeBytes(app.filePath(QStringLiteral("file")), "x"));
    FakePlatform p;
    p.folder = app.filePath(QStringLiteral("file/below"));
    QString why;
    EXPECT_TRUE(p.scratchFile(QStringLiteral("Temp.txt"), &why).isNull());
    EXPECT_FALSE(why.isEmpty());
}

namespace {

// A scratch folder in a temporary folder, and its files by name.
struct Scratch {
    QTemporaryDir app;
    ScratchFolder folder;
    ScratchFile file(const char* name) { return folder.file(app.path(), QString::fromLatin1(name)); }
    QString path(const char* name) { return folder.folder(app.path()) + u'/' + QLatin1String(name); }
};

}  // namespace

TEST(ScratchFile, WrittenInPlaceOnlyIntoARegularFile) {
    Scratch s;
    QDir dir(s.folder.folder(s.app.path()));
    const QString path = s.path("Temp.txt");
    ASSERT_TRUE(writeScratchFile(s.file("Temp.txt"), "a longer first content"));
    ASSERT_TRUE(writeScratchFile(s.file("Temp.txt"), "short"));
    EXPECT_EQ(readBytes(path), QByteArray("short")) << "cut to the new length";

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("made-through-link.txt")), dangling));
    for (const char* target : {"link.txt", "fifo", "dangling.txt", "."}) {
        QString why;
        EXPECT_FALSE(writeScratchFile(s.file(target), "planted", &why)) << target;
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("made-through-link.txt"))));
}

TEST(ScratchFile, RoundTripAndReadGiveTheWholeFileBackAndRefuseWhatIsNotAFile) {
    Scratch s;
    QDir dir(s.folder.folder(s.app.path()));
    const ScratchFile file = s.file("Temp.txt");
    const QString path = file.path;
    // Growing, shrinking, empty, and larger than one read's first guess.
    const QByteArray contents[] = {"first\r\n", "a much longer second content\r\n", "x", "", QByteArray(70000, 'q')};
    for (const QByteArray& c : contents) {
        QByteArray back("stale");
        QString why;
        ASSERT_TRUE(roundTripScratchFile(file, c, back, 1 << 20, &why)) << why.toStdString();
        EXPECT_EQ(back, c);
        EXPECT_EQ(readBytes(path), c) << "the file on disk holds exactly the bytes";
        QByteArray read("stale");
        ASSERT_TRUE(readScratchFile(file, 1 << 20, read, &why)) << why.toStdString();
        EXPECT_EQ(read, c);
    }
    QByteArray back;
    QString why;
    EXPECT_FALSE(roundTripScratchFile(file, QByteArray(101, 'z'), back, 100, &why));
    EXPECT_TRUE(why.contains(QLatin1String("larger than 100"))) << why.toStdString();
    EXPECT_FALSE(readScratchFile(file, 100, back, &why));

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const char* target : {"link.txt", "fifo", "."}) {
        why.clear();
        EXPECT_FALSE(roundTripScratchFile(s.file(target), "planted", back, 100, &why)) << target;
        EXPECT_FALSE(why.isEmpty());
        why.clear();
        EXPECT_FALSE(readScratchFile(s.file(target), 100, back, &why)) << target;
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
}

TEST(ScratchFolder, AFolderThatWentIsMadeAgainWhenLookedFor) {
    QTemporaryDir app;
    FakePlatform p;
    p.folder = app.path();
    const QString first = p.scratchFile(QStringLiteral("Temp.txt")).path;
    ASSERT_TRUE(QDir(QFileInfo(first).path()).removeRecursively());
    EXPECT_EQ(p.scratchFile(QStringLiteral("Temp.txt")).path, first) << "not looked for on every use";
    const ScratchFile again = p.scratchFile(QStringLiteral("Temp.txt"), nullptr, true);
    ASSERT_FALSE(again.isNull());
    EXPECT_TRUE(QFileInfo(QFileInfo(again.path).path()).isDir());
    EXPECT_TRUE(writeScratchFile(again, "x"));
}

// The folder moved away and a link to another folder put under its name, or another folder:
// writes, reads and the clean-up stay with the folder that was made, and the other folder
// keeps everything it held.
TEST(ScratchFolder, AFolderSwappedForALinkOrAnotherFolderNeverLeadsOutside) {
    for (const bool asLink : {true, false}) {
        QTemporaryDir app, victim;
        ASSERT_TRUE(writeBytes(victim.filePath(QStringLiteral("Temp.txt")), "keep me"));
        ASSERT_TRUE(writeBytes(victim.filePath(QStringLiteral("precious")), "keep me too"));
        QString moved;
        {
            ScratchFolder folder;
            const ScratchFile file = folder.file(app.path(), QStringLiteral("Temp.txt"));
            ASSERT_FALSE(file.isNull());
            ASSERT_TRUE(writeScratchFile(file, "first"));
            const QString made = QFileInfo(file.path).path();
            moved = app.filePath(QStringLiteral("moved"));
            ASSERT_TRUE(QDir().rename(made, moved));
            if (asLink) {
                ASSERT_TRUE(QFile::link(victim.path(), made));
            } else {
                ASSERT_TRUE(QDir().mkdir(made));
                ASSERT_TRUE(writeBytes(made + QStringLiteral("/Temp.txt"), "other"));
            }
            // The same file through the folder held, looked for again or not.
            for (const bool recheck : {false, true}) {
                const ScratchFile again = folder.file(app.path(), QStringLiteral("Temp.txt"), nullptr, recheck);
                ASSERT_TRUE(writeScratchFile(again, "second"));
                QByteArray back;
                ASSERT_TRUE(readScratchFile(again, 100, back));
                EXPECT_EQ(back, QByteArray("second"));
            }
            EXPECT_EQ(readBytes(moved + QStringLiteral("/Temp.txt")), QByteArray("second"));
            if (!asLink) {
                EXPECT_EQ(readBytes(made + QStringLiteral("/Temp.txt")), QByteArray("other"));
            }
        }
        EXPECT_EQ(readBytes(victim.filePath(QStringLiteral("Temp.txt"))), QByteArray("keep me")) << asLink;
        EXPECT_EQ(readBytes(victim.filePath(QStringLiteral("precious"))), QByteArray("keep me too"));
        EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/Temp.txt"))) << "its own files went";
    }
}
