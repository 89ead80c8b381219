/*
 * Burns captions into a button and checks which lines are printed, in what order, where and in
 * which colours. The fixture starts a form on a fake platform, with a text measurer of known sizes
 * and a fixed button, so that positions can be worked out by hand. A test changes controls, then
 * burn() collects the printed lines through a callback, and scratch() shows the text file the
 * caption passes through. Printed lines come in pairs, shadow before text, and the tests index
 * them by that order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/form.h"
#include "render/burn_in.h"
#include "support/fake_platform.h"
#include "ui/handlers.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::FakePlatform;

namespace {

// Captions measure 5 pixels a character and 16 pixels a line, so a line's width is known.
class BurnInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Splits at CR LF alone, so a lone line feed counts as one more character: "lone\nfeed" is
        // one line of 9 characters, 45 x 16.
        renderContextOf(form).measurer = ([](const FontSpec&, const QString& text) {
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            qsizetype widest = 0;
            for (const auto& l : lines) widest = std::max(widest, l.size());
            return QSizeF(5.0 * static_cast<double>(widest), 16.0 * static_cast<double>(lines.size()));
        });
        platform.folder = dir.path();
        attachHandlers(form);
        StartUp(form);
        // A fixed 120 x 50 button.
        form.Check4.setValue(0);
        form.Check5.setValue(0);
        form.WidthText.setText(QStringLiteral("120"));
        form.HeightText.setText(QStringLiteral("50"));
    }
    
    std::vector<PrintedLine> burn() {
        std::vector<PrintedLine> printed;
        BurnInText(form, [&](const PrintedLine& l) { printed.push_back(l); });
        return printed;
    }
    QByteArray scratch() {
        QFile f(platform.scratchFile(QStringLiteral("Temp.txt")).valueOr({}).path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    FakePlatform platform;
    frmTessaro form{platform};
};

const RgbColor kWhite = 0x00FFFFFF, kBlack = 0;

}  // namespace

// The 60 wide line starts at (120 - 60 - 1) / 2 = 29.5 and the 40 wide one at 39.5, the 1 leaving
// room for the shadow, which lies 1 further right and down. Two lines are 32 high, so the first
// top is (50 - 32 - 1) / 2 = 8.5 and the second is 16 below it.
TEST_F(BurnInTest, WorkedExampleTwoLines) {
    form.TextOnButton.setText(QStringLiteral("abcdefghijkl\r\nabcdefgh"));  // 60 and 40 wide
    ASSERT_EQ(form.ButtonText[0].top(), 8.5f);
    ASSERT_EQ(form.ButtonText[1].top(), 9.5f);
    const auto printed = burn();
    struct Expect { const char* text; RgbColor color; double left, top; } expected[] = {
        {"abcdefghijkl", kWhite, 30.5, 9.5}, {"abcdefghijkl", kBlack, 29.5, 8.5},
        {"abcdefgh", kWhite, 40.5, 25.5},     {"abcdefgh", kBlack, 39.5, 24.5}};
    ASSERT_EQ(printed.size(), std::size(expected));
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].text, QLatin1String(expected[i].text)) << i;
        EXPECT_EQ(printed[i].color, expected[i].color) << i;
        EXPECT_DOUBLE_EQ(printed[i].left, expected[i].left) << i;
        EXPECT_DOUBLE_EQ(printed[i].top, expected[i].top) << i;
    }
    EXPECT_EQ(scratch(), QByteArray("abcdefghijkl\r\nabcdefgh\r\n"));
}

TEST_F(BurnInTest, RoundsFollowTheLineFeedsAndEachLineIsCentredOnItsOwn) {
    struct Case { QString caption; QStringList lines; } cases[] = {
        {QStringLiteral("one"), {"one"}},
        {QStringLiteral("ends\r\n"), {"ends", ""}},  // the last round prints an empty line
        {QStringLiteral("a\r\nbbbbbb\r\ncccc"), {"a", "bbbbbb", "cccc"}},
        {QStringLiteral("lone\nfeed"), {"lone\nfeed"}},  // one line read back: ends after it
    };
    for (const auto& c : cases) {
        form.TextOnButton.setText(c.caption);
        const auto printed = burn();
        // The captions share one form, so a later one finds the file of the one before:
        // "lone\nfeed" needs 11 bytes where 17 stood, and a file not cut short would show the old
        // tail.
        EXPECT_EQ(scratch(), (c.caption + QStringLiteral("\r\n")).toLatin1()) << "rewritten whole, also when shorter";
        ASSERT_EQ(printed.size(), 2 * static_cast<std::size_t>(c.lines.size())) << c.caption.toStdString();
        for (int i = 0; i < c.lines.size(); ++i) {
            const PrintedLine& text = printed[2 * static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(text.text, c.lines[i]);
            const double wi = 5.0 * static_cast<double>(c.lines[i].size());
            EXPECT_DOUBLE_EQ(text.left, (120 - wi - 1) / 2) << c.caption.toStdString() << " line " << i;
            EXPECT_DOUBLE_EQ(text.top, form.ButtonText[0].top() + 16.0 * i);
        }
    }
}

TEST_F(BurnInTest, ShadowKindsAndDepthPlaceTheShadowSymmetrically) {
    form.TextOnButton.setText(QStringLiteral("abcd"));  // 20 wide
    // Text and shadow are centred together: 20 wide with depth 2 starts at (120 - 20 - 2) / 2 =
    // 49, and its partner at 51. Kinds 0 and 3 put the shadow on the right, 1 and 2 on the left;
    // with depth 0 both fall on 50.
    struct Case { int kind; const char* depth; double shadowLeft, textLeft; } cases[] = {
        {0, "2", 51, 49}, {3, "2", 51, 49}, {1, "2", 49, 51}, {2, "2", 49, 51}, {0, "0", 50, 50}};
    for (auto c : cases) {
        form.shadowType = c.kind;
        form.DropShadText.setText(QString::fromLatin1(c.depth));
        RenderButton(form);
        const auto printed = burn();
        ASSERT_EQ(printed.size(), 2u);
        EXPECT_DOUBLE_EQ(printed[0].left, c.shadowLeft) << c.kind << " " << c.depth;
        EXPECT_DOUBLE_EQ(printed[1].left, c.textLeft) << c.kind << " " << c.depth;
        EXPECT_DOUBLE_EQ(printed[0].top, form.ButtonText[1].top());
    }
}

TEST_F(BurnInTest, NudgedCaptionKeepsItsNudgeWithEachLineCentredOnTheLabel) {
    // Auto Align off: the saved caption stays where it was nudged, both ways, as the preview
    // shows it; each line is still centred on its own within the caption's width.
    form.TextOnButton.setText(QStringLiteral("abcdefgh\r\nab"));  // 40 and 10 wide
    // Auto Align goes off before the label is moved, because with it on the layout would centre
    // the label again.
    form.Check6.setValue(0);
    form.ButtonText[0].setLeft(2);
    form.ButtonText[0].setTop(3);
    PlaceButtonText(form);
    const auto printed = burn();
    ASSERT_EQ(printed.size(), 4u);
    // Shadow, then text, for each line. The second line is 10 wide in a label 40 wide, so its text
    // starts (40 - 10) / 2 = 15 further right, at 17, and 16 lower, at 19; the shadow adds 1 to
    // both.
    struct Expect { double left, top; } expected[] = {{3, 4}, {2, 3}, {3 + 15, 4 + 16}, {2 + 15, 3 + 16}};
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_DOUBLE_EQ(printed[i].left, expected[i].left) << i;
        EXPECT_DOUBLE_EQ(printed[i].top, expected[i].top) << i;
    }
    EXPECT_EQ(form.ButtonText[0].left(), 2.0f) << "the caption label stays where it was";

    // Ticking Auto Align centres the caption again, and the saved lines with it.
    form.Check6.setValue(1);
    const auto centred = burn();
    ASSERT_EQ(centred.size(), 4u);
    EXPECT_DOUBLE_EQ(centred[1].left, (120 - 40 - 1) / 2.0);
    EXPECT_DOUBLE_EQ(centred[3].left, (120 - 10 - 1) / 2.0);
}

TEST_F(BurnInTest, UnknownShadowKindKeepsTheLastLeft) {
    form.TextOnButton.setText(QStringLiteral("abcd"));
    // Kind 9 is none of the kinds that place a shadow, so no left is worked out and both prints
    // take the 7 set here on ButtonText[2].
    form.ButtonText[2].setLeft(7);
    form.shadowType = 9;
    const auto printed = burn();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_DOUBLE_EQ(printed[0].left, 7);
    EXPECT_DOUBLE_EQ(printed[1].left, 7);
}

TEST_F(BurnInTest, SuspendedOrWithoutScratchFileNothingIsDrawn) {
    form.TextOnButton.setText(QStringLiteral("abcd"));
    const QImage before = form.ButtonPic.canvas.image().copy();
    form.renderSuspended = true;
    EXPECT_TRUE(burn().empty());
    EXPECT_EQ(scratch(), QByteArray("<none>")) << "Temp.txt is not written";
    form.renderSuspended = false;
    // No scratch file can be made in a folder that does not exist, and without the file to read
    // lines back from, nothing is printed.
    platform.folder = dir.filePath(QStringLiteral("no/such/folder"));
    EXPECT_TRUE(burn().empty());
    EXPECT_EQ(form.ButtonPic.canvas.image(), before);
}

TEST_F(BurnInTest, TheCaptionIsPrintedIntoTheImageInItsColours) {
    renderContextOf(form).measurer = {};  // real text
    form.Check4.setValue(1);
    form.Check5.setValue(1);
    form.TextOnButton.setText(QStringLiteral("HHHH"));
    form.SelectedColor[kTextSlot].setColor(0x0000FF);
    form.SelectedColor[kTextShadowSlot].setColor(0x00FF00);
    form.DropShadText.setText(QStringLiteral("3"));
    RenderButton(form);
    const Canvas& pic = form.ButtonPic.canvas;
    auto count = [&](RgbColor c) {
        int n = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) n += pic.point(x, y) == c;
        return n;
    };
    // The rendered face must not hold the text colour yet, or the count after the burn would prove
    // nothing.
    ASSERT_EQ(count(0x0000FF), 0);
    BurnInText(form);
    EXPECT_GT(count(0x0000FF), 20) << "text colour";
    EXPECT_GT(count(0x00FF00), 5) << "shadow colour, below and right of the text";
    RenderButton(form);
    EXPECT_EQ(count(0x0000FF), 0) << "the next render draws the face without the caption";
}
