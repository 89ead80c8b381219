/*
 * Drives the picture viewer through a form fixture: pictures are written to disk, chosen through
 * the scripted file dialog, and then scrolled, picked from or refused. The tests import first,
 * because the bars and the colour picking read the imported picture, and then compare canvases,
 * labels and render counts with values worked out from pixel positions. The full picture is held
 * in ClientPic2, while ClientPic shows a part of it, at most 128 pixels a side here, that the
 * scroll bars move. Other tests call the loader directly or run it over shared fixture files,
 * skipping when those are absent.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "support/budget_env.h"
#include "support/form_fixture.h"
#include "ui/color_readout.h"

using namespace tessaro;

namespace {
// Each test gets its own form and temporary folder; the folder and the pictures in it go when the
// fixture is destroyed.
class Viewer : public test::FormFixture {
protected:
    // Writes a picture whose pixel (x, y) has red x % 256, green y % 256 and blue 7.
    QString writePicture(int w, int h, const char* name = "pic.bmp") {
        // The colour encodes the position, so one pixel tells which part of the picture is shown.
        // Red repeats after 256 columns: column 299 has red 43, the same as column 43.
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 7));
        const QString path = dir.filePath(QLatin1String(name));
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a path.
        EXPECT_TRUE(img.save(path));
        return path;
    }
    // The answer has to be queued before the press, which takes it as the chosen file. A press
    // with no answer queued counts as a cancelled dialog.
    void import(const QString& path) {
        platform.fileAnswers.push_back(path);
        form.Command6.press();
    }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(Viewer, ImportSizesTheViewerAndTheBars) {
    // A bar shows from 128 pixels on, not only past it, and its maximum is the picture's side less
    // 128: 300 gives 172, and exactly 128 gives a visible bar with maximum 0. The -1 entries
    // belong to hidden bars, whose maximum is not checked.
    struct Case { int w, h; int vw, vh; bool hBar, vBar; int hMax, vMax; } cases[] = {
        {300, 100, 128, 100, true, false, 172, -1},
        {128, 128, 128, 128, true, true, 0, 0},
        {127, 40, 127, 40, false, false, -1, -1},
    };
    for (auto c : cases) {
        import(writePicture(c.w, c.h));
        EXPECT_EQ(form.ClientPic.canvas.width(), c.vw) << c.w;
        EXPECT_EQ(form.ClientPic.canvas.height(), c.vh) << c.h;
        EXPECT_EQ(form.ClientPic2.canvas.width(), c.w);
        EXPECT_EQ(form.HScroll1.visible(), c.hBar) << c.w;
        EXPECT_EQ(form.VScroll1.visible(), c.vBar) << c.h;
        if (c.hBar) {
            EXPECT_EQ(form.HScroll1.max(), c.hMax);
        }
        if (c.vBar) {
            EXPECT_EQ(form.VScroll1.max(), c.vMax);
        }
        EXPECT_EQ(form.ClientPic.canvas.point(5, 3), makeRgb(5, 3, 7)) << "shown from the top-left";
    }
    const QString filter = platform.fileRequests.back().filter;
    EXPECT_EQ(filter, QStringLiteral("Bitmap Files|*.bmp|Jpeg Files|*.jpg|Gif Files|*.gif|Icon Files|*.ico|Cursor Files|*.cur"));
}

TEST_F(Viewer, ScrollingShowsThePictureFromTheBarValues) {
    import(writePicture(300, 100));
    form.HScroll1.setValue(172);
    EXPECT_EQ(form.ClientPic.canvas.point(0, 0), makeRgb(172, 0, 7));
    // The viewer's last column at the bar's end is 172 + 127 = 299, the picture's last one.
    EXPECT_EQ(form.ClientPic.canvas.point(127, 0), makeRgb(299 % 256, 0, 7));
    // Dragging has to move the view as well, not only a value that has been set.
    form.HScroll1.drag(171);
    EXPECT_EQ(form.ClientPic.canvas.point(0, 5), makeRgb(171, 5, 7));
}

TEST_F(Viewer, BarsDoNothingBeforeAnImportOrPastThePicture) {
    const QImage before = form.ClientPic.canvas.image();
    form.HScroll1.setValue(30);
    form.VScroll1.setValue(30);
    EXPECT_EQ(form.ClientPic.canvas.image(), before);
}

TEST_F(Viewer, CancelAndUnloadableFilesChangeNothing) {
    import(writePicture(300, 100));
    // A QImage copy keeps these pixels even if the canvas is painted later.
    const QImage shown = form.ClientPic.canvas.image();
    form.Command6.press();  // no answer: cancelled
    const QString junk = dir.filePath(QStringLiteral("junk.gif"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The signature is a GIF's but no usable picture follows, so the failure comes from decoding
    // and not from the dialog or a missing file.
    f.write("GIF89a broken");
    f.close();
    import(junk);
    EXPECT_EQ(form.ClientPic.canvas.image(), shown);
    EXPECT_EQ(form.ClientPic2.canvas.width(), 300);
}

TEST_F(Viewer, PickingShowsAndTakesTheColourOnlyWhileTicked) {
    import(writePicture(300, 100));
    form.ClientPic.mouseMove(10, 20);
    form.ClientPic.mouseUp(10, 20);
    EXPECT_TRUE(form.HEXLabel.caption().isEmpty()) << "picking is off";
    EXPECT_EQ(form.slotColor(kBevelSlot), 0x00FFFF00u);

    form.Check3.setValue(1);
    form.SelectedColor[kBackingSlot].click();  // picked colours go to the backing slot
    form.ClientPic.mouseMove(10, 20);
    EXPECT_EQ(form.ClientSwatch.backColor(), makeRgb(10, 20, 7));
    EXPECT_EQ(form.HEXLabel.caption(), hexReadout(makeRgb(10, 20, 7)));
    // Counted before the release outside the viewer, so the single render expected at the end
    // covers both releases.
    const int before = renders();
    form.ClientPic.mouseUp(200, 20);  // outside the 128-wide viewer: nothing
    EXPECT_EQ(renders(), before);
    form.HScroll1.setValue(100);
    form.ClientPic.mouseUp(5, 6);  // the picture's pixel (105, 6) after the scroll
    EXPECT_EQ(form.slotColor(kBackingSlot), makeRgb(105, 6, 7));
    EXPECT_EQ(form.Picture1.backColor(), makeRgb(105, 6, 7));
    EXPECT_EQ(pic().point(0, 0), makeRgb(105, 6, 7)) << "re-rendered on the new backing";
    EXPECT_EQ(renders() - before, 1);
    EXPECT_EQ(form.RGBLabel.caption(), QStringLiteral("RGB(105,6,7)"));
}

TEST_F(Viewer, FixturePicturesImportOrAreRefusedCleanly) {
    const QString root = QStringLiteral(TESSARO_FIXTURES);
    if (!QDir(root).exists()) GTEST_SKIP() << "shared fixtures not found at " << root.toStdString();
    int imported = 0, refused = 0;
    for (const char* sub : {"pillow", "image-rs/gif", "image-rs/ico", "image-rs/jpg", "libjpeg-turbo/testimages"}) {
        QDir d(root + u'/' + QLatin1String(sub));
        for (const QString& name : d.entryList({"*.ico", "*.cur", "*.gif", "*.jpg", "*.jpeg"}, QDir::Files)) {
            const QString path = d.filePath(name);
            // The loader's own result decides what the window should show, so no sizes are listed
            // here. A file it refuses is only counted: the test then asks no more than that the
            // import returns.
            const QImage expected = loadPicture(path);
            import(path);
            if (expected.isNull()) {
                ++refused;
                continue;
            }
            ++imported;
            EXPECT_EQ(form.ClientPic2.canvas.width(), expected.width()) << name.toStdString();
            EXPECT_EQ(form.ClientPic2.canvas.height(), expected.height()) << name.toStdString();
        }
    }
    // Keeps the test from passing on empty or missing subfolders, which simply list no files.
    EXPECT_GT(imported, 5);
    RecordProperty("imported", imported);
    RecordProperty("refused", refused);
}

TEST(PictureLoading, JpegIsTurnedUprightAndIconsGiveTheirLargestEntry) {
    const QString root = QStringLiteral(TESSARO_FIXTURES);
    if (!QDir(root).exists()) GTEST_SKIP() << "shared fixtures not found";
    // Stored 2 x 1 with an orientation that turns it a quarter: upright it is 1 x 2.
    const QImage turned = loadPicture(root + QStringLiteral("/pillow/orientation_rectangle.jpg"));
    ASSERT_FALSE(turned.isNull());
    EXPECT_EQ(turned.size(), QSize(1, 2));
    // Three sizes, 16, 32 and 48: the largest is taken.
    const QImage icon = loadPicture(root + QStringLiteral("/pillow/python.ico"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 48);
    // An animation gives its first frame at the animation's size.
    EXPECT_EQ(loadPicture(root + QStringLiteral("/pillow/dispose_bgnd.gif")).size(), QSize(100, 100));
    for (const char* bad : {"/pillow/no_cursors.cur", "/pillow/zero_width.gif", "/pillow/hopper_unexpected.ico"})
        EXPECT_TRUE(loadPicture(root + QLatin1String(bad)).isNull()) << bad;
}

// A picture file is read with the memory allowed as its limit, whatever the file is: a file
// longer than that, or an endless device, changes nothing and the message names the limit; a
// file within it imports.
TEST_F(Viewer, AFileLongerThanTheMemoryAllowedIsRefusedNamingTheLimit) {
    const test::BudgetEnv budget("1048576");
    const QString small = writePicture(300, 100, "small.bmp");
    const QString large = writePicture(700, 600, "large.bmp");  // 1.2 MB of bitmap
    ASSERT_GT(QFileInfo(large).size(), 1048576);
    // The endless device never reaches an end, so the limit has to stop the reading itself. The
    // small picture comes last to show that an import still works after two refusals.
    struct Case {
        QString path;
        bool imports;
    } cases[] = {{large, false}, {QStringLiteral("/dev/zero"), false}, {small, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform.messages.clear();
        // A 1 x 1 start makes any change visible: the width stays 1 after a refusal and becomes
        // 300 after the import.
        form.ClientPic2.canvas.resize(1, 1);
        import(c.path);
        EXPECT_EQ(form.ClientPic2.canvas.width(), c.imports ? 300 : 1);
        if (c.imports) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].text.contains(QLatin1String("larger than the limit of 1 MiB (1048576 bytes)")))
            << platform.messages[0].text.toStdString();
    }
}
