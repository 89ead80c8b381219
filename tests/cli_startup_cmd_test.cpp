// What a command loads before it answers: the help and the version need no platform and no
// fonts, and a bitmap or a PNG is written without loading Qt's image plugins.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Ran {
    int status = -1;
    QString out, err;
};

// Runs the program with its own folders and the given variables set besides.
Ran runWith(const QStringList& args, const QList<std::pair<QString, QString>>& variables,
            const QTemporaryDir& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    for (const auto& [name, value] : variables) env.insert(name, value);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TESSARO_BINARY), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    Ran r;
    if (p.exitStatus() == QProcess::NormalExit) r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// A platform that does not exist ends any program that builds an application object for it,
// a fonts configuration that does not exist makes fontconfig complain on standard error as soon
// as it is loaded, and QT_DEBUG_PLUGINS has every plugin Qt looks at said there.
const QList<std::pair<QString, QString>> kNothingToLoad{
    {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform")},
    {QStringLiteral("FONTCONFIG_FILE"), QStringLiteral("/nonexistent/fonts.conf")},
    {QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}};

TEST(StartUp, HelpAndVersionAnswerWithoutPlatformFontsOrPlugins) {
    QTemporaryDir home;
    const struct {
        QStringList args;
        QString starts;
    } cases[] = {{{QStringLiteral("--version")}, QStringLiteral("tessaro ")},
                 {{QStringLiteral("--help")}, QStringLiteral("Usage: tessaro")},
                 {{QStringLiteral("-h")}, QStringLiteral("Usage: tessaro")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Ran r = runWith(c.args, kNothingToLoad, home);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith(c.starts)) << r.out.left(80).toStdString();
        EXPECT_EQ(r.err, QString());
    }
}

TEST(StartUp, TheHelpIsTheSameWithoutTheApplication) {
    // `render --help` still goes through the command's own reading, with the application built:
    // both must print the same text.
    QTemporaryDir home;
    const Ran bare = runWith({QStringLiteral("--help")}, kNothingToLoad, home);
    const Ran viaCommand =
        runWith({QStringLiteral("render"), QStringLiteral("--help")},
                {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}}, home);
    ASSERT_EQ(viaCommand.status, 0) << viaCommand.err.toStdString();
    EXPECT_FALSE(bare.out.isEmpty());
    EXPECT_EQ(bare.out, viaCommand.out);
}

TEST(StartUp, TheVersionLoadsNoQtAndNoCommandLoadsTheWidgets) {
    QTemporaryDir home, out;
    const struct {
        QStringList args;
        QStringList unloaded;  // libraries the dynamic loader must never be asked for
        QStringList loaded;    // and some it must be, to tell that its report was read
    } cases[] = {
        {{QStringLiteral("--version")},
         {QStringLiteral("libQt6Core"), QStringLiteral("libQt6Gui")},
         {QStringLiteral("libc.so")}},
        {{QStringLiteral("--help")},
         {QStringLiteral("libQt6Widgets")},
         {QStringLiteral("libQt6Gui")}},
        {{QStringLiteral("render"), QStringLiteral("-o"), out.filePath(QStringLiteral("b.bmp"))},
         {QStringLiteral("libQt6Widgets")},
         {QStringLiteral("libQt6Gui"), QStringLiteral("libfontconfig")}},
        {{QStringLiteral("presets")},
         {QStringLiteral("libQt6Widgets")},
         {QStringLiteral("libQt6Gui")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Ran r = runWith(c.args,
                              {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                               {QStringLiteral("LD_DEBUG"), QStringLiteral("libs")}},
                              home);
        EXPECT_EQ(r.status, 0);
        for (const QString& name : c.unloaded)
            EXPECT_FALSE(r.err.contains(QStringLiteral("find library=") + name))
                << name.toStdString();
        for (const QString& name : c.loaded)
            EXPECT_TRUE(r.err.contains(QStringLiteral("find library=") + name))
                << name.toStdString();
    }
}

TEST(StartUp, ABitmapOrAPngIsWrittenWithoutLoadingTheImagePlugins) {
    QTemporaryDir home, out;
    const struct {
        QString name;
        bool plugins;  // whether Qt's image plugins are loaded to write it
    } cases[] = {{QStringLiteral("b.bmp"), false},
                 {QStringLiteral("b.png"), false},
                 {QStringLiteral("b"), false},
                 {QStringLiteral("b.jpg"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = out.filePath(c.name);
        const Ran r = runWith({QStringLiteral("render"), QStringLiteral("-o"), path},
                              {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                               {QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}},
                              home);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_GT(QFile(path).size(), 0);
        EXPECT_EQ(r.err.contains(
                      QRegularExpression(QStringLiteral("imageformats/[^\"]*\" loaded library"))),
                  c.plugins)
            << r.err.left(400).toStdString();
    }
}

}  // namespace
