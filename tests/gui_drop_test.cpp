// Drag and drop on the real window offscreen: a template file dropped on the window opens it
// after the question about a changed design; a picture dropped on the image viewer is imported
// as Import Image/ Logo imports it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "gui/main_window.h"
#include "support/shown_window.h"
#include "io/template_file.h"
#include "model/text_codec.h"
#include "support/started_form.h"
#include "ui/handlers.h"
#include "ui/template_actions.h"

using namespace tessaro;

namespace {

// Drives the window with hand-made drag and drop events and then reads the form to see what was
// opened or imported. A test first writes its files into the fixture's temporary folder, then
// sends them to a widget with the drop helper, which also runs the event loop so that the delayed
// opening happens before it returns. An answer to a message box must therefore be arranged before
// the drop, because the box comes up while the helper is still running. The form and window are
// shared by the steps of a test, so a later step starts from the design or picture the earlier one
// left.
class Drop : public tessaro::test::ShownWindow {
protected:
    // The paths go in as local file URLs and are not checked, so a test can also offer a file that
    // was never written. The caller owns the data and must keep it while events refer to it.
    static std::unique_ptr<QMimeData> files(const QStringList& paths) {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        mime->setUrls(urls);
        return mime;
    }
    // Drags the files over target and, when the target takes them, drops them there; returns
    // whether the target took them.
    bool drop(QWidget* target, const QStringList& paths) {
        // Both events hold a bare pointer to this data, so it has to live until the drop has been
        // delivered.
        const auto mime = files(paths);
        const QPoint at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the drag gets no drop event, as with a real drag. The result is
        // true only if the enter and the drop were both accepted.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // The opening waits for the drop to end; the window's title follows after that.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
    // Borrows the form to write a template: the caption is set, the form's text is saved, and the
    // old caption is put back. The caption is also the file name, so "Dropped" gives Dropped.BUT,
    // and it must hold only characters a file name allows.
    QString makeTemplate(const QString& caption) {
        const QString before = form.TextOnButton.text();
        form.TextOnButton.setText(caption);
        const QString path = dir.filePath(caption + QStringLiteral(".BUT"));
        EXPECT_TRUE(test::writeBytes(path, encodeText(templateText(form))));
        form.TextOnButton.setText(before);
        QCoreApplication::processEvents();
        return path;
    }
    QWidget* viewer() { return window.findChild<QWidget*>(QStringLiteral("ClientPic")); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(Drop, ATemplateDroppedOnTheWindowOpensAfterTheQuestion) {
    const QString path = makeTemplate(QStringLiteral("Dropped"));
    form.TextOnButton.setText(QStringLiteral("changed"));
    QCoreApplication::processEvents();

    // Cancel declines the opening, not the drop: the window has already accepted the file when the
    // question appears, so the helper still returns true.
    answerSaveChanges(QMessageBox::Cancel);
    ASSERT_TRUE(drop(&window, {path}));
    EXPECT_EQ(asked, QStringLiteral("Save changes to Welome.but?"));
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("changed")) << "Cancel keeps the design";

    // The design still differs from its file after Cancel, so the same drop leads to the question
    // again and needs a fresh answer.
    answerSaveChanges(QMessageBox::Discard);
    ASSERT_TRUE(drop(&window, {path}));
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Dropped"));
    EXPECT_EQ(form.templatePath, path);
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(Drop, OnlyOneTemplateFileIsTaken) {
    const QString a = makeTemplate(QStringLiteral("A")), b = makeTemplate(QStringLiteral("B"));
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(picture));
    // Two templates at once, a picture that exists, and a text file that is only a name.
    const QStringList refused[] = {{a, b}, {picture}, {dir.filePath(QStringLiteral("notes.txt"))}};
    for (const QStringList& paths : refused) {
        EXPECT_FALSE(drop(&window, paths)) << paths.join(u' ').toStdString();
        EXPECT_NE(form.templatePath, a);
    }
    // A template dropped on the viewer is the window's: it opens, and the viewer keeps its picture.
    const int viewerWidth = form.ClientPic2.canvas.width();
    EXPECT_TRUE(drop(viewer(), {a}));
    EXPECT_EQ(form.templatePath, a);
    EXPECT_EQ(form.ClientPic2.canvas.width(), viewerWidth);
}

TEST_F(Drop, APictureDroppedOnTheViewerIsImported) {
    struct Case {
        QString name;
        QSize size;
        bool taken;
    } cases[] = {
        {QStringLiteral("small.png"), QSize(40, 30), true},
        {QStringLiteral("large.BMP"), QSize(300, 200), true},
        {QStringLiteral("photo.jpg"), QSize(130, 60), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QImage picture(c.size, QImage::Format_RGB32);
        // Red follows the column and green the row, so a pixel tells where it came from; both
        // start again at 0 after 255.
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(picture.save(path));
        ASSERT_EQ(drop(viewer(), {path}), c.taken);
        EXPECT_EQ(form.ClientPic2.canvas.width(), c.size.width());
        EXPECT_EQ(form.ClientPic2.canvas.height(), c.size.height());
        // ClientPic2 keeps the full size while ClientPic is cut to 128 each way: 300 by 200 shows
        // as 128 by 128, and 130 by 60 as 128 by 60.
        EXPECT_EQ(form.ClientPic.canvas.width(), std::min(c.size.width(), 128));
        EXPECT_EQ(form.ClientPic.canvas.height(), std::min(c.size.height(), 128));
        // Each bar depends on its own direction: 130 by 60 needs the horizontal one alone. A side
        // of exactly 128 counts as needing a bar.
        EXPECT_EQ(form.HScroll1.visible(), c.size.width() >= 128);
        EXPECT_EQ(form.VScroll1.visible(), c.size.height() >= 128);
        // The expected colour is read back from the saved file, because JPG is lossy and may not
        // return the exact colour painted above.
        const QImage loaded = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QRgb p = loaded.pixel(7, 5);
        EXPECT_EQ(form.ClientPic.canvas.point(7, 5), makeRgb(qRed(p), qGreen(p), qBlue(p)));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    ASSERT_TRUE(test::writeBytes(broken, "not a picture"));
    QString told;
    test::answerNextMessageBox(QMessageBox::Ok, &told);
    drop(viewer(), {broken});
    // 130 is the width of photo.jpg, the last picture imported in the loop; a new last case
    // changes this number.
    EXPECT_EQ(form.ClientPic2.canvas.width(), 130) << "a file that does not load changes nothing";
    EXPECT_TRUE(told.contains(QLatin1String("broken.png")) && told.contains(QLatin1String("cannot be imported")))
        << "and the user hears so: " << told.toStdString();
}
