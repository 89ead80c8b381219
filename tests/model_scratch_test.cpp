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

// Runs the scratch file functions against real folders on disk. A ScratchFolder, used directly or
// through a platform, makes its folder below the application folder when first asked and hands out
// ScratchFile values; writing, reading and round trips then work on those. The folder lives as
// long as its owner, so inner blocks end that owner before the clean-up is checked. Results are
// mostly read back by plain path as well, so that the functions under test are not their own
// witness. The stat and mkfifo calls need a POSIX system.
TEST(ScratchFolder, EachPlatformHasItsOwnPrivateFolderThatGoesWithIt) {
    QTemporaryDir app;
    QString first, second;
    {
        // Both platforms end with this block while the temporary folder lives on, so the folders
        // gone afterwards were removed by the platforms and not by QTemporaryDir.
        FakePlatform a, b;
        a.folder = b.folder = app.path();
        // A failure becomes an empty ScratchFile with an empty path, which the assertions below
        // catch before the paths are compared.
        first = a.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path;
        second = b.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path;
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
        EXPECT_NE(first, second);
        EXPECT_EQ(a.scratchFile(QStringLiteral("Temp2.bmp")).valueOr({}).path,
                  QFileInfo(first).path() + QStringLiteral("/Temp2.bmp"))
            << "one folder for both scratch files";
        const QFileInfo folder(QFileInfo(first).path());
        EXPECT_EQ(folder.dir().path(), app.path()) << "inside the application folder";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.filePath()).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries and leaves the permissions.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "only its owner can look in";
        // Leaves a file behind, so the clean-up has to remove a folder that is not empty.
        ASSERT_TRUE(writeScratchFile(*a.scratchFile(QStringLiteral("Temp.txt")), "x"));
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).path()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(second).path()));
}

TEST(ScratchFolder, AFolderThatCannotBeMadeIsReportedWithItsReason) {
    QTemporaryDir app;
    ASSERT_TRUE(writeBytes(app.filePath(QStringLiteral("file")), "x"));
    FakePlatform p;
    // The parent of "below" is a regular file, so making the folder fails whatever rights the test
    // runs with, which a folder without write permission would not ensure for root.
    p.folder = app.filePath(QStringLiteral("file/below"));
    const Result<ScratchFile> made = p.scratchFile(QStringLiteral("Temp.txt"));
    EXPECT_FALSE(made.ok());
    EXPECT_FALSE(made.reason().isEmpty());
}

namespace {

// A scratch folder in a temporary folder, and its files by name.
struct Scratch {
    QTemporaryDir app;
    // Declared after the temporary folder and so destroyed before it: the scratch folder cleans up
    // while its parent still exists.
    ScratchFolder folder;
    // A failure gives a null ScratchFile instead of stopping the test, so callers see it as a
    // failed write or read.
    ScratchFile file(const char* name) {
        return folder.file(app.path(), QString::fromLatin1(name)).valueOr({});
    }
    QString path(const char* name) {
        return folder.folder(app.path()).valueOr({}) + u'/' + QLatin1String(name);
    }
};

}  // namespace

TEST(ScratchFile, WrittenInPlaceOnlyIntoARegularFile) {
    Scratch s;
    QDir dir(s.folder.folder(s.app.path()).valueOr({}));
    const QString path = s.path("Temp.txt");
    ASSERT_TRUE(writeScratchFile(s.file("Temp.txt"), "a longer first content"));
    // The second text is shorter on purpose: 5 bytes over 22 without cutting the file would leave
    // "shortger first content".
    ASSERT_TRUE(writeScratchFile(s.file("Temp.txt"), "short"));
    EXPECT_EQ(readBytes(path), QByteArray("short")) << "cut to the new length";

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so the write
    // must be refused without hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    // The link's target does not exist. An open that creates files and follows links would make
    // it, which the last check of this test looks for.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("made-through-link.txt")), dangling));
    // The "." entry names the scratch folder itself and so stands for a directory as the target.
    for (const char* target : {"link.txt", "fifo", "dangling.txt", "."}) {
        const Status written = writeScratchFile(s.file(target), "planted");
        EXPECT_FALSE(written.ok()) << target;
        EXPECT_FALSE(written.reason().isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("made-through-link.txt"))));
}

TEST(ScratchFile, RoundTripAndReadGiveTheWholeFileBackAndRefuseWhatIsNotAFile) {
    Scratch s;
    QDir dir(s.folder.folder(s.app.path()).valueOr({}));
    const ScratchFile file = s.file("Temp.txt");
    const QString path = file.path;
    // Growing, shrinking, empty, and larger than one read's first guess.
    const QByteArray contents[] = {"first\r\n", "a much longer second content\r\n", "x", "", QByteArray(70000, 'q')};
    // One file serves all the contents in turn, going from 7 bytes to 30, 1, 0 and 70000, so bytes
    // left over from the pass before would show.
    for (const QByteArray& c : contents) {
        const Result<QByteArray> back = roundTripScratchFile(file, c, 1 << 20);
        ASSERT_TRUE(back.ok()) << back.reason().toStdString();
        EXPECT_EQ(*back, c);
        EXPECT_EQ(readBytes(path), c) << "the file on disk holds exactly the bytes";
        const Result<QByteArray> read = readScratchFile(file, 1 << 20);
        ASSERT_TRUE(read.ok()) << read.reason().toStdString();
        EXPECT_EQ(*read, c);
    }
    // One byte over the limit: 101 against 100. It must come back as a refusal, with the limit
    // named in the reason.
    const Result<QByteArray> tooLong = roundTripScratchFile(file, QByteArray(101, 'z'), 100);
    EXPECT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.reason().contains(QLatin1String("larger than 100")))
        << tooLong.reason().toStdString();
    EXPECT_EQ(tooLong.status().code(), Status::kRefused);
    // The file is over 100 bytes whether it still holds the 70000 from the loop or the 101 just
    // offered, so reading it with this limit has to fail.
    EXPECT_FALSE(readScratchFile(file, 100).ok());

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeBytes(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Both "planted" and the victim's text are 7 bytes, well below the limit of 100, so a refusal
    // here comes from the kind of target and not from its length.
    for (const char* target : {"link.txt", "fifo", "."}) {
        const Result<QByteArray> back = roundTripScratchFile(s.file(target), "planted", 100);
        EXPECT_FALSE(back.ok()) << target;
        EXPECT_FALSE(back.reason().isEmpty());
        const Result<QByteArray> read = readScratchFile(s.file(target), 100);
        EXPECT_FALSE(read.ok()) << target;
        EXPECT_FALSE(read.reason().isEmpty());
    }
    EXPECT_EQ(readBytes(victim), QByteArray("keep me"));
}

TEST(ScratchFolder, AFolderThatWentIsMadeAgainWhenLookedFor) {
    QTemporaryDir app;
    FakePlatform p;
    p.folder = app.path();
    const QString first = p.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path;
    ASSERT_TRUE(QDir(QFileInfo(first).path()).removeRecursively());
    // The folder is gone by now, yet the same path comes back: without the extra argument a path
    // is no proof that its folder still exists.
    EXPECT_EQ(p.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path, first)
        << "not looked for on every use";
    // Passing true has the folder looked for and made again. The new path may differ from the
    // first, so the checks below use the one returned here.
    const Result<ScratchFile> again = p.scratchFile(QStringLiteral("Temp.txt"), true);
    ASSERT_TRUE(again.ok());
    ASSERT_FALSE(again->isNull());
    EXPECT_TRUE(QFileInfo(QFileInfo(again->path).path()).isDir());
    EXPECT_TRUE(writeScratchFile(*again, "x"));
}

// The folder moved away and a link to another folder put under its name, or another folder:
// writes, reads and the clean-up stay with the folder that was made, and the other folder
// keeps everything it held.
TEST(ScratchFolder, AFolderSwappedForALinkOrAnotherFolderNeverLeadsOutside) {
    for (const bool asLink : {true, false}) {
        QTemporaryDir app, victim;
        // The victim holds a file of the same name as the scratch file, so a write or a clean-up
        // that went by path through the link would hit it.
        ASSERT_TRUE(writeBytes(victim.filePath(QStringLiteral("Temp.txt")), "keep me"));
        ASSERT_TRUE(writeBytes(victim.filePath(QStringLiteral("precious")), "keep me too"));
        QString moved;
        {
            // Lives in the inner block so that its clean-up has run, with the swap still in place,
            // before the victim's files are checked.
            ScratchFolder folder;
            const ScratchFile file =
                folder.file(app.path(), QStringLiteral("Temp.txt")).valueOr({});
            ASSERT_FALSE(file.isNull());
            ASSERT_TRUE(writeScratchFile(file, "first"));
            const QString made = QFileInfo(file.path).path();
            moved = app.filePath(QStringLiteral("moved"));
            // Renaming moves the folder with its file, and the old name is then free for the link
            // or the other folder.
            ASSERT_TRUE(QDir().rename(made, moved));
            if (asLink) {
                ASSERT_TRUE(QFile::link(victim.path(), made));
            } else {
                ASSERT_TRUE(QDir().mkdir(made));
                ASSERT_TRUE(writeBytes(made + QStringLiteral("/Temp.txt"), "other"));
            }
            // The same file through the folder held, looked for again or not.
            for (const bool recheck : {false, true}) {
                const ScratchFile again =
                    folder.file(app.path(), QStringLiteral("Temp.txt"), recheck).valueOr({});
                ASSERT_TRUE(writeScratchFile(again, "second"));
                const Result<QByteArray> back = readScratchFile(again, 100);
                ASSERT_TRUE(back.ok());
                EXPECT_EQ(*back, QByteArray("second"));
            }
            // The second text has to arrive in the folder under its new name, which shows that
            // writing follows the folder and not the path in ScratchFile.
            EXPECT_EQ(readBytes(moved + QStringLiteral("/Temp.txt")), QByteArray("second"));
            if (!asLink) {
                EXPECT_EQ(readBytes(made + QStringLiteral("/Temp.txt")), QByteArray("other"));
            }
        }
        EXPECT_EQ(readBytes(victim.filePath(QStringLiteral("Temp.txt"))), QByteArray("keep me")) << asLink;
        EXPECT_EQ(readBytes(victim.filePath(QStringLiteral("precious"))), QByteArray("keep me too"));
        // The clean-up must find the scratch file where the folder went, and not just look under
        // the old name.
        EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/Temp.txt"))) << "its own files went";
    }
}
