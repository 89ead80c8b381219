// Picking a colour from an imported picture by keyboard, on the real window offscreen: the
// viewer takes the focus once a picture is loaded, the arrow keys move its cross-hair (Shift:
// ten steps; at the edge the picture scrolls under it), the status bar and the viewer's
// description say the colour under it, and Enter or Space picks exactly what a click at the
// cross-hair picks.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "gui/image_panel.h"
#include "gui/main_window.h"
#include "model/design_fields.h"
#include "support/started_form.h"
#include "ui/color_readout.h"
#include "ui/handlers.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What picking left behind: the slot's colour, the readouts and the tall swatch.
struct Picked {
    RgbColor slot, swatch;
    QString hex, rgb;
    bool operator==(const Picked&) const = default;
};

class ViewerKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        // A picture whose every pixel has a colour of its own.
        picture = QImage(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y, x / 256 * 100 + 7));
        path = s.file(QStringLiteral("photo.png"));
        ASSERT_TRUE(picture.save(path));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        viewer = window.findChild<QWidget*>(QStringLiteral("ClientPic"));
        h = window.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        v = window.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        ASSERT_TRUE(viewer && h && v);
    }
    void TearDown() override {
        s.form.savedTemplate.clear();
        window.hide();
    }

    // The picture imported afresh, the viewer at `zoom` with its bars at (hValue, vValue), the
    // slot's colour and the readouts at colours no pixel of the picture has.
    void start(int zoom, int hValue, int vValue, bool picking) {
        window.pictureZoom()->setZoom(100);
        ASSERT_TRUE(ImportPictureFile(s.form, path));
        QCoreApplication::processEvents();
        window.pictureZoom()->setZoom(zoom);
        h->setValue(hValue);
        v->setValue(vValue);
        s.form.Check3.setValue(picking ? 1 : 0);
        s.form.currentSlot = 2;
        s.form.SelectedColor[2].setColor(0x00FF00FF);
        s.form.ClientSwatch.setBackColor(0x00FEFEFE);
        s.form.HEXLabel.setCaption(QString());
        s.form.RGBLabel.setCaption(QString());
        QCoreApplication::processEvents();
    }
    Picked picked() const {
        return {s.form.slotColor(2), s.form.ClientSwatch.backColor(), s.form.HEXLabel.caption(),
                s.form.RGBLabel.caption()};
    }
    void mouseMove(QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, viewer->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewer, &move);
    }
    void mouseClick(QPointF at) {
        mouseMove(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, viewer->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(viewer, &e);
        }
    }

    StartedForm s;
    QtPlatform qt;
    MainWindow window{s.form, qt};
    QImage picture;
    QString path;
    QWidget* viewer = nullptr;
    QScrollBar* h = nullptr;
    QScrollBar* v = nullptr;
};

QString statusHex(const MainWindow& w) {
    return w.statusColour().section(u' ', 0, 0);
}

}  // namespace

TEST_F(ViewerKeyboard, ALoadedPictureTakesTheFocusAndSaysTheColourUnderTheCrossHair) {
    EXPECT_EQ(viewer->focusPolicy(), Qt::NoFocus) << "no stop for Tab before a picture";
    start(100, 0, 0, true);
    EXPECT_EQ(QApplication::focusWidget(), viewer);
    EXPECT_TRUE(viewer->focusPolicy() & Qt::TabFocus);
    // The cross-hair starts in the viewer's middle.
    const RgbColor middle = fromQRgb(picture.pixel(64, 64));
    EXPECT_EQ(statusHex(window), colourText(middle));
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier);
    const RgbColor there = fromQRgb(picture.pixel(65, 74));
    EXPECT_EQ(statusHex(window), colourText(there));
    EXPECT_EQ(s.form.HEXLabel.caption(), hexReadout(there));
    EXPECT_EQ(s.form.ClientSwatch.backColor(), there) << "the readouts follow, as under the mouse";
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(viewer);
    ASSERT_NE(iface, nullptr);
    const QString description = iface->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QStringLiteral("65, 74"))) << description.toStdString();
    EXPECT_TRUE(description.contains(colourText(there))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("red %1").arg(redPart(there))))
        << description.toStdString();
    // The cross-hair shows only while the viewer has the focus.
    QImage focused(viewer->size(), QImage::Format_RGB32);
    viewer->render(&focused);
    window.findChild<QWidget*>(QStringLiteral("Command6"))->setFocus();
    QCoreApplication::processEvents();
    QImage unfocused(viewer->size(), QImage::Format_RGB32);
    viewer->render(&unfocused);
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(fromQRgb(focused.pixel(65, 74)), there)
        << "the pixel under the cross-hair stays clear";
    EXPECT_EQ(window.statusColour(), QString()) << "the status bar lets go with the focus";
}

TEST_F(ViewerKeyboard, EnterOrSpacePicksWhatAClickAtTheCrossHairPicks) {
    const std::vector<Key> none;
    const struct {
        const char* what;
        int zoom, hValue, vValue;
        std::vector<Key> keys;
        Qt::Key pick;
        QPoint at;  // the cross-hair after the keys, in the viewer's pixels
        bool picking = true;
    } cases[] = {
        {"steps at 100 %",
         100,
         30,
         0,
         {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down, Qt::ShiftModifier}},
         Qt::Key_Space,
         {67, 74}},
        {"Shift to the left edge",
         100,
         0,
         0,
         std::vector<Key>(7, Key{Qt::Key_Left, Qt::ShiftModifier}),
         Qt::Key_Return,
         {0, 64}},
        {"past the right edge the picture scrolls",
         100,
         0,
         0,
         std::vector<Key>(8, Key{Qt::Key_Right, Qt::ShiftModifier}),
         Qt::Key_Enter,
         {127, 64}},
        {"up and left at 400 %",
         400,
         200,
         80,
         {{Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Up}},
         Qt::Key_Space,
         {56, 60}},
        {"at Fit",
         kFitZoom,
         0,
         0,
         {{Qt::Key_Up}, {Qt::Key_Up, Qt::ShiftModifier}},
         Qt::Key_Return,
         {64, 53}},
        {"picking off", 100, 0, 0, {{Qt::Key_Down}}, Qt::Key_Space, {64, 65}, false},
    };
    for (const auto& c : cases) {
        start(c.zoom, c.hValue, c.vValue, c.picking);
        ASSERT_EQ(QApplication::focusWidget(), viewer) << c.what;
        for (const Key& k : c.keys) QTest::keyClick(viewer, k.key, k.modifiers);
        const QString shownHex = statusHex(window);
        QTest::keyClick(viewer, c.pick);
        const Picked byKeys = picked();
        const int hAfter = h->value(), vAfter = v->value();

        // The same start, then a click where the cross-hair stood, with the bars where the keys
        // left them.
        start(c.zoom, c.hValue, c.vValue, c.picking);
        h->setValue(hAfter);
        v->setValue(vAfter);
        QCoreApplication::processEvents();
        const QPointF centre = QPointF(c.at) + QPointF(0.5, 0.5);
        const QPoint pixel = window.pictureZoom()->picturePixel(centre);
        ASSERT_GE(pixel.x(), 0) << c.what;
        mouseClick(centre);
        const Picked byMouse = picked();
        EXPECT_EQ(byKeys, byMouse)
            << c.what << ": keys picked " << colourText(byKeys.slot).toStdString() << ", the click "
            << colourText(byMouse.slot).toStdString();
        const RgbColor there = fromQRgb(picture.pixel(pixel));
        EXPECT_EQ(shownHex, colourText(there)) << c.what;
        EXPECT_EQ(byKeys.slot, c.picking ? there : RgbColor(0x00FF00FF)) << c.what;
    }
}

TEST_F(ViewerKeyboard, ArrowsScrollThePictureOnlyPastTheViewersEdge) {
    start(100, 0, 0, true);
    QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(h->value(), 0) << "inside the viewer the cross-hair moves, not the picture";
    for (int i = 0; i < 30; ++i) QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(h->value(), 300 - 128) << "as far as the bar goes";
    EXPECT_EQ(s.form.HScroll1.value(), 300 - 128) << "the form's bar moves with it";
    EXPECT_EQ(s.form.ClientSwatch.backColor(), fromQRgb(picture.pixel(299, 64)))
        << "the picture's last column";
    for (int i = 0; i < 20; ++i) QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(v->value(), 200 - 128);
    EXPECT_EQ(s.form.ClientSwatch.backColor(), fromQRgb(picture.pixel(299, 199)));
    // Other keys go on to the window: Tab leaves the viewer.
    QTest::keyClick(viewer, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), viewer);
}
