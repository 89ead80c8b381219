// The pixel reader against bitmap files written by other programs: each is either read with
// every pixel equal to what Qt's own reader decodes, or refused with false, with a message
// only where the reader gives one.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <map>

#include "imagefx/bitmap_reader.h"
#include "support/fake_platform.h"
#include "support/form_effects.h"

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Runs the pixel reader over the bitmap files below the fixtures folder and sorts each result into
// one of three outcomes by the return value and the message shown. Each file is copied to the
// scratch path the reader opens, and a marker is put in the grid first. After a successful read
// the grid is compared with Qt's decoding of the original file; after a refusal the marker must
// still be there. Files listed in the table must also give the outcome named there, while the
// others have theirs printed.
enum class Outcome { Read, NotColor, Refused };

// What the reader does with each file: read it, refuse it as "Not a Color Image" (a depth
// other than 8 and 24 bits that Qt can load), or refuse it without a message (Qt cannot load
// it, or it is compressed, has another header, or its pixel offset or length do not add up).
const std::map<QString, Outcome> kExpected = {
    {"bmpsuite-2.8-generated/g/pal8gs.bmp", Outcome::Read},
    {"bmpsuite-2.8-generated/q/pal8os2v2-40sz.bmp", Outcome::Read},
    {"bmpsuite-2.8-generated/q/rgba64.bmp", Outcome::Refused},
    {"image-rs/bmp/images/Info_8_Bit.bmp", Outcome::Read},
    {"image-rs/bmp/images/Info_R8_G8_B8.bmp", Outcome::Read},
    {"image-rs/bmp/images/Info_R8_G8_B8_Top_Down.bmp", Outcome::Read},
    {"pillow-bmpsuite/b/badbitcount.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/badfilesize.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/b/badheadersize.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/badpalettesize.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/badplanes.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/badwidth.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/pal8badindex.bmp", Outcome::Read},
    {"pillow-bmpsuite/b/reallybig.bmp", Outcome::Refused},
    {"pillow-bmpsuite/b/shortfile.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/g/pal1.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/g/pal4.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/g/pal8-0.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8nonsquare.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8os2.bmp", Outcome::Refused},
    {"pillow-bmpsuite/g/pal8rle.bmp", Outcome::Refused},
    {"pillow-bmpsuite/g/pal8topdown.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8v5.bmp", Outcome::Refused},
    {"pillow-bmpsuite/g/pal8w124.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8w125.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/pal8w126.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/rgb16.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/g/rgb24.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/rgb24pal.bmp", Outcome::Read},
    {"pillow-bmpsuite/g/rgb32.bmp", Outcome::NotColor},
    {"pillow-bmpsuite/q/pal2.bmp", Outcome::Refused},
    {"pillow-bmpsuite/q/pal8offs.bmp", Outcome::Read},
    {"pillow-bmpsuite/q/pal8oversizepal.bmp", Outcome::Refused},
    {"pillow-bmpsuite/q/rgb24jpeg.bmp", Outcome::Refused},
    {"pillow-bmpsuite/q/rgb24largepal.bmp", Outcome::Read},
    {"pillow/mmap_error.bmp", Outcome::Refused},
};

const char* name(Outcome o) {
    switch (o) {
        case Outcome::Read:
            return "read";
        case Outcome::NotColor:
            return "Not a Color Image";
        case Outcome::Refused:
            return "refused";
    }
    // The switch covers the three outcomes, so this is reached only by a value outside the enum.
    return "?";
}

// The grid holds what Qt decodes from the file, in the plane order of the bit depth.
::testing::AssertionResult gridMatchesQt(tessaro::test::EffectsForm& form, const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    // Converting a null image gives a null image, so the one check below covers a failed read as
    // well. In RGB32 each pixel is one QRgb, which the cast of the scan line further down relies
    // on.
    const QImage qt = reader.read().convertToFormat(QImage::Format_RGB32);
    if (qt.isNull()) return ::testing::AssertionFailure() << "Qt cannot read it";
    const ImageFxState& fx = effectsOf(form).state();
    if (fx.gridWidth != qt.width() || fx.gridHeight != qt.height())
        return ::testing::AssertionFailure() << "grid " << fx.gridWidth << " x " << fx.gridHeight
                                             << ", Qt " << qt.width() << " x " << qt.height();
    const bool paletted = fx.bitmapInfoHeader.biBitCount == 8;
    for (int y = 0; y < qt.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(qt.constScanLine(qt.height() - 1 - y));
        for (int x = 0; x < qt.width(); ++x) {
            const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
            // Plane 0 is red for an 8-bit file and blue for a 24-bit one; green is in the middle
            // for both.
            const int want[3] = {paletted ? r : b, g, paletted ? b : r};
            for (int k = 0; k < 3; ++k)
                if (fx.cell(x, y, k) != want[k])
                    return ::testing::AssertionFailure()
                           << "cell " << x << "," << y << "," << k << " is " << fx.cell(x, y, k)
                           << ", Qt gives " << want[k];
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(FixturesSweep, EveryBitmapIsReadAsQtReadsItOrRefused) {
    const QString root = QStringLiteral(TESSARO_FIXTURES);
    // Without the folder the test counts as skipped, not failed, so the suite can run where the
    // images are not installed.
    if (!QFile::exists(root)) GTEST_SKIP() << "no test images at " << root.toStdString();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());

    int seen = 0;
    QDirIterator it(root, {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The extra 1 drops the slash after the root, leaving a key such as
        // "pillow/mmap_error.bmp" as the table spells it. The root must therefore be given without
        // a slash at its end.
        const QString rel = path.mid(root.size() + 1);
        SCOPED_TRACE(rel.toStdString());
        ++seen;

        // A new platform for each file starts with an empty message list, so the count below
        // belongs to this file alone.
        FakePlatform platform;
        platform.folder = tmp.path();
        tessaro::test::EffectsForm form(platform);
        const QString scratch = scratchBitmapFile(effectsOf(form)).valueOr({}).path;
        // QFile::copy does not overwrite, so a scratch file that already exists would make the
        // copy fail.
        QFile::remove(scratch);
        ASSERT_TRUE(QFile::copy(path, scratch));

        // A marker in the grid shows whether a refused read wrote anything.
        effectsOf(form).state().cell(0, 0, 0) = -1;
        const bool ok = readBitmapPixels(form);

        // A refusal counts as silent until a message is found below, which turns it into NotColor.
        Outcome got = ok ? Outcome::Read : Outcome::Refused;
        for (const MessageRecord& m : platform.messages) {
            EXPECT_EQ(m.caption, QStringLiteral("Rastrix Error"));
            EXPECT_EQ(m.icon, MsgIcon::Question);
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
        }
        // A successful read may show no message, and a refused one at most one.
        ASSERT_LE(platform.messages.size(), ok ? 0u : 1u);
        if (!platform.messages.empty()) {
            EXPECT_EQ(platform.messages[0].text, QStringLiteral("Not a Color Image"));
            got = Outcome::NotColor;
        }
        if (ok) {
            // Qt decodes the original file, not the scratch copy, so the comparison does not
            // depend on what became of the copy.
            EXPECT_TRUE(gridMatchesQt(form, path));
        } else {
            EXPECT_EQ(effectsOf(form).state().cell(0, 0, 0), -1) << "a refused read wrote the grid";
        }
        effectsOf(form).state().cell(0, 0, 0) = 0;

        const auto want = kExpected.find(rel);
        if (want != kExpected.end()) {
            // With a std::string on one side the texts are compared, not the two pointers, and a
            // failure prints the outcome in words.
            EXPECT_EQ(name(got), std::string(name(want->second)));
        } else {
            // An image without a table entry does not fail for that. It has passed the checks
            // above, and the printed outcome is what an entry for it would record.
            std::printf("  %s: %s\n", qPrintable(rel), name(got));
        }
    }
    // A folder that exists but holds too few images would otherwise pass with little or nothing
    // checked. Only the number is compared, not which files were found.
    EXPECT_GE(seen, static_cast<int>(kExpected.size()));
}
