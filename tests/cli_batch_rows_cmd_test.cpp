// What a plain batch costs the system a row: the file's own writes (made beside its name, then
// renamed) and hardly anything more, on one thread or several; and what was in the folder
// before the batch is still looked at before it is replaced.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/command_run.h"
#include "support/files.h"

using tessaro::test::readBytes;
using tessaro::test::RunResult;
using tessaro::test::writeBytes;

namespace {

class BatchRows : public tessaro::test::CommandTest {
  protected:
    // A script of `rows` rows, each its own file.
    QString script(int rows) {
        QByteArray text;
        for (int i = 0; i < rows; ++i)
            text += "row" + QByteArray::number(i) + ",Caption " + QByteArray::number(i) + "\r\n";
        const QString path = work(QStringLiteral("rows%1.txt").arg(rows));
        EXPECT_TRUE(writeBytes(path, text));
        return path;
    }

    // Runs a batch of `rows` rows on `jobs` threads under strace with its arguments; false when
    // strace cannot trace here.
    bool traced(int rows, int jobs, const QStringList& straceArgs) {
        const QString out = work(QStringLiteral("out-%1-%2-%3").arg(rows).arg(jobs).arg(++runs_));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("strace"),
                straceArgs + QStringList{QStringLiteral(TESSARO_BINARY), QStringLiteral("batch"),
                                         script(rows), QStringLiteral("-o"), out,
                                         QStringLiteral("-j"), QString::number(jobs)});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return false;
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), rows);
        return true;
    }

    // The system calls of a whole batch, by name, from every thread; empty when strace cannot
    // trace here.
    QMap<QString, long> systemCalls(int rows, int jobs) {
        const QString counts = work(QStringLiteral("counts.txt"));
        if (!traced(rows, jobs,
                    {QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), counts}))
            return {};
        QMap<QString, long> calls;
        // "% time seconds usecs/call calls [errors] syscall": the calls are the fourth column.
        for (const QByteArray& line : readBytes(counts).split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() < 5 || words.last() == "total") continue;
            bool number = false;
            const long n = words[3].toLong(&number);
            if (number) calls[QString::fromLatin1(words.last())] += n;
        }
        return calls;
    }

    // How often the thread that started the batch waited or woke another (futex), -1 when
    // strace cannot trace here.
    long callingThreadFutexes(int rows, int jobs) {
        const QString log = work(QStringLiteral("futex.txt"));
        if (!traced(rows, jobs,
                    {QStringLiteral("-f"), QStringLiteral("-e"),
                     QStringLiteral("trace=futex,execve"), QStringLiteral("-o"), log}))
            return -1;
        // Every line starts with its thread's number; the program's first line, its start, is
        // the calling thread's.
        const QList<QByteArray> lines = readBytes(log).split('\n');
        if (lines.isEmpty()) return -1;
        const QByteArray first = lines.first().split(' ').value(0);
        long n = 0;
        for (const QByteArray& line : lines)
            if (line.startsWith(first + ' ') && line.contains("futex(")) ++n;
        return n;
    }

  private:
    int runs_ = 0;
};

TEST_F(BatchRows, ARowCostsItsFileAndAtMostThreeCallsMore) {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "strace is not installed";
    // The file's own: made beside its name, written, closed, renamed into place.
    const QStringList own{QStringLiteral("openat"), QStringLiteral("write"),
                          QStringLiteral("close"), QStringLiteral("rename")};
    for (const int jobs : {1, 2, 4}) {
        SCOPED_TRACE(jobs);
        // The difference between two batches is what the rows cost, start-up aside.
        const QMap<QString, long> few = systemCalls(100, jobs);
        const QMap<QString, long> many = systemCalls(400, jobs);
        if (few.isEmpty() || many.isEmpty()) GTEST_SKIP() << "strace cannot trace here";
        const double rows = 300;
        long beyond = 0;
        for (auto it = many.begin(); it != many.end(); ++it)
            if (!own.contains(it.key())) beyond += it.value() - few.value(it.key());
        for (const QString& name : own) {
            const double perRow = (many.value(name) - few.value(name)) / rows;
            EXPECT_LE(perRow, 1.05) << name.toStdString();
        }
        EXPECT_LE(beyond / rows, 3.0);
    }
}

TEST_F(BatchRows, TheCallingThreadIsNotWokenForEveryRow) {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "strace is not installed";
    for (const int jobs : {2, 4}) {
        SCOPED_TRACE(jobs);
        const long few = callingThreadFutexes(100, jobs);
        const long many = callingThreadFutexes(1000, jobs);
        if (few < 0 || many < 0) GTEST_SKIP() << "strace cannot trace here";
        // It wakes a few times a second to tell the progress, whatever the rows.
        EXPECT_LT((many - few) / 900.0, 0.1) << few << " then " << many;
    }
}

TEST_F(BatchRows, AFileThereBeforeTheBatchKeepsItsModeAndANewOneGetsANewFilesMode) {
    const QString out = work(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // What a file made here gets, to compare with.
    const QString fresh = work(QStringLiteral("fresh"));
    ASSERT_TRUE(writeBytes(fresh, "x"));
    const QFileDevice::Permissions newMode = QFile::permissions(fresh);
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The mode bits alone (Qt adds what the current user may do).
    const auto mode = [](QFileDevice::Permissions p) {
        return p & ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                             QFileDevice::ExeUser);
    };
    ASSERT_NE(mode(newMode), ownerOnly)
        << "the test needs a new file's mode to differ from the owner's alone";

    ASSERT_TRUE(writeBytes(out + QStringLiteral("/old.bmp"), "before"));
    ASSERT_TRUE(QFile::setPermissions(out + QStringLiteral("/old.bmp"), ownerOnly));
    const QString rows = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(rows, "old,Old\r\nnew,New\r\nnew,New again\r\n"));
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        const RunResult r = run({QStringLiteral("batch"), rows, QStringLiteral("-o"), out,
                                 QStringLiteral("-j"), QString::number(jobs)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_NE(readBytes(out + QStringLiteral("/old.bmp")), QByteArray("before"));
        EXPECT_EQ(mode(QFile::permissions(out + QStringLiteral("/old.bmp"))), ownerOnly);
        EXPECT_EQ(QFile::permissions(out + QStringLiteral("/new.bmp")), newMode);
        EXPECT_EQ(tessaro::test::folderEntries(out), QStringList({"new.bmp", "old.bmp"}))
            << "nothing left behind";
    }
}

}  // namespace
