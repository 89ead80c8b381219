/*
 * Checks how the program picks its own data folder, finds the files shipped with it, and fills the
 * data folder on first use. Folder choice and search get their inputs as arguments, so most tests
 * build a throwaway tree under a QTemporaryDir and compare the returned paths. Two tests instead
 * use the real build: one compares the data folders with the sources named by the file beside the
 * test program, the other copies from those samples. The working directory is the one piece of
 * process-wide state changed here, and it is put back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "io/app_folder.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

TEST(ApplicationFolder, IsTheVariableWhenSetElseTheUserDataFolderNeverTheProgramFolder) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // A relative variable is expected to resolve against the working directory, so this makes
    // "relative/here" land inside the temporary folder.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString user = dir.filePath(QStringLiteral("user/tessaro"));
    // The third row shows that the result is normalised: home + "/sub/.." must come back as plain
    // home, although "sub" is never created. The null variable in the last row selects the user
    // data folder.
    struct Case { QString variable; QString expected; } cases[] = {
        {home, home},
        {QStringLiteral("relative/here"), dir.filePath(QStringLiteral("relative/here"))},
        {home + QStringLiteral("/sub/.."), home},
        {QString(), user},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseApplicationFolder(c.variable, user), QDir::cleanPath(c.expected)) << c.variable.toStdString();
    // Restored before dir is destroyed, since later tests in the same process would otherwise
    // start in a deleted folder. The checks above are EXPECTs, so a mismatch still reaches this
    // line.
    QDir::setCurrent(previous);
}

// Any one of the three values is enough; only when all are null does the check fail. The reason is
// matched by its beginning, so text may follow it, and a successful status must not carry it.
TEST(ApplicationFolder, WithoutHomeOrDataHomeThereIsNoneToChoose) {
    const QString none;
    const QString set = QStringLiteral("/home/someone");
    const struct {
        QString variable, home, dataHome;
        bool ok;
    } cases[] = {
        {none, none, none, false},
        {set, none, none, true},
        {none, set, none, true},
        {none, none, set, true},
    };
    for (const auto& c : cases) {
        const Status home = checkDataHome(c.variable, c.home, c.dataHome);
        EXPECT_EQ(home.ok(), c.ok);
        EXPECT_EQ(home.reason().startsWith(QLatin1String("neither HOME nor XDG_DATA_HOME is set")),
                  !c.ok);
    }
}

// A folder laid out as an installed program, a build folder and a system data folder, each
// holding the shipped data or not.
struct ShippedLayout {
    QTemporaryDir dir;
    QString path(const QString& relative) const { return dir.filePath(relative); }
    void make(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    void touch(const QString& relative) const {
        // Makes the parent first, because writing a file does not create its folders:
        // "src/docs/help/tessaro.html" needs "src/docs/help".
        make(QFileInfo(relative).path());
        ASSERT_TRUE(writeBytes(path(relative), "x"));
    }
};

TEST(ShippedData, InstalledBesideTheProgramThenTheBuildFoldersSourcesThenTheSystemFolders) {
    ShippedLayout l;
    l.make(QStringLiteral("prefix/bin"));
    l.make(QStringLiteral("build"));
    l.make(QStringLiteral("src"));
    // This file turns "build" into a build folder by naming the source folder. "prefix/bin" gets
    // none, so its candidate list below has no source entry.
    ASSERT_TRUE(writeBytes(l.path(QStringLiteral("build/")) + QLatin1String(kSourceFolderFile),
                           (l.path(QStringLiteral("src")) + QStringLiteral("\n")).toUtf8()));
    const QStringList system = {l.path(QStringLiteral("usr-local-share")), l.path(QStringLiteral("usr-share"))};

    // The list is built from paths alone: none of these share folders exists yet. The installed
    // candidate is the program folder's sibling, so prefix/bin gives prefix/share.
    EXPECT_EQ(shippedDataCandidates(ShippedData::Samples, l.path(QStringLiteral("prefix/bin")), system),
              QStringList({l.path(QStringLiteral("prefix/share/tessaro/samples")),
                           l.path(QStringLiteral("usr-local-share/tessaro/samples")),
                           l.path(QStringLiteral("usr-share/tessaro/samples"))}));
    EXPECT_EQ(shippedDataCandidates(ShippedData::Help, l.path(QStringLiteral("build")), system),
              QStringList({l.path(QStringLiteral("share/tessaro/help")), l.path(QStringLiteral("src/docs/help")),
                           l.path(QStringLiteral("usr-local-share/tessaro/help")),
                           l.path(QStringLiteral("usr-share/tessaro/help"))}));

    // The first candidate that holds the data wins; one without it is passed over.
    l.make(QStringLiteral("usr-share/tessaro/samples/Button_Templates"));
    l.touch(QStringLiteral("usr-share/tessaro/help/tessaro.html"));
    // Existence of the folder is not enough. Help counts only with tessaro.html in it, and samples
    // only with Button_Templates, so this empty folder must lose to usr-share.
    l.make(QStringLiteral("prefix/share/tessaro/help"));  // an empty help folder
    EXPECT_EQ(findShippedData(ShippedData::Samples, l.path(QStringLiteral("prefix/bin")), system),
              l.path(QStringLiteral("usr-share/tessaro/samples")));
    EXPECT_EQ(findShippedData(ShippedData::Help, l.path(QStringLiteral("prefix/bin")), system),
              l.path(QStringLiteral("usr-share/tessaro/help")));
    l.make(QStringLiteral("prefix/share/tessaro/samples/Button_Templates"));
    l.touch(QStringLiteral("prefix/share/tessaro/help/tessaro.html"));
    EXPECT_EQ(findShippedData(ShippedData::Samples, l.path(QStringLiteral("prefix/bin")), system),
              l.path(QStringLiteral("prefix/share/tessaro/samples")));
    EXPECT_EQ(findShippedData(ShippedData::Help, l.path(QStringLiteral("prefix/bin")), system),
              l.path(QStringLiteral("prefix/share/tessaro/help")));

    // A build folder's program reads its sources before the system's copy.
    l.make(QStringLiteral("src/data/Button_Templates"));
    l.touch(QStringLiteral("src/docs/help/tessaro.html"));
    // usr-share still holds both kinds of data here, so the result proves the order and not just
    // that the sources can be found.
    EXPECT_EQ(findShippedData(ShippedData::Samples, l.path(QStringLiteral("build")), system),
              l.path(QStringLiteral("src/data")));
    EXPECT_EQ(findShippedData(ShippedData::Help, l.path(QStringLiteral("build")), system),
              l.path(QStringLiteral("src/docs/help")));
    // Nothing anywhere: empty.
    EXPECT_EQ(findShippedData(ShippedData::Samples, l.path(QStringLiteral("nowhere/bin")), {}), QString());
}

TEST(ShippedData, TheBuildFoldersFileCountsOnlyWhenItNamesAnAbsoluteFolder) {
    ShippedLayout l;
    l.make(QStringLiteral("src/data/Button_Templates"));
    const QByteArray abs = l.path(QStringLiteral("src")).toUtf8();
    struct Case { QByteArray content; bool found; } cases[] = {
        {abs + "\n", true},
        {abs, true},                        // no line end
        {"  " + abs + "  \r\n", true},    // blanks around it
        {abs + "\nsecond line\n", true},  // only the first line is read
        {"", false},
        {"src\n", false},                  // relative paths are not taken
        {"\n" + abs + "\n", false},       // an empty first line
    };
    // Each round overwrites the same file. The system list is empty and nothing is installed
    // beside "build", so a non-empty result can only come from the file's content.
    for (const auto& c : cases) {
        l.make(QStringLiteral("build"));
        ASSERT_TRUE(writeBytes(l.path(QStringLiteral("build/")) + QLatin1String(kSourceFolderFile), c.content));
        EXPECT_EQ(findShippedData(ShippedData::Samples, l.path(QStringLiteral("build")), {}),
                  c.found ? l.path(QStringLiteral("src/data")) : QString())
            << c.content.toStdString();
    }
}

TEST(ShippedData, ThisBuildFindsItsSourcesThroughTheFileBesideItsPrograms) {
    const QString marker = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kSourceFolderFile);
    ASSERT_TRUE(QFileInfo::exists(marker)) << "the build writes " << marker.toStdString();
    // Trimmed because the file may end in a line break, which would otherwise become part of the
    // path.
    const QString sources = QString::fromUtf8(readBytes(marker)).trimmed();
    EXPECT_EQ(sampleDataFolder(), QDir::cleanPath(sources + QStringLiteral("/data")));
    EXPECT_EQ(helpDataFolder(), QDir::cleanPath(sources + QStringLiteral("/docs/help")));
}

TEST(ApplicationFolder, FirstUseMakesTheSubfoldersAndCopiesTheSamplesWithoutOverwriting) {
    const QString samples = sampleDataFolder();
    ASSERT_FALSE(samples.isEmpty());
    // The removal check at the end would prove nothing if the samples had never held this
    // template.
    ASSERT_TRUE(QFileInfo::exists(samples + QStringLiteral("/Button_Templates/Welome.but")));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("app"));
    // A user's own script is already there: its folder is left as it is.
    QDir().mkpath(folder + QStringLiteral("/Script_Files"));
    // The content differs from anything to be copied on purpose, so an overwrite would show in the
    // byte comparison below.
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("/Script_Files/Sample Script.txt"), "mine,Mine\r\n"));

    ASSERT_TRUE(prepareApplicationFolder(folder, samples));
    // Batched_Bmps is expected as well, though the test neither creates nor fills it.
    EXPECT_EQ(folderEntries(folder), QStringList({"Batched_Bmps", "Button_Templates", "Script_Files"}));
    EXPECT_EQ(folderEntries(folder + QStringLiteral("/Button_Templates")),
              folderEntries(samples + QStringLiteral("/Button_Templates")));
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Button_Templates/Welome.but")),
              readBytes(samples + QStringLiteral("/Button_Templates/Welome.but")));
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Script_Files/Sample Script.txt")), QByteArray("mine,Mine\r\n"));

    // Later uses copy nothing back that the user removed or changed.
    QFile::remove(folder + QStringLiteral("/Button_Templates/Welome.but"));
    // Button_Templates now exists but lacks one file. An existing subfolder must be left alone as
    // a whole, not topped up file by file, or the user's deletion would be undone at the next
    // start.
    ASSERT_TRUE(prepareApplicationFolder(folder, samples));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Button_Templates/Welome.but")));
}
