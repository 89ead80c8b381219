/*
 * Checks that the panel built by buildFilesPanel puts its widgets at fixed places and keeps them
 * in step with the form's controls. FilesWindow joins a started form to the widget that holds the
 * panel, and the tests change one side and read the other. A row chosen or scrolled in the
 * captions list goes to the form, and from there to the names list. Rows are loaded into the form
 * after the panel is built, so they reach the widgets only as changes. The last test needs no
 * panel: it ties one command button to a push button directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "gui/files_panel.h"
#include "support/started_form.h"

using namespace tessaro;
using tessaro::test::StartedForm;

namespace {

// The form is declared before `client`, so it is destroyed after it: the panel's widgets never
// outlive the controls they mirror.
struct FilesWindow {
    StartedForm s;
    QWidget client;
    FilesWindow() {
        client.resize(632, 612);
        buildFilesPanel(&client, s.form);
        client.show();
    }
    template <typename W>
    W* find(const char* name) {
        return client.findChild<W*>(QLatin1String(name));
    }
    // Row i of both lists belongs together: row 3 is "name3" in List1 and "Caption 3" in List2.
    void loadRows(int n) {
        s.form.List1.clear();
        s.form.List2.clear();
        for (int i = 0; i < n; ++i) {
            s.form.List1.addItem(QStringLiteral("name%1").arg(i));
            s.form.List2.addItem(QStringLiteral("Caption %1").arg(i));
        }
    }
};

}  // namespace

TEST(FilesPanel, ControlsStandAtTheirPlaces) {
    FilesWindow p;
    const struct { const char* name; QRect place; } places[] = {
        {"Label1_11", {8, 8, 77, 16}},      {"ButtonNameLabel", {88, 8, 185, 16}},
        {"Label1_12", {8, 28, 77, 16}},     {"ButtonTempLabel", {88, 28, 185, 16}},
        {"Label1_10", {280, 8, 169, 17}},   {"List2", {280, 28, 169, 173}},
        {"Label1_9", {456, 8, 169, 17}},    {"List1", {456, 28, 169, 173}},
        {"Command5", {280, 204, 169, 17}},  {"Command3", {456, 204, 169, 17}}};
    for (auto c : places) {
        // Looked up as plain QWidget, so one table can cover labels, lists and buttons.
        QWidget* w = p.find<QWidget>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(p.find<QLabel>("Label1_10")->text(), QStringLiteral("Text To Appear On The Button"));
    EXPECT_EQ(p.find<QLabel>("Label1_9")->text(), QStringLiteral("Button Save Name"));
    EXPECT_EQ(p.find<QLabel>("Label1_11")->text(), QStringLiteral("Button Name"));
    EXPECT_EQ(p.find<QLabel>("Label1_12")->text(), QStringLiteral("Button Template"));
    EXPECT_EQ(p.find<QLabel>("ButtonTempLabel")->text(), QStringLiteral("Welome.but"));
    EXPECT_EQ(p.find<QLabel>("ButtonTempLabel")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(p.find<QPushButton>("Command5")->text(), QStringLiteral("Save Current Button As BMP"));
    EXPECT_EQ(p.find<QPushButton>("Command3")->text(), QStringLiteral("Batch All Buttons from Script File"));

    // Changed after the panel was built, to show that the label follows the form and does not just
    // copy its first caption.
    p.s.form.ButtonTempLabel.setCaption(QStringLiteral("other.but"));
    EXPECT_EQ(p.find<QLabel>("ButtonTempLabel")->text(), QStringLiteral("other.but"));
}

TEST(FilesPanel, ListsMirrorTheFormBothWays) {
    FilesWindow p;
    auto* list2 = p.find<QListWidget>("List2");
    auto* list1 = p.find<QListWidget>("List1");
    // Forty rows are far more than a list 173 pixels high can show, which leaves the scroll bars
    // room for the positions 12 and 20 used below.
    p.loadRows(40);
    ASSERT_EQ(list2->count(), 40);
    EXPECT_EQ(list1->item(3)->text(), QStringLiteral("name3"));
    EXPECT_EQ(list2->currentRow(), -1);

    // A row chosen in the widget is a click of List2: the caption goes onto the button.
    list2->setCurrentRow(5);
    EXPECT_EQ(p.s.form.List2.selected(), 5);
    EXPECT_EQ(p.s.form.TextOnButton.text(), QStringLiteral("Caption 5"));
    EXPECT_EQ(p.s.form.ButtonNameLabel.caption(), QStringLiteral("name5"));
    // (A list without the focus shows its row selected, not as its current row.)
    ASSERT_EQ(list1->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list1->selectionModel()->selectedRows().first().row(), 5) << "List1 follows through the form";
    EXPECT_EQ(p.find<QLabel>("ButtonNameLabel")->text(), QStringLiteral("name5"));

    // Scrolling the captions list scrolls the names list; not the other way round.
    list2->verticalScrollBar()->setValue(12);
    EXPECT_EQ(p.s.form.List2.topIndex(), 12);
    EXPECT_EQ(p.s.form.List1.topIndex(), 12);
    EXPECT_EQ(list1->verticalScrollBar()->value(), 12);
    // The names list may move by itself: List2 has to stay at 12 in the form and in its widget.
    list1->verticalScrollBar()->setValue(20);
    EXPECT_EQ(p.s.form.List2.topIndex(), 12);
    EXPECT_EQ(list2->verticalScrollBar()->value(), 12);

    // A new script empties and refills the widgets.
    p.loadRows(2);
    // Row 5 was selected and the list scrolled to 12, and neither exists among two rows, so the
    // refill has to end with no current row.
    EXPECT_EQ(list2->count(), 2);
    EXPECT_EQ(list2->item(1)->text(), QStringLiteral("Caption 1"));
    EXPECT_EQ(list2->currentRow(), -1);
}

TEST(FilesPanel, CommandButtonsPressTheirFormButtons) {
    QWidget parent;
    CommandButton button(QStringLiteral("Save Template"));
    int presses = 0;
    // Counts on the form's side, so the click on the widget has to travel through to the
    // CommandButton, exactly once.
    button.click.connect([&] { ++presses; });
    QPushButton* w = makeCommandButton(&parent, button, {8, 300, 113, 17});
    EXPECT_EQ(w->text(), QStringLiteral("Save Template"));
    EXPECT_EQ(w->geometry(), QRect(8, 300, 113, 17));
    w->click();
    EXPECT_EQ(presses, 1);
}
