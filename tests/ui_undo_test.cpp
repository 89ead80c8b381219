// Undo and redo of the design on the form, and the unsaved-changes state with its question.

#include <gtest/gtest.h>

#include <functional>

#include "io/template_file.h"
#include "support/started_form.h"
#include "ui/template_actions.h"
#include "ui/undo.h"
#include "ui/unsaved.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

// One user action on a started form, and how it ended.
struct Action {
    const char* name;
    std::function<void(StartedForm&)> run;
    // Handed to commit() after run. The template, dialog and button actions leave it empty;
    // typed() fills in a time and a field, from which the history can tell that two edits belong
    // to one stretch of typing.
    UserAction end;
};

FontSpec courier() {
    FontSpec f;
    f.name = QStringLiteral("Courier New");
    f.size = 14;
    f.italic = true;
    return f;
}

// A template on disk that differs from the start-up design in many records.
QString writeOtherTemplate(StartedForm& s) {
    // A Design held by value: the changes below go into the file only, and the form keeps its own
    // design until the file is opened.
    Design d = takeDesign(s.form);
    d.shape = kRoundedCorners;
    d.gradient = 0;
    d.bevel = QStringLiteral("5");
    d.colors[kBevelSlot] = makeRgb(0, 128, 255);
    d.caption = QStringLiteral("Other\r\nLines");
    d.font.size = 18;
    d.shadowType = 2;
    const QString path = s.file(QStringLiteral("other.but"));
    // EXPECT, not ASSERT: a fatal assertion returns without a value, so it does not compile in a
    // function that returns a QString.
    EXPECT_TRUE(tessaro::test::writeBytes(path, templateText(d).toLatin1()));
    return path;
}

const Action kShape{"shape", [](StartedForm& s) { s.form.ShapeOpt.select(kRoundedEnds); }, {}};
const Action kSwitch{"switch", [](StartedForm& s) { s.form.Check1.setValue(0); }, {}};
const Action kColour{"colour", [](StartedForm& s) {
                         // The answer is queued before the action, since the dialog is answered
                         // while the call runs.
                         s.platform.colorAnswers.push_back(makeRgb(200, 10, 30));
                         selectColorSlot(s.form, kInlaySlot);
                     }, {}};
const Action kFont{"font", [](StartedForm& s) {
                       s.platform.fontAnswers.push_back(courier());
                       s.form.TextFrameFont.press();
                   }, {}};
const Action kNudge{"nudge", [](StartedForm& s) { s.form.UpDown2.clickUp(); }, {}};
const Action kShadowKind{"shadow kind", [](StartedForm& s) { s.form.DropButton[3].click(); }, {}};
const Action kTemplate{"template", [](StartedForm& s) {
                           // The file is written when the action runs, so it also holds what
                           // earlier actions of the case changed, apart from the fields
                           // writeOtherTemplate sets itself.
                           s.platform.fileAnswers.push_back(writeOtherTemplate(s));
                           s.form.Command4.press();
                       }, {}};
Action typed(const char* text, qint64 time) {
    // The lambda owns its QString, but the name keeps the bare pointer, so text must outlive the
    // Action; string literals do.
    return {text, [t = QString::fromLatin1(text)](StartedForm& s) { s.form.TextOnButton.typeText(t); },
            {time, Field::Caption}};
}

}  // namespace

TEST(Undo, UndoAllReturnsTheStartAndRedoAllTheEnd) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        // For "Hi!!" the times 100, 400 and 900 lie 300 and 500 apart and merge, while 3000 comes
        // 2100 later and starts step two. In "another action ends the typing" the two edits are
        // only 100 apart, yet the shape between them keeps them separate: three steps.
        // "everything" runs nine actions, of which "X" and "XY" share a step: eight.
        std::size_t steps;  // typing in one box without a pause is one step
    } cases[] = {
        {"shape then switch", {kShape, kSwitch}, 2},
        {"colour, font, nudge", {kColour, kFont, kNudge}, 3},
        {"gradient shape couples the bevel", {{"gradient", [](StartedForm& s) { s.form.ShapeOpt.select(kRectangleGradient); }, {}}, kShadowKind}, 2},
        {"template load among others", {kSwitch, kTemplate, kShape, kNudge}, 4},
        {"typing merges until a pause", {typed("H", 100), typed("Hi", 400), typed("Hi!", 900), typed("Hi!!", 3000)}, 2},
        {"another action ends the typing", {typed("A", 100), kShape, typed("AB", 200)}, 3},
        {"everything", {kSwitch, kTemplate, typed("X", 10), typed("XY", 20), kColour, kFont, kShadowKind, kNudge, kShape}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedForm s;
        // Built before the first action, so that the start-up design is the state the last undo
        // returns to.
        DesignHistory history(s.form);
        const Design start = takeDesign(s.form);
        const QString startText = templateText(s.form);
        for (const Action& a : c.actions) {
            a.run(s);
            // Expected to be true for merged typing as well: the design changed even though the
            // number of steps did not grow.
            EXPECT_TRUE(history.commit(a.end)) << a.name << " changed the design";
        }
        const Design end = takeDesign(s.form);
        const QString endText = templateText(s.form);
        // Without a difference between start and end, the comparisons after undo and redo would
        // prove nothing.
        ASSERT_NE(end, start);
        EXPECT_EQ(history.stepCount(), c.steps);

        // undo() returns false once no step is left, which ends the loop; the count shows that
        // each step was undone by exactly one call.
        std::size_t undone = 0;
        while (history.undo()) ++undone;
        EXPECT_EQ(undone, c.steps);
        EXPECT_EQ(takeDesign(s.form), start);
        EXPECT_EQ(templateText(s.form), startText);
        EXPECT_FALSE(history.canUndo());

        std::size_t redone = 0;
        while (history.redo()) ++redone;
        EXPECT_EQ(redone, c.steps);
        EXPECT_EQ(takeDesign(s.form), end);
        EXPECT_EQ(templateText(s.form), endText);
    }
}

TEST(Undo, UndoAndRedoShowTheButtonOfTheStep) {
    StartedForm s;
    DesignHistory history(s.form);
    // copy() gives the image pixels of its own, so later drawing on the canvas cannot change the
    // one compared against.
    const QImage before = s.form.ButtonPic.canvas.image().copy();
    // A template load changes many fields with one render; undoing it renders once too.
    kTemplate.run(s);
    history.commit();
    ASSERT_NE(s.form.ButtonPic.canvas.image(), before);
    ASSERT_GT(history.stepCount(), 0u);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(s.form.ShapeOpt.selected(), kRectangle);
    EXPECT_EQ(s.form.ButtonPic.canvas.image(), before) << "the button is drawn again after undo";
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(s.form.ShapeOpt.selected(), kRoundedCorners);
    EXPECT_NE(s.form.ButtonPic.canvas.image(), before) << "and again after redo";
}

TEST(Undo, NewActionAfterUndoDropsTheRedo) {
    StartedForm s;
    DesignHistory history(s.form);
    kShape.run(s);
    history.commit();
    kSwitch.run(s);
    history.commit();
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(history.canRedo());
    kNudge.run(s);
    history.commit();
    EXPECT_FALSE(history.canRedo());
    // Shape and switch made two steps, undo took back the switch, and the nudge took its place:
    // two again, not three.
    EXPECT_EQ(history.stepCount(), 2u);
    EXPECT_FALSE(history.commit()) << "nothing changed since the last step";
}

// The anti-aliased preview is a View setting: the design the form gives carries it, but it is
// no step of its own, and undoing a step leaves it as it is.
TEST(Undo, TheAntialiasedPreviewIsNoStep) {
    StartedForm s;
    DesignHistory history(s.form);
    s.form.antialiasPreview = true;
    EXPECT_TRUE(takeDesign(s.form).antialias);
    EXPECT_FALSE(history.commit()) << "no control of the design changed";
    kShape.run(s);
    ASSERT_TRUE(history.commit());
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(s.form.antialiasPreview);
    EXPECT_EQ(s.form.shape(), kRectangle);
    EXPECT_FALSE(history.canUndo());
}

TEST(Unsaved, ChangedFollowsTheSavedTemplate) {
    StartedForm s;
    EXPECT_FALSE(designChanged(s.form)) << "the start-up design counts as saved";
    EXPECT_EQ(designName(s.form), QStringLiteral("Welome.but"));
    s.form.Check7.setValue(1);
    EXPECT_FALSE(designChanged(s.form)) << "reverse colours are not kept in templates";
    // Started after Check7 was set, so the undo below goes back to a design with the colours still
    // reversed, which still counts as unchanged.
    DesignHistory history(s.form);
    kShape.run(s);
    history.commit();
    EXPECT_TRUE(designChanged(s.form));
    history.undo();
    EXPECT_FALSE(designChanged(s.form)) << "undo back to the saved design";

    // Not committed to the history: the changed state is judged against the saved template, not by
    // the steps.
    kFont.run(s);
    const QString path = s.file(QStringLiteral("mine.but"));
    s.platform.fileAnswers.push_back(path);
    s.form.Command1.press();
    EXPECT_FALSE(designChanged(s.form));
    EXPECT_EQ(designName(s.form), QStringLiteral("mine.but"));
    kSwitch.run(s);
    EXPECT_TRUE(designChanged(s.form));
    ASSERT_TRUE(openTemplateFile(s.form, path));
    EXPECT_FALSE(designChanged(s.form)) << "the template just opened";
    // The file was saved before kSwitch cleared the box, so opening it sets the box again.
    EXPECT_EQ(s.form.Check1.value(), 1);
}

TEST(Unsaved, OpenTemplateAsksOnlyWhenChanged) {
    struct Case {
        const char* name;
        bool change;
        std::optional<SaveChoice> answer;
        bool opened, saved;
    } cases[] = {
        {"unchanged: no question", false, std::nullopt, true, false},
        {"cancel keeps the design", true, SaveChoice::Cancel, false, false},
        {"discard opens", true, SaveChoice::Discard, true, false},
        {"save saves, then opens", true, SaveChoice::Save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedForm s;
        const QString other = writeOtherTemplate(s);
        const QString savedPath = s.file(QStringLiteral("kept.but"));
        if (c.change) kShape.run(s);
        if (c.answer) s.platform.saveAnswers.push_back(*c.answer);
        // Answers are used in order: the save dialog comes before the open dialog, so its path
        // must be queued before the other template.
        if (c.answer == SaveChoice::Save) s.platform.fileAnswers.push_back(savedPath);
        s.platform.fileAnswers.push_back(other);
        s.form.Command4.press();

        EXPECT_EQ(s.platform.saveQuestions,
                  c.change ? QStringList{QStringLiteral("Save changes to Welome.but?")} : QStringList{});
        // Only the cancel row does not open the file, and there the shape chosen by kShape must
        // remain.
        EXPECT_EQ(s.form.shape(), c.opened ? kRoundedCorners : kRoundedEnds + (c.change ? 0 : -1));
        EXPECT_EQ(QFile::exists(savedPath), c.saved);
        if (c.saved) {
            const TemplateParse kept = parseTemplateText(QString::fromLatin1(tessaro::test::readBytes(savedPath)));
            // The saved file holds the edited shape, not the rounded corners of the opened
            // template, so the save came before the load.
            EXPECT_EQ(kept.design.shape, kRoundedEnds);
        }
        EXPECT_EQ(designChanged(s.form), !c.opened);
    }
}

TEST(Unsaved, SaveAnsweredButNotDoneKeepsTheDesign) {
    StartedForm s;
    kShape.run(s);
    s.platform.saveAnswers.push_back(SaveChoice::Save);
    // The save dialog is cancelled: no file is opened either.
    s.platform.fileAnswers.push_back(std::nullopt);
    // A file stands ready, so an open that went ahead by mistake would show as rounded corners in
    // the shape check.
    s.platform.fileAnswers.push_back(writeOtherTemplate(s));
    EXPECT_FALSE(confirmDiscardChanges(s.form));
    EXPECT_EQ(s.form.shape(), kRoundedEnds);
    EXPECT_TRUE(designChanged(s.form));
}
