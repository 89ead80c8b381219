// File > Export for Web leaves the window alone: no control changes while the export runs, the
// preview is not redrawn, and the undo history and the changed mark are as they were.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/export_dialog.h"
#include "support/shown_window.h"
#include "ui/undo.h"

using namespace tessaro;

namespace {

class ExportWindow : public tessaro::test::ShownWindow {};

// Answers the message box the export ends with, whenever it opens (an export under a sanitizer
// takes long), keeping its text.
void answerWhenShown(QString* told) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, told] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *told = box->text();
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
}

}  // namespace

TEST_F(ExportWindow, ExportingEveryRowInEveryStateChangesNothingInTheWindow) {
    auto* shape = window.findChild<QRadioButton*>(QStringLiteral("ShapeOpt(2)"));
    ASSERT_NE(shape, nullptr);
    const Design start = takeDesign(form);
    QTest::mouseClick(shape, Qt::LeftButton, {}, QPoint(5, shape->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_EQ(form.shape(), kRoundedCorners);
    const Design changed = takeDesign(form);
    const bool modified = window.isWindowModified();
    ASSERT_TRUE(modified);
    for (const char* row : {"home,Home", "about,About us", "shop,Shop"}) {
        const QStringList parts = QString::fromLatin1(row).split(u',');
        form.List1.addItem(parts[0]);
        form.List2.addItem(parts[1]);
    }

    int controlChanges = 0, previewRedraws = 0;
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
    answerWhenShown(&told);
    const ExportOutcome outcome = runWebExport(form, request, &window);
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.failures(), 0);
    EXPECT_EQ(outcome.imagesWritten(), 3 * 4 * 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3 * 4 * 2 + 1) << "the images and the manifest";
    EXPECT_EQ(told, QStringLiteral("24 images were written in \"%1\".").arg(dir.path())) << "the export ends with a summary";

    EXPECT_EQ(controlChanges, 0) << "no control changed value during the export";
    EXPECT_EQ(previewRedraws, 0) << "the preview was not redrawn";
    EXPECT_TRUE(takeDesign(form) == changed);
    EXPECT_EQ(window.isWindowModified(), modified);

    auto* undo = window.findChild<QAction*>(QStringLiteral("mnuUndo"));
    auto* redo = window.findChild<QAction*>(QStringLiteral("mnuRedo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_TRUE(takeDesign(form) == start) << "Undo returns the design before the shape change";
    EXPECT_FALSE(undo->isEnabled());
    redo->trigger();
    EXPECT_TRUE(takeDesign(form) == changed) << "Redo returns the changed design";
}
