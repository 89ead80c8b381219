// The window's font dialog, offscreen: it opens on the caption's font (the face that font is
// drawn with on this machine, with its size, bold and italic), and OK without changes gives the
// caption's font back unchanged, whatever "Arial" is installed as.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>
#include <functional>

#include "gui/main_window.h"
#include "support/qt_print.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace tessaro {
static void PrintTo(const FontSpec& f, std::ostream* os) {
    *os << f.name.toStdString() << ' ' << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "")
        << (f.strikeout ? " strikeout" : "") << (f.underline ? " underline" : "");
}
}  // namespace tessaro

namespace {

// Runs `act` on the font dialog once it is open, then presses OK (or Cancel).
void whenTheDialogOpens(std::function<void(QFontDialog&)> act, bool ok = true) {
    QTimer::singleShot(0, [act, ok] {
        auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr) << "no font dialog open";
        act(*dlg);
        if (ok) dlg->accept();
        else dlg->reject();
    });
}

FontSpec arial(float size, bool bold, bool italic, bool strikeout = false, bool underline = false) {
    FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.strikeout = strikeout;
    f.underline = underline;
    return f;
}

}  // namespace

TEST(FontDialog, OpensOnTheCaptionsFontAndOkWithoutChangesChangesNothing) {
    QtPlatform platform;
    const FontSpec cases[] = {
        arial(10, true, false),           // the caption's font at start-up
        arial(8.25f, false, false),       // a size the dialog does not list
        arial(14, true, true, true, true),
        arial(12, false, true),
    };
    for (const FontSpec& asked : cases) {
        const QString what = QStringLiteral("Arial %1%2%3").arg(asked.size).arg(asked.bold ? " bold" : "").arg(asked.italic ? " italic" : "");
        const QString face = QFontInfo(toQFont(asked)).family();
        QFont shown;
        whenTheDialogOpens([&](QFontDialog& dlg) { shown = dlg.currentFont(); });
        FontRequest request{asked, 259};
        ASSERT_TRUE(platform.showFontDialog(request)) << what.toStdString();
        EXPECT_EQ(shown.family(), face) << what.toStdString() << ": opens on the face Arial is drawn with";
        EXPECT_EQ(shown.bold(), asked.bold) << what.toStdString();
        EXPECT_EQ(shown.italic(), asked.italic) << what.toStdString();
        EXPECT_EQ(shown.strikeOut(), asked.strikeout) << what.toStdString();
        EXPECT_EQ(shown.underline(), asked.underline) << what.toStdString();
        EXPECT_EQ(shown.pointSize(), qRound(asked.size)) << what.toStdString();
        EXPECT_EQ(request.font, asked) << what.toStdString() << ": OK without changes";
        EXPECT_EQ(request.font.name, QStringLiteral("Arial"));
    }
}

TEST(FontDialog, ChangedAttributesAreTakenAndTheOthersKept) {
    QtPlatform platform;
    const FontSpec asked = arial(10, true, false);

    // A new size only: the face keeps its name and the caption stays bold.
    whenTheDialogOpens([](QFontDialog& dlg) {
        QFont f = dlg.currentFont();
        f.setPointSize(16);
        dlg.setCurrentFont(f);
    });
    FontRequest request{asked, 259};
    ASSERT_TRUE(platform.showFontDialog(request));
    FontSpec expected = asked;
    expected.size = 16;
    EXPECT_EQ(request.font, expected);

    // Bold off and underline on.
    whenTheDialogOpens([](QFontDialog& dlg) {
        QFont f = dlg.currentFont();
        f.setStyleName(QString());  // the style list's choice, not the face's bold style
        f.setBold(false);
        f.setUnderline(true);
        dlg.setCurrentFont(f);
    });
    request = {asked, 259};
    ASSERT_TRUE(platform.showFontDialog(request));
    expected = asked;
    expected.bold = false;
    expected.underline = true;
    EXPECT_EQ(request.font, expected);

    // Another face is taken by its name.
    const QString other = QFontInfo(QFont(QStringLiteral("DejaVu Serif"))).family();
    if (other != QFontInfo(toQFont(asked)).family()) {
        whenTheDialogOpens([](QFontDialog& dlg) {
            QFont f = dlg.currentFont();
            f.setFamily(QStringLiteral("DejaVu Serif"));
            dlg.setCurrentFont(f);
        });
        request = {asked, 259};
        ASSERT_TRUE(platform.showFontDialog(request));
        EXPECT_EQ(request.font.name, other);
        EXPECT_TRUE(request.font.bold);
        EXPECT_EQ(request.font.size, 10.0f);
    }

    // Cancel gives nothing back.
    whenTheDialogOpens([](QFontDialog& dlg) { dlg.setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20)); }, false);
    request = {asked, 259};
    EXPECT_FALSE(platform.showFontDialog(request));
    EXPECT_EQ(request.font, asked);
}

TEST(FontDialog, OkWithoutChangesLeavesTheCaptionAndButtonAsTheyWere) {
    QtPlatform platform;
    frmTessaro form(platform);
    MainWindow window(form, platform);
    platform.setMainWindow(&window);
    attachHandlers(form);
    window.show();
    StartUp(form);
    const FontSpec before = form.ButtonText[0].font();
    ASSERT_TRUE(before.bold);
    const QImage button = form.ButtonPic.canvas.image();
    const float width = form.ButtonText[0].width();

    whenTheDialogOpens([](QFontDialog&) {});
    form.TextFrameFont.press();
    EXPECT_EQ(form.ButtonText[0].font(), before);
    EXPECT_EQ(form.ButtonText[1].font(), before);
    EXPECT_EQ(form.TextLabel[1].caption(), before.name);
    EXPECT_EQ(form.ButtonText[0].width(), width);
    EXPECT_TRUE(form.ButtonPic.canvas.image() == button);
}
