#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "io/app_folder.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::writeBytes;

TEST(ApplicationFolder, ChosenFromTheVariableThenTheProgramFolderThenTheUserFolder) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString program = dir.path();
    const QString user = dir.filePath(QStringLiteral("user"));
    struct Case { QString variable, program; QString expected; } cases[] = {
        {home, program, home},
        {QString(), program, program},
        {QString(), dir.filePath(QStringLiteral("not-there")), user},  // a folder that cannot be written
        {QString(), QString(), user},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseApplicationFolder(c.variable, c.program, user), QDir::cleanPath(c.expected))
            << c.variable.toStdString() << " | " << c.program.toStdString();
}

TEST(ApplicationFolder, FirstUseMakesTheSubfoldersAndCopiesTheSamplesWithoutOverwriting) {
    const QString samples = sampleDataFolder();
    ASSERT_FALSE(samples.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(samples + QStringLiteral("/Button_Templates/Welome.but")));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("app"));
    // A user's own script is already there: its folder is left as it is.
    QDir().mkpath(folder + QStringLiteral("/Script_Files"));
    ASSERT_TRUE(writeBytes(folder + QStringLiteral("/Script_Files/Sample Script.txt"), "mine,Mine\r\n"));

    ASSERT_TRUE(prepareApplicationFolder(folder, samples));
    EXPECT_EQ(folderEntries(folder), QStringList({"Batched_Bmps", "Button_Templates", "Script_Files"}));
    EXPECT_EQ(folderEntries(folder + QStringLiteral("/Button_Templates")),
              folderEntries(samples + QStringLiteral("/Button_Templates")));
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Button_Templates/Welome.but")),
              readBytes(samples + QStringLiteral("/Button_Templates/Welome.but")));
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Script_Files/Sample Script.txt")), QByteArray("mine,Mine\r\n"));

    // Later uses copy nothing back that the user removed or changed.
    QFile::remove(folder + QStringLiteral("/Button_Templates/Welome.but"));
    ASSERT_TRUE(prepareApplicationFolder(folder, samples));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Button_Templates/Welome.but")));
}

TEST(ApplicationFolder, TheSampleTemplatesAndScriptLoad) {
    const QString samples = sampleDataFolder();
    const QStringList templates = folderEntries(samples + QStringLiteral("/Button_Templates"));
    ASSERT_GE(templates.size(), 3);
    for (const QString& name : templates) {
        tessaro::test::StartedForm s;
        s.platform.fileAnswers.push_back(samples + QStringLiteral("/Button_Templates/") + name);
        s.form.Command4.press();
        EXPECT_EQ(s.form.ButtonTempLabel.caption(), name);
        EXPECT_FALSE(s.form.TextOnButton.text().isEmpty()) << name.toStdString();
    }
    // The start-up design is the one "Welome.but" holds.
    tessaro::test::StartedForm fresh, loaded;
    loaded.platform.fileAnswers.push_back(samples + QStringLiteral("/Button_Templates/Welome.but"));
    loaded.form.Command4.press();
    EXPECT_EQ(loaded.form.ButtonPic.canvas.image(), fresh.form.ButtonPic.canvas.image());
    EXPECT_EQ(loaded.form.TextOnButton.text(), fresh.form.TextOnButton.text());

    tessaro::test::StartedForm script;
    script.platform.fileAnswers.push_back(samples + QStringLiteral("/Script_Files/Sample Script.txt"));
    script.form.Command2.press();
    EXPECT_GE(script.form.List1.count(), 3);
}
