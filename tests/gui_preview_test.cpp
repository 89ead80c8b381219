// The preview shows, pixel for pixel, the button that saving writes: the grabbed preview
// widget's button area against the bitmap file's pixels, over a table of designs.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "gui/preview.h"
#include "io/files.h"
#include "render/burn_in.h"
#include "raster/rounding.h"
#include "support/started_form.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

// Designs from a table are put into a form through its controls, as a user would, and the
// resulting pictures are compared: the grabbed preview with the saved bitmap, the surface plus
// caption patch with the composed button, and the shadow kinds with each other. The first two
// tests start a new form for each design, while the last applies its designs to one form. Pictures
// are brought to RGB32 before they are compared, so only colours and sizes count, not the storage
// format.
struct Look {
    int shape;
    bool gradient;
    int shadowKind;
    int depth;
    int width, height;  // 0: auto
    const char* caption;
    // Positive values go right and down, negative ones left and up, counted in clicks of the
    // increment that apply() sets to 1.
    int nudgeRight = 0, nudgeDown = 0;  // Auto Align off when either is set
    bool smooth = false;
};

// Names the failing design on one line, with a bar for each line break, as in
// "Three|line|caption". Each arg() fills the lowest marker left, and %10 is read as marker ten.
// The caption goes in last, so a percent sign in it could not be taken for a marker.
QString describe(const Look& d) {
    return QStringLiteral("shape %1 %2 kind %3 depth %4 size %5x%6 nudge %7,%8%9 caption \"%10\"")
        .arg(d.shape)
        .arg(d.gradient ? "gradient" : "flat")
        .arg(d.shadowKind)
        .arg(d.depth)
        .arg(d.width)
        .arg(d.height)
        .arg(d.nudgeRight)
        .arg(d.nudgeDown)
        .arg(d.smooth ? " smooth" : "")
        .arg(QString::fromUtf8(d.caption).replace(QLatin1String("\r\n"), QLatin1String("|")));
}

// Goes through the controls so that their handlers run. Nothing here turns Auto Align back on or
// takes a nudge back, so a form that had a nudged design should not be reused for one without.
void apply(frmTessaro& form, const Look& d) {
    form.ShapeOpt.select(d.shape);
    form.Check1.setValue(d.gradient ? 1 : 0);
    form.Check4.setValue(d.width ? 0 : 1);
    form.Check5.setValue(d.height ? 0 : 1);
    if (d.width) form.WidthText.setText(QString::number(d.width));
    if (d.height) form.HeightText.setText(QString::number(d.height));
    form.BevelSize.setText(QStringLiteral("5"));
    // Two different colours, so that a shadow falling elsewhere changes pixels.
    form.SelectedColor[kTextSlot].setColor(0xF0F0F0);
    form.SelectedColor[kTextShadowSlot].setColor(0x202080);
    form.TextOnButton.setText(QString::fromUtf8(d.caption));
    form.DropShadText.setText(QString::number(d.depth));
    form.DropButton[static_cast<std::size_t>(d.shadowKind)].click();
    form.Check2.setValue(d.smooth ? 1 : 0);
    // With the increment at 1, clicks equal the nudge: -5 and -2 become five clicks down on
    // UpDown2 and two clicks up on UpDown1. The directions differ on purpose: clickUp means right
    // on one control and up on the other.
    if (d.nudgeRight || d.nudgeDown) {
        form.Check6.setValue(0);
        form.IncTxt.setText(QStringLiteral("1"));
        for (int i = 0; i < std::abs(d.nudgeRight); ++i) d.nudgeRight > 0 ? form.UpDown2.clickUp() : form.UpDown2.clickDown();
        for (int i = 0; i < std::abs(d.nudgeDown); ++i) d.nudgeDown > 0 ? form.UpDown1.clickDown() : form.UpDown1.clickUp();
    }
}

// The designs: every shape, gradient and flat, the four shadow kinds, depths 1 to 3, odd and
// even fixed sizes and auto sizes, one and three lines, and nudges with Auto Align off.
std::vector<Look> designs() {
    std::vector<Look> out;
    const char* captions[] = {"Home", "Three\r\nline\r\ncaption", "Odd width Qg"};
    const int sizes[][2] = {{0, 0}, {121, 47}, {120, 48}};
    // Counts on through all three loops, 5 x 4 x 3 = 60 designs. As depth has three values, n % 3
    // is depth - 1, so each depth keeps one size: 1 is auto, 2 is 121 by 47, 3 is 120 by 48. For n
    // = 4: shape 0, kind 1, depth 2, gradient on, and caption (4 / 3) % 3 = 1, the three-line one.
    int n = 0;
    for (int shape = 0; shape < 5; ++shape)
        for (int kind = 0; kind < 4; ++kind)
            for (int depth = 1; depth <= 3; ++depth, ++n) {
                const auto& size = sizes[n % 3];
                out.push_back({shape, n % 2 == 0, kind, depth, size[0], size[1], captions[(n / 3) % 3]});
            }
    // None of the 60 designs above is nudged or smooth; these five add nudges, smoothing, and both
    // together.
    out.push_back({0, true, 0, 1, 0, 0, "Nudged\r\nright", 3, 0});
    out.push_back({2, false, 2, 2, 140, 51, "Nudged\r\nleft and up", -5, -2});
    out.push_back({4, true, 1, 3, 0, 0, "Down", 0, 4});
    out.push_back({1, true, 3, 1, 0, 0, "Smooth\r\nedges", 0, 0, true});
    out.push_back({3, false, 0, 2, 0, 0, "Smooth and nudged", 2, 1, true});
    return out;
}

QImage previewButton(PreviewWidget& preview, const frmTessaro& form) {
    // Brings the widget to the form's present geometry before the grab, since the design may have
    // changed the button's size.
    preview.syncGeometry();
    const QImage whole = preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return whole.copy(static_cast<int>(roundHalfEven(form.ButtonPic.left())),
                      static_cast<int>(roundHalfEven(form.ButtonPic.top())), form.ButtonPic.canvas.width(),
                      form.ButtonPic.canvas.height());
}

}  // namespace

TEST(Preview, ShowsExactlyTheButtonThatIsSaved) {
    for (const Look& d : designs()) {
        StartedForm s;
        // Created before the design is applied, so it has to follow the form's changes. Declared
        // after the form it refers to, so it is destroyed first.
        PreviewWidget preview(s.form, nullptr);
        apply(s.form, d);
        const QImage shown = previewButton(preview, s.form);

        const QString out = s.file(QStringLiteral("saved.bmp"));
        // Both answers are queued before the press, because the command asks for them while it
        // runs.
        s.platform.messageAnswers = {MsgResult::Cancel};
        s.platform.fileAnswers.push_back(out);
        s.form.Command5.press();
        const QImage saved = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(saved.isNull()) << describe(d).toStdString();
        ASSERT_EQ(shown.size(), saved.size()) << describe(d).toStdString();
        // The sizes are known to be equal here, so both images can be read at the same positions.
        int differing = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x) differing += shown.pixel(x, y) != saved.pixel(x, y);
        EXPECT_EQ(differing, 0) << describe(d).toStdString();
        EXPECT_EQ(previewButton(preview, s.form), shown) << "the preview after saving is the one before: "
                                                          << describe(d).toStdString();
    }
}

TEST(Preview, TheCaptionPatchOverTheSurfaceIsTheComposedButton) {
    // Fonts that reach beyond their advance (large italic, underlined), captions wider than a
    // fixed-size button, and every design of the table.
    std::vector<std::pair<Look, FontSpec>> cases;
    FontSpec italic;
    italic.name = QStringLiteral("Liberation Serif");
    italic.size = 28;
    italic.italic = true;
    FontSpec underlined;
    underlined.name = QStringLiteral("Liberation Sans");
    underlined.size = 11;
    underlined.underline = true;
    underlined.bold = true;
    for (const Look& d : designs()) cases.push_back({d, FontSpec{}});
    cases.push_back({{2, true, 1, 3, 0, 0, "fjord Wolf"}, italic});
    cases.push_back({{0, false, 2, 2, 60, 30, "Far too wide for it"}, italic});
    cases.push_back({{3, true, 3, 1, 0, 0, "Under\r\nlined"}, underlined});
    int patched = 0;
    for (const auto& [d, font] : cases) {
        StartedForm s;
        // A FontSpec without a name stands for the form's own font, which is how the table's
        // designs use it. Other fonts are set before apply(), so the design is laid out with them.
        if (!font.name.isEmpty()) {
            s.form.ButtonText[0].setFont(font);
            s.form.ButtonText[1].setFont(font);
        }
        apply(s.form, d);
        const QImage whole = composeButton(s.form);
        const CaptionPatch patch = composeCaptionPatch(s.form);
        ASSERT_FALSE(patch.image.isNull()) << describe(d).toStdString();
        // A deep copy, so that laying the patch over it leaves the form's canvas alone. The canvas
        // holds the surface without the caption, and `patch.at` is the patch's top left corner on
        // it.
        QImage over = s.form.ButtonPic.canvas.image().copy();
        for (int y = 0; y < patch.image.height(); ++y)
            for (int x = 0; x < patch.image.width(); ++x)
                over.setPixel(patch.at.x() + x, patch.at.y() + y, patch.image.pixel(x, y));
        EXPECT_EQ(over.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32))
            << describe(d).toStdString();
        // Counts the patches smaller than the button in at least one direction. Without the check
        // after the loop, a patch that was simply the whole button would pass every comparison.
        patched += patch.image.width() < whole.width() || patch.image.height() < whole.height();
    }
    EXPECT_GT(patched, 0) << "a patch is smaller than the button where the caption is";
}

TEST(Preview, ShadowKindsLookDifferentAtDepthOne) {
    // Each of the four directions puts the shadow somewhere else on screen.
    StartedForm s;
    PreviewWidget preview(s.form, nullptr);
    std::vector<QImage> looks;
    for (int kind = 0; kind < 4; ++kind) {
        // Only the kind changes between rounds, so any difference comes from the shadow.
        apply(s.form, {0, true, kind, 1, 0, 0, "Shadow"});
        looks.push_back(previewButton(preview, s.form));
    }
    // Compares the six pairs once each. Images of different sizes count as different too.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(looks[a], looks[b]) << "kinds " << a << " and " << b;
}
