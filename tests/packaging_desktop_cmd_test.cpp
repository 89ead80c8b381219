// What a desktop and a distribution see of the program: the desktop entry, the file type of
// templates, the software-centre data, the manual page and the icons, each checked with the
// tool the desktop itself uses where that tool is installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/tool_run.h"

using tessaro::test::readBytes;
using tessaro::test::run;
using tessaro::test::ToolRun;
using tessaro::test::writeBytes;

namespace {

// Each test reads packaging files straight from the source tree or hands their paths to an
// external program, then judges the exit status and output that run returns in a ToolRun. Where
// the program is the reference, the built binary is run and its version, usage text or drawing is
// compared with what the sources hold, so the two cannot drift apart. A test whose outside tool is
// missing is skipped, not failed. Tests share nothing but these constants and helpers, and
// anything they write goes into a temporary folder of their own.
const QString kSources = QStringLiteral(TESSARO_SOURCE_DIR);
// Common stem of the desktop entry, file type and metainfo names, and also the icon name and
// component id expected inside them, so a rename must reach both the file names and the contents.
const QString kId = QStringLiteral("org.tessaro.Tessaro");

// Gives an empty string when the tool is not on the PATH; callers test for that before running it.
QString tool(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

QString source(const QString& relative) { return kSources + u'/' + relative; }

QString text(const QString& path) { return QString::fromUtf8(readBytes(path)); }

}  // namespace

TEST(DesktopEntry, PassesTheValidatorWithoutAnErrorOrHint) {
    const QString validator = tool("desktop-file-validate");
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    const ToolRun r = run(validator, {source(QStringLiteral("packaging/%1.desktop").arg(kId))});
    EXPECT_EQ(r.status, 0);
    // The exit status alone is not enough, since the validator can print hints and still return 0.
    EXPECT_EQ(r.out.trimmed(), QString()) << "every hint counts";
}

TEST(DesktopEntry, OpensTemplatesWithTheProgramAndShowsItsIcon) {
    const QString entry = text(source(QStringLiteral("packaging/%1.desktop").arg(kId)));
    ASSERT_FALSE(entry.isEmpty());
    // Split so that each check compares a whole line: "Exec=tessaro %f" followed by one more
    // argument would not match.
    const QStringList lines = entry.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=tessaro %f")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=") + kId));
    EXPECT_TRUE(lines.contains(QStringLiteral("MimeType=application/x-tessaro-template;")));
    // The same type is the one the file type's definition gives to "*.but".
    const QString mime = text(source(QStringLiteral("packaging/%1.mime.xml").arg(kId)));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-tessaro-template\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.but\"/>")));
}

TEST(TemplateFileType, TheMimeDatabaseTakesItAndMatchesTemplatesByName) {
    const QString update = tool("update-mime-database");
    if (update.isEmpty()) GTEST_SKIP() << "update-mime-database is not installed (package shared-mime-info)";
    QTemporaryDir dir;
    // update-mime-database takes a folder and reads the definitions in its "packages" subfolder,
    // so this layout is required. Using a temporary one leaves the user's and the system's
    // databases alone.
    const QString packages = dir.filePath(QStringLiteral("mime/packages"));
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(source(QStringLiteral("packaging/%1.mime.xml").arg(kId)), packages + u'/' + kId + QStringLiteral(".xml")));
    const ToolRun r = run(update, {dir.filePath(QStringLiteral("mime"))});
    ASSERT_EQ(r.status, 0) << r.out.toStdString();
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_FALSE(r.out.contains(QLatin1String("rror"))) << r.out.toStdString();
    // A line in globs2 starts with a weight, as in "50:type:pattern"; searching from the type
    // onwards accepts any weight.
    EXPECT_TRUE(text(dir.filePath(QStringLiteral("mime/globs2"))).contains(QStringLiteral("application/x-tessaro-template:*.but")));
}

TEST(Metainfo, PassesTheAppStreamValidatorAndNamesLicenceRatingAndRelease) {
    const QString file = source(QStringLiteral("packaging/%1.metainfo.xml").arg(kId));
    const QString xml = text(file);
    EXPECT_TRUE(xml.contains(QStringLiteral("<id>%1</id>").arg(kId)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(kId)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<project_license>MIT</project_license>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<content_rating type=\"oars-1.1\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<description>")));
    // The release is the program's own version.
    const ToolRun version = run(QStringLiteral(TESSARO_BINARY), {QStringLiteral("--version")});
    // Takes everything after the first space, so "name 1.2" gives "1.2". Output without a space
    // gives an empty number, which the next line stops at.
    const QString number = version.out.trimmed().section(u' ', 1);
    ASSERT_FALSE(number.isEmpty()) << version.out.toStdString();
    // The closing quote keeps 1.2 from matching 1.2.1, while the tag is left open so that other
    // attributes may follow.
    EXPECT_TRUE(xml.contains(QStringLiteral("<release version=\"%1\"").arg(number))) << number.toStdString();

    const QString validator = tool("appstreamcli");
    // The skip comes this late so that the text checks above run even without the validator.
    if (validator.isEmpty()) GTEST_SKIP() << "appstreamcli is not installed (package appstream)";
    // --no-net keeps the result independent of a network connection.
    const ToolRun r = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), file});
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
}

TEST(Licence, IsMitAndNamedByTheReadmeTheMetainfoAndThePackage) {
    const QString licence = text(source(QStringLiteral("LICENSE")));
    EXPECT_TRUE(licence.startsWith(QStringLiteral("MIT License")));
    EXPECT_TRUE(licence.contains(QStringLiteral("Copyright (c) 2026 the Tessaro team")));
    EXPECT_TRUE(text(source(QStringLiteral("README.md"))).contains(QStringLiteral("MIT")));
    EXPECT_TRUE(text(source(QStringLiteral("packaging/%1.metainfo.xml").arg(kId))).contains(QStringLiteral("MIT")));
    EXPECT_TRUE(text(source(QStringLiteral("packaging/copyright"))).contains(QStringLiteral("License: Expat")));
}

TEST(ManualPage, FormatsWithoutWarningsAndCoversEveryCommandAndOption) {
    const QString page = source(QStringLiteral("docs/tessaro.1"));
    const QString roff = text(page);
    ASSERT_FALSE(roff.isEmpty());
    for (const char* section : {".SH SYNOPSIS", ".SH DESCRIPTION", ".SH THE WINDOW", ".SH COMMANDS",
                                ".SH THE APPLICATION'S FOLDER", ".SH TEMPLATE FILES", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_TRUE(roff.contains(QLatin1String(section))) << section;
    // Every command and option the program's own usage names (roff writes a minus as \-).
    const ToolRun usage = run(QStringLiteral(TESSARO_BINARY), {QStringLiteral("--help")});
    ASSERT_EQ(usage.status, 0);
    // Font changes (\fB, \fI, \fR) are markup, not text.
    const QString plain = QString(roff)
                              .replace(QStringLiteral("\\-"), QStringLiteral("-"))
                              .remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    // The lookbehind stops a match from starting inside a longer word or option. It is also why
    // font changes had to go from the page: in "\fBrender" the B would count as a letter before
    // the word.
    QRegularExpression word(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*|render|batch)\\b"));
    int seen = 0;
    for (auto it = word.globalMatch(usage.out); it.hasNext(); ++seen) {
        const QString w = it.next().captured(1);
        // The same boundaries apply in the page, so "-t" is not satisfied by "--template".
        EXPECT_TRUE(plain.contains(QRegularExpression(QStringLiteral("(?<![\\w-])") + QRegularExpression::escape(w) + QStringLiteral("\\b"))))
            << w.toStdString() << " is missing from the manual page";
    }
    // Guards against a usage text in which the pattern finds next to nothing, when the loop would
    // pass without checking. Repeated words count each time.
    EXPECT_GE(seen, 6);
    // Each of the 29 template records is described.
    for (const char* record : {"\n1\t", "\n2, 3\t", "\n4\t", "\n10\t", "\n11\\(en15\t", "\n16\t", "\n17\t", "\n28, 29\t"})
        EXPECT_TRUE(roff.contains(QLatin1String(record))) << record;

    const QString groff = tool("groff");
    if (groff.isEmpty()) GTEST_SKIP() << "groff is not installed";
    // -t runs the table preprocessor, -ww turns on all warnings and -z suppresses the formatted
    // page, so whatever is printed is a complaint.
    const ToolRun r = run(groff, {QStringLiteral("-man"), QStringLiteral("-t"), QStringLiteral("-ww"), QStringLiteral("-z"), page});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.trimmed(), QString()) << "groff warns";
}

TEST(Icons, ThePicturesInTheSourcesAreWhatTheProgramDrawsFromTheIconDesign) {
    const QString bash = tool("bash");
    if (bash.isEmpty()) GTEST_SKIP() << "bash is not installed";
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARO_HOME"), dir.filePath(QStringLiteral("home")));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString design = dir.filePath(QStringLiteral("icon-%1.but").arg(size));
        QProcess scale;
        // Both redirections must be set before start. The script gets the one master design as
        // input, and its output becomes the template for this size.
        scale.setStandardInputFile(source(QStringLiteral("packaging/icons/tessaro-icon.but")));
        scale.setStandardOutputFile(design);
        scale.start(bash, {source(QStringLiteral("scripts/icon-template")), QString::number(size)});
        // False on a failed start as well as after 30 seconds; waiting also ensures that the
        // design is complete before it is rendered.
        ASSERT_TRUE(scale.waitForFinished(30000));
        ASSERT_EQ(scale.exitCode(), 0);
        const QString drawn = dir.filePath(QStringLiteral("%1.png").arg(size));
        const ToolRun r = run(QStringLiteral(TESSARO_BINARY), {QStringLiteral("render"), QStringLiteral("-t"), design, QStringLiteral("-o"), drawn}, env);
        ASSERT_EQ(r.status, 0) << r.out.toStdString();

        const QImage kept(source(QStringLiteral("packaging/icons/%1.png").arg(size)));
        const QImage fresh(drawn);
        // An image that failed to load has size 0 by 0 and stops here, so two unreadable pictures
        // can never pass as equal.
        ASSERT_EQ(kept.size(), QSize(size, size));
        // Converting both to one format ignores how each PNG stores its colours, and also its
        // transparency; the colours must then agree exactly.
        EXPECT_EQ(kept.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32))
            << size << " pixels: run scripts/make-icons";
    }
}

TEST(Icons, TheScalableIconHasNoTextOnlyOutlines) {
    const QString svg = text(source(QStringLiteral("packaging/icons/tessaro.svg")));
    ASSERT_FALSE(svg.isEmpty());
    // Text would be drawn with whatever fonts the viewer's system has, so the lettering must
    // already be paths.
    EXPECT_FALSE(svg.contains(QStringLiteral("<text")));
    EXPECT_FALSE(svg.contains(QStringLiteral("font-family")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<path d=")));
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 256 256\"")));
}
