// Saving onto things that are not regular files: devices, named pipes and links to them are
// written into and never replaced (the window's saves: ui_window_saves_test.cpp).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "io/files.h"
#include "io/safe_save.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

namespace {

mode_t kindOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Reads everything a named pipe receives, on a thread of its own.
class PipeReader {
public:
    explicit PipeReader(const QString& fifo)
        : thread_([this, name = QFile::encodeName(fifo)] {
              const int fd = ::open(name.constData(), O_RDONLY);
              if (fd < 0) return;
              opened_ = true;
              char buf[4096];
              for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got_.append(buf, n);
              ::close(fd);
          }) {
        // The reader is waiting in open() once it shows up among the pipe's readers; a short
        // pause is enough for the thread to get there.
        ::usleep(50000);
    }
    QByteArray finish() {
        thread_.join();
        return got_;
    }

private:
    QByteArray got_;
    bool opened_ = false;
    std::thread thread_;
};

}  // namespace

TEST(SafeSave, SpecialFilesAndLinksToThemAreWrittenIntoNeverReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToNull = dir.filePath(QStringLiteral("null.bmp"));
    const QString linkToFull = dir.filePath(QStringLiteral("full.bmp"));
    const QString linkToFifo = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), linkToNull));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), linkToFull));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

    struct Case {
        const char* what;
        QString path;
        bool followLink;
        bool reader;     // a reader waits on the pipe
        QString reason;  // empty: the save succeeds
    };
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString noReader = QString::fromLocal8Bit(std::strerror(ENXIO));
    const Case cases[] = {
        {"/dev/null", QStringLiteral("/dev/null"), true, false, {}},
        {"/dev/null, link not followed", QStringLiteral("/dev/null"), false, false, {}},
        {"/dev/full", QStringLiteral("/dev/full"), true, false, noSpace},
        {"link to /dev/null", linkToNull, true, false, {}},
        {"link to /dev/full", linkToFull, true, false, noSpace},
        {"named pipe with a reader", fifo, true, true, {}},
        {"named pipe, link not followed", fifo, false, true, {}},
        {"link to a named pipe with a reader", linkToFifo, true, true, {}},
        {"named pipe nobody reads", fifo, true, false, noReader},
    };
    const QByteArray bytes(100000, 'b');  // more than a pipe holds at once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const mode_t before = kindOf(c.path);
        std::unique_ptr<PipeReader> reader;
        if (c.reader) reader = std::make_unique<PipeReader>(fifo);
        const Status status = saveFileSafely(c.path, bytes, SaveOptions{true, c.followLink});
        const bool saved = status.ok();
        const QString& why = status.reason();
        if (reader) {
            EXPECT_EQ(reader->finish(), bytes) << "the reader gets the whole file";
        }
        EXPECT_EQ(saved, c.reason.isEmpty()) << why.toStdString();
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(why, c.reason);
        }
        EXPECT_EQ(kindOf(c.path), before) << "the target is still what it was";
    }
    EXPECT_EQ(kindOf(QStringLiteral("/dev/null")), static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(kindOf(linkToNull), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name),
              QStringList({"full.bmp", "null.bmp", "pipe", "pipe.bmp"}))
        << "no file was left beside the targets";
}

TEST(SafeSave, ARegularFileBehindALinkIsStillReplacedWhole) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.bmp"));
    ASSERT_TRUE(writeBytes(target, "old"));
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QFile::link(target, first));
    ASSERT_TRUE(QFile::link(first, second));  // a chain of two links
    const Status saved = saveFileSafely(second, "new", SaveOptions{});
    ASSERT_TRUE(saved.ok()) << saved.reason().toStdString();
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_EQ(kindOf(first), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(kindOf(second), static_cast<mode_t>(S_IFLNK));
}

// The window's own saves go the same way: a bitmap and a template chosen as /dev/null leave it
// a device, /dev/full reports the disk full.
