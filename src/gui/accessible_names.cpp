#include "gui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <QWidget>

#include "model/design_fields.h"
#include "model/form.h"

namespace tessaro {

// The window's texts of this file, translated under the name of their context.
namespace {
struct NameText {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};
}  // namespace

namespace {

// The role a widget that draws itself plays for assistive technology, kept on the widget so
// that the interface made for it (whenever a screen reader first asks) knows it.
constexpr const char* kRoleProperty = "tessaroAccessibleRole";
// Whether a widget in the radio button role is the chosen one of its group.
constexpr const char* kCheckedProperty = "tessaroAccessibleChecked";

// A widget that draws itself as a button, a radio button or a picture: its role, the checked
// state of a radio button, and the action of a button that acts as Space on it (a click).
class RoleAccessible : public QAccessibleWidget {
  public:
    RoleAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A widget that passes the focus on (a box's viewport) is not a second focused object
        // beside the one it passes it to.
        if (widget()->focusProxy()) s.focused = s.focusable = false;
        if (role() == QAccessible::RadioButton) {
            s.checkable = true;
            s.checked = widget()->property(kCheckedProperty).toBool();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (const QString own = ownAction(); !own.isEmpty()) names.prepend(own);
        return names;
    }

    void doAction(const QString& name) override {
        if (name.isEmpty() || name != ownAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled()) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QCoreApplication::sendEvent(widget(), &release);
    }

  private:
    // A button is pressed, a radio button toggled, as Qt's own buttons are; a picture has no
    // action.
    QString ownAction() const {
        if (role() == QAccessible::Button) return pressAction();
        if (role() == QAccessible::RadioButton) return toggleAction();
        return QString();
    }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object),
                              static_cast<QAccessible::Role>(role.toInt()));
}

// Gives `w` its role. An interface made for it before (with the widget's plain role) is
// dropped, so that the next question makes it again with this one.
void setRole(QWidget* w, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
    w->setProperty(kRoleProperty, static_cast<int>(role));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface && !dynamic_cast<RoleAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Names the widget only when the name differs, so that a screen reader hears of real changes.
void rename(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

QWidget* child(QWidget* window, const QString& name) {
    return window->findChild<QWidget*>(name);
}

const char* const kSlotNames[] = {QT_TRANSLATE_NOOP("AccessibleNames", "Bevel colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Hi-light colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Shadow colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Backing colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Inlay colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Text colour"),
                                  QT_TRANSLATE_NOOP("AccessibleNames", "Text shadow colour")};
constexpr int kSlots = static_cast<int>(sizeof kSlotNames / sizeof kSlotNames[0]);

// A caption without the blanks around it and without its mnemonic marks ("&&" is an ampersand).
QString plainCaption(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out.trimmed();
}

}  // namespace

const std::vector<AccessibleName>& accessibleNames() {
    static const std::vector<AccessibleName> names{
        {"WidthText", QT_TRANSLATE_NOOP("AccessibleNames", "Width")},
        {"HeightText", QT_TRANSLATE_NOOP("AccessibleNames", "Height")},
        {"BevelSize", QT_TRANSLATE_NOOP("AccessibleNames", "Bevel Size")},
        {"TextOnButton", QT_TRANSLATE_NOOP("AccessibleNames", "Text to appear on the button")},
        {"IncTxt", QT_TRANSLATE_NOOP("AccessibleNames", "Increment Value")},
        {"UpDown2", QT_TRANSLATE_NOOP("AccessibleNames", "Nudge text left or right")},
        {"UpDown1", QT_TRANSLATE_NOOP("AccessibleNames", "Nudge text up or down")},
        {"DropButton(0)", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow right and below")},
        {"DropButton(1)", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow left and below")},
        {"DropButton(2)", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow left and above")},
        {"DropButton(3)", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow right and above")},
        {"DropShadText", QT_TRANSLATE_NOOP("AccessibleNames", "Drop Shadow Depth")},
        // The lists by their headings; the caption box above already says "Text to appear on
        // the button", so the lists also say what they are.
        {"List2",
         QT_TRANSLATE_NOOP("AccessibleNames", "Text To Appear On The Button, script list")},
        {"List1", QT_TRANSLATE_NOOP("AccessibleNames", "Button Save Name, script list")},
        {"ClientPic", QT_TRANSLATE_NOOP("AccessibleNames", "Imported picture")},
        {"HScroll1", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll the picture left and right")},
        {"VScroll1", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll the picture up and down")},
    };
    return names;
}

const std::vector<AccessibleName>& lookAccessibleNames() {
    // The colour buttons are named by what they colour and the colour (gui/look_dialog.cpp);
    // the check boxes by their captions.
    static const std::vector<AccessibleName> names{
        {"LookCornerRadius", QT_TRANSLATE_NOOP("AccessibleNames", "Corner radius")},
        {"LookOutline", QT_TRANSLATE_NOOP("AccessibleNames", "Outline width")},
        {"LookTextShadowBlur", QT_TRANSLATE_NOOP("AccessibleNames", "Caption shadow blur")},
        {"LookBoxShadow", QT_TRANSLATE_NOOP("AccessibleNames", "Soft shadow")},
        {"LookShadowX", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow across")},
        {"LookShadowY", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow down")},
        {"LookShadowBlur", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow blur")},
        {"LookShadowSpread", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow spread")},
        {"LookShadowAlpha", QT_TRANSLATE_NOOP("AccessibleNames", "Shadow alpha")},
        {"LookContrast", QT_TRANSLATE_NOOP("AccessibleNames", "Caption contrast as drawn")},
    };
    return names;
}

const std::vector<LabelBuddy>& labelBuddies() {
    // Underlined letters only where the label starts with a letter no other control or menu
    // of the window uses (the menus take F, E, V, A and H).
    static const std::vector<LabelBuddy> buddies{
        {"Label1_13", "WidthText", 0},
        {"Label1_14", "HeightText", -1},
        {"Label1_7", "BevelSize", 0},
        {"Label1_0", "SelectedColor(0)", -1},
        {"Label1_1", "SelectedColor(1)", -1},
        {"Label1_2", "SelectedColor(2)", -1},
        {"Label1_3", "SelectedColor(3)", -1},
        {"Label1_4", "SelectedColor(4)", -1},
        {"Label2", "IncTxt", 0},
        {"Label1_5", "SelectedColor(5)", -1},
        {"Label1_6", "SelectedColor(6)", -1},
        {"TextLabel_0", "DropShadText", 0},
        {"Label1_10", "List2", -1},
        {"Label1_9", "List1", -1},
    };
    return buddies;
}

void applyAccessibleNames(QWidget* window, const std::vector<AccessibleName>& names) {
    for (const AccessibleName& n : names)
        for (QWidget* w : window->findChildren<QWidget*>(QLatin1String(n.control)))
            rename(w, NameText::tr(n.name));
}

QString swatchAccessibleName(int slot, RgbColor color) {
    const QString slotName =
        slot >= 0 && slot < kSlots ? NameText::tr(kSlotNames[slot]) : NameText::tr("Colour");
    return slotName + QStringLiteral(", ") + colourText(color);
}

QString previewAccessibleName(int width, int height) {
    return NameText::tr("Button preview, %1 by %2 pixels").arg(width).arg(height);
}

void applyAccessibleNames(QWidget* window, frmTessaro& form) {
    // Buttons and check boxes are announced by their captions without the blanks some of the
    // captions start with ("  Reverse Colours").
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString plain = plainCaption(b->text());
        if (!plain.isEmpty() && plain != QString(b->text()).remove(u'&'))
            b->setAccessibleName(plain);
    }

    for (const AccessibleName& n : accessibleNames())
        for (QWidget* w : window->findChildren<QWidget*>(QLatin1String(n.control)))
            rename(w, NameText::tr(n.name));

    // The letters the menu bar underlines; a label's letter is one none of them (nor another
    // label) takes. The English labels' letters are free as they stand; a translated label whose
    // letter is taken underlines its first free letter instead, or none.
    QSet<QChar> taken;
    const auto underlined = [](const QString& text) {
        const qsizetype amp = text.indexOf(u'&');
        return amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toLower() : QChar();
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions())
            if (const QChar c = underlined(a->text()); !c.isNull()) taken.insert(c);
    for (const LabelBuddy& b : labelBuddies()) {
        auto* label = window->findChild<QLabel*>(QLatin1String(b.label));
        QWidget* control = child(window, QLatin1String(b.control));
        if (!label || !control) continue;
        const QString text = label->text();
        if (text.contains(u'&')) {
            taken.insert(underlined(text));
        } else if (b.mnemonic >= 0 && b.mnemonic < text.size()) {
            qsizetype at = b.mnemonic;
            const auto free = [&](qsizetype i) {
                return text[i].isLetter() && !taken.contains(text[i].toLower());
            };
            if (!free(at)) {
                at = -1;
                for (qsizetype i = 0; i < text.size() && at < 0; ++i)
                    if (free(i)) at = i;
            }
            if (at >= 0) {
                taken.insert(text[at].toLower());
                label->setText(QString(text).insert(at, u'&'));
            }
        }
        label->setBuddy(control);
    }

    // The arrows of the nudge spinners by the way each moves the caption.
    for (const char* spinner : {"UpDown1", "UpDown2"}) {
        QWidget* w = child(window, QLatin1String(spinner));
        if (!w) continue;
        for (QToolButton* arrow : w->findChildren<QToolButton*>()) {
            switch (arrow->arrowType()) {
                case Qt::UpArrow:
                    rename(arrow, NameText::tr("Nudge text up"));
                    break;
                case Qt::DownArrow:
                    rename(arrow, NameText::tr("Nudge text down"));
                    break;
                case Qt::LeftArrow:
                    rename(arrow, NameText::tr("Nudge text left"));
                    break;
                case Qt::RightArrow:
                    rename(arrow, NameText::tr("Nudge text right"));
                    break;
                case Qt::NoArrow:
                    break;
            }
        }
    }

    // Each swatch is a button named by its slot and its colour, whenever the colour changes.
    for (int i = 0; i < kSlots && i < static_cast<int>(form.SelectedColor.size()); ++i) {
        QWidget* w = child(window, QStringLiteral("SelectedColor(%1)").arg(i));
        if (!w) continue;
        setRole(w, QAccessible::Button);
        ColorSwatch& swatch = form.SelectedColor[static_cast<std::size_t>(i)];
        const auto sync = [swatchWidget = QPointer<QWidget>(w), &swatch, i] {
            if (swatchWidget) rename(swatchWidget, swatchAccessibleName(i, swatch.color()));
        };
        swatch.changed.connect(sync);
        sync();
    }

    // The shadow pictures are one group of radio buttons: the chosen kind is the checked one,
    // whether the user clicked it or a template or undo chose it (the green marker moves to it
    // either way).
    QVector<QPointer<QWidget>> drops;
    for (std::size_t i = 0; i < form.DropButton.size(); ++i) {
        QWidget* w = child(window, QStringLiteral("DropButton(%1)").arg(i));
        if (!w) continue;
        w->setProperty(kCheckedProperty, form.shadowType == static_cast<int>(i));
        setRole(w, QAccessible::RadioButton);
        drops << w;
    }
    form.Shape2.changed.connect([drops, &form] {
        for (int i = 0; i < drops.size(); ++i) {
            QWidget* w = drops[i];
            const bool checked = form.shadowType == i;
            if (!w || w->property(kCheckedProperty).toBool() == checked) continue;
            w->setProperty(kCheckedProperty, checked);
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(w, changed);
            QAccessible::updateAccessibility(&event);
        }
    });

    // The preview is a picture named by the button's size; the picture viewer a picture too.
    if (QWidget* preview = child(window, QStringLiteral("Picture1"))) {
        setRole(preview, QAccessible::Graphic);
        const auto sync = [w = QPointer<QWidget>(preview), &form] {
            if (w)
                rename(w, previewAccessibleName(form.ButtonPic.canvas.width(),
                                                form.ButtonPic.canvas.height()));
        };
        form.ButtonPic.changed.connect(sync);
        form.rendered.connect(sync);
        sync();
    }
    if (QWidget* viewer = child(window, QStringLiteral("ClientPic")))
        setRole(viewer, QAccessible::Graphic);
    if (QWidget* area = child(window, QStringLiteral("PreviewArea")))
        setRole(area, QAccessible::Pane);
    markFocusProxies(window);
}

void markFocusProxies(QWidget* window) {
    // The viewports of the scrolling boxes and areas pass the focus to their box; the lists
    // (whose viewport is the list itself to a screen reader) are left as Qt makes them.
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
        if (qobject_cast<QAbstractItemView*>(area)) continue;
        if (QWidget* viewport = area->viewport(); viewport && viewport->focusProxy())
            setRole(viewport, QAccessible::Client);
    }
}

}  // namespace tessaro
