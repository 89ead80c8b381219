// High-density screens, offscreen: drawn at a device pixel ratio of 2 or 3 the preview shows
// each pixel of the button as a whole block of screen pixels in exactly its colour (no blur),
// and the viewer's picked colour is the picture's pixel under the mouse when the mouse moves in
// parts of a pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "gui/main_window.h"
#include "support/shown_window.h"
#include "gui/preview.h"
#include "raster/rounding.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

class HighDensity : public tessaro::test::ShownWindow {};

RgbColor rgbOf(QRgb p) {
    return makeRgb(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace

TEST_F(HighDensity, PreviewShowsEachButtonPixelAsAWholeBlock) {
    // A caption and smoothing give the button many neighbouring colours to blur together.
    form.TextOnButton.setText(QStringLiteral("Sharp"));
    form.Check2.setValue(1);
    QCoreApplication::processEvents();
    PreviewWidget* preview = window.preview();
    const QImage button = composeButton(form).convertToFormat(QImage::Format_RGB32);
    const QPoint corner =
        preview->areaOrigin() + QPoint(static_cast<int>(roundHalfEven(form.ButtonPic.left())),
                                       static_cast<int>(roundHalfEven(form.ButtonPic.top())));
    for (int ratio : {2, 3}) {
        QImage shown(preview->size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::magenta);
        preview->render(&shown);
        int wrong = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                for (int dy = 0; dy < ratio; ++dy)
                    for (int dx = 0; dx < ratio; ++dx)
                        wrong += shown.pixel((corner.x() + x) * ratio + dx,
                                             (corner.y() + y) * ratio + dy) != button.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "ratio " << ratio;
    }
}

TEST_F(HighDensity, ThePickedColourIsThePixelUnderTheMouse) {
    QTemporaryDir dir;
    QImage picture(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 2 ? 200 : 30));
    const QString path = dir.filePath(QStringLiteral("pick.png"));
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(ImportPictureFile(form, path));
    form.Check3.setValue(1);
    form.currentSlot = 2;
    QCoreApplication::processEvents();
    QWidget* viewer = window.findChild<QWidget*>(QStringLiteral("ClientPic"));
    ASSERT_NE(viewer, nullptr);

    // Mouse positions in parts of a pixel, as a screen of ratio 2 or 4 reports them.
    const struct {
        QPointF at;
        QPoint pixel;
    } cases[] = {{{10.5, 7.75}, {10, 7}},
                 {{0.5, 0.5}, {0, 0}},
                 {{3.25, 12.5}, {3, 12}},
                 {{59.5, 39.75}, {59, 39}}};
    for (const auto& c : cases) {
        const QPointF global = viewer->mapToGlobal(c.at);
        QMouseEvent move(QEvent::MouseMove, c.at, global, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewer, &move);
        const RgbColor expected = rgbOf(picture.pixel(c.pixel));
        EXPECT_EQ(form.ClientSwatch.backColor(), expected) << c.at.x() << "," << c.at.y();
        QMouseEvent up(QEvent::MouseButtonRelease, c.at, global, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(viewer, &up);
        EXPECT_EQ(form.slotColor(2), expected) << c.at.x() << "," << c.at.y();
    }
}
