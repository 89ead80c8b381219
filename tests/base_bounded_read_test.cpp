// Whole files read with a limit that holds while reading: regular files at and past the limit,
// FIFOs fed fast and slowly, endless devices; every refusal names the limit.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/bounded_read.h"

namespace tessaro {
namespace {

QByteArray pattern(qint64 size) {
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

// The bytes this process has read through read() so far (Linux's /proc/self/io), or -1.
qint64 bytesReadByProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: ")) return line.mid(7).toLongLong();
    return -1;
}

void expectRefusalNamesLimit(const Result<QByteArray>& read, qint64 limit) {
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.status().code(), Status::kRefused);
    EXPECT_TRUE(read.reason().contains(QStringLiteral("%1 bytes").arg(limit)))
        << read.reason().toStdString();
}

// A regular file is read whole up to the limit, and refused one byte past it.
TEST(BoundedRead, ARegularFileAtTheLimitIsReadAndOneByteOverIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    for (const qint64 limit :
         {qint64{0}, qint64{1}, qint64{1000}, qint64{65536}, qint64{65537}, qint64{300000}}) {
        for (const qint64 size : {limit, limit + 1}) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << ", file " << size);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(pattern(size)), size);
            f.close();
            const Result<QByteArray> read = readBounded(path, limit);
            if (size <= limit) {
                ASSERT_TRUE(read.ok()) << read.reason().toStdString();
                EXPECT_EQ(*read, pattern(size));
            } else {
                expectRefusalNamesLimit(read, limit);
            }
        }
    }
}

// A FIFO has no size to check beforehand: what its writer sends is read up to the limit and
// refused past it, fast or slow; a refused read stops after the limit and one byte, so the
// writer gets no further than that and what the pipe holds.
TEST(BoundedRead, AFifoIsReadWithinTheLimitWhateverItsWriterSends) {
    struct Case {
        const char* what;
        qint64 sent;   // bytes the writer offers
        qint64 piece;  // bytes a write
        int pauseMs;   // between writes
        qint64 limit;
    } cases[] = {
        {"fast, within", 200000, 4096, 0, 200000},
        {"fast, far past", 8 * 1024 * 1024, 4096, 0, 100000},
        {"slow, within", 20000, 1000, 3, 20000},
        {"slow, one byte past", 20001, 1000, 3, 20000},
        {"slow, past", 40000, 1000, 3, 20000},
        {"empty", 0, 1, 0, 10},
    };
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);  // the writer learns of the close by EPIPE
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("fifo"));
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        std::atomic<qint64> written{0};
        std::atomic<qint64> pipeSize{0};
        std::thread writer([&] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) return;
            pipeSize = ::fcntl(fd, F_GETPIPE_SZ);
            const QByteArray all = pattern(c.sent);
            for (qint64 at = 0; at < c.sent;) {
                const ssize_t n = ::write(fd, all.constData() + at,
                                          static_cast<size_t>(std::min(c.piece, c.sent - at)));
                if (n <= 0) break;
                at += n;
                written += n;
                if (c.pauseMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(c.pauseMs));
            }
            ::close(fd);
        });
        const Result<QByteArray> read = readBounded(path, c.limit);
        writer.join();
        if (c.sent <= c.limit) {
            ASSERT_TRUE(read.ok()) << read.reason().toStdString();
            EXPECT_EQ(*read, pattern(c.sent));
        } else {
            expectRefusalNamesLimit(read, c.limit);
            EXPECT_LE(written.load(), c.limit + 1 + std::max<qint64>(pipeSize.load(), 65536))
                << "the reader stopped once the limit was passed";
        }
    }
    std::signal(SIGPIPE, oldPipe);
}

// A device that never ends is refused after the limit and one byte.
TEST(BoundedRead, AnEndlessDeviceIsRefusedAfterTheLimit) {
    for (const qint64 limit : {qint64{0}, qint64{4096}, qint64{4 * 1024 * 1024}}) {
        SCOPED_TRACE(limit);
        const qint64 before = bytesReadByProcess();
        const Result<QByteArray> read = readBounded(QStringLiteral("/dev/zero"), limit);
        const qint64 after = bytesReadByProcess();
        expectRefusalNamesLimit(read, limit);
        if (before >= 0 && after >= 0) {
            EXPECT_LE(after - before, limit + 1 + 4096);  // 4096: the read of /proc/self/io
        }
    }
}

// What cannot be read says why: not there, a folder, no name; a limit is named in units where
// it is a whole number of them.
TEST(BoundedRead, WhatCannotBeReadSaysWhy) {
    QTemporaryDir dir;
    const struct {
        QString path;
        Status::Code code;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")), Status::kNotFound},
        {dir.path(), Status::kFailed},
        {QString(), Status::kNotFound},
    };
    for (const auto& c : cases) {
        const Result<QByteArray> read = readBounded(c.path, 100);
        ASSERT_FALSE(read.ok()) << c.path.toStdString();
        EXPECT_EQ(read.status().code(), c.code) << c.path.toStdString();
        EXPECT_FALSE(read.reason().isEmpty());
    }
    const struct {
        qint64 limit;
        const char* text;
    } limits[] = {{1000, "1000 bytes"},
                  {4096, "4 KiB (4096 bytes)"},
                  {4 * 1024 * 1024, "4 MiB (4194304 bytes)"},
                  {16 * 1024 * 1024 + 1, "16777217 bytes"},
                  {qint64{1} << 30, "1 GiB (1073741824 bytes)"}};
    for (const auto& l : limits) EXPECT_EQ(describeReadLimit(l.limit), QLatin1String(l.text));
}

}  // namespace
}  // namespace tessaro
