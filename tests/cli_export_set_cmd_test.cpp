// An export into a folder as the real program makes it: killed at random moments of a
// re-export, two exports into one folder at once, and the previous set kept by an export that
// makes nothing or by a render of one more button. (The same in the process, step by step:
// export_set_test.cpp.)

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <random>

#include "support/command_run.h"
#include "support/export_set.h"
#include "support/files.h"

using tessaro::test::folderSnapshot;
using tessaro::test::manifestProblems;
using tessaro::test::readBytes;
using tessaro::test::RunResult;
using tessaro::test::snapshotDifferences;
using tessaro::test::writeBytes;

namespace {

class ExportSetCommandTest : public tessaro::test::CommandTest {
  protected:
    // A script of `rows` rows captioned "<word> <n>".
    QString script(const QString& name, int rows, const QByteArray& word) {
        QByteArray lines;
        for (int i = 1; i <= rows; ++i)
            lines +=
                "r" + QByteArray::number(i) + "," + word + " " + QByteArray::number(i) + "\r\n";
        const QString path = work(name);
        EXPECT_TRUE(writeBytes(path, lines));
        return path;
    }
    QStringList exportArgs(const QString& script, const QString& folder,
                           const QStringList& more = {}) {
        return QStringList{QStringLiteral("batch"),    script,
                           QStringLiteral("--sprite"), QStringLiteral("--sheet"),
                           QStringLiteral("--format"), QStringLiteral("png,svg,css,webp"),
                           QStringLiteral("--scales"), QStringLiteral("1,2,3"),
                           QStringLiteral("--states"), QStringLiteral("normal,hover"),
                           QStringLiteral("-j"),       QStringLiteral("2"),
                           QStringLiteral("-o"),       folder} +
               more;
    }
    void start(QProcess& p, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TESSARO_BINARY), args);
        ASSERT_TRUE(p.waitForStarted());
    }
    // Waits until an export into `folder` is under way: it holds the lock and has staged a file.
    static bool waitForStaging(const QString& folder, QProcess& p) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000 && p.state() == QProcess::Running) {
            if (!QDir(folder)
                     .entryList({QStringLiteral(".tessaro-stage-*")}, QDir::Files | QDir::Hidden)
                     .isEmpty())
                return true;
            QThread::msleep(2);
        }
        return false;
    }
    // The folder's files but the hidden ones.
    static QMap<QString, QByteArray> visible(const QString& folder) {
        QMap<QString, QByteArray> out = folderSnapshot(folder);
        for (auto it = out.begin(); it != out.end();)
            it = it.key().startsWith(u'.') ? out.erase(it) : std::next(it);
        return out;
    }
    static QStringList hidden(const QString& folder) {
        return QDir(folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .filter(QRegularExpression(QStringLiteral("^\\.")));
    }
    // What keeps a file the manifest names from being read as what it is.
    static QStringList undecodable(const QString& folder) {
        QStringList out;
        for (const QJsonObject& f : tessaro::test::manifestEntries(folder)) {
            const QString name = f.value(QStringLiteral("file")).toString();
            const QByteArray bytes = readBytes(folder + u'/' + name);
            const bool image =
                name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".webp"));
            if (image                                   ? QImage::fromData(bytes).isNull()
                : name.endsWith(QLatin1String(".svg"))  ? !bytes.trimmed().endsWith("</svg>")
                : name.endsWith(QLatin1String(".html")) ? !bytes.trimmed().endsWith("</html>")
                                                        : bytes.isEmpty())
                out << name;
        }
        return out;
    }
};

}  // namespace

TEST_F(ExportSetCommandTest,
       KilledAnywhereInAReExportTheManifestHoldsAndTheNextExportMakesTheSetWhole) {
    const QString first = script(QStringLiteral("first.txt"), 40, "Row number");
    const QString second = script(QStringLiteral("second.txt"), 40, "Changed caption");
    // Each set made whole in a folder of its own, and how long a re-export takes.
    const QString refFirst = work(QStringLiteral("ref-first")),
                  refSecond = work(QStringLiteral("ref-second"));
    ASSERT_EQ(run(exportArgs(first, refFirst)).status, 0);
    ASSERT_EQ(run(exportArgs(second, refSecond)).status, 0);
    const QString folder = work(QStringLiteral("site"));
    ASSERT_EQ(run(exportArgs(first, folder)).status, 0);
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(run(exportArgs(second, folder)).status, 0);
    const int took = static_cast<int>(timer.elapsed());
    ASSERT_EQ(snapshotDifferences(visible(refSecond), visible(folder)), QStringList());

    // Kills at random moments of the run, and every other one during the commit: a moment
    // after its journal appears. The seed is told, to run a failure again.
    const unsigned seed = qEnvironmentVariableIsSet("TESSARO_SEED")
                              ? qEnvironmentVariableIntValue("TESSARO_SEED")
                              : std::random_device{}();
    RecordProperty("seed", static_cast<int>(seed));
    std::mt19937 random(seed);
    int killedInTheCommit = 0;
    const QString journal = folder + QStringLiteral("/.tessaro.journal");
    for (int round = 0; round < 8; ++round) {
        const bool inCommit = round % 2 == 1;
        const int afterUs = inCommit
                                ? std::uniform_int_distribution<int>(0, 3000)(random)
                                : std::uniform_int_distribution<int>(5000, took * 1000)(random);
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", SIGKILL " << afterUs << " us after "
                     << (inCommit ? "the journal appears" : "the start")
                     << " (TESSARO_SEED=" << seed << ")");
        // The folder holds one set; the other is exported over it and killed.
        const bool toFirst = round % 2 == 0;
        QProcess p;
        start(p, exportArgs(toFirst ? first : second, folder));
        if (inCommit) {
            QElapsedTimer waited;
            waited.start();
            while (!QFileInfo::exists(journal) && p.state() == QProcess::Running &&
                   waited.elapsed() < 30000) {
            }
            if (QFileInfo::exists(journal)) ++killedInTheCommit;
        }
        QThread::usleep(static_cast<unsigned long>(afterUs));
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(20000));

        EXPECT_TRUE(manifestProblems(folder).isEmpty())
            << manifestProblems(folder).join(u'\n').toStdString();
        EXPECT_TRUE(undecodable(folder).isEmpty()) << undecodable(folder).join(u' ').toStdString();

        // The next export into the folder finishes or clears what was left, then makes its set.
        const RunResult next = run(exportArgs(toFirst ? first : second, folder));
        ASSERT_EQ(next.status, 0) << next.err.toStdString();
        EXPECT_EQ(snapshotDifferences(visible(toFirst ? refFirst : refSecond), visible(folder)),
                  QStringList());
        EXPECT_TRUE(hidden(folder).isEmpty()) << hidden(folder).join(u' ').toStdString();
    }
    EXPECT_GT(killedInTheCommit, 0) << "some kill came during a commit";
}

TEST_F(ExportSetCommandTest, TwoExportsIntoOneFolderTheSecondWaitsOrWithNoWaitIsRefused) {
    const QString first = script(QStringLiteral("first.txt"), 40, "Row number");
    const QString second = script(QStringLiteral("second.txt"), 6, "Other");
    const QString refSecond = work(QStringLiteral("ref-second"));
    ASSERT_EQ(run(exportArgs(second, refSecond)).status, 0);
    const QString folder = work(QStringLiteral("site"));

    QProcess longer;
    start(longer,
          exportArgs(first, folder,
                     {QStringLiteral("--states"), QStringLiteral("normal,hover,pressed,disabled"),
                      QStringLiteral("-j"), QStringLiteral("1")}));
    ASSERT_TRUE(waitForStaging(folder, longer)) << "the first export got under way";
    // Refused at once, naming the folder; nothing of it is written.
    const RunResult refused = run(exportArgs(second, folder, {QStringLiteral("--no-wait")}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("another export is writing into the folder '%1'").arg(folder)))
        << refused.err.toStdString();
    // A render of one image into the folder takes the same lock.
    const RunResult render = run({"render", "-c", "One", "-o", folder + QStringLiteral("/one.png"), "--no-wait"});
    EXPECT_EQ(render.status, 1) << render.err.toStdString();
    EXPECT_TRUE(render.err.contains(QStringLiteral("another export is writing into the folder '%1'").arg(folder)))
        << render.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/one.png")));
    // This one waits for the first, then makes its set.
    QProcess waiting;
    start(waiting, exportArgs(second, folder));
    ASSERT_TRUE(longer.waitForFinished(60000));
    ASSERT_TRUE(waiting.waitForFinished(60000));
    EXPECT_EQ(longer.exitCode(), 0) << longer.readAllStandardError().toStdString();
    const QString told = QString::fromLocal8Bit(waiting.readAllStandardError());
    EXPECT_EQ(waiting.exitCode(), 0) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("waiting for another export into \"%1\"").arg(folder)))
        << told.toStdString();
    // The set is the last one's, exactly: its files and no other.
    EXPECT_EQ(snapshotDifferences(visible(refSecond), visible(folder)), QStringList());
    EXPECT_TRUE(hidden(folder).isEmpty()) << hidden(folder).join(u' ').toStdString();
}

TEST_F(ExportSetCommandTest, AnExportThatMakesNothingOrARenderOfOneButtonKeepsThePreviousSet) {
    const QString nav = work(QStringLiteral("nav.txt"));
    ASSERT_TRUE(writeBytes(nav, "home,Home\r\nabout,About Us\r\ncontact,Contact\r\n"));
    const QString big = work(QStringLiteral("big.txt"));
    ASSERT_TRUE(writeBytes(big, "home," + QByteArray(100000, 'W') + "\r\n"));
    struct Case {
        const char* what;
        QStringList args;
        int status;
        QStringList changed;  // the files that change (the tokens: a render's design is not the
                              // batch's, which keeps its height)
        QStringList buttons;  // the manifest's buttons after
    } cases[] = {
        {"every row fails",
         {"batch", big, "--format", "png,css", "-o", "SITE"},
         1,
         {},
         {"home", "about", "contact"}},
        {"a render of one more button",
         {"render", "-c", "Extra", "-o", "SITE/extra.svg"},
         0,
         {"buttons.json", "buttons.tokens.json", "extra.svg"},
         {"home", "about", "contact", "extra"}},
        {"a plain render of one more bitmap",
         {"render", "-c", "Extra", "-o", "SITE/extra.png"},
         0,
         {"buttons.json", "buttons.tokens.json", "extra.png"},
         {"home", "about", "contact", "extra"}},
        {"a plain render over a button of the set",
         {"render", "-c", "Start", "-o", "SITE/home.bmp"},
         0,
         {"buttons.json", "buttons.tokens.json", "home.bmp"},
         {"home", "about", "contact"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString site = work(QStringLiteral("site%1").arg(n++));
        ASSERT_EQ(
            run({"batch", nav, "-o", site, "--sheet", "--sprite", "--format", "png,css"}).status,
            0);
        const auto before = folderSnapshot(site);
        QStringList args = c.args;
        for (QString& a : args) a.replace(QStringLiteral("SITE"), site);
        const RunResult r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(snapshotDifferences(before, folderSnapshot(site)), c.changed);
        QStringList buttons;
        for (const QJsonValue& b :
             QJsonDocument::fromJson(readBytes(site + QStringLiteral("/buttons.json")))
                 .object()
                 .value(QStringLiteral("buttons"))
                 .toArray())
            buttons << b.toObject().value(QStringLiteral("name")).toString();
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_TRUE(manifestProblems(site).isEmpty())
            << manifestProblems(site).join(u'\n').toStdString();
    }
}
