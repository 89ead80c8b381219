// File > Export for Web leaves the window alone: no control changes while the export runs, the
// preview is not redrawn, and the undo history and the changed mark are as they were. Through
// the menu, the dialog opens with the choices of the export before, and the summary opens the
// folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/export_dialog.h"
#include "support/shown_window.h"
#include "ui/undo.h"

using namespace tessaro;

namespace {

// Both tests work on the `window` and `form` that the base fixture supplies.
class ExportWindow : public tessaro::test::ShownWindow {};

// Runs `act` on the next modal window of type W once it is open (an export under a sanitizer
// takes long).
template <class W>
void whenShown(std::function<void(W&)> act) {
    // The caller goes on to open the window itself, so this only starts a poll and returns at
    // once. The timer holds its own copy of `act`, but whatever `act` captured by reference has to
    // live until the window has been handled.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The cast gives null both when no modal window is open and when the open one is of
        // another type, so the poll simply waits for the next tick. A wait for the summary can
        // therefore be started while the export dialog is still up.
        auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!w) return;
        // Stopped before `act` runs, because `act` may open another modal window whose event loop
        // would let this timer fire again. The deletion is deferred since we are still inside the
        // timer's own signal.
        timer->stop();
        timer->deleteLater();
        act(*w);
    });
    timer->start();
}

// Answers the summary the export ends with, keeping its text.
void answerWhenShown(QString* told) {
    whenShown<ExportSummary>([told](ExportSummary& summary) {
        *told = summary.text();
        // The text is taken before this click, which dismisses the summary.
        summary.closeButton()->click();
    });
}

}  // namespace

TEST_F(ExportWindow, ExportingEveryRowInEveryStateChangesNothingInTheWindow) {
    auto* shape = window.findChild<QRadioButton*>(QStringLiteral("ShapeOpt(2)"));
    ASSERT_NE(shape, nullptr);
    const Design start = takeDesign(form);
    // Clicked near the left edge, where the radio button draws its indicator; the middle of a wide
    // widget may lie outside the part that takes clicks.
    QTest::mouseClick(shape, Qt::LeftButton, {}, QPoint(5, shape->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_EQ(form.shape(), kRoundedCorners);
    const Design changed = takeDesign(form);
    const bool modified = window.isWindowModified();
    ASSERT_TRUE(modified);
    // The rows are added after `changed` was taken, so the comparison with it further down also
    // expects the lists not to count as part of the design.
    for (const char* row : {"home,Home", "about,About us", "shop,Shop"}) {
        const QStringList parts = QString::fromLatin1(row).split(u',');
        form.List1.addItem(parts[0]);
        form.List2.addItem(parts[1]);
    }

    int controlChanges = 0, previewRedraws = 0;
    // The counters are connected only after the shape click and the rows, so that they count
    // nothing but what the export causes.
    DesignHistory::watchDesign(form, [&] { ++controlChanges; });
    form.ButtonPic.changed.connect([&] { ++previewRedraws; });

    QTemporaryDir dir;
    WebExportRequest request;
    request.everyRow = true;
    request.folder = dir.path();
    request.choices.states = allStates();
    request.choices.scales = {1, 2};
    request.choices.transparent = true;
    QString told;
    // Has to be set up before the export starts: the summary is modal, and the poll is what closes
    // it.
    answerWhenShown(&told);
    const ExportOutcome outcome = runWebExport(form, request, &window);
    // Lets queued events run first, so that a late redraw would still be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.failures(), 0);
    // Three rows, four states and two scales make 24 images; the tokens and the manifest bring the
    // files to the 26 that the summary reports.
    EXPECT_EQ(outcome.imagesWritten(), 3 * 4 * 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3 * 4 * 2 + 2)
        << "the images, the tokens and the manifest";
    EXPECT_EQ(told, QStringLiteral("26 files were written in \"%1\": 24 images, with buttons.tokens.json and buttons.json.")
                        .arg(dir.path()))
        << "the export ends with a summary";

    EXPECT_EQ(controlChanges, 0) << "no control changed value during the export";
    EXPECT_EQ(previewRedraws, 0) << "the preview was not redrawn";
    EXPECT_TRUE(takeDesign(form) == changed);
    EXPECT_EQ(window.isWindowModified(), modified);

    auto* undo = window.findChild<QAction*>(QStringLiteral("mnuUndo"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("mnuRedo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(redo->isEnabled());
    // A single Undo must reach the starting design and leave nothing more to undo, which shows
    // that the export added no step of its own.
    undo->trigger();
    EXPECT_TRUE(takeDesign(form) == start) << "Undo returns the design before the shape change";
    EXPECT_FALSE(undo->isEnabled());
    redo->trigger();
    EXPECT_TRUE(takeDesign(form) == changed) << "Redo returns the changed design";
}

TEST_F(ExportWindow, TheMenusExportKeepsItsChoicesAndOpensTheFolder) {
    // Removes the stored export choices, so that the dialog does not start from those of an
    // earlier run.
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .remove(QStringLiteral("export"));
    auto* menu = window.findChild<QAction*>(QStringLiteral("mnuExportWeb"));
    ASSERT_NE(menu, nullptr);
    QTemporaryDir dir;
    WebExportRequest want;
    want.choices.formats = {QStringLiteral("jpg")};
    want.choices.quality = 55;
    want.choices.scales = {1, 3};
    want.choices.states = {ButtonState::Normal, ButtonState::Pressed};
    want.choices.lang = QStringLiteral("nl");
    want.name = QStringLiteral("web");
    want.folder = dir.path();

    bool asked = false, summarized = false;
    QList<QUrl> opened;
    whenShown<ExportDialog>([&](ExportDialog& dialog) {
        asked = true;
        // The wait for the summary is started here, before the export button is clicked, so it is
        // already polling when the summary appears.
        dialog.setRequest(want);
        // The summary comes once the export is done.
        whenShown<ExportSummary>([&](ExportSummary& summary) {
            summarized = true;
            // Records the address in place of opening a file manager on the machine running the
            // test.
            summary.setFolderOpener([&opened](const QUrl& url) {
                opened << url;
                return true;
            });
            summary.openFolderButton()->click();
        });
        // A fatal check would leave this callback with the modal dialog still open. Rejecting the
        // dialog instead lets the test go on and fail at the checks below.
        EXPECT_TRUE(dialog.exportButton()->isEnabled());
        if (dialog.exportButton()->isEnabled())
            dialog.exportButton()->click();
        else
            dialog.reject();
    });
    menu->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(asked && summarized);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4 + 2)
        << "two states at two scales, the tokens and the manifest";

    // Opened again (as after a restart: the choices come from the settings), the dialog shows them.
    WebExportRequest shown;
    whenShown<ExportDialog>([&](ExportDialog& dialog) {
        // The request is copied out before Cancel, which closes the dialog without a second
        // export.
        shown = dialog.request();
        dialog.findChild<QPushButton*>(QStringLiteral("exportCancel"))->click();
    });
    menu->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.choices.formats, want.choices.formats);
    EXPECT_EQ(shown.choices.quality, want.choices.quality);
    EXPECT_EQ(shown.choices.scales, want.choices.scales);
    EXPECT_EQ(shown.choices.states, want.choices.states);
    EXPECT_EQ(shown.choices.lang, want.choices.lang);
    EXPECT_EQ(shown.folder, want.folder);
    QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"))
        .remove(QStringLiteral("export"));
}
