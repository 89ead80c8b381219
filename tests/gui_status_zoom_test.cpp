// The window's menus, status bar and zoom, offscreen: every menu has a letter of its own for
// each item and the usual keys; the status bar tells what a file action did (with Open Folder
// where it wrote into one), the button's size and the colour under the mouse; the preview and
// the picture viewer zoom in whole screen pixels a pixel, and picking still takes the
// picture's pixel under the mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include "gui/about_box.h"
#include "gui/export_dialog.h"
#include "gui/image_panel.h"
#include "gui/main_window.h"
#include "gui/preview.h"
#include "gui/qt_platform.h"
#include "io/template_file.h"
#include "model/text_codec.h"
#include "raster/rounding.h"
#include "support/started_form.h"
#include "ui/handlers.h"
#include "ui/template_actions.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

// The real window over a started form whose dialogs and questions are scripted.
class WindowOverForm : public ::testing::Test {
protected:
    void SetUp() override {
        window.openFolder = [this](const QString& folder) { opened << folder; };
        window.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        s.form.savedTemplate.clear();
        window.hide();
    }
    QAction* action(const char* name) {
        QAction* a = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Clicks the status bar's Open Folder, where it is offered.
    bool clickOpenFolder() {
        auto* button = window.findChild<QToolButton*>(QStringLiteral("StatusOpenFolder"));
        if (!button || !button->isVisible()) return false;
        button->click();
        return true;
    }
    static void moveMouse(QWidget* w, QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static void release(QWidget* w, QPointF at) {
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }

    StartedForm s;
    QtPlatform qt;
    MainWindow window{s.form, qt};
    QStringList opened;
};

QString hexOf(RgbColor c) {
    return QStringLiteral("#%1").arg((redPart(c) << 16) | (greenPart(c) << 8) | bluePart(c), 6, 16, QLatin1Char('0')).toUpper();
}

// The underlined letter of a menu text, lower case; empty where there is none.
QString letterOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

}  // namespace

TEST_F(WindowOverForm, EveryMenuHasLettersOfItsOwnAndTheUsualKeys) {
    std::vector<const QWidget*> menus{window.menuBar()};
    for (const QMenu* m : window.findChildren<QMenu*>()) menus.push_back(m);
    for (const QWidget* menu : menus) {
        QStringList letters;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString letter = letterOf(a->text());
            if (letter.isEmpty()) continue;
            EXPECT_FALSE(letters.contains(letter))
                << menu->objectName().toStdString() << ": \"" << letter.toStdString() << "\" twice, at "
                << a->text().toStdString();
            letters << letter;
        }
    }
    const struct {
        const char* action;
        const char* keys;
    } keys[] = {
        {"mnuOpenTmplt", "Ctrl+O"},       {"mnuSaveTmplt", "Ctrl+S"},     {"mnuSaveTmpltAs", "Ctrl+Shift+S"},
        {"mnuExportWeb", "Ctrl+E"},       {"mnuExitProg", "Ctrl+Q"},      {"mnuHelp", "F1"},
        {"mnuZoomIn", "Ctrl++, Ctrl+="}, {"mnuZoomOut", "Ctrl+-"},       {"mnuZoomActual", "Ctrl+0"},
    };
    for (auto k : keys) {
        QAction* a = action(k.action);
        ASSERT_NE(a, nullptr);
        QStringList all;
        for (const QKeySequence& seq : a->shortcuts()) all << seq.toString(QKeySequence::PortableText);
        EXPECT_EQ(all.join(QStringLiteral(", ")), QString::fromLatin1(k.keys)) << k.action;
    }
    // About stays on the menu bar; the Help menu has the contents and the about box too.
    EXPECT_TRUE(window.menuBar()->actions().contains(action("mnuAbout")));
    auto* help = window.findChild<QMenu*>(QStringLiteral("mnuHelpMenu"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->actions(), (QList<QAction*>{action("mnuHelp"), action("mnuAboutTessaro")}));
    action("mnuAboutTessaro")->trigger();
    QCoreApplication::processEvents();
    auto* about = window.findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    about->close();
}

TEST_F(WindowOverForm, SaveTemplateAsOffersTheDesignsOwnFile) {
    const QString path = s.file(QStringLiteral("Templates/Mine.but"));
    QDir().mkpath(s.file(QStringLiteral("Templates")));
    s.platform.fileAnswers.push_back(path);
    action("mnuSaveTmplt")->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    // Save Template offers the name in the template label; Save Template As the file itself.
    const QString label = s.form.ButtonTempLabel.caption();
    action("mnuSaveTmplt")->trigger();
    EXPECT_EQ(s.platform.fileRequests.back().fileName, label);
    action("mnuSaveTmpltAs")->trigger();
    EXPECT_EQ(s.platform.fileRequests.back().fileName, path);
    EXPECT_EQ(s.platform.fileRequests.back().flags & 2, 2) << "asks before replacing a file";
}

TEST_F(WindowOverForm, TheStatusBarTellsWhatTheLastFileActionDid) {
    const QString folder = s.file(QStringLiteral("out"));
    QDir().mkpath(folder);
    // A template cut short after its first records.
    const QString broken = s.file(QStringLiteral("Broken.but"));
    const QStringList lines = templateText(s.form).split(QStringLiteral("\r\n"));
    ASSERT_TRUE(tessaro::test::writeBytes(broken, encodeText(lines.mid(0, 5).join(QStringLiteral("\r\n")) +
                                                             QStringLiteral("\r\nnot a record\r\n"))));
    const QString script = s.file(QStringLiteral("nav.txt"));
    ASSERT_TRUE(tessaro::test::writeBytes(script, "home,Home\r\nabout,About\r\nshop,Shop\r\n"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString pictureFile = s.file(QStringLiteral("pic.png"));
    ASSERT_TRUE(picture.save(pictureFile));

    const struct {
        const char* what;
        std::function<void()> act;
        QString message;   // what the status bar says, or its beginning where it ends in "…"
        QString openable;  // the folder Open Folder opens, if offered
    } cases[] = {
        {"save template", [&] {
             s.platform.fileAnswers.push_back(folder + QStringLiteral("/Home.but"));
             action("mnuSaveTmplt")->trigger();
         }, QStringLiteral("Saved Home.but"), folder},
        {"template cut short", [&] {
             s.platform.fileAnswers.push_back(broken);
             action("mnuOpenTmplt")->trigger();
         }, QStringLiteral("Template Broken.but read up to record \u2026"), {}},
        {"save bitmap", [&] {
             s.platform.messageAnswers = {MsgResult::Cancel};
             s.platform.fileAnswers.push_back(folder + QStringLiteral("/home.bmp"));
             action("mnuSaveBitmap")->trigger();
         }, QStringLiteral("Saved home.bmp"), folder},
        {"script", [&] {
             s.platform.fileAnswers.push_back(script);
             action("mnuOpenScript")->trigger();
         }, QStringLiteral("Script nav.txt: 3 rows were read"), {}},
        {"batch", [&] {
             s.platform.messageAnswers = {MsgResult::Ok, MsgResult::Ok, MsgResult::Cancel};
             action("mnuBatchBtns")->trigger();
         }, QStringLiteral("3 buttons written to %1")
                .arg(QDir::toNativeSeparators(s.file(QStringLiteral("Batched_Bmps")))),
         s.file(QStringLiteral("Batched_Bmps"))},
        {"import picture", [&] { ImportPictureFile(s.form, pictureFile); },
         QStringLiteral("Imported pic.png, 60 by 40 pixels"), {}},
        {"export for web", [&] {
             WebExportRequest request;
             request.name = QStringLiteral("home");
             request.folder = s.file(QStringLiteral("site"));
             request.choices.states = {ButtonState::Normal, ButtonState::Hover};
             runWebExport(s.form, request, &window, [](ExportSummary&) {});
         }, QStringLiteral("4 files written to %1").arg(QDir::toNativeSeparators(s.file(QStringLiteral("site")))),
         s.file(QStringLiteral("site"))},
    };
    for (const auto& c : cases) {
        c.act();
        QCoreApplication::processEvents();
        const QString shown = window.statusMessage();
        if (c.message.endsWith(u'\u2026'))
            EXPECT_TRUE(shown.startsWith(c.message.chopped(1))) << c.what << ": " << shown.toStdString();
        else
            EXPECT_EQ(shown, c.message) << c.what;
        opened.clear();
        EXPECT_EQ(clickOpenFolder(), !c.openable.isEmpty()) << c.what;
        EXPECT_EQ(opened, c.openable.isEmpty() ? QStringList() : QStringList{c.openable}) << c.what;
    }
}

TEST_F(WindowOverForm, TheStatusBarShowsTheButtonsSizeAndTheColourUnderTheMouse) {
    const auto size = [&] {
        return QStringLiteral("%1 \u00d7 %2 pixels").arg(s.form.ButtonPic.canvas.width()).arg(s.form.ButtonPic.canvas.height());
    };
    EXPECT_EQ(window.statusSize(), size());
    s.form.TextOnButton.setText(QStringLiteral("A much longer caption than before"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.statusSize(), size());

    // Over the button, the colour shown there (the caption's where it is drawn); around it,
    // the area's back colour; nothing once the mouse leaves.
    PreviewWidget* preview = window.preview();
    const QImage shown = composeButton(s.form);
    const QPoint corner =
        preview->areaOrigin() + QPoint(static_cast<int>(roundHalfEven(s.form.ButtonPic.left())),
                                       static_cast<int>(roundHalfEven(s.form.ButtonPic.top())));
    for (QPoint p : {QPoint(1, 1), QPoint(shown.width() / 2, shown.height() / 2), QPoint(10, shown.height() / 2)}) {
        moveMouse(preview, corner + p + QPointF(0.5, 0.5));
        EXPECT_EQ(window.statusColour().section(u' ', 0, 0), hexOf(fromQRgb(shown.pixel(p)))) << p.x() << "," << p.y();
    }
    moveMouse(preview, QPointF(corner.x() - 3.5, corner.y() + 2.5));
    EXPECT_EQ(window.statusColour().section(u' ', 0, 0), hexOf(s.form.Picture1.backColor()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(preview, &leave);
    EXPECT_EQ(window.statusColour(), QString());
}

TEST_F(WindowOverForm, ThePreviewZoomsInWholeScreenPixels) {
    PreviewArea* area = window.previewArea();
    PreviewWidget* preview = window.preview();
    s.form.TextOnButton.setText(QStringLiteral("Zoom"));
    QCoreApplication::processEvents();
    const QSize atOne = preview->size();
    const QImage button = composeButton(s.form).convertToFormat(QImage::Format_RGB32);
    const QPoint corner =
        preview->areaOrigin() + QPoint(static_cast<int>(roundHalfEven(s.form.ButtonPic.left())),
                                       static_cast<int>(roundHalfEven(s.form.ButtonPic.top())));
    for (int zoom : {200, 400, 800}) {
        area->setZoom(zoom);
        const int k = zoom / 100;
        EXPECT_EQ(preview->size(), atOne * k) << zoom;
        // Each pixel of the button a k x k block in exactly its colour.
        QImage drawn(preview->size(), QImage::Format_RGB32);
        preview->render(&drawn);
        int wrong = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                for (int d = 0; d < k * k; ++d)
                    wrong += drawn.pixel((corner.x() + x) * k + d % k, (corner.y() + y) * k + d / k) != button.pixel(x, y);
        EXPECT_EQ(wrong, 0) << zoom;
        // The mouse anywhere in a block is over that pixel.
        const QPoint p(button.width() / 3, button.height() / 2);
        moveMouse(preview, QPointF((corner.x() + p.x()) * k + k - 0.5, (corner.y() + p.y()) * k + 0.25));
        EXPECT_EQ(window.statusColour().section(u' ', 0, 0), hexOf(fromQRgb(button.pixel(p)))) << zoom;
    }

    // Fit: the largest whole scale (up to 8) at which the whole button is in view.
    area->setZoom(kFitZoom);
    QCoreApplication::processEvents();
    const double fit = preview->scale();
    EXPECT_EQ(fit, std::floor(fit));
    ASSERT_GE(fit, 2) << "a small button fits in the area more than once";
    EXPECT_LE(button.width() * fit, area->viewport()->width());
    EXPECT_LE(button.height() * fit, area->viewport()->height());
    EXPECT_TRUE(fit == 8 || button.width() * (fit + 1) > area->viewport()->width() ||
                button.height() * (fit + 1) > area->viewport()->height());
    const struct {
        const char* what;
        int from;
        std::function<void()> act;
        double scale;
    } steps[] = {
        {"Ctrl++ from 100 %", 100, [&] { action("mnuZoomIn")->trigger(); }, 2},
        {"Ctrl+- from 100 %", 100, [&] { action("mnuZoomOut")->trigger(); }, 1},
        {"Ctrl+0 from 800 %", 800, [&] { action("mnuZoomActual")->trigger(); }, 1},
        {"Fit", 100, [&] { action("mnuZoomFit")->trigger(); }, fit},
        {"Ctrl++ from 800 %", 800, [&] { action("mnuZoomIn")->trigger(); }, 8},
        {"Ctrl++ from Fit", kFitZoom, [&] { action("mnuZoomIn")->trigger(); },
         fit >= 4 ? 8.0 : 4.0},
        {"Ctrl+- from Fit", kFitZoom, [&] { action("mnuZoomOut")->trigger(); },
         fit > 4 ? 4.0 : fit > 2 ? 2.0 : 1.0},
    };
    for (const auto& st : steps) {
        area->setZoom(st.from);
        st.act();
        EXPECT_EQ(preview->scale(), st.scale) << st.what;
    }
    // A button larger than the area is fitted into it whole.
    s.form.Check4.setValue(0);
    s.form.WidthText.setText(QStringLiteral("1500"));
    QCoreApplication::processEvents();
    area->setZoom(kFitZoom);
    ASSERT_GT(s.form.ButtonPic.canvas.width(), area->width()) << area->width();
    EXPECT_LT(preview->scale(), 1);
    EXPECT_LE(s.form.ButtonPic.canvas.width() * preview->scale(), area->width());
    area->zoomOut();
    EXPECT_LT(preview->scale(), 1) << "below Fit there is nothing smaller";
    area->zoomIn();
    EXPECT_EQ(preview->scale(), 1);
    area->zoomOut();
    EXPECT_LT(preview->scale(), 1) << "from 100 %, zooming out fits the larger button";
}

TEST_F(WindowOverForm, TheViewerZoomsAndPicksThePicturesPixelUnderTheMouse) {
    // A picture whose every pixel has a colour of its own.
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y, x / 256 * 100 + 7));
    const QString path = s.file(QStringLiteral("photo.png"));
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(ImportPictureFile(s.form, path));
    s.form.Check3.setValue(1);
    s.form.currentSlot = 1;
    QCoreApplication::processEvents();
    PictureZoom* zoom = window.pictureZoom();
    auto* viewer = window.findChild<QWidget*>(QStringLiteral("ClientPic"));
    auto* h = window.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* v = window.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    ASSERT_TRUE(viewer && h && v);
    s.form.HScroll1.setValue(30);
    QCoreApplication::processEvents();

    const struct {
        int zoom;
        int hValue, vValue;  // where the bars are moved to
        QPointF at;          // the mouse in the viewer
        QPoint pixel;        // the picture's pixel there
    } cases[] = {
        {100, 30, 0, {10.5, 5.5}, {40, 5}},
        {400, 200, 80, {10.5, 7.5}, {52, 21}},
        {800, 0, 0, {127.9, 127.9}, {15, 15}},
        {200, 472, 272, {127.5, 127.5}, {299, 199}},
        {kFitZoom, 0, 0, {64.2, 42.5}, {150, 99}},
    };
    for (const auto& c : cases) {
        zoom->setZoom(c.zoom);
        QCoreApplication::processEvents();
        h->setValue(c.hValue);
        v->setValue(c.vValue);
        EXPECT_EQ(h->value(), c.hValue) << c.zoom << ": the bar reaches that far";
        EXPECT_LE(viewer->width(), 128);
        EXPECT_EQ(zoom->picturePixel(c.at), c.pixel) << c.zoom;
        moveMouse(viewer, c.at);
        const RgbColor expected = fromQRgb(picture.pixel(c.pixel));
        EXPECT_EQ(s.form.ClientSwatch.backColor(), expected) << c.zoom;
        EXPECT_EQ(window.statusColour().section(u' ', 0, 0), hexOf(expected)) << c.zoom;
        release(viewer, c.at);
        EXPECT_EQ(s.form.slotColor(1), expected) << c.zoom;
        // Drawn: at 100 % and above, the pixel under the mouse in its own colour on screen.
        if (c.zoom != kFitZoom) {
            QImage drawn(viewer->size(), QImage::Format_RGB32);
            viewer->render(&drawn);
            EXPECT_EQ(fromQRgb(drawn.pixel(static_cast<int>(c.at.x()), static_cast<int>(c.at.y()))), expected) << c.zoom;
        }
    }
    // The bars moved over the zoomed picture leave the viewer's own window where it was.
    EXPECT_EQ(s.form.HScroll1.value(), 30);
    zoom->setZoom(100);
    EXPECT_EQ(h->value(), 30);
    EXPECT_EQ(h->maximum(), 300 - 128);
    // Zoom steps from Fit (a picture larger than the viewer fits at less than 1).
    zoom->setZoom(kFitZoom);
    EXPECT_LT(zoom->scale(), 1);
    zoom->zoomIn();
    EXPECT_EQ(zoom->zoom(), 100);
    zoom->zoomOut();
    EXPECT_EQ(zoom->zoom(), kFitZoom);
}
