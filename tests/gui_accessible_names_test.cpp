// What assistive technology is told about the window, read through Qt's accessibility
// interfaces offscreen: every control that takes the focus has a name of its own without
// blanks around it, the controls the window draws itself have the roles of what they do, the
// names and states follow the design (a swatch's colour, the chosen shadow picture, the
// button's size), and the labels take Alt with their underlined letter to their boxes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "gui/accessible_names.h"
#include "support/shown_window.h"

using namespace tessaro;

namespace {

class AccessibleNames : public tessaro::test::ShownWindow {
  protected:
    QWidget* named(const QString& name) {
        QWidget* w = window.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QAccessibleInterface* iface(const QString& name) {
        QWidget* w = named(name);
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    QString accessibleName(const QString& name) {
        QAccessibleInterface* i = iface(name);
        return i ? i->text(QAccessible::Name) : QString();
    }
};

}  // namespace

TEST_F(AccessibleNames, EveryFocusableControlHasItsOwnTrimmedName) {
    // A control that takes the focus is something to act on, never a bare frame or filler.
    const QList<QAccessible::Role> acting{QAccessible::Button,   QAccessible::RadioButton,
                                          QAccessible::CheckBox, QAccessible::EditableText,
                                          QAccessible::List,     QAccessible::ScrollBar,
                                          QAccessible::Pane};
    QMap<QString, QString> seen;  // name in lower case -> the control's object name
    int controls = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window)) continue;
        ++controls;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr);
        const QString name = i->text(QAccessible::Name);
        const QString where = w->objectName().isEmpty()
                                  ? (w->parentWidget()->objectName() + QStringLiteral("/") +
                                     QString::fromLatin1(w->metaObject()->className()))
                                  : w->objectName();
        EXPECT_FALSE(name.isEmpty()) << where.toStdString() << " has no name";
        EXPECT_EQ(name, name.trimmed()) << where.toStdString() << " has blanks around its name";
        EXPECT_FALSE(seen.contains(name.toLower()))
            << where.toStdString() << " and " << seen.value(name.toLower()).toStdString()
            << " are both \"" << name.toStdString() << "\"";
        seen.insert(name.toLower(), where);
        EXPECT_TRUE(acting.contains(i->role())) << where.toStdString() << " has role " << i->role();
    }
    EXPECT_GT(controls, 40) << "the window's controls were found";
    // The table names only controls the window has.
    for (const AccessibleName& n : accessibleNames())
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(n.control)), nullptr) << n.control;
}

TEST_F(AccessibleNames, ControlsAreNamedByTheirLabelsAndCaptionsWithoutBlanks) {
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"WidthText", "Width"},
        {"HeightText", "Height"},
        {"BevelSize", "Bevel Size"},
        {"IncTxt", "Increment Value"},
        {"DropShadText", "Drop Shadow Depth"},
        {"TextOnButton", "Text to appear on the button"},
        {"List2", "Text To Appear On The Button, script list"},
        {"List1", "Button Save Name, script list"},
        {"Check7", "Reverse Colours"},
        {"Check6", "Auto Align Text"},
        {"DropButton(0)", "Shadow right and below"},
        {"DropButton(3)", "Shadow right and above"},
        {"ClientPic", "Imported picture"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessibleName(QLatin1String(c.control)), QLatin1String(c.name)) << c.control;
    // The captions on screen keep their blanks.
    EXPECT_EQ(window.findChild<QAbstractButton*>(QStringLiteral("Check7"))->text(),
              QStringLiteral("  Reverse Colours"));

    // The arrows of the nudge spinners say which way they move the caption.
    QStringList arrows;
    for (const char* spinner : {"UpDown1", "UpDown2"})
        for (QAbstractButton* b : named(QLatin1String(spinner))->findChildren<QAbstractButton*>())
            arrows << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    arrows.sort();
    EXPECT_EQ(arrows,
              (QStringList{QStringLiteral("Nudge text down"), QStringLiteral("Nudge text left"),
                           QStringLiteral("Nudge text right"), QStringLiteral("Nudge text up")}));
}

TEST_F(AccessibleNames, ControlsTheWindowDrawsHaveTheRolesOfWhatTheyDo) {
    const struct {
        const char* control;
        QAccessible::Role role;
    } cases[] = {
        {"SelectedColor(0)", QAccessible::Button},   {"SelectedColor(4)", QAccessible::Button},
        {"SelectedColor(6)", QAccessible::Button},   {"DropButton(0)", QAccessible::RadioButton},
        {"DropButton(3)", QAccessible::RadioButton}, {"Picture1", QAccessible::Graphic},
        {"ClientPic", QAccessible::Graphic},         {"WidthText", QAccessible::EditableText},
        {"TextOnButton", QAccessible::EditableText}, {"List2", QAccessible::List},
        {"Check7", QAccessible::CheckBox},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* i = iface(QLatin1String(c.control));
        ASSERT_NE(i, nullptr) << c.control;
        EXPECT_EQ(i->role(), c.role) << c.control;
    }
}

TEST_F(AccessibleNames, SwatchNameFollowsItsColour) {
    const struct {
        int slot;
        RgbColor color;
        const char* name;
    } cases[] = {
        {kBevelSlot, makeRgb(0, 255, 255), "Bevel colour, #00FFFF"},
        {kHiLightSlot, makeRgb(0x12, 0xAB, 0x0F), "Hi-light colour, #12AB0F"},
        {kBackingSlot, makeRgb(255, 0, 0), "Backing colour, #FF0000"},
        {kTextShadowSlot, makeRgb(1, 2, 3), "Text shadow colour, #010203"},
    };
    for (const auto& c : cases) {
        form.SelectedColor[static_cast<std::size_t>(c.slot)].setColor(c.color);
        EXPECT_EQ(accessibleName(QStringLiteral("SelectedColor(%1)").arg(c.slot)),
                  QLatin1String(c.name));
    }
    // Every swatch names its slot alone, with the colour it holds now.
    for (int slot = 0; slot < static_cast<int>(form.SelectedColor.size()); ++slot)
        EXPECT_EQ(accessibleName(QStringLiteral("SelectedColor(%1)").arg(slot)),
                  swatchAccessibleName(slot, form.slotColor(slot)));
}

TEST_F(AccessibleNames, SwatchPressActionSelectsItsSlot) {
    // With Extract Image Colours ticked a click on a swatch only makes it the slot picked
    // colours go to; the press action does what the click does.
    form.Check3.setValue(1);
    for (int slot : {kShadowSlot, kTextSlot}) {
        QAccessibleInterface* i = iface(QStringLiteral("SelectedColor(%1)").arg(slot));
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->actionInterface(), nullptr);
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(form.currentSlot, slot);
    }
}

TEST_F(AccessibleNames, ShadowPicturesAreRadioButtonsCheckedByTheChoice) {
    auto checkedOnes = [this] {
        QList<int> out;
        for (int i = 0; i < 4; ++i) {
            const QAccessible::State s = iface(QStringLiteral("DropButton(%1)").arg(i))->state();
            EXPECT_TRUE(s.checkable);
            if (s.checked) out << i;
        }
        return out;
    };
    EXPECT_EQ(checkedOnes(), QList<int>{form.shadowType});
    // Chosen by a click, and through the radio button's toggle action.
    for (int kind : {2, 3, 0}) {
        form.DropButton[static_cast<std::size_t>(kind)].click();
        EXPECT_EQ(checkedOnes(), QList<int>{kind});
    }
    QAccessibleInterface* second = iface(QStringLiteral("DropButton(1)"));
    second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form.shadowType, 1);
    EXPECT_EQ(checkedOnes(), QList<int>{1});
}

TEST_F(AccessibleNames, PreviewIsNamedByTheButtonsSize) {
    const QString before = accessibleName(QStringLiteral("Picture1"));
    EXPECT_EQ(before,
              previewAccessibleName(form.ButtonPic.canvas.width(), form.ButtonPic.canvas.height()));
    form.Check4.setValue(1);
    form.TextOnButton.setText(QStringLiteral("A much longer caption than before"));
    const QString after = accessibleName(QStringLiteral("Picture1"));
    EXPECT_EQ(after,
              previewAccessibleName(form.ButtonPic.canvas.width(), form.ButtonPic.canvas.height()));
    EXPECT_NE(after, before) << "the wider button renamed the preview";
    EXPECT_TRUE(after.startsWith(QStringLiteral("Button preview, "))) << after.toStdString();
}

TEST_F(AccessibleNames, LabelsTakeTheirLettersToTheirBoxes) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The width box takes typing while Auto Width Button is unticked.
    form.Check4.setValue(0);
    QCoreApplication::processEvents();
    for (const LabelBuddy& b : labelBuddies()) {
        auto* label = window.findChild<QLabel*>(QLatin1String(b.label));
        ASSERT_NE(label, nullptr) << b.label;
        EXPECT_EQ(label->buddy(), named(QLatin1String(b.control))) << b.label;
    }
    const struct {
        const char* label;
        const char* caption;
        Qt::Key key;
        const char* control;
    } cases[] = {
        {"Label1_13", "Width", Qt::Key_W, "WidthText"},
        {"Label1_7", "Bevel Size", Qt::Key_B, "BevelSize"},
        {"Label2", "Increment Value", Qt::Key_I, "IncTxt"},
        {"TextLabel_0", "Drop Shadow Depth", Qt::Key_D, "DropShadText"},
    };
    for (const auto& c : cases) {
        // The letter is underlined, the words on screen are the same.
        const QString text = window.findChild<QLabel*>(QLatin1String(c.label))->text();
        EXPECT_EQ(QString(text).remove(u'&'), QLatin1String(c.caption));
        EXPECT_TRUE(text.contains(u'&')) << c.label;
        named(QStringLiteral("TextFrameFont"))->setFocus();
        QTest::keyClick(&window, c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), named(QLatin1String(c.control))) << c.label;
    }
}
