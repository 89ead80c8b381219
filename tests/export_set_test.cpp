// An export as a transaction on its folder: one export at a time, the folder held by
// descriptor, the previous set kept when nothing is made, a narrower set taking the place of a
// wider one, a render adding its button to a set, a commit cut off and finished by the next
// export, and the set's limits checked before the first image. (Kills of the real program:
// cli_export_set_cmd_test.cpp.)

#include "support/export_set.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <thread>

#include "export/export_folder.h"
#include "export/folder_files.h"
#include "export/manifest_files.h"
#include "export/set_commit.h"
#include "export/sprite_sheet.h"
#include "export/staged_files.h"
#include "export/web_export.h"
#include "model/design_rules.h"
#include "support/export_look.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::Exporter;
using tessaro::test::threadsOf;
using tessaro::test::folderSnapshot;
using tessaro::test::manifestProblems;
using tessaro::test::readBytes;
using tessaro::test::snapshotDifferences;

namespace {

// Rows built here share the same fixed arguments, so two of them differ by caption alone until a
// test edits the design.
Design designFor(Exporter& s, const QString& caption) {
    return tessaro::test::exportDesign(s, 1, false, caption);
}

// Rows named and captioned "name:Caption".
std::vector<ExportRow> rowsOf(Exporter& s, const QStringList& rows) {
    std::vector<ExportRow> out;
    // The name is the text before the first colon and the caption is what follows it, so a caption
    // may hold further colons but a name may not. "home:Home, a longer caption" gives the name
    // "home" and the caption "Home, a longer caption".
    for (const QString& r : rows)
        out.push_back({r.section(u':', 0, 0), designFor(s, r.section(u':', 1))});
    return out;
}

// A row that cannot be made: wider than any surface.
ExportRow failingRow(Exporter& s, const QString& name) {
    ExportRow row{name, designFor(s, QStringLiteral("Too wide"))};
    // With autoWidth at 0 the width text decides the size. Left on, the 40000 below might not
    // count and the row could be made after all.
    row.design.edit().autoWidth = 0;
    row.design.edit().width = QStringLiteral("40000");
    return row;
}

// The broad choices against which narrower exports are measured. For two rows they give 2 rows x 2
// states x 2 scales = 8 PNG images, and with them the sprite sheets, the CSS and the pages, so a
// later plain export has files of several kinds to take away.
ExportChoices wide() {
    ExportChoices c;
    c.formats = {QStringLiteral("png"), QStringLiteral("css")};
    c.scales = {1, 2};
    c.states = {ButtonState::Normal, ButtonState::Hover};
    c.sheet = true;
    c.sprite = true;
    return c;
}

// Hidden files are listed too, so that a lock, journal or staged file left behind shows up in a
// comparison. The list is sorted by name and expected lists must be written in that order.
// Subfolders are not listed.
QStringList files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Names come in the manifest's own order, not sorted. A manifest that does not parse gives an
// empty list and no error, because each Qt JSON step falls back to an empty value; a test
// comparing with real names then fails on the difference.
QStringList buttonNames(const QString& folder) {
    QStringList out;
    const QJsonObject m =
        QJsonDocument::fromJson(readBytes(folder + QStringLiteral("/buttons.json"))).object();
    for (const QJsonValue& b : m.value(QStringLiteral("buttons")).toArray())
        out << b.toObject().value(QStringLiteral("name")).toString();
    return out;
}

}  // namespace

// Exports two rows with the broad choices on two threads, then checks the folder against what its
// manifest says of it.
TEST(ExportSet, TheManifestStatesEveryFilesSizeAndHashAndNoWorkingFileStays) {
    Exporter s;
    QTemporaryDir dir;
    const ExportOutcome o =
        exportButtons(rowsOf(s, {"home:Home", "about:About"}), dir.path(), wide(), threadsOf(s, 2));
    ASSERT_TRUE(o.committed);
    EXPECT_TRUE(manifestProblems(dir.path()).isEmpty())
        << manifestProblems(dir.path()).join(u'\n').toStdString();
    // The manifest has no entry for itself, so buttons.json is not in this count. The images are 2
    // rows x 2 states x 2 scales, and the sheets are one for each scale.
    EXPECT_EQ(tessaro::test::manifestEntries(dir.path()).size(),
              8u + 6u);  // eight images, two sheets, the CSS, its page, the page and the tokens
    // A SHA-256 is 32 bytes, so 64 hexadecimal digits.
    for (const QJsonObject& f : tessaro::test::manifestEntries(dir.path()))
        EXPECT_EQ(f.value(QStringLiteral("sha256")).toString().size(), 64);
    // Lock, journal and staged files have names that start with a dot, and files() lists hidden
    // names, so any of them would be caught here.
    for (const QString& f : files(dir.path()))
        EXPECT_FALSE(f.startsWith(u'.')) << f.toStdString() << " was left";
}

// Each case first exports a good set of three buttons, then runs an export that makes no row, and
// compares the folder before and after.
TEST(ExportSet, WhenNoRowIsMadeThePreviousSetStaysByteForByte) {
    Exporter s;
    // The pool is given a pointer to this value and takes a signal number in it as a request to
    // stop. It is set before the run begins, and it lives outside the loop so that it outlasts the
    // export reading it.
    std::atomic<int> stopped{SIGINT};
    struct Case {
        const char* what;
        bool fails;      // the rows cannot be made
        bool stopFirst;  // stopped before the first row
        bool render;     // a render of one button
        ExportChoices choices;
    } cases[] = {
        {"every row fails, with the page and sprites", true, false, false, wide()},
        {"every row fails, the images only", true, false, false, ExportChoices{}},
        {"a render that fails", true, false, true, ExportChoices{}},
        {"stopped before the first row", false, true, false, wide()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(exportButtons(rowsOf(s, {"home:Home", "about:About Us", "contact:Contact"}),
                                  dir.path(), wide(), threadsOf(s, 2))
                        .committed);
        // Taken after the good export and before the failing one, so the comparison at the end
        // covers the second run alone.
        const auto before = folderSnapshot(dir.path());
        std::vector<ExportRow> rows;
        // One failing row bears a name of the set and the other a new name, so neither replacing a
        // button nor adding one may touch the folder. The stopped case gets rows that could be
        // made, which leaves the stop as the sole reason nothing is.
        if (c.fails)
            rows = {failingRow(s, QStringLiteral("home")), failingRow(s, QStringLiteral("extra"))};
        else
            rows = rowsOf(s, {"home:Other", "new:New"});
        // A render is of one button, so just the first row, "home", stays: the one whose name is
        // already in the set.
        if (c.render) rows.resize(1);
        RowThreads pool = threadsOf(s, 2);
        if (c.stopFirst) pool.stop = &stopped;
        ExportTarget target;
        // For the cases that are no render this is false, and the export would take the place of
        // the whole set if it made anything.
        target.addToSet = c.render;
        const ExportOutcome o = exportButtons(rows, dir.path(), c.choices, pool, {}, target);
        EXPECT_FALSE(o.committed);
        EXPECT_EQ(o.imagesWritten(), 0);
        // An empty list means no difference, so the old manifest, pages and sprites must be there
        // as well as the images.
        EXPECT_EQ(snapshotDifferences(before, folderSnapshot(dir.path())), QStringList());
    }
}

// Starts from a broad set, changes the folder by hand, then exports one plain row over it. What
// leaves the folder must be files of the old set whose bytes are still those it wrote.
TEST(ExportSet, ANarrowerExportRemovesTheOldFilesButThoseChangedSinceAndThoseOfNoSet) {
    Exporter s;
    QTemporaryDir dir;
    ASSERT_TRUE(
        exportButtons(rowsOf(s, {"home:Home", "about:About"}), dir.path(), wide(), threadsOf(s, 2))
            .committed);
    // The user edits one file of the set and puts two of their own beside it.
    ASSERT_TRUE(
        tessaro::test::writeBytes(dir.filePath(QStringLiteral("about@2x.png")), "changed by hand"));
    // Neither name is in the old manifest. The second looks like a button's state image, but
    // wide() exports just Normal and Hover, so a removal that went by the look of a name instead
    // of the manifest would delete it.
    ASSERT_TRUE(tessaro::test::writeBytes(dir.filePath(QStringLiteral("notes.txt")), "mine"));
    ASSERT_TRUE(
        tessaro::test::writeBytes(dir.filePath(QStringLiteral("home-pressed.png")), "mine too"));

    ExportChoices narrow;  // one row, PNG at 1x, a longer caption
    const ExportOutcome o =
        exportButtons(rowsOf(s, {"home:Home, a longer caption"}), dir.path(), narrow, threadsOf(s));
    ASSERT_TRUE(o.committed);
    // Three files are the new set (home.png, the manifest and the tokens) and three are kept: the
    // one edited by hand and the user's two.
    EXPECT_EQ(files(dir.path()), (QStringList{"about@2x.png", "buttons.json", "buttons.tokens.json",
                                              "home-pressed.png", "home.png", "notes.txt"}));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("about@2x.png"))), "changed by hand");
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("notes.txt"))), "mine");
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("home-pressed.png"))), "mine too");
    // One warning, for the edited file. The user's own two files were never part of the set, so
    // keeping them is not worth a word.
    ASSERT_EQ(o.setWarnings.size(), 1);
    EXPECT_TRUE(o.setWarnings[0].contains(QStringLiteral("'about@2x.png' was kept")))
        << o.setWarnings[0].toStdString();
    EXPECT_TRUE(o.removed.contains(QStringLiteral("home@2x.png")));
    EXPECT_TRUE(o.removed.contains(QStringLiteral("buttons.png")));
    EXPECT_TRUE(o.removed.contains(QStringLiteral("index.html")));
    // A kept file must not be reported as removed, even though it has left the set.
    EXPECT_FALSE(o.removed.contains(QStringLiteral("about@2x.png")));
    EXPECT_EQ(buttonNames(dir.path()), QStringList{"home"});
    // The manifest holds even with three files beside it that it does not name: a file outside the
    // set is not a problem of the set.
    EXPECT_TRUE(manifestProblems(dir.path()).isEmpty());
    // The page's sizes are those of the file written.
    const QJsonObject entry = tessaro::test::manifestEntries(dir.path()).front();
    EXPECT_EQ(entry.value(QStringLiteral("width")).toInt(),
              QImage(dir.filePath(QStringLiteral("home.png"))).width());
}

// The cases run one after another on the same folder, and each expected list builds on the case
// before it. Moving, adding or dropping a case means changing the lists that follow.
TEST(ExportSet, ARenderAddsItsButtonToTheSetOrReplacesTheOneOfItsName) {
    Exporter s;
    QTemporaryDir dir;
    ExportChoices two;
    two.scales = {1, 2};
    ASSERT_TRUE(
        exportButtons(rowsOf(s, {"home:Home", "about:About"}), dir.path(), two, threadsOf(s))
            .committed);
    // No case renders "home" with success, so these bytes must stay the same through all of them.
    const QByteArray home = readBytes(dir.filePath(QStringLiteral("home.png")));
    ExportTarget render;
    // With this set, the export merges its row into the set in place. Without it, a one-row export
    // would remove the other buttons' files.
    render.addToSet = true;
    ExportChoices svg;
    svg.formats = {QStringLiteral("svg")};
    struct Case {
        const char* what;
        const char* row;
        ExportChoices choices;
        // Replacing "about" leaves it in second place, so this list keeps the order in which
        // buttons first came into the set.
        QStringList buttons;  // the manifest's buttons after
        QStringList folder;   // the folder's files after
        QString clash;        // refused: the start of what is said
    } cases[] = {
        {"a new button",
         "extra:Extra",
         svg,
         {"home", "about", "extra"},
         {"about.png", "about@2x.png", "buttons.json", "buttons.tokens.json", "extra.svg", "home.png", "home@2x.png"},
         QString()},
        {"one of the set again, at one scale: its 2x stays",
         "about:About us",
         ExportChoices{},
         {"home", "about", "extra"},
         {"about.png", "about@2x.png", "buttons.json", "buttons.tokens.json", "extra.svg", "home.png", "home@2x.png"},
         QString()},
        {"one of the set in another format",
         "about:About us",
         svg,
         {"home", "about", "extra"},
         {"about.png", "about.svg", "about@2x.png", "buttons.json", "buttons.tokens.json", "extra.svg", "home.png", "home@2x.png"},
         QString()},
        {"a name the export keeps for itself",
         ".tessaro-stage-1-2:Mine",
         ExportChoices{},
         {"home", "about", "extra"},
         {"about.png", "about.svg", "about@2x.png", "buttons.json", "buttons.tokens.json", "extra.svg", "home.png", "home@2x.png"},
         QStringLiteral("row 1 ('.tessaro-stage-1-2') writes files under a name the export keeps")},
        {"a file of another button",
         "home@2x:Clash",
         ExportChoices{},
         {"home", "about", "extra"},
         {"about.png", "about.svg", "about@2x.png", "buttons.json", "buttons.tokens.json", "extra.svg", "home.png", "home@2x.png"},
         QStringLiteral("'home@2x' writes 'home@2x.png', a file of 'home'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExportOutcome o = exportButtons(rowsOf(s, {QString::fromLatin1(c.row)}), dir.path(),
                                              c.choices, threadsOf(s), {}, render);
        // A case with no clash text must commit, and one with it must not; the empty string stands
        // for success.
        EXPECT_EQ(o.committed, c.clash.isEmpty());
        if (!c.clash.isEmpty()) {
            ASSERT_EQ(o.collisions.size(), 1);
            EXPECT_TRUE(o.collisions[0].startsWith(c.clash)) << o.collisions[0].toStdString();
        }
        EXPECT_EQ(buttonNames(dir.path()), c.buttons);
        // For a refused case this is the same list as the case before, so the refusal left nothing
        // new and took nothing away.
        EXPECT_EQ(files(dir.path()), c.folder);
        EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("home.png"))), home);
        EXPECT_TRUE(manifestProblems(dir.path()).isEmpty())
            << manifestProblems(dir.path()).join(u'\n').toStdString();
        // The manifest names every file in the folder.
        QStringList named{QStringLiteral("buttons.json")};
        for (const QJsonObject& f : tessaro::test::manifestEntries(dir.path()))
            named << f.value(QStringLiteral("file")).toString();
        // The manifest lists files in its own order and c.folder is in name order, so the names
        // are sorted before they are compared.
        named.sort();
        EXPECT_EQ(named, c.folder);
    }
    const QJsonObject m =
        QJsonDocument::fromJson(readBytes(dir.filePath(QStringLiteral("buttons.json")))).object();
    // The set began as PNG and gained SVG from the renders, so the manifest states both formats,
    // each once.
    EXPECT_EQ(m.value(QStringLiteral("formats")).toArray(), (QJsonArray{"png", "svg"}));
}

// Holds the folder open in this thread and tries the other ways of asking for it: refused at once,
// refused through exportButtons, waiting until it is free, and stopped while waiting.
TEST(ExportFolder, OneExportAtATimeTheSecondWaitsOrIsRefused) {
    Exporter s;
    QTemporaryDir dir;
    Result<ExportFolder> first = ExportFolder::open(dir.path());
    ASSERT_TRUE(first.ok()) << first.reason().toStdString();

    FolderLockOptions noWait;
    noWait.wait = false;
    const Result<ExportFolder> refused = ExportFolder::open(dir.path(), noWait);
    ASSERT_FALSE(refused.ok());
    // Refused is a status of its own, apart from the kCancelled that a stopped wait gives at the
    // end of this test.
    EXPECT_EQ(refused.status().code(), Status::kRefused);
    EXPECT_TRUE(refused.reason().contains(QDir(dir.path()).absolutePath()))
        << refused.reason().toStdString();

    // The same refusal as seen by a caller of exportButtons: it comes back in folderProblem, and
    // no row reaches the folder.
    ExportTarget atOnce;
    atOnce.wait = false;
    const ExportOutcome o = exportButtons(rowsOf(s, {"home:Home"}), dir.path(), ExportChoices{},
                                          threadsOf(s), {}, atOnce);
    EXPECT_FALSE(o.committed);
    EXPECT_TRUE(o.folderProblem.contains(QStringLiteral("another export")))
        << o.folderProblem.toStdString();
    // The lock file belongs to the holder, "first", and is there as long as that holds the folder.
    EXPECT_EQ(files(dir.path()), QStringList{".tessaro.lock"}) << "nothing is written";

    // One that waits goes on once the first lets the folder go, and not before.
    std::atomic<bool> waiting{false}, opened{false};
    std::thread second([&] {
        FolderLockOptions wait;
        // Called when the folder is found held, which tells this thread that the other has really
        // begun to wait.
        wait.waiting = [&] { waiting = true; };
        Result<ExportFolder> f = ExportFolder::open(dir.path(), wait);
        opened = f.ok();
    });
    while (!waiting) std::this_thread::yield();
    EXPECT_FALSE(opened);
    first.value().release();
    // The second thread's folder is a local of its lambda, so it has been let go by the time join
    // returns. The check that the lock file is gone relies on that.
    second.join();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(files(dir.path()).isEmpty()) << "the lock file goes with the last export";

    // Stopped while waiting: cancelled.
    Result<ExportFolder> again = ExportFolder::open(dir.path());
    // The stop is already set when the open begins, and "again" is never released in between, so
    // the wait can end in no other way than by the stop.
    std::atomic<int> stop{SIGTERM};
    FolderLockOptions stopping;
    stopping.stop = &stop;
    const Result<ExportFolder> cancelled = ExportFolder::open(dir.path(), stopping);
    EXPECT_EQ(cancelled.status().code(), Status::kCancelled);
}

// Shows that an export keeps writing to the folder it opened, whatever its path comes to mean
// during the run, and then that a link named from the start is followed.
TEST(ExportFolder, AFolderSwappedForALinkMidRunReceivesNothing) {
    Exporter s;
    QTemporaryDir top;
    // "site" is not made here: the export creates it. Just "elsewhere" exists beforehand, as the
    // target of the link.
    const QString site = top.filePath(QStringLiteral("site")),
                  moved = top.filePath(QStringLiteral("moved")),
                  elsewhere = top.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    bool swapped = false;
    // After the first row the folder is moved away and a link to another put in its place.
    const auto swap = [&](int, int) {
        // The rename has to come first, since the link takes the name it frees. Once both have
        // worked, later rows leave the folders alone.
        if (!swapped) swapped = QDir().rename(site, moved) && QFile::link(elsewhere, site);
        // True lets the run go on; the test is about an export that continues after the swap.
        return true;
    };
    const ExportOutcome o =
        exportButtons(rowsOf(s, {"a:A", "b:B", "c:C", "d:D"}), site, wide(), threadsOf(s), swap);
    // Had the swap failed, "elsewhere" would be empty for the wrong reason and the checks below
    // would pass without meaning.
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(o.committed);
    EXPECT_TRUE(
        QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << QDir(elsewhere)
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
               .join(u' ')
               .toStdString();
    // All four rows, those made after the swap too, are in the folder that was opened, now under
    // its new name.
    EXPECT_EQ(buttonNames(moved), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(manifestProblems(moved).isEmpty());
    ASSERT_FALSE(o.setWarnings.isEmpty());
    // The export succeeds, but the path the user gave no longer leads to it, so they are told in
    // the last warning.
    EXPECT_TRUE(o.setWarnings.last().contains(QStringLiteral("was moved or replaced")))
        << o.setWarnings.last().toStdString();

    // A link the user names as the folder is theirs: the export goes where it leads.
    const QString theirs = top.filePath(QStringLiteral("theirs"));
    ASSERT_TRUE(QFile::link(moved, theirs));
    const ExportOutcome through =
        exportButtons(rowsOf(s, {"e:E"}), theirs, ExportChoices{}, threadsOf(s));
    ASSERT_TRUE(through.committed) << through.folderProblem.toStdString();
    // A link that was there from the start is not mistaken for a folder replaced during the run.
    EXPECT_TRUE(through.setWarnings.isEmpty()) << through.setWarnings.join(u' ').toStdString();
    EXPECT_EQ(buttonNames(moved), QStringList{"e"});
    // The export through the link took the place of the earlier set in the real folder, so the
    // files of a to d are gone.
    EXPECT_EQ(files(moved), (QStringList{"buttons.json", "buttons.tokens.json", "e.png"}));
}

// A sheet has the four states side by side, so its width is 4 x button width x scale: 4 x 4096 x 1
// = 16384, one more than WebP's 16383; 4 x 2100 x 2 = 16800; 4 x 1000 x 3 = 12000.
TEST(ExportSet, LimitsOfTheSetAreCheckedBeforeTheFirstImage) {
    Exporter s;
    struct Case {
        const char* what;
        QStringList formats;
        std::vector<int> scales;
        int width;  // each button's, four states a row of the sheet
        // The start of the refusal, up to the width. The height is left out, as it is not fixed by
        // this test.
        QString said;
        qint64 budget = 0;  // the run's memory budget; 0: the default
    } cases[] = {
        {"a WebP sheet wider than WebP allows",
         {"webp"},
         {1},
         4096,
         QStringLiteral("buttons.webp would be 16384 x ")},
        {"a PNG sheet at 2x wider than a surface",
         {"png"},
         {1, 2},
         2100,
         QStringLiteral("buttons@2x.png would be 16800 x ")},
        {"a PNG sheet at 3x larger than the memory budget",
         {"png"},
         {1, 3},
         1000,
         QStringLiteral("buttons@3x.png would be 12000 x "),
         10'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        std::vector<ExportRow> rows = rowsOf(s, {"a:A", "b:B"});
        for (ExportRow& r : rows) {
            // The width must be fixed for the sheet's size to follow from the numbers above; a
            // width fitted to the caption would change with the font.
            r.design.edit().autoWidth = 0;
            r.design.edit().width = QString::number(c.width);
        }
        ExportChoices choices;
        choices.formats = c.formats;
        choices.scales = c.scales;
        choices.states = allStates();
        choices.sprite = true;
        int rowsMade = 0;
        MemoryBudget budget(c.budget);
        RowThreads pool = threadsOf(s);
        // The budget is attached just for the case that sets one. The others run with the pool's
        // default, so that their refusal comes from the format or the surface.
        if (c.budget > 0) pool.budget = &budget;
        const ExportOutcome o =
            exportButtons(rows, dir.path(), choices, pool, [&](int done, int) {
                // Records progress, so a row made before the refusal would leave a count above 0.
                rowsMade = done;
                return true;
            });
        EXPECT_TRUE(o.refused.startsWith(c.said)) << o.refused.toStdString();
        if (c.budget > 0) {
            EXPECT_TRUE(o.refused.contains(QStringLiteral("more than the memory budget of ") + describeBytes(c.budget)))
                << o.refused.toStdString();
            // A peak of 0 shows that the refusal came from working out the size, without holding
            // memory for a drawing first.
            EXPECT_EQ(budget.peak(), 0) << "nothing was drawn";
        }
        EXPECT_EQ(rowsMade, 0) << "no row was made";
        EXPECT_TRUE(files(dir.path()).isEmpty()) << files(dir.path()).join(u' ').toStdString();
    }
}

// A sheet that fits is drawn within the run's budget: its memory is held on it while it is made.
TEST(ExportSet, ASpriteSheetIsHeldOnTheMemoryBudget) {
    Exporter s;
    QTemporaryDir dir;
    std::vector<ExportRow> rows = rowsOf(s, {"a:A", "b:B"});
    for (ExportRow& r : rows) {
        r.design.edit().autoWidth = 0;
        // Four states of 2000 pixels at 1x make the sheet 8000 pixels wide, which is checked below
        // on the file itself.
        r.design.edit().width = QStringLiteral("2000");
    }
    ExportChoices choices;
    choices.states = allStates();
    choices.sprite = true;
    // 1 GiB, ample for this sheet, so the test sees what is held and not a refusal. The qint64
    // keeps the shift in 64 bits.
    MemoryBudget budget(qint64{1} << 30);
    RowThreads pool = threadsOf(s);
    pool.budget = &budget;
    const ExportOutcome o = exportButtons(rows, dir.path(), choices, pool);
    ASSERT_TRUE(o.committed) << o.refused.toStdString() << o.sheetProblem.toStdString();
    const QImage sheet(QDir(dir.path()).filePath(QStringLiteral("buttons.png")));
    ASSERT_EQ(sheet.width(), 8000);
    // At least, not exactly: the same budget may also have held other memory of the run at its
    // peak.
    EXPECT_GE(budget.peak(), spriteMemory(sheet.size()));
}

// A commit cut off at each of its steps: the manifest in place holds at that instant, and the
// next export into the folder finishes the commit before its own work.
TEST(SetCommit, ACommitCutOffAnywhereIsFinishedByTheNextExport) {
    // Each case lays out by hand what a killed commit leaves: staged files, a journal, and some of
    // the steps done. A later export that makes nothing itself must then turn the folder into
    // exactly the new set.
    Exporter s;
    QTemporaryDir made;
    // The new set, made whole elsewhere: its files and manifest are what the commit stages.
    ExportChoices newChoices;
    newChoices.scales = {1, 2};
    newChoices.sheet = true;
    ASSERT_TRUE(exportButtons(rowsOf(s, {"home:Home again", "blog:Blog"}), made.path(), newChoices,
                              threadsOf(s))
                    .committed);
    // Maps each file name to its bytes. It serves twice: as what is staged below, and as the
    // folder expected at the end.
    const auto newSet = folderSnapshot(made.path());

    struct Cut {
        const char* what;
        bool middle;  // the middle manifest placed
        // A count larger than the number of files means all of them, as with 100, but without the
        // new manifest. That is how "after every file" differs from -1.
        int moves;    // staged files placed; -1: all, and the new manifest too
        int stale;    // stale files already removed
    } cuts[] = {
        {"after the journal", false, 0, 0},        {"after the middle manifest", true, 0, 0},
        {"halfway through the files", true, 3, 0}, {"after every file", true, 100, 0},
        {"after the new manifest", true, -1, 0},   {"halfway through the stale files", true, -1, 2},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        QTemporaryDir dir;
        ASSERT_TRUE(
            exportButtons(rowsOf(s, {"home:Home", "about:About"}), dir.path(), wide(), threadsOf(s))
                .committed);
        // The file helpers below take names relative to an open folder, so the test needs a
        // descriptor of its own. It is closed before the next export runs.
        const int fd =
            ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Read while the old manifest is still in place, since it supplies both the middle
        // manifest and the list of stale files.
        const PreviousSet previous = readPreviousSet(fd);
        // Staged as a run that was killed stages them (its process number is no longer running).
        SetJournal journal;
        journal.stagedPrefix = QStringLiteral(".tessaro-stage-999999999-");
        QSet<QString> writes;
        int n = 0;
        // Gives .tessaro-stage-999999999-0, then -1 and so on. As n has moved on after each call,
        // n - 1 is the number just used, and that is what a move records.
        const auto stageName = [&] {
            return QStringLiteral(".tessaro-stage-999999999-%1").arg(n++);
        };
        for (auto it = newSet.begin(); it != newSet.end(); ++it) {
            const QString staged = stageName();
            ASSERT_TRUE(writeNewFileAt(fd, staged, it.value()).ok());
            writes.insert(it.key());
            // The manifest is kept apart from the moves because it has to be placed after all of
            // them: it vouches for files that must already be there.
            if (it.key() == QLatin1String("buttons.json"))
                journal.manifest = staged;
            else
                journal.moves.push_back({static_cast<std::uint32_t>(n - 1), it.key()});
        }
        journal.middle = stageName();
        // The middle manifest is the old one without the files about to be overwritten. While
        // moves are under way it makes no claim about a file that may be either old or new, so it
        // holds at each step between.
        ASSERT_TRUE(
            writeNewFileAt(fd, journal.middle, manifestWithout(previous.root, writes)).ok());
        // Files of the old set that the new one does not write, such as about.png. They are
        // recorded with what the old manifest said of them.
        for (const NamedFile& f : previous.files)
            if (!writes.contains(f.file)) journal.stale.push_back(f);
        // Written once the files it names are all staged, so that whoever finds a journal can
        // carry it through.
        ASSERT_TRUE(writeJournal(fd, journal).ok());
        // The steps done before the kill.
        if (cut.middle) {
            ASSERT_TRUE(renameAt(fd, journal.middle, QStringLiteral("buttons.json")).ok());
        }
        // With -1 this is the full count; otherwise the smaller of the two, so 3 stays 3 and 100
        // becomes the number of moves.
        const int moves = cut.moves < 0
                              ? static_cast<int>(journal.moves.size())
                              : std::min(cut.moves, static_cast<int>(journal.moves.size()));
        for (int i = 0; i < moves; ++i)
            ASSERT_TRUE(
                renameAt(fd, journal.stagedName(journal.moves[i]), journal.moves[i].name).ok());
        if (cut.moves < 0) {
            // Replaces the middle manifest. From here on the folder's manifest is the new one, and
            // what is left to do is removing stale files.
            ASSERT_TRUE(renameAt(fd, journal.manifest, QStringLiteral("buttons.json")).ok());
        }
        for (int i = 0; i < cut.stale; ++i) ASSERT_TRUE(removeAt(fd, journal.stale[i].file).ok());
        // Checked at the moment of the cut, before any recovery: someone reading the folder just
        // then must find a manifest that is true.
        EXPECT_TRUE(manifestProblems(dir.path()).isEmpty())
            << manifestProblems(dir.path()).join(u'\n').toStdString();
        ::close(fd);

        // The next export: here one whose rows are all refused, so that what it leaves is the
        // finished commit alone.
        const ExportOutcome next = exportButtons({failingRow(s, QStringLiteral("x"))}, dir.path(),
                                                 ExportChoices{}, threadsOf(s));
        // The run itself commits nothing, so the new set found below can come from nothing but
        // finishing the old journal.
        EXPECT_FALSE(next.committed);
        EXPECT_EQ(snapshotDifferences(newSet, folderSnapshot(dir.path())), QStringList());
    }
}
