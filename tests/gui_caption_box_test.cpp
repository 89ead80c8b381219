// The caption box of the real window, offscreen: it behaves as a text box does. Ctrl+Z undoes
// typing, every line stands centred, and Tab moves on to the next control.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "gui/main_window.h"
#include "support/qt_print.h"
#include "ui/handlers.h"

using namespace tessaro;


namespace {

class CaptionBox : public ::testing::Test {
protected:
    void SetUp() override {
        attachHandlers(form);
        platform.setMainWindow(&window);
        window.show();
        StartUp(form);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit = window.findChild<QPlainTextEdit*>(QStringLiteral("TextOnButton"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QApplication::processEvents();
    }

    // Types at the end of the box; a line break is the Return key.
    void typeAtEnd(const QString& text) {
        edit->moveCursor(QTextCursor::End);
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines[i]);
        }
    }

    // Where each line of the box stands: the space left of its text and right of it.
    std::vector<std::pair<double, double>> lineMargins() const {
        std::vector<std::pair<double, double>> margins;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRectF ink = line.naturalTextRect();
                margins.emplace_back(ink.left() - line.x(), line.x() + line.width() - ink.right());
            }
        }
        return margins;
    }

    QtPlatform platform;
    frmTessaro form{platform};
    MainWindow window{form, platform};
    QPlainTextEdit* edit = nullptr;
};

}  // namespace

TEST_F(CaptionBox, CtrlZUndoesTyping) {
    const QString start = form.TextOnButton.text();
    ASSERT_EQ(start, QStringLiteral("Tessaro v1.0"));
    typeAtEnd(QStringLiteral(" beta"));
    EXPECT_EQ(form.TextOnButton.text(), start + QStringLiteral(" beta"));
    EXPECT_EQ(form.ButtonText[0].caption(), start + QStringLiteral(" beta")) << "typing renders";

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), start);
    EXPECT_EQ(form.TextOnButton.text(), start) << "the undone text is the caption";
    EXPECT_EQ(form.ButtonText[0].caption(), start);

    // Redo brings the typing back, a line typed with Enter included.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.TextOnButton.text(), start + QStringLiteral(" beta"));
    typeAtEnd(QStringLiteral("\nX"));
    EXPECT_EQ(form.TextOnButton.text(), start + QStringLiteral(" beta\r\nX"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form.TextOnButton.text().endsWith(QStringLiteral("X")));
}

TEST_F(CaptionBox, EveryLineIsCentred) {
    const QString captions[] = {
        QStringLiteral("Tessaro v1.0"),
        QStringLiteral("A\r\nA longer line"),
        QStringLiteral("Home\r\n\r\nAbout us"),
    };
    for (const QString& caption : captions) {
        form.TextOnButton.setText(caption);  // written by the program, as a script row does
        QApplication::processEvents();
        const auto margins = lineMargins();
        ASSERT_EQ(static_cast<int>(margins.size()), caption.count(QStringLiteral("\r\n")) + 1);
        for (auto [left, right] : margins) {
            EXPECT_NEAR(left, right, 1.0) << caption.toStdString();
            EXPECT_GT(left + right, 0.0) << "a line fills the box";
        }
    }
    // A line the user types is centred too.
    typeAtEnd(QStringLiteral("\nHi"));
    const auto margins = lineMargins();
    EXPECT_NEAR(margins.back().first, margins.back().second, 1.0);
    EXPECT_GT(margins.back().first, 10.0);
}

TEST_F(CaptionBox, TabMovesToTheNextControl) {
    const QString before = form.TextOnButton.text();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(form.TextOnButton.text(), before) << "no tab character in the caption";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("TextFrameFont"));
}
