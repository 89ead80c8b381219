// The real widgets, offscreen: a click or a key on a widget reaches the form and the preview.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "gui/busy_notice.h"
#include "gui/main_window.h"
#include "gui/preview.h"
#include "render/engine.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;

namespace {
// Drives the real main window over a form and checks both directions: mouse, key and menu input on
// a widget must reach the form and the drawn button, and a value the program writes into the form
// must show in the widget. Window tests share a fixture that attaches the handlers, shows the
// window and runs StartUp before the test body. They find widgets by object name, act on them,
// then compare the form, the canvas or the widget's text. The busy notice test needs a platform
// alone and builds its own.
class Window : public ::testing::Test {
protected:
    // gtest runs this on a new fixture object before each test body, so no test sees a form that
    // another one changed.
    void SetUp() override {
        attachHandlers(form);
        window.show();
        platform.setMainWindow(&window);
        StartUp(form);
    }
    template <typename W>
    W* find(const char* name) {
        // findChild searches the whole widget tree by type and object name. A miss is recorded
        // with EXPECT because ASSERT cannot stand in a function that returns a value, so the null
        // pointer still goes back to the caller.
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Members are built in this order and destroyed in reverse: the form needs the platform, and
    // the window needs both, so moving a line up would hand over an object not yet built.
    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
};
}  // namespace

TEST_F(Window, TitleAndSize) {
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Tessaro Version 1.0   ")));
    EXPECT_EQ(window.width(), 632);
    EXPECT_GE(window.centralWidget()->height(), 612) << "the preview area fits below the frames";
}

TEST_F(Window, FileMenuItemsPressTheirButtons) {
    // A window over a form without handlers, so that no operation opens a dialog here.
    frmTessaro bare(platform);
    MainWindow window(bare, platform);
    // This name hides the fixture's form, just as the local window hides the fixture's window, so
    // the table below takes its buttons from the form without handlers.
    auto& form = bare;
    struct Item { const char* action; CommandButton* button; } items[] = {
        {"mnuOpenTmplt", &form.Command4}, {"mnuOpenScript", &form.Command2}, {"mnuSaveTmplt", &form.Command1},
        {"mnuSaveBitmap", &form.Command5}, {"mnuBatchBtns", &form.Command3}};
    for (auto it : items) {
        int pressed = 0;
        // The counter lives for one pass of the loop while the connection stays on the button, so
        // a button may stand in the table only once.
        it.button->click.connect([&pressed] { ++pressed; });
        QAction* a = window.findChild<QAction*>(QLatin1String(it.action));
        ASSERT_NE(a, nullptr) << it.action;
        a->trigger();
        EXPECT_EQ(pressed, 1) << it.action;
    }
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    QStringList captions;
    // Separators become "-" so that the comparison checks where they stand as well as the
    // captions.
    for (QAction* a : file->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The menu's own items in their words, New from Preset first, with Open Recent after Open
    // Template and Save Template As after Save Template; each with a letter of its own, and "…"
    // where the item asks for a file or choices first.
    EXPECT_EQ(captions, (QStringList{"New from &Preset\u2026", "&OpenTemplate\u2026", "Open &Recent", "Open S&cript File\u2026", "-",
                                     "&Save Template\u2026", "Save Template &As\u2026", "Save As Bit&map\u2026", "-",
                                     "&Batch Buttons", "&Export for Web\u2026", "-", "E&xit Program"}));
}

TEST_F(Window, ResizeRulesForThePreviewArea) {
    form.Check4.setValue(0);
    form.WidthText.setText(QStringLiteral("700"));
    ResizeMainWindow(form, WindowState::Normal);
    EXPECT_EQ(form.Picture1.width(), 617);
    // A button wider than the area stays centred, so its left edge goes negative: 308.5 - 350 =
    // -41.5.
    EXPECT_DOUBLE_EQ(form.ButtonPic.left(), 617 / 2.0 - 350);
    ResizeMainWindow(form, WindowState::Maximised);
    EXPECT_EQ(form.Picture1.width(), 720);
    EXPECT_EQ(form.Picture1.height(), 200) << "a low button keeps the height";
    ResizeMainWindow(form, WindowState::Normal);
    EXPECT_EQ(form.Picture1.width(), 617);
    EXPECT_EQ(form.Picture1.height(), 200);
    // Centred in height too: 100 is half of the area's 200.
    EXPECT_DOUBLE_EQ(form.ButtonPic.top(), 100 - form.ButtonPic.canvas.height() / 2.0);
}

TEST_F(Window, ClickingGradientBevelFlattensTheFace) {
    auto* box = find<QCheckBox>("Check1");
    ASSERT_TRUE(box);
    const RgbColor ring2 = form.ButtonPic.canvas.point(2, 10);
    // A check box reacts only on its indicator and label, and the default click point is the
    // widget's centre, which may lie beyond them. Five pixels in from the left is on the
    // indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(form.Check1.value(), 0);
    EXPECT_NE(form.ButtonPic.canvas.point(2, 10), ring2);
    // A changed colour alone could be another bevel. Matching the pixel one step further out shows
    // that the ring has gone.
    EXPECT_EQ(form.ButtonPic.canvas.point(2, 10), form.ButtonPic.canvas.point(1, 10));
}

TEST_F(Window, ChoosingAShapeAndTheProgramWritingBoxesShowInTheWidgets) {
    auto* gradient = find<QRadioButton>("ShapeOpt(4)");
    ASSERT_TRUE(gradient);
    QTest::mouseClick(gradient, Qt::LeftButton, {}, QPoint(5, gradient->height() / 2));
    EXPECT_EQ(form.shape(), kRectangleGradient);
    auto* bevel = find<QLineEdit>("BevelSize");
    EXPECT_EQ(bevel->text(), form.BevelSize.text()) << "written by sizing, shown whole";
    // Now the other direction: a choice made by the program must move the mark from one radio
    // button to the other without a click.
    form.ShapeOpt.select(kRectangle);
    EXPECT_TRUE(find<QRadioButton>("ShapeOpt(0)")->isChecked());
    EXPECT_FALSE(gradient->isChecked());
}

TEST_F(Window, TypingAFourthDigitIntoTheBevelBoxIsRefused) {
    auto* bevel = find<QLineEdit>("BevelSize");
    ASSERT_TRUE(bevel);
    // With the old text selected, the first key replaces it; otherwise the digits would join what
    // the box already holds.
    bevel->selectAll();
    QTest::keyClicks(bevel, QStringLiteral("1234"));
    EXPECT_EQ(form.BevelSize.text(), QStringLiteral("123"));
    EXPECT_EQ(bevel->text(), QStringLiteral("123"));
    // The program may still write longer text, which shows whole.
    form.BevelSize.setText(QStringLiteral("56.5"));
    EXPECT_EQ(bevel->text(), QStringLiteral("56.5"));
}

TEST_F(Window, TypingACaptionRendersLiveAndUnticksSmoothing) {
    auto* caption = window.findChild<QPlainTextEdit*>(QStringLiteral("TextOnButton"));
    ASSERT_TRUE(caption);
    // Ticked first, so that the 0 found after typing is the work of the typing.
    form.Check2.setValue(1);
    const int width = form.ButtonPic.canvas.width();
    caption->setFocus();
    caption->moveCursor(QTextCursor::End);
    QTest::keyClicks(caption, QStringLiteral(" extra"));
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Tessaro v1.0 extra"));
    // The canvas has grown with the longer caption though no button was pressed, so the render
    // came from the keys alone.
    EXPECT_GT(form.ButtonPic.canvas.width(), width);
    EXPECT_EQ(form.Check2.value(), 0);
    QTest::keyClick(caption, Qt::Key_Return);
    QTest::keyClicks(caption, QStringLiteral("x"));
    EXPECT_EQ(form.TextOnButton.text(), QStringLiteral("Tessaro v1.0 extra\r\nx")) << "lines end in CR LF";
}

TEST_F(Window, PreviewShowsTheButtonWithItsCaption) {
    const QImage shown = composeButton(form);
    const QImage face = form.ButtonPic.canvas.image();
    ASSERT_EQ(shown.size(), face.size());
    int differing = 0;
    // Counts the pixels that differ, each comparison adding 0 or 1. Exact glyph pixels depend on
    // the fonts at hand, so the test asks only for a minimum.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) differing += shown.pixel(x, y) != face.pixel(x, y);
    EXPECT_GT(differing, 30) << "the caption and its shadow are drawn over the face";
}

TEST(BusyNoticeOnScreen, AppearsWhenARenderLetsTheWindowRepaintAndStaysThroughABatch) {
    QtPlatform platform;
    QWidget* notice = platform.busyNotice();
    // This only makes the notice due; it appears at the next pass through pending events, so a
    // render that ends before one shows nothing.
    platform.showBusy();
    EXPECT_FALSE(notice->isVisible()) << "a quick render never flashes the notice";
    platform.processPendingEvents();
    EXPECT_TRUE(notice->isVisible()) << "shown while smoothing lets the window repaint";
    platform.hideBusy();
    EXPECT_FALSE(notice->isVisible());

    // Progress shows the notice at once and holds it: hideBusy leaves it up until progress is set
    // back to 0 of 0.
    platform.setProgress(1, 3);
    EXPECT_TRUE(notice->isVisible());
    platform.showBusy();
    platform.hideBusy();
    EXPECT_TRUE(notice->isVisible()) << "stays up between the batch's renders";
    platform.setProgress(0, 0);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(Window, ContrastReadoutFollowsEveryColourChange) {
    auto* readout = find<QLabel>("ContrastLabel");
    ASSERT_NE(readout, nullptr);
    // Black on cyan at start: (0.7874 + 0.05) / 0.05 = 16.748.
    EXPECT_EQ(readout->text(), QStringLiteral("Contrast 16.74:1"));
    // Grey 128 (luminance 0.2159) on the cyan inlay: 0.8374 / 0.2659 = 3.149, short of 4.5:1.
    form.SelectedColor[kTextSlot].setColor(makeRgb(0x80, 0x80, 0x80));
    // The ratio is cut, not rounded, so a value just short of 4.5 cannot read as 4.5 beside a
    // warning.
    EXPECT_EQ(readout->text(), QStringLiteral("\u26A0 Contrast 3.14:1 (4.5:1 needed)"));
    // A darker inlay passes again.
    form.SelectedColor[kInlaySlot].setColor(makeRgb(0, 0, 0x40));
    EXPECT_FALSE(readout->text().contains(u'\u26A0')) << readout->text().toStdString();
    // Rectangle Gradient has no inlay: the caption sits on the bevel colour, cyan.
    form.ShapeOpt.select(kRectangleGradient);
    // The dark inlay is still set and would pass, so the returning warning shows that this shape
    // ignores it.
    EXPECT_TRUE(readout->text().startsWith(u'\u26A0')) << readout->text().toStdString();
    // Smoothing brightens the face: the readout gives the contrast as drawn, and judges by it.
    form.ShapeOpt.select(kRoundedEnds);
    form.SelectedColor[kInlaySlot].setColor(makeRgb(0x25, 0x63, 0xEB));
    form.SelectedColor[kBevelSlot].setColor(makeRgb(0x25, 0x63, 0xEB));
    form.SelectedColor[kTextSlot].setColor(makeRgb(255, 255, 255));
    RenderButton(form);
    EXPECT_EQ(readout->text(), QStringLiteral("Contrast 5.16:1")) << "unsmoothed, as set";
    form.Check2.setValue(1);
    RenderButton(form);
    // White text gives 1.05 / (luminance + 0.05), so the fall from 5.16 to 4.36 means the face
    // under the caption rose from about 0.153 to 0.19. The colours as set would still pass.
    EXPECT_EQ(readout->text(), QStringLiteral("\u26A0 Contrast 4.36:1 as drawn (4.5:1 needed)"));
    // Saves a picture of the window to the path in this variable; without it the test writes no
    // file.
    if (qEnvironmentVariableIsSet("TESSARO_GRAB")) window.grab().save(qEnvironmentVariable("TESSARO_GRAB"));
}

// View > Anti-aliased Preview draws the button as an anti-aliased export draws it, and back.
TEST_F(Window, AntialiasedPreviewShowsTheAntialiasedButton) {
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuAntialiasPreview"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isCheckable());
    form.ShapeOpt.select(kRoundedEnds);
    const QImage plain = form.ButtonPic.canvas.image();
    // Renders the form's current design apart from the preview, with a context of its own and only
    // the antialias flag changed, as the reference for the canvas.
    auto rendered = [this](bool antialias) {
        Design d = takeDesign(form);
        d.antialias = antialias;
        RenderContext context;
        return renderDesign(d, context, RenderOptions{false, false}).face;
    };
    // The reference must first agree with the plain preview, or the comparison after the switch
    // would prove nothing about anti-aliasing.
    EXPECT_EQ(plain, rendered(false));
    action->trigger();
    EXPECT_TRUE(form.antialiasPreview);
    EXPECT_EQ(form.ButtonPic.canvas.image(), rendered(true));
    // Guards against a shape that looks the same both ways, for which the check above would pass
    // even if the switch did nothing.
    EXPECT_NE(form.ButtonPic.canvas.image(), plain);
    action->trigger();
    EXPECT_EQ(form.ButtonPic.canvas.image(), plain);
}
