// The window under the desktop's palette, offscreen: under dark palettes set on the
// application every text of the window's chrome contrasts at least 4.5:1 with what it is drawn
// on (measured on the pixels: the widget drawn with its text and without it), check boxes and
// radio buttons stand out from the window at least 3:1, and under the light palette the window
// is drawn exactly as the plain style draws it, the name boxes white.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <functional>

#include "gui/about_box.h"
#include "gui/export_dialog.h"
#include "gui/look_dialog.h"
#include "gui/palette_style.h"
#include "imagefx/contrast.h"
#include "support/shown_window.h"

using namespace tessaro;

namespace {

// Measures on drawn pixels whether the window and its dialogs can be read under a given palette. A
// table entry becomes a QPalette in paletteOf, the fixture sets it on the application, and
// textContrasts grabs each widget twice, with its text and with the text blanked by a TextSwap,
// then takes the highest contrast among the pixels that differ. Other tests compare whole pictures
// or single pixels in the same way. The palette belongs to the whole application, so the fixture
// saves it first and puts it back at the end.
struct NamedPalette {
    const char* name;
    QColor window, windowText, base, text, button, buttonText, highlight, disabledText, link;
};

// Dark palettes of the kinds desktops ship: neutral grey, Adwaita's, and a bluish one.
const NamedPalette kDarkPalettes[] = {
    {"neutral", QColor(53, 53, 53), QColor(255, 255, 255), QColor(42, 42, 42),
     QColor(255, 255, 255), QColor(53, 53, 53), QColor(255, 255, 255), QColor(42, 130, 218),
     QColor(127, 127, 127), QColor(102, 170, 255)},
    {"adwaita", QColor(36, 36, 36), QColor(238, 238, 236), QColor(30, 30, 30),
     QColor(238, 238, 236), QColor(48, 48, 48), QColor(238, 238, 236), QColor(53, 132, 228),
     QColor(145, 145, 145), QColor(120, 174, 237)},
    {"bluish", QColor(30, 30, 46), QColor(205, 214, 244), QColor(24, 24, 37), QColor(205, 214, 244),
     QColor(49, 50, 68), QColor(205, 214, 244), QColor(137, 180, 250), QColor(108, 112, 134),
     QColor(137, 180, 250)},
};

QPalette paletteOf(const NamedPalette& p) {
    QPalette out;
    out.setColor(QPalette::Window, p.window);
    out.setColor(QPalette::WindowText, p.windowText);
    out.setColor(QPalette::Base, p.base);
    out.setColor(QPalette::AlternateBase, p.button);
    out.setColor(QPalette::Text, p.text);
    out.setColor(QPalette::Button, p.button);
    out.setColor(QPalette::ButtonText, p.buttonText);
    out.setColor(QPalette::Highlight, p.highlight);
    out.setColor(QPalette::HighlightedText, p.base);
    out.setColor(QPalette::ToolTipBase, p.base);
    out.setColor(QPalette::ToolTipText, p.text);
    out.setColor(QPalette::PlaceholderText, p.disabledText);
    out.setColor(QPalette::Link, p.link);
    // Must come last: setColor without a group writes the colour to every group, so one of the
    // calls above made after this loop would wipe out the disabled colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        out.setColor(QPalette::Disabled, role, p.disabledText);
    return out;
}

QImage grabbed(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The highest contrast of a pixel the text changes against the same pixel without the text:
// the text's own colour against what it is drawn on. 0 where the text changes no pixel.
double textContrast(const QImage& with, const QImage& without) {
    // Pictures of different sizes give 0, which fails the lower limits the tests set, since their
    // pixels no longer lie on each other.
    double best = 0;
    if (with.size() != without.size()) return best;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            // Smoothed letter edges are blends nearer the background, so the maximum finds the
            // full strokes. White on the neutral window grey (53, 53, 53) comes to about 12:1
            // there.
            if (a != b) best = std::max(best, contrastRatio(fromQRgb(a), fromQRgb(b)));
        }
    return best;
}

// A widget's texts taken away and given back, with its signals held so that the form never
// hears of it.
struct TextSwap {
    // Both are empty for a kind of widget swapOf does not know, so test blank before calling it.
    // They keep a plain pointer to the widget and must not be called after it is gone.
    std::function<void()> blank, restore;
};

// The text is copied when swapOf is called, so call it before anything blanks the widget.
TextSwap swapOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->text();
        return {[l] { l->setText(QString()); }, [l, t] { l->setText(t); }};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = b->text();
        return {[b] {
                    QSignalBlocker hold(b);
                    b->setText(QString());
                },
                [b, t] {
                    QSignalBlocker hold(b);
                    // setText also resets the button's shortcut from the & letter in the text, so
                    // restoring the full text brings the Alt key back.
                    b->setText(t);
                }};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QString t = e->text();
        return {[e] {
                    QSignalBlocker hold(e);
                    e->setText(QString());
                },
                [e, t] {
                    QSignalBlocker hold(e);
                    e->setText(t);
                }};
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        const QString t = e->toPlainText();
        return {[e] {
                    QSignalBlocker hold(e);
                    // The document sends change signals of its own, beside the editor's, so both
                    // are held.
                    QSignalBlocker holdText(e->document());
                    e->setPlainText(QString());
                },
                [e, t] {
                    QSignalBlocker hold(e);
                    QSignalBlocker holdText(e->document());
                    e->setPlainText(t);
                }};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        // Blanks of the same length keep the frame where the title puts it.
        const QString t = g->title();
        return {[g, t] { g->setTitle(QString(t.size(), u' ')); }, [g, t] { g->setTitle(t); }};
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList t;
        for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
        return {[list] {
                    QSignalBlocker hold(list);
                    // The rows are emptied but not removed, so the row count and the chosen row
                    // stay the same in both pictures.
                    for (int i = 0; i < list->count(); ++i) list->item(i)->setText(QString());
                },
                [list, t] {
                    QSignalBlocker hold(list);
                    for (int i = 0; i < list->count(); ++i) list->item(i)->setText(t.value(i));
                }};
    }
    return {};
}

// Labels and buttons holding only spaces draw no letters and are left out; a list counts by its
// rows. A kind added here needs a branch in swapOf too, or textContrasts reports a failure.
bool hasText(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->text().isEmpty();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return !e->toPlainText().isEmpty();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return !g->title().isEmpty();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->count() > 0;
    return false;
}

// An unnamed widget is described by its parent's name, its class and, for a label, its text. It
// must have a parent, which holds for widgets that findChildren returns.
QString whereIs(QWidget* w) {
    return w->objectName().isEmpty()
               ? w->parentWidget()->objectName() + u'/' +
                     QLatin1String(w->metaObject()->className()) + u' ' +
                     (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString())
               : w->objectName();
}

class WindowPalette : public tessaro::test::ShownWindow {
  protected:
    void SetUp() override {
        // The palette is the application's and outlives the window, so it is kept before anything
        // here can change it.
        saved_ = QApplication::palette();
        ShownWindow::SetUp();
        // Names in the boxes, rows in the script lists and one of them chosen.
        for (int i = 0; i < 4; ++i) {
            form.List1.addItem(QStringLiteral("name%1").arg(i));
            form.List2.addItem(QStringLiteral("Caption %1").arg(i));
        }
        form.List1.select(1);
        form.ButtonNameLabel.setCaption(QStringLiteral("Welome.but"));
        form.ButtonTempLabel.setCaption(QStringLiteral("Welome.but"));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a failed assertion too, so a dark palette does not carry
        // over into the next test.
        QApplication::setPalette(saved_);
        ShownWindow::TearDown();
    }
    void usePalette(const QPalette& p) {
        QApplication::setPalette(p);
        QCoreApplication::processEvents();
    }
    // The chrome of `root` that shows a text: everything but what draws the design.
    static std::vector<QWidget*> textWidgets(QWidget* root) {
        std::vector<QWidget*> out;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            // isVisibleTo asks whether a widget would show if root were shown. Disabled widgets
            // are left out: the neutral palette's disabled grey on its window is only about 3:1.
            if (!w->isVisibleTo(root) || !w->isEnabled() || !hasText(w)) continue;
            // The colour under the mouse is shown in that colour: the design's, not the chrome's.
            if (w->objectName() == QLatin1String("StatusColour")) continue;
            out.push_back(w);
        }
        return out;
    }

    // The highest contrast of each text of `root` with what it is drawn on, by where it is.
    static std::vector<std::pair<QString, double>> textContrasts(QWidget* root) {
        std::vector<std::pair<QString, double>> out;
        for (QWidget* w : textWidgets(root)) {
            const TextSwap swap = swapOf(w);
            if (!swap.blank) {
                ADD_FAILURE() << whereIs(w).toStdString();
                continue;
            }
            // The order matters: one picture with the text, one without, then the text back before
            // the next widget is drawn. A group box is grabbed with its children, but they are
            // alike in both pictures and drop out.
            const QImage with = grabbed(w);
            swap.blank();
            const QImage without = grabbed(w);
            swap.restore();
            out.emplace_back(whereIs(w), textContrast(with, without));
        }
        return out;
    }

    QPalette saved_;
};

}  // namespace

TEST_F(WindowPalette, EveryTextContrastsUnderDarkPalettes) {
    for (const NamedPalette& p : kDarkPalettes) {
        usePalette(paletteOf(p));
        ASSERT_TRUE(isDarkPalette(QApplication::palette())) << p.name;
        QStringList measured;
        for (const auto& [where, ratio] : textContrasts(&window)) {
            EXPECT_GE(ratio, 4.5) << p.name << ": " << where.toStdString();
            measured << where;
        }
        // The count and the names below catch widgets that drop out of the measurement, which
        // would otherwise pass unnoticed.
        EXPECT_GT(measured.size(), 40) << p.name;
        for (const char* name :
             {"ButtonNameLabel", "ButtonTempLabel", "List1", "List2", "Check3", "Check7",
              "ShapeOpt(0)", "Command6", "ContrastLabel", "TextOnButton", "StatusSize"})
            EXPECT_TRUE(measured.contains(QLatin1String(name))) << p.name << ": " << name;
    }
}

TEST_F(WindowPalette, CheckBoxesAndRadioButtonsShowUnderDarkPalettes) {
    for (const NamedPalette& p : kDarkPalettes) {
        usePalette(paletteOf(p));
        int unticked = 0;
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            const bool radio = qobject_cast<QRadioButton*>(b);
            if (!(radio || qobject_cast<QCheckBox*>(b)) || !b->isVisibleTo(&window)) continue;
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect box = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
            ASSERT_FALSE(box.isEmpty()) << whereIs(b).toStdString();
            const QImage drawn = grabbed(b);
            const RgbColor window = fromQRgb(b->palette().color(QPalette::Window).rgb());
            double best = 0;
            // bottom() and right() are the last pixels inside the rectangle, hence <=. Positions
            // outside the picture are skipped, as reading them is not valid.
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (drawn.rect().contains(x, y))
                        best = std::max(best, contrastRatio(fromQRgb(drawn.pixel(x, y)), window));
            EXPECT_GE(best, 3.0) << p.name << ": " << whereIs(b).toStdString();
            // A ticked box could reach 3:1 by its tick alone. An unticked one has to do it with
            // its frame or fill, so enough of those must be among the measured ones.
            if (!b->isChecked()) ++unticked;
        }
        EXPECT_GE(unticked, 4) << p.name << ": unticked boxes and radio buttons were measured";
    }
}

TEST_F(WindowPalette, UnderTheLightPaletteTheWindowIsDrawnAsThePlainStyleDrawsIt) {
    ASSERT_FALSE(isDarkPalette(QApplication::palette()));
    const QImage wrapped = grabbed(&window);
    // setStyle takes ownership of the new style and deletes the one before it, so the first
    // picture has to be taken already.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::processEvents();
    const QImage plain = grabbed(&window);
    // Called before the comparisons, because setStyle changed the style for the whole application,
    // which later tests in this process use as well.
    outlineIndicatorsInDarkPalettes();
    QCoreApplication::processEvents();
    EXPECT_EQ(wrapped, plain);
    EXPECT_EQ(grabbed(&window), plain);

    // The boxes the program writes names into are white, their text black.
    for (const char* box : {"ButtonNameLabel", "ButtonTempLabel"}) {
        auto* label = window.findChild<QLabel*>(QLatin1String(box));
        ASSERT_NE(label, nullptr) << box;
        const QImage drawn = grabbed(label);
        EXPECT_EQ(drawn.pixel(1, 1), qRgb(255, 255, 255)) << box;
        const TextSwap swap = swapOf(label);
        swap.blank();
        const QImage without = grabbed(label);
        swap.restore();
        // Black on white is 21:1 in full; a limit of 15 still passes strokes that smoothing has
        // thinned.
        EXPECT_GE(textContrast(drawn, without), 15) << box;
    }
}

TEST_F(WindowPalette, ThePickedColourStripTakesThePaletteUntilAColourIsPicked) {
    // The strip is known by its filled background, box frame and width of 14, so changing one of
    // these in the window ends in the failure below.
    auto stripColour = [this] {
        for (QLabel* l : window.findChildren<QLabel*>())
            if (l->autoFillBackground() && l->frameShape() == QFrame::Box && l->width() == 14)
                return grabbed(l).pixel(l->width() / 2, l->height() / 2);
        ADD_FAILURE() << "the strip is not there";
        // This has alpha 0 while grabbed pixels have 255, so it equals none of the expected
        // colours.
        return QRgb(0);
    };
    EXPECT_EQ(stripColour(), qRgb(255, 255, 255)) << "white under the light palette";
    for (const NamedPalette& p : kDarkPalettes) {
        usePalette(paletteOf(p));
        EXPECT_EQ(stripColour(), p.base.rgb()) << p.name;
    }
    // A picked colour is the design's: drawn as it is, whatever the palette.
    form.ClientSwatch.setBackColor(0x00FFFFFF & 0x0000FF00);
    QCoreApplication::processEvents();
    EXPECT_EQ(stripColour(), qRgb(0, 255, 0));
    // The last dark palette is still set, with a base of (24, 24, 37), so white here can only come
    // from the pick and not from the palette.
    form.ClientSwatch.setBackColor(0x00FFFFFF);
    QCoreApplication::processEvents();
    EXPECT_EQ(stripColour(), qRgb(255, 255, 255)) << "a picked white is white";
}

TEST_F(WindowPalette, TheAboutBoxReadsUnderEveryPalette) {
    // Under the light palette the version is in blue, as it always was.
    {
        AboutBox about(&window);
        bool blue = false;
        for (QLabel* l : about.findChildren<QLabel*>())
            blue = blue || l->text().contains(QStringLiteral("#0000ff"));
        EXPECT_TRUE(blue);
    }
    // Pure blue on the neutral window grey is about 1.4:1, so the blue looked for above could not
    // pass the limit here.
    for (const NamedPalette& p : kDarkPalettes) {
        usePalette(paletteOf(p));
        AboutBox about(&window);
        about.show();
        QCoreApplication::processEvents();
        int texts = 0;
        for (const auto& [where, ratio] : textContrasts(&about)) {
            EXPECT_GE(ratio, 4.5) << p.name << ": " << where.toStdString();
            ++texts;
        }
        // An exact count: a text added to the box or taken from it needs this number changed.
        EXPECT_EQ(texts, 2) << p.name;
    }
}

TEST_F(WindowPalette, EveryTextOfTheDialogsContrastsUnderDarkPalettes) {
    for (const NamedPalette& p : kDarkPalettes) {
        usePalette(paletteOf(p));
        // Made anew for each palette, while the Look dialog is the window's own and has to follow
        // from one palette to the next. As a local it is destroyed before its parent window, so it
        // is deleted only once.
        ExportDialog exportDialog(form, storedExportRequest(), &window);
        const struct {
            const char* what;
            QWidget* dialog;
            int texts;  // at least
        } dialogs[] = {{"Export for Web", &exportDialog, 20}, {"Look", window.lookDialog(), 10}};
        for (const auto& d : dialogs) {
            d.dialog->show();
            QCoreApplication::processEvents();
            int texts = 0;
            for (const auto& [where, ratio] : textContrasts(d.dialog)) {
                EXPECT_GE(ratio, 4.5) << p.name << ", " << d.what << ": " << where.toStdString();
                ++texts;
            }
            EXPECT_GE(texts, d.texts) << p.name << ", " << d.what;
            d.dialog->hide();
        }
    }
}
