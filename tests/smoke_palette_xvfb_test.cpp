// The real program in a real X server under the desktop's palette: with the light palette of
// no desktop the files panel's name boxes are white as they always were, and with a dark
// palette from the desktop (KDE's colour settings, and GTK's dark Adwaita where Qt's GTK theme
// is installed) they are dark; either way, on the screenshot, the names in the boxes and the
// headings beside them contrast at least 4.5:1 with what they are drawn on.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <functional>

#include "imagefx/contrast.h"
#include "support/real_window.h"

namespace {

using tessaro::test::RealWindow;

const QString kMainTitle = QStringLiteral("Tessaro Version 1\\.0   [^\"]*");

// KDE's colour settings of a dark scheme, as Qt's own KDE theme reads them.
const char kDarkKdeColours[] =
    "[Colors:Window]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n"
    "ForegroundInactive=161,169,177\n\n"
    "[Colors:View]\nBackgroundNormal=35,38,41\nBackgroundAlternate=43,46,49\n"
    "ForegroundNormal=239,240,241\nForegroundInactive=161,169,177\n\n"
    "[Colors:Button]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n\n"
    "[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n\n"
    "[Colors:Tooltip]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n";

struct Box {
    QRect rect;
    QRgb colour = 0;
};

// The boxes at the files panel's top left: blocks of rows in which one colour other than the
// window's beside it runs unbroken across at least `length` pixels from near `left` (the rows
// with text in them break the run and are taken into the block around them).
std::vector<Box> nameBoxes(const QImage& shot, int left, int length) {
    std::vector<Box> boxes;
    bool open = false;
    for (int y = 0; y < std::min(shot.height(), 160); ++y) {
        if (open) {
            // Rows with text in them still start in the box's colour.
            Box& box = boxes.back();
            if (shot.pixel(box.rect.left(), y) == box.colour &&
                shot.pixel(box.rect.left() - 2, y) != box.colour) {
                box.rect.setBottom(y);
                continue;
            }
            open = false;
        }
        for (int x = left - 6; x <= left + 6 && !open; ++x) {
            const QRgb c = shot.pixel(x, y);
            int run = 0;
            while (x + run < shot.width() && shot.pixel(x + run, y) == c) ++run;
            // A box stands out from the window beside it (the menu bar runs on under it).
            if (run < length || shot.pixel(x - 2, y) == c) continue;
            boxes.push_back({QRect(x, y, run, 1), c});
            open = true;
        }
    }
    return boxes;
}

// The highest contrast of a pixel of `area` that is not `background` with it; 0 where every
// pixel is the background.
double textContrast(const QImage& shot, const QRect& area, QRgb background) {
    double best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != background)
                best = std::max(best, tessaro::contrastRatio(tessaro::fromQRgb(shot.pixel(x, y)),
                                                             tessaro::fromQRgb(background)));
    return best;
}

double luminance(QRgb c) {
    return tessaro::relativeLuminance(tessaro::fromQRgb(c));
}

}  // namespace

TEST_F(RealWindow, TheNameBoxesFollowTheDesktopsPaletteAndTheirTextsRead) {
    const QString gtkTheme = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platformthemes/libqgtk3.so");
    const struct {
        const char* what;
        bool dark;
        std::function<bool()> use;  // false where the desktop's theme is not installed
    } palettes[] = {
        {"light, no desktop", false, [] { return true; }},
        {"dark, KDE's colours", true,
         [&] {
             QFile colours(home.filePath(QStringLiteral("kdeglobals")));
             if (!colours.open(QIODevice::WriteOnly) || colours.write(kDarkKdeColours) < 0)
                 return false;
             env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
             env.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
             env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
             return true;
         }},
        {"dark, GTK's Adwaita", true,
         [&] {
             if (!QFileInfo::exists(gtkTheme)) return false;
             env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
             env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
             return true;
         }},
    };
    const QString templ = work.filePath(QStringLiteral("Green Corners.but"));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(TESSARO_SOURCE_DIR "/data/Button_Templates/Green Corners.but"), templ));
    const QProcessEnvironment plain = env;
    for (const auto& p : palettes) {
        env = plain;
        if (!p.use()) {
            std::printf("skipped %s: the desktop's theme for Qt is not installed\n", p.what);
            continue;
        }
        startProgram({templ});
        const QString id = findWindow(kMainTitle);
        ASSERT_FALSE(id.isEmpty()) << p.what << ": no main window appeared";
        QThread::msleep(800);
        const QImage shot = screenshot(id);
        ASSERT_FALSE(shot.isNull()) << p.what;
        // Button Name and Button Template: 185 pixels wide from x = 88 of the window.
        const std::vector<Box> boxes = nameBoxes(shot, 88, 170);
        ASSERT_GE(boxes.size(), 2u) << p.what << ": the name boxes were not found";
        const Box& name = boxes[0];
        const Box& templateBox = boxes[1];
        EXPECT_EQ(name.colour, templateBox.colour) << p.what;
        if (p.dark)
            EXPECT_LT(luminance(templateBox.colour), 0.2)
                << p.what << ": the boxes take the dark palette";
        else
            EXPECT_EQ(templateBox.colour, qRgb(255, 255, 255)) << p.what << ": white, as always";
        // The template's name in its box, and each heading beside its box on the window's colour.
        const double inBox = textContrast(shot, templateBox.rect, templateBox.colour);
        EXPECT_GE(inBox, 4.5) << p.what << ": the template's name in its box";
        const QRgb window = shot.pixel(templateBox.rect.left() - 2, templateBox.rect.top());
        EXPECT_NE(window, templateBox.colour) << p.what;
        for (const Box& b : {name, templateBox}) {
            const QRect heading(b.rect.left() - 80, b.rect.top(), 77, b.rect.height());
            EXPECT_GE(textContrast(shot, heading, window), 4.5)
                << p.what << ": the heading at y " << b.rect.top();
        }
        app.terminate();
        if (!app.waitForFinished(5000)) app.kill();
    }
}
