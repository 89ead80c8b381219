// `tessaro presets` and -t NAME, run as the real program: every preset listed with its line,
// a preset's name taking its template wherever -t takes one, a file of that name in the
// current folder winning, and a name that is neither refused naming the presets.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "io/presets.h"
#include "support/command_run.h"
#include "support/files.h"
#include "support/presets.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::RunResult;

namespace {

// Runs the presets command and the commands that take a template, and holds the results against
// the preset files in the source tree. A preset is used once by its name and once by the path of
// its file, and the two outputs must be the same bytes. Other tests cover what happens when the
// name is also a file in the working folder, and when it is neither. Exit status 2 is expected for
// arguments the command does not take, and 1 for a template that cannot be read.
const QString kShipped = tessaro::test::kSourcePresets;

class PresetCommand : public tessaro::test::CommandTest {};

}  // namespace

TEST_F(PresetCommand, ListsEveryPresetWithItsDescriptionInTheIndexsOrder) {
    const RunResult r = run({QStringLiteral("presets")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    const std::vector<Preset> presets = tessaro::test::sourcePresets();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(presets.size())) << r.out.toStdString();
    // The column is not known until the first line has been seen; -1 marks that.
    qsizetype column = -1;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const QString& line = lines[static_cast<qsizetype>(i)];
        EXPECT_TRUE(line.startsWith(presets[i].name + u' ')) << line.toStdString();
        EXPECT_TRUE(line.endsWith(u' ' + presets[i].description)) << line.toStdString();
        // The descriptions start in one column.
        const qsizetype at = line.size() - presets[i].description.size();
        if (column < 0) column = at;
        EXPECT_EQ(at, column) << line.toStdString();
    }
    // The command takes no operand and no template, so both runs are usage errors with status 2.
    EXPECT_EQ(run({QStringLiteral("presets"), QStringLiteral("extra")}).status, 2);
    EXPECT_EQ(
        run({QStringLiteral("presets"), QStringLiteral("-t"), QStringLiteral("primary")}).status,
        2);
}

TEST_F(PresetCommand, ANameTakesThePresetWhereverMinusTTakesATemplate) {
    const QString primary = kShipped + QStringLiteral("/primary.but");
    const struct {
        QStringList args;  // before -t
        QString output;    // the file written, or - for standard output
    } cases[] = {
        {{"render"}, QStringLiteral("a.png")},
        {{"render", "--antialias", "--states", "normal,hover"}, QStringLiteral("states.png")},
        {{"template"}, QStringLiteral("-")},
        {{"render", "-c", "Sign up"}, QStringLiteral("-")},
    };
    for (const auto& c : cases) {
        // Runs the case with the given template and returns the bytes it wrote, from the file or
        // from standard output. Each call gets a folder of its own, so the file written by name
        // and the one written by path have the same file name and neither overwrites the other.
        const auto written = [&](const QString& templ, const QString& folder) {
            QDir().mkpath(work(folder));
            const QString out =
                c.output == QLatin1String("-") ? c.output : work(folder + u'/' + c.output);
            const RunResult r = run(QStringList(c.args) << QStringLiteral("-t") << templ
                                                        << QStringLiteral("-o") << out);
            EXPECT_EQ(r.status, 0)
                << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
            return out == QLatin1String("-") ? r.outBytes : readBytes(out);
        };
        const QByteArray byName = written(QStringLiteral("primary"), QStringLiteral("name"));
        // Two failed runs would both give nothing and compare equal, so the first output must hold
        // something.
        EXPECT_FALSE(byName.isEmpty());
        EXPECT_EQ(byName, written(primary, QStringLiteral("path")))
            << c.args.join(u' ').toStdString();
    }
    // The template it writes is the preset's own.
    EXPECT_EQ(run({"template", "-t", "primary", "-o", "-"}).outBytes, readBytes(primary));
    // `show` takes the name as -t does.
    for (const QStringList& show : {QStringList{"show"}, QStringList{"show", "--json"}}) {
        // The list in the loop is const, so it is copied before the name is appended.
        const RunResult byName = run(QStringList(show) << QStringLiteral("primary"));
        EXPECT_EQ(byName.status, 0) << byName.err.toStdString();
        EXPECT_FALSE(byName.out.isEmpty());
        EXPECT_EQ(byName.out, run(QStringList(show) << primary).out);
    }
    const RunResult unknown = run({"show", "primry"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("the presets are "))) << unknown.err.toStdString();
}

TEST_F(PresetCommand, AFileOfThatNameInTheCurrentFolderWins) {
    // Set before the run, so that the bare name primary is looked up in the folder that receives
    // the copy.
    workingFolder = scratch.path();
    ASSERT_TRUE(
        QFile::copy(kShipped + QStringLiteral("/danger.but"), work(QStringLiteral("primary"))));
    const RunResult r = run({"template", "-t", "primary", "-o", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The file's records, under the name of the file it was read from.
    const QByteArray danger = readBytes(kShipped + QStringLiteral("/danger.but"));
    EXPECT_TRUE(r.outBytes.startsWith("primary,BUTTON NAME\r\n"));
    // The first record carries the file's name and differs, so the comparison starts at the line
    // break that ends it.
    EXPECT_EQ(r.outBytes.mid(r.outBytes.indexOf('\n')), danger.mid(danger.indexOf('\n')));
}

TEST_F(PresetCommand, ANameThatIsNeitherAFileNorAPresetIsRefusedNamingThePresets) {
    const QStringList names = presetNames(tessaro::test::sourcePresets());
    // In each row the template's name must stay the third argument, because the expected message
    // takes it from args[2].
    const struct {
        QStringList args;
        bool namesPresets;
    } cases[] = {
        {{"render", "-t", "primry", "-o", "x.png"}, true},
        {{"template", "-t", "Primary", "-o", "-"}, true},
        {{"batch", "-t", "nothing", "script.txt"}, true},
        // Not a preset's name: the file is not there, as before.
        {{"render", "-t", "primry.but", "-o", "x.png"}, false},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(
            QStringLiteral("tessaro: template '%1' could not be read: ").arg(c.args[2])))
            << r.err.toStdString();
        // Checks both ways: the list must be there when namesPresets is true and absent when it is
        // false. The names are expected in the order of the index, joined by a comma and a space.
        EXPECT_EQ(
            r.err.contains(QLatin1String("the presets are ") + names.join(QStringLiteral(", "))),
            c.namesPresets)
            << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.png")));
}

TEST_F(PresetCommand, TheHelpTellsOfThePresets) {
    const RunResult help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.status, 0);
    // The space after the command's name asks for its entry in the list of commands, which the
    // bracketed mention checked last would not satisfy.
    EXPECT_TRUE(help.out.contains(QLatin1String("tessaro presets "))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QLatin1String("-t, --template IN.but|NAME")));
    EXPECT_TRUE(help.out.contains(QLatin1String("(tessaro presets lists them)")));
}
