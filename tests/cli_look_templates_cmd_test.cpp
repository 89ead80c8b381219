// The looks through the commands: `template` writes them after the 29 records as the window
// does, `show` and `show --json` list them by name, `-t` reads them back, and a record this
// version does not know is warned of, naming its record.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "io/template_file.h"
#include "model/design_fields.h"
#include "support/command_run.h"
#include "support/look_design.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::everyLookOption;
using tessaro::test::readBytes;
using tessaro::test::RunResult;
using tessaro::test::StartedForm;
using tessaro::test::withEveryLook;
using tessaro::test::writeBytes;

namespace {

// Takes the looks through the commands and compares the results with those of the window, of the
// field functions and of a second reading. One template file usually starts a test, and the later
// runs show it, read it with -t or render it. The expected values come from the same field table
// and the same design with all looks set, so order and names are not repeated here. Record numbers
// count from 1, and the looks follow directly after the kTemplateRecords fixed ones.
class LookCommand : public tessaro::test::CommandTest {
  protected:
    // A failed run is reported but does not stop the test. Output that is not JSON gives an empty
    // object, so the caller's checks on the fields then fail as well.
    QJsonObject showFields(const QString& path) {
        const RunResult r = run({QStringLiteral("show"), QStringLiteral("--json"), path});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.outBytes)
            .object()
            .value(QLatin1String("fields"))
            .toObject();
    }
};

std::vector<const DesignField*> looks() { return tessaro::test::lookFields(); }

// Everything but the first record, which names the file.
QByteArray afterTheName(const QByteArray& t) {
    // The result starts with the line break that ends the first record, so two templates compare
    // equal when they differ in that record alone.
    return t.mid(t.indexOf("\r\n"));
}

}  // namespace

TEST_F(LookCommand, EveryLookThroughTemplateShowAndBackAsTheWindowWritesIt) {
    const QString made = work(QStringLiteral("made.but"));
    RunResult r =
        run(QStringList{QStringLiteral("template")} + everyLookOption() + QStringList{"-o", made});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray bytes = readBytes(made);

    // The window, given the same looks, saves the same file.
    StartedForm w;
    // The looks are added to the design taken from the form, so its other fields stay as the
    // started form has them.
    applyDesign(w.form, withEveryLook(takeDesign(w.form)));
    RenderButton(w.form);
    const QString saved = w.file(QStringLiteral("window.but"));
    // The answer to the file question is queued before the button is pressed, since the press is
    // what asks for it.
    w.platform.fileAnswers.push_back(saved);
    w.form.Command1.press();
    EXPECT_EQ(readBytes(saved), bytes) << "the window's template is the command's";

    // show --json names every look with its value; show lists them as records 30 on.
    const Design every = withEveryLook(Design{});
    const QJsonObject fields = showFields(made);
    for (const DesignField* f : looks()) {
        ASSERT_TRUE(fields.contains(QLatin1String(f->key))) << f->key;
        EXPECT_EQ(fields.value(QLatin1String(f->key)), fieldJson(every, f->id)) << f->key;
    }
    r = run({QStringLiteral("show"), made});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    for (std::size_t i = 0; i < looks().size(); ++i) {
        // The list counts from 0, so index 29 is record 30, the first look. QStringList::value
        // gives an empty string past the end, and a short listing fails the checks below instead
        // of stopping the program.
        const QString line = lines.value(kTemplateRecords + static_cast<qsizetype>(i));
        // The space after the key keeps a longer key that begins the same from matching.
        EXPECT_TRUE(line.startsWith(QStringLiteral("%1  %2 ")
                                        .arg(30 + static_cast<int>(i))
                                        .arg(QLatin1String(looks()[i]->key))))
            << line.toStdString();
        EXPECT_TRUE(line.endsWith(u' ' + fieldText(every, looks()[i]->id))) << line.toStdString();
    }

    // Read back with -t, the same records are written again.
    r = run({"template", "-t", made, "-o", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(afterTheName(r.outBytes), afterTheName(bytes));
    EXPECT_EQ(run({"render", "-t", made, "-o", work(QStringLiteral("made.png"))}).status, 0);

    // A later option takes a look back to its default, and the record goes.
    r = run({"template", "-t", made, "--corner-radius", "bevel", "--box-shadow", "none",
             "--hover-colour", "auto", "-o", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const TemplateParse back = parseTemplateText(r.out);
    // A look at its default is not written, so three options set back to bevel, none and auto
    // leave three records fewer.
    EXPECT_EQ(back.looks.size(), looks().size() - 3);
    EXPECT_FALSE(r.out.contains(QLatin1String(",BUTTON CORNER RADIUS")));
    EXPECT_FALSE(r.out.contains(QLatin1String(",BUTTON BOX SHADOW")));
    // The \r ties the match to the end of the record, so a longer name with the same beginning
    // would not count.
    EXPECT_FALSE(r.out.contains(QLatin1String(",BUTTON HOVER COLOUR\r")));
}

TEST_F(LookCommand, AClassicTemplateHasNoLooksToShow) {
    const QString classic = work(QStringLiteral("classic.but"));
    ASSERT_EQ(run({"template", "--shape", "rounded-corners", "-o", classic}).status, 0);
    // Each record ends with one line break, so counting the breaks counts the records.
    EXPECT_EQ(readBytes(classic).count("\r\n"), kTemplateRecords);
    const QJsonObject fields = showFields(classic);
    EXPECT_EQ(fields.size(), kTemplateRecords);
    for (const DesignField* f : looks())
        EXPECT_FALSE(fields.contains(QLatin1String(f->key))) << f->key;
}

TEST_F(LookCommand, ARecordThisVersionDoesNotKnowIsWarnedOfByItsRecord) {
    const QString path = work(QStringLiteral("later.but"));
    RunResult r = run({"template", "--outline", "2", "-o", "-"});
    ASSERT_EQ(r.status, 0);
    // The outline is record 30, which makes the unknown line record 31. A known look follows it,
    // to show that reading goes on after the unknown one.
    ASSERT_TRUE(writeBytes(path, r.outBytes + "1,BUTTON SPARKLE\r\n3,BUTTON TEXT SHADOW BLUR\r\n"));
    const QString warning =
        QStringLiteral(
            "tessaro: warning: %1: record 31: \"1,BUTTON SPARKLE\" is not a record this version of "
            "Tessaro knows; it is left out\n")
            .arg(path);
    for (const QStringList& args :
         {QStringList{"show", path}, QStringList{"show", "--json", path},
          QStringList{"template", "-t", path, "-o", "-"},
          QStringList{"render", "-t", path, "-o", work(QStringLiteral("l.png"))}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        r = run(args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        // Standard error must be the warning and nothing else: given once, and the same from each
        // of the four commands.
        EXPECT_EQ(r.err, warning);
    }
    r = run({"template", "-t", path, "-o", "-"});
    EXPECT_FALSE(r.out.contains(QLatin1String("SPARKLE")));
    EXPECT_TRUE(
        r.out.endsWith(QLatin1String("2,BUTTON OUTLINE WIDTH\r\n3,BUTTON TEXT SHADOW BLUR\r\n")));
}
