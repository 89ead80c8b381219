// What the commands read is read with a limit and in an encoding they can read, and a row that
// would write a wrong file is refused: each refusal says why (the limit, the encoding, the line)
// and ends with status 1; nothing is written for a file that cannot be read, and the other rows
// of a batch are made.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <chrono>
#include <csignal>
#include <thread>

#include "support/command_run.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::writeBytes;

namespace {

class InputTest : public tessaro::test::CommandTest {};

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}

TEST_F(InputTest, AFileThatCannotBeReadWhollyOrAsTextIsRefusedSayingWhy) {
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "home,Home\r\nabout,About\r\n"));
    const QString rows16 = work(QStringLiteral("rows16.txt"));
    ASSERT_TRUE(writeBytes(rows16, encoded(QStringLiteral("home,Home\r\nabout,About\r\n"),
                                           QStringConverter::Utf16LE)));
    const QString template32 = work(QStringLiteral("t32.but"));
    ASSERT_TRUE(writeBytes(template32,
                           encoded(QStringLiteral("Home\r\n1\r\n"), QStringConverter::Utf32BE)));
    const QString bigLinks = work(QStringLiteral("links.txt"));
    ASSERT_TRUE(writeBytes(bigLinks, "home,#top\r\n" + QByteArray(4 * 1024 * 1024, '\n')));
    const QString out = work(QStringLiteral("out"));
    struct Case {
        const char* what;
        QStringList args;
        const char* says;
    } cases[] = {
        {"a template from an endless device",
         {"show", "/dev/zero"},
         "template '/dev/zero' could not be read: the file is larger than the limit of 1 MiB "
         "(1048576 bytes)"},
        {"a template for a render",
         {"render", "-t", "/dev/zero", "-o", out + "/x.png"},
         "1 MiB (1048576 bytes)"},
        {"a script from an endless device",
         {"batch", "/dev/zero", "-o", out},
         "script '/dev/zero' could not be read: the file is larger than the limit of 64 MiB "
         "(67108864 bytes)"},
        {"links from an endless device",
         {"batch", script, "--links", "/dev/zero", "--format", "png", "-o", out},
         "--links '/dev/zero': the file is larger than the limit of 4 MiB (4194304 bytes); nothing "
         "was written"},
        {"links one line past the limit",
         {"batch", script, "--links", bigLinks, "--format", "png", "-o", out},
         "the file is larger than the limit of 4 MiB (4194304 bytes)"},
        {"a UTF-16 script", {"batch", rows16, "-o", out}, "the file is UTF-16LE text"},
        {"a UTF-32 template", {"show", template32}, "the file is UTF-32BE text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tessaro::test::RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out)) << "nothing written";
    }
}

// A FIFO whose writer sends more than the limit, slowly, is refused naming the limit.
TEST_F(InputTest, ALinksFifoLongerThanTheLimitIsRefused) {
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "home,Home\r\n"));
    const QString fifo = work(QStringLiteral("links.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread writer([&fifo] {
        // Waits for the program to open it (a program that never does leaves the test, not
        // the writer, waiting).
        int fd = -1;
        for (int tries = 0; fd < 0 && tries < 30000; ++tries) {
            fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (fd < 0) return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        const QByteArray lines = QByteArray("home,#top\n").repeated(10000);
        for (int i = 0;
             i < 100 && ::write(fd, lines.constData(), static_cast<size_t>(lines.size())) > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::close(fd);
    });
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
    const tessaro::test::RunResult r = run(
        {"batch", script, "--links", fifo, "--format", "png", "-o", work(QStringLiteral("out"))});
    writer.join();
    std::signal(SIGPIPE, oldPipe);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("larger than the limit of 4 MiB (4194304 bytes)")))
        << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("out"))));
}

// An empty save name is refused with its line (a batch row's number is its line), the rest of
// the rows are made, and no hidden file is written.
TEST_F(InputTest, AnEmptySaveNameIsRefusedWithItsLine) {
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, "first,First\r\n,No name\r\nlast,Last\r\n"));
    struct Case {
        const char* what;
        QStringList args;
        const char* says;
        QStringList written;
    } cases[] = {
        {"batch",
         {"batch", script, "-o", work(QStringLiteral("bmps"))},
         "row 2 ('.bmp') was not saved: the save name is empty",
         {"first.bmp", "last.bmp"}},
        {"export",
         {"batch", script, "--format", "png", "-o", work(QStringLiteral("web"))},
         "line 2: the save name is empty",
         {"buttons.json", "buttons.tokens.json", "first.png", "last.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tessaro::test::RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_EQ(folderEntries(c.args[c.args.indexOf(QStringLiteral("-o")) + 1]), c.written);
    }
}

}  // namespace
