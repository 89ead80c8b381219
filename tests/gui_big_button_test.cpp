// Big buttons in the preview area, on the real widgets offscreen: the area scrolls when the
// button does not fit, every pixel of the button can be scrolled into view, and a button that
// fits stays centred without scroll bars.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "gui/main_window.h"
#include "support/shown_window.h"
#include "gui/preview.h"
#include "raster/rounding.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

// The button's top left corner in the preview widget.
QPoint buttonCorner(const frmTessaro& form, const PreviewWidget& preview) {
    return preview.areaOrigin() + QPoint(static_cast<int>(roundHalfEven(form.ButtonPic.left())),
                                         static_cast<int>(roundHalfEven(form.ButtonPic.top())));
}

class BigButton : public tessaro::test::ShownWindow {
protected:
    void size(int w, int h) {
        form.Check4.setValue(0);
        form.Check5.setValue(0);
        form.WidthText.setText(QString::number(w));
        form.HeightText.setText(QString::number(h));
        QCoreApplication::processEvents();
    }
    // The widget's pixels as the area shows them after scrolling to (x, y).
    QImage shownAt(int x, int y) {
        PreviewArea* area = window.previewArea();
        area->horizontalScrollBar()->setValue(x);
        area->verticalScrollBar()->setValue(y);
        QCoreApplication::processEvents();
        return area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Scrolls through the whole widget and checks that every pixel of the button is shown
    // somewhere, equal to the composed button.
    void expectWholeButtonReachable() {
        PreviewArea* area = window.previewArea();
        PreviewWidget* preview = window.preview();
        const QImage button = composeButton(form).convertToFormat(QImage::Format_RGB32);
        const QPoint at = buttonCorner(form, *preview);
        ASSERT_GE(at.x(), 0);
        ASSERT_GE(at.y(), 0);
        ASSERT_LE(at.x() + button.width(), preview->width());
        ASSERT_LE(at.y() + button.height(), preview->height());
        QImage seen(preview->size(), QImage::Format_RGB32);
        seen.fill(Qt::magenta);
        const int vw = area->viewport()->width(), vh = area->viewport()->height();
        for (int y = 0;; y += vh) {
            for (int x = 0;; x += vw) {
                const int sx = std::min(x, area->horizontalScrollBar()->maximum());
                const int sy = std::min(y, area->verticalScrollBar()->maximum());
                const QImage view = shownAt(sx, sy);
                for (int py = 0; py < view.height(); ++py)
                    for (int px = 0; px < view.width(); ++px)
                        if (sx + px < seen.width() && sy + py < seen.height())
                            seen.setPixel(sx + px, sy + py, view.pixel(px, py));
                if (sx >= area->horizontalScrollBar()->maximum()) break;
            }
            if (std::min(y, area->verticalScrollBar()->maximum()) >=
                area->verticalScrollBar()->maximum())
                break;
        }
        EXPECT_EQ(seen.copy(QRect(at, button.size())), button);
    }

};

}  // namespace

TEST_F(BigButton, AreaScrollsOnlyWhenTheButtonDoesNotFit) {
    struct Case {
        bool maximised;
        int w, h;
        bool across, down;
    } cases[] = {
        {false, 100, 40, false, false},
        {false, 333, 263, true, true},  // taller than the area; the vertical bar narrows the view
        {false, 600, 180, false, false},
        {false, 990, 990, true, true},
        {true, 100, 40, false, false},
        {true, 990, 990, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.maximised ? "maximised " : "normal ") << c.w << "x" << c.h);
        if (c.maximised)
            window.showMaximized();
        else
            window.showNormal();
        QCoreApplication::processEvents();
        size(c.w, c.h);
        ResizeMainWindow(form, c.maximised ? WindowState::Maximised : WindowState::Normal);
        QCoreApplication::processEvents();
        PreviewArea* area = window.previewArea();
        ASSERT_NE(area, nullptr);
        // The area stays inside the window.
        EXPECT_LE(area->geometry().right(), window.centralWidget()->width() - 1);
        EXPECT_LE(area->geometry().bottom(), window.centralWidget()->height() - 1);
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.across);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.down);
        expectWholeButtonReachable();
        if (!c.across && !c.down) {
            // Centred: the button's middle is the area's middle, to within the half pixel of
            // an odd difference.
            const QPoint mid =
                window.preview()->mapTo(area, buttonCorner(form, *window.preview())) +
                QPoint(c.w / 2, c.h / 2);
            EXPECT_NEAR(mid.x(), area->width() / 2.0, 1.0);
            EXPECT_NEAR(mid.y(), area->height() / 2.0, 1.0);
        }
    }
    window.showNormal();
}

TEST_F(BigButton, ViewStartsOnTheButtonsMiddle) {
    size(990, 990);
    ResizeMainWindow(form, WindowState::Normal);
    QCoreApplication::processEvents();
    PreviewArea* area = window.previewArea();
    const QPoint mid = buttonCorner(form, *window.preview()) + QPoint(495, 495);
    const QPoint inView =
        mid - QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    EXPECT_TRUE(area->viewport()->rect().contains(inView)) << inView.x() << "," << inView.y();
}
