// File > Export for Web: the dialog's choices, kept across restarts and checked when read back;
// its tips and letters; the summary it ends with; and a cancelled export that leaves only whole
// files (the same bytes as the command line: gui_export_dialog_cmd_test.cpp).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "gui/export_dialog.h"
#include "support/export_dialog_form.h"
#include "support/started_form.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::design;
using tessaro::test::folderEntries;
using tessaro::test::keepText;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Files the tests write beside the window's own: links, scripts, the folders exported into.
class ExportDialogTest : public ::testing::Test {
  protected:
    // Only builds a path inside the scratch folder; nothing is created until a test or an export
    // writes there.
    QString work(const QString& name) const { return scratch.filePath(name); }

    // Removed with its contents when the fixture goes. Each test has its own fixture object, so no
    // test sees another's files.
    QTemporaryDir scratch;
};

}  // namespace

TEST_F(ExportDialogTest, ChoicesRoundTripAndTransparencyOnlyForPng) {
    StartedForm s;
    ExportDialog dialog(s.form);
    WebExportRequest r;
    r.choices.formats = {QStringLiteral("png")};
    r.choices.transparent = true;
    // Leaves out 2 between 1 and 3, so a dialog that kept only the smallest and largest scale, or
    // filled the gap, would not pass.
    r.choices.scales = {1, 3};
    r.choices.states = {ButtonState::Normal, ButtonState::Disabled};
    r.choices.sheet = true;
    r.name = QStringLiteral("home");
    r.folder = work(QStringLiteral("out"));
    dialog.setRequest(r);
    // Setting and reading go through the dialog's controls, so a value that has no matching
    // control state would be lost here.
    const WebExportRequest back = dialog.request();
    EXPECT_EQ(back.choices.scales, r.choices.scales);
    EXPECT_EQ(back.choices.states, r.choices.states);
    EXPECT_TRUE(back.choices.transparent);
    EXPECT_TRUE(back.choices.sheet);
    EXPECT_EQ(back.name, r.name);
    EXPECT_FALSE(back.everyRow) << "no script is loaded";

    // The same set as images, SVG and CSS buttons, side by side on the page.
    r.choices.formats = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("css")};
    dialog.setRequest(r);
    EXPECT_EQ(dialog.request().choices.formats, r.choices.formats);
    EXPECT_TRUE(dialog.transparent()->isEnabled());
    // The entry is found by its data, not by its caption or position, so captions can change
    // freely. A format that is not offered gives -1, which leaves the box with nothing selected.
    dialog.format()->setCurrentIndex(dialog.format()->findData(QStringLiteral("css")));
    EXPECT_FALSE(dialog.transparent()->isEnabled())
        << "a CSS button is transparent around its shape";

    dialog.format()->setCurrentIndex(dialog.format()->findData(QStringLiteral("jpg")));
    EXPECT_FALSE(dialog.transparent()->isEnabled());
    // Transparency was asked for in the request set above, yet it must not come back while the
    // format cannot carry it.
    EXPECT_FALSE(dialog.request().choices.transparent);
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    // Scales 1 and 3 are the two the request ticked. With both off the list stays empty: the
    // dialog reports what is ticked and does not slip a default back in.
    dialog.findChild<QCheckBox*>(QStringLiteral("exportScale1"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("exportScale3"))->setChecked(false);
    EXPECT_TRUE(dialog.request().choices.scales.empty());
}

// The choices are kept in the settings and come back in a dialog opened later; they are in the
// settings file, for the next run of the program.
TEST_F(ExportDialogTest, RemembersEveryChoice) {
    // Starts without kept choices, because the settings outlive a single test and could otherwise
    // supply values this one did not store.
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .remove(QStringLiteral("export"));
    StartedForm s;
    const QString links = work(QStringLiteral("links.txt"));
    // The file must exist: a kept links path that leads nowhere is dropped when the choices are
    // read back.
    ASSERT_TRUE(writeBytes(links, "home,index.html\n"));
    // Rows are put straight into both lists, one entry in each, without loading a script. They are
    // needed because the first request below chooses every row.
    for (const QString& row : {QStringLiteral("home"), QStringLiteral("about")}) {
        s.form.List1.addItem(row);
        s.form.List2.addItem(row);
    }

    WebExportRequest a;  // every choice away from its default
    a.choices.formats = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("css")};
    a.choices.transparent = true;
    a.choices.scales = {2, 4};
    a.choices.states = {ButtonState::Hover, ButtonState::Disabled};
    a.choices.sheet = true;
    a.choices.sprite = true;
    a.choices.optimize = true;
    a.choices.quality = 62;
    a.choices.element = QStringLiteral("button");
    a.choices.lang = QStringLiteral("de-CH");
    a.everyRow = true;
    a.antialias = true;
    a.uniformWidth = true;
    a.links = links;
    a.folder = work(QStringLiteral("site"));
    WebExportRequest b;  // and back: the defaults are kept too, not only what differs from them
    // Only the format and the folder are set; the other fields keep the values a new request has.
    b.choices.formats = {QStringLiteral("jpg")};
    b.folder = work(QStringLiteral("other"));

    // The order matters. The second request is stored over the first without clearing, so a
    // default that was skipped when storing would leave the first one's value behind, for example
    // "de-CH" as the language.
    for (const WebExportRequest& want : {a, b}) {
        {
            // This dialog is gone before the choices are read, so the later one can get them only
            // through the settings.
            ExportDialog dialog(s.form);
            dialog.setRequest(want);
            storeExportRequest(dialog.request());
        }
        // Written to the settings file, which another run reads.
        QSettings kept(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
        // Settings may hold back writes for a while; syncing brings the file up to date before its
        // bytes are read.
        kept.sync();
        // Looks for the plain text of a key and its value, such as lang=de-CH, so it relies on
        // settings being stored as an INI text file.
        EXPECT_TRUE(readBytes(kept.fileName()).contains("lang=" + want.choices.lang.toUtf8()))
            << kept.fileName().toStdString();
        // The stored request is handed to the constructor, and the comparisons below read it out
        // of the controls again. That covers storing, reading and showing in one pass.
        ExportDialog later(s.form, storedExportRequest());
        const WebExportRequest got = later.request();
        EXPECT_EQ(got.choices.formats, want.choices.formats);
        EXPECT_EQ(got.choices.transparent, want.choices.transparent);
        EXPECT_EQ(got.choices.scales, want.choices.scales);
        EXPECT_EQ(got.choices.states, want.choices.states);
        EXPECT_EQ(got.choices.sheet, want.choices.sheet);
        EXPECT_EQ(got.choices.sprite, want.choices.sprite);
        EXPECT_EQ(got.choices.optimize, want.choices.optimize);
        EXPECT_EQ(got.choices.quality, want.choices.quality);
        EXPECT_EQ(got.choices.element, want.choices.element);
        EXPECT_EQ(got.choices.lang, want.choices.lang);
        EXPECT_EQ(got.everyRow, want.everyRow);
        EXPECT_EQ(got.antialias, want.antialias);
        EXPECT_EQ(got.uniformWidth, want.uniformWidth);
        EXPECT_EQ(got.links, want.links);
        EXPECT_EQ(got.folder, want.folder);
        EXPECT_EQ(got.name, QStringLiteral("button"))
            << "the name is the current button's, not a kept one";
        EXPECT_TRUE(later.exportButton()->isEnabled());
    }
}

// A kept value that is missing, of the wrong kind or not one the dialog offers gives way to the
// default; the dialog opens with choices it can export.
TEST_F(ExportDialogTest, BadKeptValuesFallBackToTheDefaults) {
    // Formats, scales and states are compared with a freshly made object, so those rows follow a
    // change of the defaults. The other rows name their default outright and need editing by hand.
    const ExportChoices defaults;
    // The value is a variant so that lists and numbers can be stored where text is expected. The
    // check looks at the one field its key belongs to.
    struct Case {
        const char* key;
        QVariant value;
        std::function<bool(const WebExportRequest&)> isDefault;
    };
    const auto sameFormats = [&](const WebExportRequest& r) {
        return r.choices.formats == defaults.formats;
    };
    const auto sameScales = [&](const WebExportRequest& r) {
        return r.choices.scales == defaults.scales;
    };
    const auto sameStates = [&](const WebExportRequest& r) {
        return r.choices.states == defaults.states;
    };
    // Zero is the value of a quality nobody has chosen.
    const auto noQuality = [](const WebExportRequest& r) { return r.choices.quality == 0; };
    // The rows cover unknown words, repeated entries, numbers outside the range, a wrong
    // separator, empty text and wrong types. Quality is tried on both sides of its range, with 101
    // and -3.
    const Case cases[] = {
        {"formats", QStringLiteral("gif"), sameFormats},
        {"formats", QStringLiteral("png,png"), sameFormats},
        {"formats", QStringLiteral("jpg,png"), sameFormats},  // a set the dialog does not offer
        {"formats", QStringList{QStringLiteral("tiff"), QStringLiteral("raw")}, sameFormats},
        {"formats", 17, sameFormats},
        {"scales", QStringLiteral("0,9"), sameScales},
        {"scales", QStringLiteral("2,2"), sameScales},
        {"scales", QString(), sameScales},
        {"scales", QStringLiteral("1;2"), sameScales},
        {"states", QStringLiteral("normal,sleepy"), sameStates},
        {"states", QString(), sameStates},
        {"quality", QStringLiteral("101"), noQuality},
        {"quality", QStringLiteral("-3"), noQuality},
        {"quality", QStringLiteral("high"), noQuality},
        {"element", QStringLiteral("div"),
         [](const WebExportRequest& r) { return r.choices.element == QLatin1String("a"); }},
        {"lang", QStringLiteral("en us!"),
         [](const WebExportRequest& r) { return r.choices.lang == QLatin1String("en"); }},
        {"lang", QString(),
         [](const WebExportRequest& r) { return r.choices.lang == QLatin1String("en"); }},
        {"sheet", QStringLiteral("perhaps"),
         [](const WebExportRequest& r) { return !r.choices.sheet; }},
        {"optimize", QStringLiteral("2"),
         [](const WebExportRequest& r) { return !r.choices.optimize; }},
        {"uniformWidth", QStringList{QStringLiteral("true"), QStringLiteral("false")},
         [](const WebExportRequest& r) { return !r.uniformWidth; }},
        {"links", QStringLiteral("/no/such/folder/links.txt"),
         [](const WebExportRequest& r) { return r.links.isEmpty(); }},
        {"folder", 3.5, [](const WebExportRequest& r) { return r.folder.isEmpty(); }},
    };
    StartedForm s;
    for (const Case& c : cases) {
        // A list of two strings does not convert to a single string, so for those rows the trace
        // shows the key with nothing after the equals sign.
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.toString().toStdString());
        QSettings kept(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
        // Clearing the group leaves one kept key per case. A value from the case before could
        // otherwise change the result or hide it.
        kept.remove(QStringLiteral("export"));
        kept.setValue(QStringLiteral("export/") + QLatin1String(c.key), c.value);
        kept.sync();
        const WebExportRequest r = storedExportRequest();
        EXPECT_TRUE(c.isDefault(r));
        // The check above covers one field; this one covers the choices together, as a bad value
        // must not leave a combination that cannot be exported.
        EXPECT_TRUE(checkChoices(r.choices).ok());
        // The same request is passed through a dialog as well, since its controls could still turn
        // acceptable choices into something that cannot be exported.
        ExportDialog dialog(s.form, r);
        EXPECT_TRUE(dialog.exportButton()->isEnabled());
        EXPECT_TRUE(checkChoices(dialog.request().choices).ok());
    }

    // Transparency kept beside a format that cannot carry it is dropped, the format stays.
    QSettings kept(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
    kept.remove(QStringLiteral("export"));
    // The format is one the dialog offers, so it is the transparency that has to give way.
    kept.setValue(QStringLiteral("export/formats"), QStringLiteral("jpg"));
    kept.setValue(QStringLiteral("export/transparent"), true);
    const WebExportRequest r = storedExportRequest();
    EXPECT_EQ(r.choices.formats, QStringList{QStringLiteral("jpg")});
    EXPECT_FALSE(r.choices.transparent);
    // Leaves no kept choices behind for whatever opens the export dialog next.
    kept.remove(QStringLiteral("export"));
}

// Every control says what it does; every letter reaches one control; a label's letter reaches
// its box.
TEST_F(ExportDialogTest, ControlsHaveTipsAndTheirOwnLetters) {
    StartedForm s;
    // With a row loaded, the choice of every row and the uniform width that depends on it can be
    // tried further down.
    s.form.List1.addItem(QStringLiteral("home"));
    s.form.List2.addItem(QStringLiteral("Home"));
    ExportDialog dialog(s.form);
    // The loop below looks only at controls it finds, so a missing one would go unnoticed there;
    // these are asked for by name.
    for (const char* name : {"exportQuality", "exportOptimize", "exportUniformWidth",
                             "exportSprite", "exportElement", "exportCssSize", "exportLinks", "exportLang"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

    int controls = 0;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Passes over labels, widgets that take no focus and the inner parts of compound controls,
        // such as the line edit inside a spin box, whose names do not begin with "export".
        if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(w) ||
            !w->objectName().startsWith(QLatin1String("export")))
            continue;
        ++controls;
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
    // A lower bound, so that the loop cannot pass by matching nothing. New controls do not break
    // it.
    EXPECT_GE(controls, 27);

    // Each letter after an & belongs to one caption; a label's letter moves to its box.
    std::map<QChar, QString> letters;
    // A doubled & is a literal ampersand, not a shortcut. It is replaced by two other characters
    // so that positions stay valid in the original text: in "A && &B" the single & is found at 5
    // and the letter read at 6, giving b. Text without a shortcut, or ending in &, gives a null
    // character.
    const auto letterOf = [](const QString& text) {
        const qsizetype at =
            QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    QStringList captions;
    // The base class takes in push buttons, check boxes and radio buttons alike.
    for (auto* b : dialog.findChildren<QAbstractButton*>()) captions << b->text();
    for (auto* l : dialog.findChildren<QLabel*>()) {
        captions << l->text();
        // A label's shortcut works only through its buddy, so a label with a letter must have one.
        // Labels without a letter may stand alone.
        if (!letterOf(l->text()).isNull()) {
            ASSERT_NE(l->buddy(), nullptr) << l->text().toStdString();
            EXPECT_FALSE(l->buddy()->toolTip().isEmpty()) << l->text().toStdString();
        }
    }
    for (const QString& caption : captions) {
        const QChar letter = letterOf(caption);
        if (letter.isNull()) continue;
        // Inserting does not replace an existing entry, so on a clash the iterator still points at
        // the first caption and the message can name both.
        const auto [it, fresh] = letters.emplace(letter, caption);
        EXPECT_TRUE(fresh) << "\"" << caption.toStdString() << "\" and \""
                           << it->second.toStdString() << "\" share Alt+"
                           << QString(letter).toStdString();
    }
    // Guards against a change that drops the shortcuts: with no letters at all, the loop above
    // would find no clash.
    EXPECT_GE(letters.size(), 16u);

    // What each choice needs: the quality for WebP and JPG, the effort for PNG, the element for
    // CSS buttons, uniform width for every row.
    auto* quality = dialog.findChild<QSpinBox*>(QStringLiteral("exportQuality"));
    auto* optimize = dialog.findChild<QCheckBox*>(QStringLiteral("exportOptimize"));
    auto* element = dialog.findChild<QComboBox*>(QStringLiteral("exportElement"));
    auto* uniform = dialog.findChild<QCheckBox*>(QStringLiteral("exportUniformWidth"));
    auto* cssSize = dialog.findChild<QComboBox*>(QStringLiteral("exportCssSize"));
    // The pointers are used without further checks below, so a renamed control has to end the test
    // here.
    ASSERT_TRUE(quality && optimize && element && uniform && cssSize);
    // The last row shows that a set of formats needs what its members need: PNG turns the effort
    // on and CSS turns the element on, while SVG adds nothing.
    const struct {
        const char* format;
        bool quality, optimize, element;
    } needs[] = {{"png", false, true, false},
                 {"jpg", true, false, false},
                 {"webp", true, false, false},
                 {"svg", false, false, false},
                 {"png,svg,css", false, true, true}};
    for (auto n : needs) {
        dialog.format()->setCurrentIndex(dialog.format()->findData(QLatin1String(n.format)));
        EXPECT_EQ(quality->isEnabled(), n.quality) << n.format;
        EXPECT_EQ(optimize->isEnabled(), n.optimize) << n.format;
        EXPECT_EQ(element->isEnabled(), n.element) << n.format;
        EXPECT_EQ(cssSize->isEnabled(), n.element) << n.format << ": the CSS size with the element";
    }
    // Uniform width compares buttons with each other, so it has no meaning for the current button
    // alone.
    dialog.findChild<QRadioButton*>(QStringLiteral("exportCurrent"))->setChecked(true);
    EXPECT_FALSE(uniform->isEnabled());
    dialog.findChild<QRadioButton*>(QStringLiteral("exportEveryRow"))->setChecked(true);
    EXPECT_TRUE(uniform->isEnabled());
    // A language that is not a tag cannot be exported.
    dialog.findChild<QLineEdit*>(QStringLiteral("exportLang"))
        ->setText(QStringLiteral("english please"));
    EXPECT_FALSE(dialog.exportButton()->isEnabled());
    dialog.findChild<QLineEdit*>(QStringLiteral("exportLang"))->setText(QStringLiteral("fr"));
    // A valid tag must bring the button back, so the refusal is not a state the dialog gets stuck
    // in.
    EXPECT_TRUE(dialog.exportButton()->isEnabled());
}

// The summary: how many files, where, what was not written; Open Folder opens the folder through
// the opener it is given, only when the folder is there.
TEST_F(ExportDialogTest, EndsWithASummaryThatOpensTheFolder) {
    StartedForm s;
    design(s);
    // An ordinary file stands where a folder would have to be, so making a folder below it fails
    // whatever rights the user has.
    const QString blocked = work(QStringLiteral("a-file"));
    ASSERT_TRUE(writeBytes(blocked, "not a folder"));
    // One refused line is enough to stop the whole export before any file is written.
    const QString badLinks = work(QStringLiteral("bad-links.txt"));
    ASSERT_TRUE(writeBytes(badLinks, "web,javascript:alert(1)\n"));
    // In the first case two scales of one state give 2 images, and the two JSON files make 4. The
    // other two expect the reason after the opening sentence, word for word.
    const struct {
        const char* name;
        QString folder;
        QString links;
        QString text;  // %1: the folder
        bool opens;
    } cases[] = {
        {"written", work(QStringLiteral("out")), QString(),
         QStringLiteral("4 files were written in \"%1\": 2 images, with buttons.tokens.json and buttons.json."), true},
        {"no folder", blocked + QStringLiteral("/sub"), QString(),
         QStringLiteral(
             "No file was written in \"%1\".\n\nThese were not written:\n\nthe folder '") +
             blocked + QStringLiteral("/sub' cannot be made"),
         false},
        {"links refused", work(QStringLiteral("out2")), badLinks,
         QStringLiteral(
             "No file was written in \"%1\".\n\nThese were not written:\n\nthe links file \"") +
             badLinks +
             QStringLiteral("\": line 1: 'javascript:' addresses are not links a page follows "
                            "safely; only http, "
                            "https, mailto, tel, relative and # addresses are taken; nothing was "
                            "written"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebExportRequest r;
        r.name = QStringLiteral("web");
        r.choices.scales = {1, 2};
        r.folder = c.folder;
        r.links = c.links;
        QString told;
        QList<QUrl> opened;
        bool openEnabled = false;
        // Neither accepted nor rejected has this value, so it remains visible if the summary
        // callback is never called.
        int result = -1;
        // The callback acts in the user's place. What it sees is copied into the variables above,
        // so nothing refers to the summary after the export returns.
        runWebExport(s.form, r, nullptr, [&](ExportSummary& summary) {
            told = summary.text();
            openEnabled = summary.openFolderButton()->isEnabled();
            // Must be set before the click, so that the address is recorded and no file manager is
            // started. Returning true reports that the folder was opened.
            summary.setFolderOpener([&opened](const QUrl& url) {
                opened << url;
                return true;
            });
            // Clicking a disabled button does nothing, so the same line serves the failing cases,
            // where no address may be recorded.
            summary.openFolderButton()->click();
            result = summary.result();
        });
        // Only the folder in the first sentence gets the platform's separators; paths inside the
        // reasons are already part of the expected text as they were given.
        EXPECT_EQ(told, c.text.arg(QDir::toNativeSeparators(c.folder)));
        EXPECT_EQ(openEnabled, c.opens);
        if (c.opens) {
            EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(c.folder)});
            EXPECT_EQ(result, QDialog::Accepted) << "the summary closes once the folder is opened";
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

// Cancel in the progress window stops the export after the rows under way: every file in the
// folder is whole, is one the manifest lists with its size, and no half-written file is left
// under any name.
TEST_F(ExportDialogTest, CancelLeavesOnlyWholeFilesTheManifestLists) {
    StartedForm s;
    design(s);
    // Enough rows that the export is still running when the progress window first tells a row
    // done (it is told a few times a second, not for every row), and few enough that the sprite
    // sheets of three scales stay within their limits.
    constexpr int kRows = 72;
    QByteArray rows;
    // Both places marked %1 are filled by the one argument, giving "row1,Button 1" for the first
    // row.
    for (int i = 1; i <= kRows; ++i) rows += QStringLiteral("row%1,Button %1\r\n").arg(i).toUtf8();
    const QString script = work(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(script, rows));
    s.platform.fileAnswers.push_back(script);
    s.form.Command2.press();
    ASSERT_EQ(s.form.List1.count(), kRows);

    WebExportRequest r;
    r.everyRow = true;
    r.choices.formats = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("css")};
    r.choices.transparent = true;
    // Three scales and four states make a dozen PNG images for each row, which keeps the export
    // busy long enough to be cancelled.
    r.choices.scales = {1, 2, 3};
    r.choices.states = allStates();
    r.choices.sheet = true;
    r.choices.sprite = true;
    r.folder = work(QStringLiteral("cancelled"));

    // Cancel is pressed as soon as the progress window tells the first row done.
    QWidget parent;
    QTimer press;
    // With no interval the timer fires whenever the export lets events run, so it works as a poll
    // for the progress window.
    press.setInterval(0);
    int titleRoom = 0, minimumWidth = 0;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* progress = parent.findChild<QProgressDialog*>();
        // The window may not exist yet, or may have no finished row to tell of. Cancelling that
        // early could leave no button in the manifest, and the checks below would have little to
        // look at.
        if (!progress || progress->value() < 1) return;
        QFont bold = progress->font();
        bold.setBold(true);
        // The width asked for is twice that of the title in the bold form of the window's font. It
        // is measured here, while the window exists, and compared after the export.
        titleRoom = 2 * QFontMetrics(bold).horizontalAdvance(progress->windowTitle());
        minimumWidth = progress->minimumWidth();
        EXPECT_EQ(progress->windowTitle(), QStringLiteral("Export for Web"));
        progress->findChild<QPushButton*>()->click();
        // One press is enough; without the stop, later ticks would go on looking for the window
        // and clicking.
        press.stop();
    });
    // The timer has to run before the export starts, because the call below returns only when the
    // export has ended.
    press.start();
    QString told;
    const ExportOutcome outcome = runWebExport(s.form, r, &parent, keepText(&told));
    ASSERT_TRUE(outcome.cancelled);
    // An export that got through all 72 rows would make the rest of the test meaningless, so the
    // test ends here in that case.
    ASSERT_LT(outcome.buttons.size(), static_cast<std::size_t>(kRows));
    EXPECT_GE(minimumWidth, titleRoom) << "the progress window is wide enough for its whole title";
    EXPECT_TRUE(told.startsWith(QStringLiteral("The export was cancelled after %1 of %2 buttons")
                                    .arg(outcome.buttons.size())
                                    .arg(kRows)))
        << told.toStdString();

    const QJsonObject manifest =
        QJsonDocument::fromJson(readBytes(r.folder + QStringLiteral("/buttons.json"))).object();
    // A missing or cut manifest parses to an empty object, and the loops below would then pass
    // without checking a file.
    ASSERT_FALSE(manifest.isEmpty());
    // The manifest's own name is put in by hand, so the final comparison with the folder does not
    // depend on the manifest naming itself.
    std::set<QString> listed{QStringLiteral("buttons.json")};
    const QJsonArray buttons = manifest.value(QStringLiteral("buttons")).toArray();
    // Rows that were never reached must not be listed, so the manifest has as many buttons as the
    // outcome reports.
    EXPECT_EQ(buttons.size(), static_cast<qsizetype>(outcome.buttons.size()));
    for (const QJsonValue& b : buttons)
        for (const QJsonValue& f : b[QStringLiteral("files")].toArray()) {
            const QString name = f[QStringLiteral("file")].toString();
            listed.insert(name);
            const QByteArray bytes = readBytes(r.folder + u'/' + name);
            // The size in the manifest shows up a file that was cut short, even one that could
            // still be partly read.
            EXPECT_EQ(bytes.size(), f[QStringLiteral("bytes")].toInteger()) << name.toStdString();
            if (name.endsWith(QLatin1String(".png"))) {
                const QImage image = QImage::fromData(bytes, "PNG");
                // Data that cannot be decoded gives an image of width 0, so this comparison also
                // fails for a broken picture.
                EXPECT_EQ(image.width(), f[QStringLiteral("width")].toInt()) << name.toStdString();
                EXPECT_EQ(image.height(), f[QStringLiteral("height")].toInt())
                    << name.toStdString();
            } else {
                // Anything that is not PNG is taken for SVG here, which fits the formats chosen
                // above; another image format would need its own branch. The closing tag shows the
                // file was written to its end, and trimming allows for a final line break.
                EXPECT_TRUE(bytes.trimmed().endsWith("</svg>")) << name.toStdString();
            }
        }
    // A second list holds the files that belong to the whole set and not to one button. They are
    // checked for size, and pictures among them only for whether they can be decoded.
    for (const QJsonValue& f : manifest.value(QStringLiteral("files")).toArray()) {
        const QString name = f[QStringLiteral("file")].toString();
        listed.insert(name);
        EXPECT_EQ(readBytes(r.folder + u'/' + name).size(), f[QStringLiteral("bytes")].toInteger())
            << name.toStdString();
        if (name.endsWith(QLatin1String(".png"))) {
            EXPECT_FALSE(QImage::fromData(readBytes(r.folder + u'/' + name), "PNG").isNull())
                << name.toStdString();
        }
    }
    // A single finished row already brings 12 PNG files, so a smaller set means that the lists
    // were not read properly.
    EXPECT_GT(listed.size(), 10u);
    // Hidden names too: a file being written has one until it takes its own.
    const QStringList present = folderEntries(r.folder);
    // The comparison works both ways: a leftover file the manifest does not name fails it, and so
    // does a listed file that is not in the folder.
    EXPECT_EQ(std::set<QString>(present.begin(), present.end()), listed);
}
