// A batch stopped by a signal: SIGINT, SIGTERM and SIGHUP end it after the rows under way with
// the status of that signal and a word on how far it got; SIGKILL ends it anywhere. Either way
// every file under a final name is whole (it equals the file of an uninterrupted run), and
// no half-written file survives the next run in the folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QImage>
#include <csignal>
#include <random>
#include <vector>

#include "support/command_run.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

namespace {

class SignalTest : public tessaro::test::CommandTest {
  protected:
    QStringList batchArgs(const QString& script, const QString& folder) {
        return {QStringLiteral("batch"), script, QStringLiteral("--smooth"), QStringLiteral("--shape"),
                QStringLiteral("rounded-corners"), QStringLiteral("--width"), QStringLiteral("900"),
                QStringLiteral("--height"), QStringLiteral("300"), QStringLiteral("-j"), QStringLiteral("2"),
                QStringLiteral("-o"), folder};
    }
    // Starts the batch, sends `signal` after `afterMs`, and waits for the end.
    void runAndSignal(const QStringList& args, int signal, int afterMs, QProcess& p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TESSARO_BINARY), args);
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(afterMs));
        ::kill(static_cast<pid_t>(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(20000));
    }
    static QStringList leftovers(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral(".*tessaro-*"), QStringLiteral(".scratch-*")},
                                      QDir::AllEntries | QDir::Hidden | QDir::System);
    }
};

}  // namespace

TEST_F(SignalTest, EveryFileUnderItsNameIsWholeAndWhatWasLeftGoesWithTheNextRun) {
    QByteArray script;
    for (int i = 0; i < 300; ++i) script += "r" + QByteArray::number(i) + ",Row number " + QByteArray::number(i) + "\r\n";
    const QString scriptPath = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(scriptPath, script));
    const QString reference = work(QStringLiteral("whole"));
    const tessaro::test::RunResult whole = run(batchArgs(scriptPath, reference));
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    ASSERT_EQ(QDir(reference).entryList(QDir::Files).size(), 300);

    // SIGINT and SIGHUP once each, then SIGTERM and SIGKILL in turn at random moments of the
    // run (which takes well under a second here); the seed is told, to run a failure again.
    struct Round {
        int signal;
        int afterMs;
    };
    std::vector<Round> rounds{{SIGINT, 200}, {SIGHUP, 400}};
    const unsigned seed = qEnvironmentVariableIsSet("TESSARO_SEED") ? qEnvironmentVariableIntValue("TESSARO_SEED")
                                                                    : std::random_device{}();
    std::mt19937 random(seed);
    for (int i = 0; i < 20; ++i)
        rounds.push_back({i % 2 ? SIGKILL : SIGTERM, std::uniform_int_distribution<int>(5, 700)(random)});
    RecordProperty("seed", static_cast<int>(seed));
    int n = 0;
    for (const Round& r : rounds) {
        SCOPED_TRACE(testing::Message() << "signal " << r.signal << " after " << r.afterMs << " ms (TESSARO_SEED="
                                        << seed << ")");
        const QString folder = work(QStringLiteral("cut%1").arg(n++));
        QProcess p;
        runAndSignal(batchArgs(scriptPath, folder), r.signal, r.afterMs, p);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (files.size() == 300 && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            // The batch ended before the signal came (a fast machine): nothing to stop.
        } else if (r.signal == SIGKILL) {
            EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        } else if (p.exitStatus() == QProcess::CrashExit) {
            // The signal came while the program was still starting, before it could take
            // signals: it ended as the signal ends any program, having written nothing.
            EXPECT_EQ(p.exitCode(), r.signal);
            EXPECT_TRUE(files.isEmpty()) << files.join(u' ').toStdString();
        } else {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 128 + r.signal) << err.toStdString();
            EXPECT_TRUE(err.contains(QStringLiteral("of 300 rows; the files are in %1").arg(folder))) << err.toStdString();
            EXPECT_TRUE(leftovers(folder).isEmpty()) << leftovers(folder).join(u' ').toStdString();
        }
        for (const QString& f : files) {
            const QByteArray bytes = readBytes(folder + u'/' + f);
            ASSERT_FALSE(QImage::fromData(bytes).isNull()) << f.toStdString() << " decodes";
            ASSERT_EQ(bytes, readBytes(reference + u'/' + f)) << f.toStdString();
        }

        // The next run in the folder takes away whatever a killed run left there.
        const QString one = work(QStringLiteral("one.txt"));
        ASSERT_TRUE(writeBytes(one, "r0,Row number 0\r\n"));
        ASSERT_EQ(run(batchArgs(one, folder)).status, 0);
        EXPECT_TRUE(leftovers(folder).isEmpty()) << leftovers(folder).join(u' ').toStdString();
        EXPECT_TRUE(leftovers(home.path()).isEmpty()) << "no scratch folder of a killed run is left";
    }
}
