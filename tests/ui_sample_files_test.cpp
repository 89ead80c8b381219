// The samples shipped with the program open in the window: every template and the script.

#include <gtest/gtest.h>

#include "io/app_folder.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::folderEntries;

TEST(ApplicationFolder, TheSampleTemplatesAndScriptLoad) {
    const QString samples = sampleDataFolder();
    const QStringList templates = folderEntries(samples + QStringLiteral("/Button_Templates"));
    // Without a minimum, an empty or misplaced folder would let the loop below pass without
    // opening anything.
    ASSERT_GE(templates.size(), 3);
    for (const QString& name : templates) {
        tessaro::test::StartedForm s;
        // The path is queued as the dialog's answer before the button is pressed, so the whole
        // route from button to loaded controls runs.
        s.platform.fileAnswers.push_back(samples + QStringLiteral("/Button_Templates/") + name);
        s.form.Command4.press();
        EXPECT_EQ(s.form.ButtonTempLabel.caption(), name);
        EXPECT_FALSE(s.form.TextOnButton.text().isEmpty()) << name.toStdString();
    }
    // The start-up design is the one "Welome.but" holds.
    tessaro::test::StartedForm fresh, loaded;
    loaded.platform.fileAnswers.push_back(samples + QStringLiteral("/Button_Templates/Welome.but"));
    loaded.form.Command4.press();
    // The images are compared whole, so a change to the start-up defaults or to this sample that
    // alters the drawn button must be made in both.
    EXPECT_EQ(loaded.form.ButtonPic.canvas.image(), fresh.form.ButtonPic.canvas.image());
    EXPECT_EQ(loaded.form.TextOnButton.text(), fresh.form.TextOnButton.text());

    tessaro::test::StartedForm script;
    script.platform.fileAnswers.push_back(samples +
                                          QStringLiteral("/Script_Files/Sample Script.txt"));
    script.form.Command2.press();
    EXPECT_GE(script.form.List1.count(), 3);
}
