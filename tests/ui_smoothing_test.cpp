// Edge smoothing in the window: the size limits through a whole render, the corners per shape,
// and what smoothing leaves alone (the caption, the result of a second run).

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "imagefx/color_parts.h"
#include "imagefx/module_state.h"
#include "support/fake_platform.h"
#include "support/grid.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Reported for buttons of 995 to 1000 pixels a side. They are within 1000 themselves, but the
// smoothing buffers are 6 pixels larger each way: 994 + 6 = 1000 still fits, 995 + 6 = 1001 does
// not.
const QString kBitmapTooLarge =
    QStringLiteral("Image too large. Maximum of Width-1000, Height-1000");
// Reported when the button itself is over 1000 pixels on a side, as at 1001.
const QString kButtonTooLarge =
    QStringLiteral("Image too large for Smoothing Maximum > Width-1000, Height-1000");

// Built with QString: "(" + std::string, at -O3, trips g++ 12's false -Wrestrict warning.
std::string rgb(RgbColor c) {
    return QStringLiteral("(%1,%2,%3)").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)).toStdString();
}

// The image effects of the window's render context.
EffectsContext& effectsOf(frmTessaro& form) {
    // A reference into the form's render context, so a test can both read what a render left there
    // and plant values for the next one.
    return renderContextOf(form).effects;
}

// A whole form, started as the program starts.
class SmoothFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        platform.folder = tmp.path();
        attachHandlers(form);
        StartUp(form);
    }
    // A deep copy, so later drawing on the canvas cannot alter an image kept for comparison.
    QImage preview() const { return form.ButtonPic.canvas.image().copy(); }

    // Members are destroyed in reverse order, so the form goes first, then the platform it was
    // built on, and last the folder the platform points to.
    QTemporaryDir tmp;
    FakePlatform platform;
    frmTessaro form{platform};
};

}  // namespace

TEST_F(SmoothFormTest, TickingSmoothEdgesSmoothsThePreview) {
    const QImage before = preview();
    form.Check2.setValue(1);
    EXPECT_NE(preview(), before);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(QFile::exists(platform.scratchFile(QStringLiteral("Temp2.bmp")).valueOr({}).path));
    // The buffers carry 6 extra pixels in each dimension, and this is what puts the largest button
    // that can be smoothed at 994.
    EXPECT_EQ(effectsOf(form).buffer.width(), form.ButtonPic.canvas.width() + 6);
    EXPECT_EQ(effectsOf(form).buffer2.height(), form.ButtonPic.canvas.height() + 6);
    EXPECT_GE(platform.eventsProcessed, 1);
    EXPECT_FALSE(platform.busyVisible);
    // Unticking renders the button plain again.
    form.Check2.setValue(0);
    EXPECT_EQ(preview(), before);
}

TEST_F(SmoothFormTest, PreviewsUpTo994PixelsAreSmoothedAndLargerOnesReported) {
    struct Case {
        const char* width;
        const char* height;
        const QString* message;  // nullptr: smoothed
    };
    const Case cases[] = {
        {"994", "30", nullptr},           {"30", "994", nullptr},
        {"995", "30", &kBitmapTooLarge},  {"30", "1000", &kBitmapTooLarge},
        {"1001", "30", &kButtonTooLarge}, {"30", "1001", &kButtonTooLarge},
    };
    form.Check4.setValue(0);
    form.Check5.setValue(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Smoothing is off while the size is typed. Otherwise the edits themselves would smooth or
        // report, and there would be no plain image to compare with.
        form.Check2.setValue(0);
        form.WidthText.setText(QString::fromLatin1(c.width));
        form.HeightText.setText(QString::fromLatin1(c.height));
        ASSERT_EQ(form.ButtonPic.canvas.width(), QString::fromLatin1(c.width).toInt());
        const QImage plain = preview();
        const QSize bufferBefore = effectsOf(form).buffer.image().size();
        // Cleared just before the tick, so the single message expected below must come from this
        // one attempt.
        platform.messages.clear();
        form.Check2.setValue(1);
        if (c.message) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, *c.message);
            EXPECT_EQ(platform.messages[0].caption, QStringLiteral("Rastrix Error"));
            EXPECT_EQ(preview(), plain);
            EXPECT_EQ(effectsOf(form).buffer.image().size(), bufferBefore)
                << "refused before the buffers are built";
            // The cases hold the addresses of the two constants, so comparing pointers tells which
            // refusal is meant. For this one the grid size must read zero, even though earlier
            // cases smoothed successfully.
            if (c.message == &kBitmapTooLarge) {
                EXPECT_EQ(effectsOf(form).state().gridWidth, 0);
                EXPECT_EQ(effectsOf(form).state().gridHeight, 0);
            }
        } else {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_NE(preview(), plain);
        }
    }
}

TEST_F(SmoothFormTest, RoundedShapesGetTheirCornersBackInTheBackingColour) {
    // Whatever the shapes draw, after smoothing the seeds of the filled corners hold exactly
    // the backing colour, and the others do not.
    const RgbColor backing = makeRgb(200, 100, 50);
    form.SelectedColor[kBackingSlot].setColor(backing);
    form.Picture1.setBackColor(backing);
    // Ticked before the shapes are chosen, so each selection below draws a button that is already
    // smoothed.
    form.Check2.setValue(1);
    struct Case {
        int shape;
        // In the order of the seeds below: top left, top right, bottom left, bottom right. The
        // pattern true, false, true, false therefore means the two left corners.
        bool filled[4];
    };
    const Case cases[] = {
        {kRoundedEnds, {true, true, true, true}},
        {kRoundedCorners, {true, true, true, true}},
        {kRoundedRect, {true, false, true, false}},
        {kRectangle, {false, false, false, false}},
        {kRectangleGradient, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape);
        form.ShapeOpt.select(c.shape);
        const Canvas& pic = form.ButtonPic.canvas;
        const int w = pic.width(), h = pic.height();
        // The seeds are the outermost pixels, hence w - 1 and h - 1. They are worked out for each
        // shape, since the button's size may change with it.
        const int seeds[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pic.point(seeds[i][0], seeds[i][1]) == backing, c.filled[i])
                << "seed " << seeds[i][0] << "," << seeds[i][1] << " is "
                << rgb(pic.point(seeds[i][0], seeds[i][1]));
    }
}

TEST_F(SmoothFormTest, TwoRunsOnTheSamePreviewLookTheSame) {
    form.Picture1.setBackColor(makeRgb(64, 128, 255));
    form.ShapeOpt.select(kRoundedCorners);
    form.Check2.setValue(1);
    ImageFxState& fx = effectsOf(form).state();
    fx.channelSums = {0, 0, 0, 0};  // as at start
    RenderButton(form);
    const QImage first = preview();
    RenderButton(form);  // begins from the last result of the first run
    EXPECT_EQ(preview(), first);
    // Uneven leftovers are planted in the sums. The same picture must come out, which shows that a
    // run does not depend on what an earlier one left in them.
    fx.channelSums = {300, 7, 150, 0};
    RenderButton(form);
    EXPECT_EQ(preview(), first);
}

TEST_F(SmoothFormTest, TheCaptionIsTheSameWithAndWithoutSmoothing) {
    // Packs the text, font name, place, size, colour and visibility of both the caption and its
    // shadow into strings, so one comparison covers them all and a failure prints the values that
    // differ.
    auto caption = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < 2; ++i) {
            const CaptionLabel& l = form.ButtonText[static_cast<std::size_t>(i)];
            out.push_back(l.caption().toStdString() + "|" + l.font().name.toStdString() + "|" +
                          std::to_string(l.left()) + "," + std::to_string(l.top()) + "," +
                          std::to_string(l.width()) + "," + std::to_string(l.height()) + "|" +
                          std::to_string(l.foreColor()) + "|" + std::to_string(l.visible()));
        }
        return out;
    };
    const auto plain = caption();
    form.Check2.setValue(1);
    EXPECT_EQ(caption(), plain);
}
