// The program as installed: `cmake --install` into a prefix, then run from there by a user
// with a fresh home; and the Debian package made from the build, checked with lintian.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/tool_run.h"

using tessaro::test::readBytes;
using tessaro::test::run;
using tessaro::test::ToolRun;

namespace {

const QString kBuild = QStringLiteral(TESSARO_BUILD_DIR);
const QString kId = QStringLiteral("org.tessaro.Tessaro");

// Every file and folder under a folder with its size and time of change.
QStringList snapshot(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// The environment of a user who has never run the program: a fresh home, no application
// folder of their own, and system data folders that hold no copy of the program's data.
QProcessEnvironment freshUser(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"TESSARO_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dir.filePath(QStringLiteral("no-data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    QDir().mkpath(dir.filePath(QStringLiteral("home")));
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

}  // namespace

TEST(Installed, RunsFromItsPrefixWritesNothingThereAndKeepsItsFolderInTheUsersDataFolder) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    const QString prefix = root + QStringLiteral("/usr");
    const ToolRun install = run(QStringLiteral(TESSARO_CMAKE), {QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), prefix},
                            QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(install.status, 0) << install.out.toStdString();

    // Everything a desktop needs is in its place.
    for (const QString& file : {QStringLiteral("bin/tessaro"), QStringLiteral("share/tessaro/help/tessaro.html"),
                                QStringLiteral("share/tessaro/samples/Button_Templates/Welome.but"),
                                QStringLiteral("share/tessaro/samples/Script_Files/Sample Script.txt"),
                                QStringLiteral("share/tessaro/samples/Presets/presets.txt"),
                                QStringLiteral("share/tessaro/samples/Presets/primary.but"),
                                QStringLiteral("share/applications/%1.desktop").arg(kId),
                                QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId),
                                QStringLiteral("share/mime/packages/%1.xml").arg(kId),
                                QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId),
                                QStringLiteral("share/doc/tessaro/copyright")})
        EXPECT_TRUE(QFileInfo(prefix + u'/' + file).isFile()) << file.toStdString();
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId)).isFile()) << size;
    EXPECT_TRUE(QFileInfo(prefix + QStringLiteral("/share/man/man1/tessaro.1.gz")).isFile() ||
                QFileInfo(prefix + QStringLiteral("/share/man/man1/tessaro.1")).isFile());
    // The installed tree as the software centre reads it: metainfo, desktop entry and icon.
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (!appstream.isEmpty()) {
        const ToolRun tree = run(appstream, {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), root},
                                 QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(tree.status, 0) << tree.out.toStdString();
    }
    // The build folder's pointer to the sources is not installed: the installed program reads
    // its own data.
    EXPECT_FALSE(QFileInfo::exists(prefix + QStringLiteral("/bin/tessaro-sources.txt")));

    const QStringList before = snapshot(prefix);
    const QProcessEnvironment env = freshUser(dir);
    const QString out = dir.filePath(QStringLiteral("x.png"));
    const ToolRun render = run(prefix + QStringLiteral("/bin/tessaro"), {QStringLiteral("render"), QStringLiteral("-o"), out}, env);
    ASSERT_EQ(render.status, 0) << render.out.toStdString();
    EXPECT_TRUE(QFileInfo(out).size() > 0);
    // The installed presets, listed and taken by name.
    const ToolRun presets = run(prefix + QStringLiteral("/bin/tessaro"), {QStringLiteral("presets")}, env);
    ASSERT_EQ(presets.status, 0) << presets.out.toStdString();
    EXPECT_TRUE(presets.out.startsWith(QLatin1String("primary "))) << presets.out.toStdString();
    const QString fromPreset = dir.filePath(QStringLiteral("primary.png"));
    const ToolRun byName = run(prefix + QStringLiteral("/bin/tessaro"),
                               {QStringLiteral("render"), QStringLiteral("-t"), QStringLiteral("primary"), QStringLiteral("-o"), fromPreset}, env);
    ASSERT_EQ(byName.status, 0) << byName.out.toStdString();
    EXPECT_TRUE(QFileInfo(fromPreset).size() > 0);
    EXPECT_EQ(snapshot(prefix), before) << "the program wrote under its prefix";

    // The application's folder was made in the user's data folder with the installed samples.
    const QString folder = dir.filePath(QStringLiteral("home/.local/share/tessaro"));
    for (const char* sub : {"Button_Templates", "Script_Files", "Batched_Bmps"})
        EXPECT_TRUE(QFileInfo(folder + u'/' + QLatin1String(sub)).isDir()) << sub;
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Button_Templates/Welome.but")),
              readBytes(prefix + QStringLiteral("/share/tessaro/samples/Button_Templates/Welome.but")));
    EXPECT_FALSE(readBytes(folder + QStringLiteral("/Script_Files/Sample Script.txt")).isEmpty());
}

TEST(DebianPackage, IsMadeFromTheBuildAndPassesLintianWithoutErrors) {
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    const QString shlibdeps = QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps"));
    if (lintian.isEmpty() || dpkgDeb.isEmpty() || shlibdeps.isEmpty())
        GTEST_SKIP() << "lintian, dpkg-deb or dpkg-shlibdeps is not installed (packages lintian, dpkg-dev)";

    QTemporaryDir dir;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const ToolRun pack = run(QStringLiteral(TESSARO_CPACK),
                         {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"), kBuild + QStringLiteral("/CPackConfig.cmake"),
                          QStringLiteral("-B"), dir.path()},
                         env);
    ASSERT_EQ(pack.status, 0) << pack.out.toStdString();
    const QStringList debs = QDir(dir.path()).entryList({QStringLiteral("tessaro_*.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << pack.out.toStdString();
    const QString deb = dir.filePath(debs.first());

    // What it needs at run time: Qt's libraries found by dpkg-shlibdeps, libdeflate, its window
    // system plugins, Qt's own translations for the window's dialogs, the fonts that stand in for
    // Arial, the fallback fonts of other scripts and the colour emoji font.
    const ToolRun control = run(dpkgDeb, {QStringLiteral("--field"), deb, QStringLiteral("Depends")}, env);
    ASSERT_EQ(control.status, 0);
    for (const char* dependency : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "libdeflate0", "qt6-qpa-plugins", "fonts-liberation2",
                                   "fonts-dejavu-core", "fonts-noto-color-emoji", "qt6-translations-l10n"})
        EXPECT_TRUE(control.out.contains(QLatin1String(dependency))) << dependency << " in " << control.out.toStdString();
    const ToolRun contents = run(dpkgDeb, {QStringLiteral("--contents"), deb}, env);
    EXPECT_TRUE(contents.out.contains(QStringLiteral("./usr/bin/tessaro")));
    EXPECT_TRUE(contents.out.contains(QStringLiteral("./usr/share/doc/tessaro/copyright")));

    const ToolRun check = run(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error"), deb}, env);
    EXPECT_EQ(check.status, 0) << check.out.toStdString();
    EXPECT_FALSE(check.out.contains(QStringLiteral("E: "))) << check.out.toStdString();
}
