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
#include "support/started_form.h"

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
        first = a.scratchFile(QStringLiteral("Temp.txt"));
        second = b.scratchFile(QStringLiteral("Temp.txt"));
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
        EXPECT_NE(first, second);
        EXPECT_EQ(a.scratchFile(QStringLiteral("Temp2.bmp")), QFileInfo(first).path() + QStringLiteral("/Temp2.bmp"))
            << "one folder for both scratch files";
        const QFileInfo folder(QFileInfo(first).path());
        EXPECT_EQ(folder.dir().path(), app.path()) << "inside the application folder";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.filePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "only its owner can look in";
        ASSERT_TRUE(writeScratchFile(first, "x"));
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
    EXPECT_TRUE(p.scratchFile(QStringLiteral("Temp.txt"), &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

TEST(ScratchFile, WrittenInPlaceOnlyIntoARegularFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Temp.txt"));
    ASSERT_TRUE(writeScratchFile(path, "a longer first content"));
    ASSERT_TRUE(writeScratchFile(path, "short"));
    EXPECT_EQ(readBytes(path), QByteArray("short")) << "cut to the new length";

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("made-through-link.txt")), dangling));
    for (const QString& target : {link, fifo, dangling, dir.path()}) {
        QString why;
        EXPECT_FALSE(writeScratchFile(target, "planted", &why)) << target.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("made-through-link.txt"))));
}

TEST(ScratchFile, RoundTripAndReadGiveTheWholeFileBackAndRefuseWhatIsNotAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Temp.txt"));
    // Growing, shrinking, empty, and larger than one read's first guess.
    const QByteArray contents[] = {"first\r\n", "a much longer second content\r\n", "x", "", QByteArray(70000, 'q')};
    for (const QByteArray& c : contents) {
        QByteArray back("stale");
        QString why;
        ASSERT_TRUE(roundTripScratchFile(path, c, back, 1 << 20, &why)) << why.toStdString();
        EXPECT_EQ(back, c);
        EXPECT_EQ(readBytes(path), c) << "the file on disk holds exactly the bytes";
        QByteArray read("stale");
        ASSERT_TRUE(readScratchFile(path, 1 << 20, read, &why)) << why.toStdString();
        EXPECT_EQ(read, c);
    }
    QByteArray back;
    QString why;
    EXPECT_FALSE(roundTripScratchFile(path, QByteArray(101, 'z'), back, 100, &why));
    EXPECT_TRUE(why.contains(QLatin1String("larger than 100"))) << why.toStdString();
    EXPECT_FALSE(readScratchFile(path, 100, back, &why));

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {link, fifo, dir.path()}) {
        why.clear();
        EXPECT_FALSE(roundTripScratchFile(target, "planted", back, 100, &why)) << target.toStdString();
        EXPECT_FALSE(why.isEmpty());
        why.clear();
        EXPECT_FALSE(readScratchFile(target, 100, back, &why)) << target.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
}

TEST(ScratchFolder, AFolderThatWentIsMadeAgainWhenLookedFor) {
    QTemporaryDir app;
    FakePlatform p;
    p.folder = app.path();
    const QString first = p.scratchFile(QStringLiteral("Temp.txt"));
    ASSERT_TRUE(QDir(QFileInfo(first).path()).removeRecursively());
    EXPECT_EQ(p.scratchFile(QStringLiteral("Temp.txt")), first) << "not looked for on every use";
    const QString again = p.scratchFile(QStringLiteral("Temp.txt"), nullptr, true);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_TRUE(QFileInfo(QFileInfo(again).path()).isDir());
    EXPECT_TRUE(writeScratchFile(again, "x"));
}
