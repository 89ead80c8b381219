#pragma once
// Runs the real program with its own application folder and scratch folder, and keeps its exit
// status and both outputs.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace tessaro::test {

struct RunResult {
    int status;
    QString out, err;
    QByteArray outBytes;
};

class CommandTest : public ::testing::Test {
  protected:
    RunResult run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TESSARO_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const auto& [name, value] : environment) env.insert(name, value);
        p.setProcessEnvironment(env);
        if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
        p.start(QStringLiteral(TESSARO_BINARY), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(out),
                QString::fromLocal8Bit(p.readAllStandardError()), out};
    }
    QString work(const QString& name) const { return scratch.filePath(name); }

    QTemporaryDir home, runtime, scratch;
    // The folder the program runs in; empty: the test's own.
    QString workingFolder;
    // Variables the program gets besides, by name.
    std::vector<std::pair<QString, QString>> environment;
};

}  // namespace tessaro::test
