// How the file dialogs show the operations' filters, and where picture dialogs start.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/qt_platform.h"

using namespace tessaro;

TEST(FileDialogFilter, TheOperationsFiltersInQtsForm) {
    struct Case { const char* filter; const char* qt; } cases[] = {
        {"Button Templates|*.but", "Button Templates (*.but)"},
        {"Script Files|*.txt", "Script Files (*.txt)"},
        {"Button Bitmap Files|*.bmp", "Button Bitmap Files (*.bmp)"},
        {"Pictures|*.bmp;*.jpg|All|*.*", "Pictures (*.bmp *.jpg);;All (*.*)"},
    };
    for (auto c : cases) EXPECT_EQ(toQtFilter(QString::fromLatin1(c.filter)), QString::fromLatin1(c.qt)) << c.filter;
}

TEST(FileDialogFilter, PictureDialogsOfferAllPicturesFirst) {
    const QString import = QStringLiteral(
        "Bitmap Files|*.bmp|Jpeg Files|*.jpg|Gif Files|*.gif|Icon Files|*.ico|Cursor Files|*.cur");
    const QString shown = withAllPictures(import);
    ASSERT_TRUE(shown.startsWith(QStringLiteral("All pictures|"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'|' + import)) << "the import's own filters follow, unchanged";
    const QStringList all = shown.section(u'|', 1, 1).split(u';');
    for (const char* p : {"*.bmp", "*.jpg", "*.jpeg", "*.gif", "*.png", "*.ico", "*.cur"})
        EXPECT_TRUE(all.contains(QLatin1String(p))) << p;
    for (const char* other : {"Button Templates|*.but", "Script Files|*.txt", "Button Bitmap Files|*.bmp",
                              "Pictures|*.bmp;*.jpg|All|*.*"})
        EXPECT_EQ(withAllPictures(QLatin1String(other)), QLatin1String(other)) << other;
}

TEST(FileDialogFilter, PictureDialogStartsInTheLastPicturesFolder) {
    QTemporaryDir dirA, dirB;
    const QString picture = dirB.filePath(QStringLiteral("logo.bmp"));
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    QtPlatform platform;
    struct Seen { QString dir, filter; } seen[2];
    int opened = 0;
    // Answers the dialog once it is open: chooses a file, or cancels when there is none to choose.
    std::function<void(const QString&)> answer = [&](const QString& choose) {
        QTimer::singleShot(50, [&, choose] {
            QFileDialog* dlg = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dlg = d;
            if (!dlg) {
                answer(choose);
                return;
            }
            seen[opened] = {dlg->directory().absolutePath(), dlg->selectedNameFilter()};
            ++opened;
            if (choose.isEmpty()) {
                dlg->reject();
            } else {
                dlg->selectFile(choose);
                QMetaObject::invokeMethod(dlg, "accept");
            }
        });
    };
    FileRequest first{QStringLiteral("Bitmap Files|*.bmp|Jpeg Files|*.jpg"), {}, {}, dirA.path(), {}, 0};
    answer(picture);
    ASSERT_TRUE(platform.showOpenDialog(first));
    EXPECT_EQ(first.fileName, picture);

    QtPlatform nextRun;  // a new run reads the folder from the settings
    FileRequest second{QStringLiteral("Bitmap Files|*.bmp|Jpeg Files|*.jpg"), {}, {}, dirA.path(), {}, 0};
    answer({});
    EXPECT_FALSE(nextRun.showOpenDialog(second));
    ASSERT_EQ(opened, 2);
    EXPECT_EQ(seen[0].dir, QDir(dirA.path()).absolutePath()) << "no picture opened before: the folder asked for";
    EXPECT_EQ(seen[1].dir, QDir(dirB.path()).absolutePath()) << "where the last picture came from";
    EXPECT_TRUE(seen[1].filter.startsWith(QStringLiteral("All pictures"))) << seen[1].filter.toStdString();
}
