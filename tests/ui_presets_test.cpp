// New from Preset on the form: each shipped preset loaded into the controls exactly as its
// template holds it, named by the label, counted as saved without a file of its own, and taken
// back by one undo.

#include <gtest/gtest.h>

#include "io/presets.h"
#include "io/template_file.h"
#include "model/design_fields.h"
#include "model/text_codec.h"
#include "support/started_form.h"
#include "support/presets.h"
#include "ui/preset_actions.h"
#include "ui/template_actions.h"
#include "ui/undo.h"
#include "ui/unsaved.h"

using namespace tessaro;
using tessaro::test::StartedForm;

// Each preset gets a fresh form, so a control that one preset left set cannot make the next one
// match by chance.
TEST(NewFromPreset, TheControlsHoldThePresetsRecordsUnderItsNameAsSavedWithoutAFileOfTheirOwn) {
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    ASSERT_GE(presets.size(), 12u);
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.name.toStdString());
        StartedForm s;
        QStringList used;
        // Connected before the preset is opened, because an emission during the load must be
        // caught. Connected later, the list would stay empty whatever the load did.
        s.form.templateFileUsed.connect([&used](const QString& path) { used << path; });
        const FileOutcome outcome = OpenPreset(s.form, p);
        EXPECT_TRUE(outcome.done) << outcome.reason.toStdString();
        // The expected text comes through the reader and size limit used for text files, so
        // decoded records are compared, not raw bytes. The assertion below has to stop the test
        // before the result is dereferenced.
        const Result<QString> text = readTextFile(p.path, kMaxTemplateBytes);
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(templateText(s.form), *text) << "every record as the preset holds it";
        EXPECT_EQ(s.form.ButtonTempLabel.caption(), p.name + QStringLiteral(".but"));
        EXPECT_EQ(designName(s.form), p.name + QStringLiteral(".but"));
        EXPECT_FALSE(designChanged(s.form)) << "a preset just opened has nothing to save";
        EXPECT_TRUE(s.form.templatePath.isEmpty()) << "the shipped file is not the design's";
        EXPECT_TRUE(used.isEmpty()) << "a preset is not a recent template";
        EXPECT_TRUE(s.platform.messages.empty());
    }
}

TEST(NewFromPreset, SaveTemplateOffersThePresetsNameInTheTemplatesFolderNeverTheShippedFile) {
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    ASSERT_FALSE(presets.empty());
    // Both save commands run the same steps, each on its own form, so that exactly one file
    // request can be expected for each.
    for (const auto save : {&SaveTemplate, &SaveTemplateAs}) {
        StartedForm s;
        ASSERT_TRUE(OpenPreset(s.form, presets.front()).done);
        // Answering the dialog with no file ends the save there, but the request is still
        // recorded, and the request is what the test examines.
        s.platform.fileAnswers.push_back(std::nullopt);  // cancelled
        save(s.form);
        ASSERT_EQ(s.platform.fileRequests.size(), 1u);
        const FileRequest& asked = s.platform.fileRequests.back();
        EXPECT_EQ(asked.fileName, presets.front().name + QStringLiteral(".but"));
        EXPECT_TRUE(asked.initDir.startsWith(s.dir.path())) << asked.initDir.toStdString();
    }
}

TEST(NewFromPreset, IsOneUndoStepBackToTheDesignBefore) {
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    ASSERT_GE(presets.size(), 2u);
    StartedForm s;
    s.form.ShapeOpt.select(kRoundedEnds);
    // The history starts after the shape is selected, so that selection is not a step of its own
    // and two undos end at rounded ends.
    DesignHistory history(s.form);
    const Design before = takeDesign(s.form);
    ASSERT_TRUE(OpenPreset(s.form, presets[0]).done);
    EXPECT_TRUE(history.commit());
    ASSERT_TRUE(OpenPreset(s.form, presets[1]).done);
    EXPECT_TRUE(history.commit());
    const Design second = takeDesign(s.form);
    // Without this difference the undo and redo checks below could pass even if neither changed
    // anything.
    EXPECT_NE(second, before);

    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(takeDesign(s.form), before) << "both presets taken back, one step each";
    ASSERT_TRUE(history.redo());
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(takeDesign(s.form), second);
}
