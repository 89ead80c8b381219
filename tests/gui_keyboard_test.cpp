// The keyboard on the real window offscreen: Tab reaches every control in reading order (the
// button settings, the text settings, the script lists and their buttons, the colour
// extraction, the preview area), and the colour swatches and shadow pictures take the focus,
// show it, and act on Space or Enter as on a click.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "gui/main_window.h"
#include "support/shown_window.h"
#include "gui/preview.h"
#include "ui/handlers.h"

using namespace tessaro;

namespace {

class Keyboard : public tessaro::test::ShownWindow {
protected:
    void SetUp() override {
        ShownWindow::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
    }
    QWidget* named(const QString& name) {
        QWidget* w = window.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The widgets Tab visits from `first`, once round.
    std::vector<QWidget*> tabRound(QWidget* first) {
        first->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        std::vector<QWidget*> seen{QApplication::focusWidget()};
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == seen.front()) break;
            seen.push_back(now);
        }
        return seen;
    }

};

QString nameOf(QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    QString n = w->objectName();
    for (QWidget* p = w->parentWidget(); n.isEmpty() && p; p = p->parentWidget())
        n = p->objectName() + QStringLiteral("/") + w->metaObject()->className();
    return n;
}

}  // namespace

TEST_F(Keyboard, TabReachesEveryControlInReadingOrder) {
    // A picture larger than the viewer, so that its scroll bars show.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(QImage(300, 300, QImage::Format_RGB32).save(picture));
    ASSERT_TRUE(ImportPictureFile(form, picture));
    QCoreApplication::processEvents();
    const std::vector<QWidget*> round = tabRound(named(QStringLiteral("ShapeOpt(0)")));
    QStringList names;
    for (QWidget* w : round) names << nameOf(w);
    // Every control a mouse can use is on the round, once.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled()) continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) ||
                             w->inherits("tessaro::SwatchWidget") ||
                             w->inherits("tessaro::DropKindWidget") ||
                             w->objectName() == QLatin1String("HScroll1") ||
                             w->objectName() == QLatin1String("VScroll1");
        if (!control || (qobject_cast<QAbstractButton*>(w) &&
                         w->objectName().startsWith(QStringLiteral("ShapeOpt"))))
            continue;  // the shapes are one stop: the arrows move between them
        EXPECT_EQ(std::count(round.begin(), round.end(), w), 1)
            << nameOf(w).toStdString() << " in " << names.join(u' ').toStdString();
    }
    // Reading order: each of these comes after the one before.
    const char* order[] = {
        "ShapeOpt(0)",   "Check1",        "BevelSize",     "SelectedColor(0)", "SelectedColor(4)",
        "Command2",      "TextOnButton",  "TextFrameFont", "IncTxt",           "SelectedColor(5)",
        "DropButton(0)", "DropButton(3)", "DropShadText",  "Command5",         "Command3",
        "Check3",        "Command6",      "HScroll1",      "VScroll1",         "PreviewArea"};
    int last = -1;
    for (const char* n : order) {
        const auto at = std::find(round.begin(), round.end(), named(QLatin1String(n)));
        ASSERT_NE(at, round.end()) << n << " not reached: " << names.join(u' ').toStdString();
        const int index = static_cast<int>(at - round.begin());
        EXPECT_GT(index, last) << n << " out of order: " << names.join(u' ').toStdString();
        last = index;
    }
}

TEST_F(Keyboard, SwatchesAndShadowPicturesTakeFocusShowItAndActOnSpaceOrEnter) {
    // With picking on, a click on a swatch makes it the slot picked colours go to (no dialog).
    form.Check3.setValue(1);
    QCoreApplication::processEvents();
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int slot = 0; slot < 7; ++slot) {
        QWidget* w = named(QStringLiteral("SelectedColor(%1)").arg(slot));
        window.findChild<QWidget*>(QStringLiteral("Check3"))->setFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->hasFocus()) << slot;
        EXPECT_NE(w->grab().toImage(), unfocused) << "swatch " << slot << " shows its focus";
        form.currentSlot = slot == 0 ? 1 : 0;
        QTest::keyClick(w, keys[slot % 3]);
        EXPECT_EQ(form.currentSlot, slot) << "key " << keys[slot % 3];
    }
    for (int kind : {3, 1, 0, 2}) {
        QWidget* w = named(QStringLiteral("DropButton(%1)").arg(kind));
        named(QStringLiteral("DropShadText"))->setFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->hasFocus()) << kind;
        EXPECT_NE(w->grab().toImage(), unfocused)
            << "shadow picture " << kind << " shows its focus";
        QTest::keyClick(w, keys[kind % 3]);
        EXPECT_EQ(form.shadowType, kind);
    }
    // Other keys do nothing there.
    QWidget* w = named(QStringLiteral("DropButton(1)"));
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A);
    EXPECT_EQ(form.shadowType, 2);
}
