// The presets' index, their names, what -t makes of a name, and the presets shipped in the
// sources: each listed once, each a template read to its end.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "io/app_folder.h"
#include "io/presets.h"
#include "io/template_file.h"
#include "model/text_codec.h"
#include "render/engine.h"
#include "support/files.h"
#include "support/presets.h"

using namespace tessaro;
using tessaro::test::writeBytes;

namespace {

// Follows a preset from a folder on disk to a design: the index text is parsed into an ordered
// list of entries, a name given on the command line is looked up in that list, and the entry's
// path is read as a template. The early tests build small folders of their own, so they depend on
// nothing shipped; the last one runs the same calls over the presets in the sources. Failures
// travel as a Result holding a status code and a reason, and the tests check both, since the
// reason is text for the user.
const QString kShipped = tessaro::test::kSourcePresets;

// A folder with an index and the templates named.
struct PresetFolder {
    // The folder is deleted with the struct, so paths taken from it hold only while the
    // PresetFolder lives.
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    // The content is a single letter and no real template: the tests that use this folder need the
    // file to exist, not to parse. A failed ASSERT leaves this helper only, and the calling test
    // runs on.
    void templateFile(const QString& name) const {
        ASSERT_TRUE(writeBytes(dir.filePath(name + QStringLiteral(".but")), "x"));
    }
};

}  // namespace

TEST(PresetNames, AreWordsWithoutAFolderOrAnExtension) {
    // Letters, digits and hyphens pass, and a leading digit is fine, but a leading hyphen is not.
    // A dot or a slash is refused too, which keeps a preset name apart from a file name or a path.
    const struct {
        const char* text;
        bool name;
    } cases[] = {
        {"primary", true}, {"dark-primary", true}, {"Button2", true},      {"2x", true},
        {"", false},       {"-t", false},          {"primary.but", false}, {"./primary", false},
        {"a/b", false},    {"two words", false},   {"caf\u00e9", false},   {"under_score", false},
        {"x\ny", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPresetName(QString::fromUtf8(c.text)), c.name) << c.text;
    // The longest name accepted has 64 characters; one more is refused.
    EXPECT_TRUE(isPresetName(QString(64, u'a')));
    EXPECT_FALSE(isPresetName(QString(65, u'a')));
}

TEST(PresetIndex, ListsTheNamedTemplatesInOrderWithTheirDescriptions) {
    PresetFolder f;
    for (const char* name : {"primary", "ghost", "pill"}) f.templateFile(QLatin1String(name));
    // Nine lines leave three entries. The line ends are mixed on purpose, and a name may be parted
    // from its description by spaces or a tab. Spaces around the description go, while the run of
    // three inside "Solid blue,   the main action" stays.
    const QString index = QStringLiteral(
        "# a comment\r\n"
        "\r\n"
        "primary     Solid blue,   the main action\r\n"
        "ghost\tNo face\n"
        "   pill  Rounded ends   \n"
        "missing     its template is not there\n"
        "bad.name    not a name\n"
        "primary     listed twice: the first stays\n"
        "#ghost      commented out\n");
    const std::vector<Preset> presets = parsePresetIndex(index, f.path());
    // This has to stop the test on a mismatch: the loop below indexes expected by the size of
    // presets, and presets[2] is used after it.
    ASSERT_EQ(presets.size(), 3u);
    const struct {
        const char* name;
        const char* description;
    } expected[] = {{"primary", "Solid blue,   the main action"},
                    {"ghost", "No face"},
                    {"pill", "Rounded ends"}};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].name, QLatin1String(expected[i].name)) << i;
        EXPECT_EQ(presets[i].description, QLatin1String(expected[i].description)) << i;
        EXPECT_EQ(presets[i].path,
                  QDir(f.path()).filePath(presets[i].name + QStringLiteral(".but")));
    }
    EXPECT_EQ(presetNames(presets), QStringList({"primary", "ghost", "pill"}));
    // The result points into the vector passed in, so it is good only as long as that vector is
    // unchanged. Case counts, and a name not found gives null.
    EXPECT_EQ(findPreset(presets, QStringLiteral("pill")), &presets[2]);
    EXPECT_EQ(findPreset(presets, QStringLiteral("Pill")), nullptr);
}

TEST(PresetIndex, AFolderWithoutOneHasNoPresetsAndSaysWhy) {
    PresetFolder f;
    // The folder exists but holds no index, so the reason must name the file looked for. An empty
    // path, tried below, gives the same code with another reason.
    const Result<std::vector<Preset>> none = readPresets(f.path());
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.status().code(), Status::kNotFound);
    EXPECT_TRUE(none.reason().contains(QLatin1String(kPresetIndexFile)))
        << none.reason().toStdString();
    EXPECT_EQ(readPresets(QString()).status().code(), Status::kNotFound);
    EXPECT_TRUE(readPresets(QString()).reason().contains(QLatin1String("cannot be found")));
}

TEST(PresetIndex, IsFoundInTheSourcesBesideTheSamplesAndInstalledUnderThem) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("prefix/bin"));
    // The candidates are worked out from the paths alone, as none of these folders has been made
    // yet. prefix/bin gives prefix/share, which comes before the data folders passed in.
    EXPECT_EQ(shippedDataCandidates(ShippedData::Presets, program,
                                    {dir.filePath(QStringLiteral("usr/share"))}),
              QStringList({dir.filePath(QStringLiteral("prefix/share/tessaro/samples/Presets")),
                           dir.filePath(QStringLiteral("usr/share/tessaro/samples/Presets"))}));
    const QString installed = dir.filePath(QStringLiteral("usr/share/tessaro/samples/Presets"));
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_TRUE(
        findShippedData(ShippedData::Presets, program, {dir.filePath(QStringLiteral("usr/share"))})
            .isEmpty())
        << "a folder without the index holds no presets";
    // The index alone makes the difference between this lookup and the one before. No primary.but
    // is written, so the search does not ask for the templates listed.
    ASSERT_TRUE(writeBytes(installed + u'/' + QLatin1String(kPresetIndexFile), "primary x\n"));
    EXPECT_EQ(
        findShippedData(ShippedData::Presets, program, {dir.filePath(QStringLiteral("usr/share"))}),
        installed);
    // The build folder of these tests points at the sources.
    EXPECT_EQ(presetDataFolder(), kShipped);
}

TEST(TemplateArgument, AFileWinsThenAPresetThenANameIsRefusedNamingThePresets) {
    PresetFolder f;
    for (const char* name : {"primary", "danger"}) f.templateFile(QLatin1String(name));
    ASSERT_TRUE(
        writeBytes(f.dir.filePath(QLatin1String(kPresetIndexFile)), "primary a\ndanger b\n"));
    const Result<std::vector<Preset>> presets = readPresets(f.path());
    ASSERT_TRUE(presets.ok());
    // A failed Result is kept and handed on as it is, to stand for a program whose presets cannot
    // be found.
    const Result<std::vector<Preset>> none = readPresets(f.dir.filePath(QStringLiteral("nowhere")));

    QTemporaryDir cwd;
    const QString before = QDir::currentPath();
    // Relative arguments are looked up in the working folder, so the test moves to an empty one
    // where "danger" is the only file.
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    ASSERT_TRUE(writeBytes(QStringLiteral("danger"), "a file of the preset's name"));
    // "primary.but" and "some/primary" cannot be preset names and come back unchanged, although no
    // such files exist here. "primar" is refused rather than completed to "primary". "danger"
    // resolves to the file even when the presets cannot be read.
    const struct {
        QString argument;
        bool fromNone;  // with no presets to be found
        QString path;   // empty: refused
        const char* says;
    } cases[] = {
        {QStringLiteral("primary"), false, f.dir.filePath(QStringLiteral("primary.but")), ""},
        {QStringLiteral("danger"), false, QStringLiteral("danger"), ""},
        {QStringLiteral("primary.but"), false, QStringLiteral("primary.but"), ""},
        {QStringLiteral("some/primary"), false, QStringLiteral("some/primary"), ""},
        {QStringLiteral("primar"), false, QString(),
         "there is no file 'primar' and no preset of that name; the presets are primary, danger"},
        {QStringLiteral("primary"), true, QString(), "there is no file 'primary', and"},
        {QStringLiteral("danger"), true, QStringLiteral("danger"), ""},
    };
    for (const auto& c : cases) {
        const Result<QString> path = templateArgumentPath(c.argument, c.fromNone ? none : presets);
        ASSERT_EQ(path.ok(), !c.path.isEmpty()) << c.argument.toStdString();
        if (path.ok()) {
            EXPECT_EQ(*path, c.path) << c.argument.toStdString();
        } else {
            EXPECT_EQ(path.status().code(), Status::kNotFound);
            // Only the start is compared, because with no presets the message goes on after "and"
            // with text this test leaves open.
            EXPECT_TRUE(path.reason().startsWith(QLatin1String(c.says)))
                << path.reason().toStdString();
        }
    }
    // The working folder belongs to the whole process, so it is put back before cwd is destroyed
    // and its folder removed.
    QDir::setCurrent(before);
}

TEST(ShippedPresets, AtLeastTwelveEachATemplateReadToItsEndWithItsOwnName) {
    const Result<std::vector<Preset>> presets = readPresets(kShipped);
    ASSERT_TRUE(presets.ok()) << presets.reason().toStdString();
    const QStringList names = presetNames(*presets);
    for (const char* wanted :
         {"primary", "secondary", "outline", "ghost", "danger", "success", "warning", "pill",
          "dark-primary", "dark-secondary", "classic-bevel", "glossy"})
        EXPECT_TRUE(names.contains(QLatin1String(wanted))) << wanted;
    EXPECT_GE(presets->size(), 12u);
    // Every template in the folder is listed, and each once.
    QStringList files =
        QDir(kShipped).entryList({QStringLiteral("*.but")}, QDir::Files, QDir::Name);
    // Drops the four characters of ".but" to leave the bare name.
    for (QString& file : files) file.chop(4);
    // A copy is sorted because the index has an order of its own while the file list comes sorted
    // by name. An entry without its file was already dropped in parsing, so a difference here
    // points to a template that has no usable line in the index.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(sorted, files);

    RenderContext context;
    for (const Preset& p : *presets) {
        EXPECT_FALSE(p.description.isEmpty()) << p.name.toStdString();
        const Result<QString> text = readTextFile(p.path, kMaxTemplateBytes);
        ASSERT_TRUE(text.ok()) << p.name.toStdString();
        const TemplateParse parsed = parseTemplateText(*text);
        // A parse that stops early still returns a design, so completeness has to be asked for.
        // Warnings are checked apart from it, since a template with an unknown record still counts
        // as read to its end.
        EXPECT_TRUE(parsed.read.complete)
            << p.name.toStdString() << ": " << parsed.read.reason.toStdString();
        EXPECT_TRUE(parsed.warnings.empty()) << p.name.toStdString();
        // The parser is given only the text, so this name comes from inside the template; a file
        // copied under a new name without editing it fails here.
        EXPECT_EQ(parsed.design.name, p.name + QStringLiteral(".but"));
        const Result<Design> design = presetDesign(p, context);
        ASSERT_TRUE(design.ok()) << design.reason().toStdString();
        EXPECT_EQ(design->name, p.name + QStringLiteral(".but"))
            << "the label names the preset's file";
    }
}
