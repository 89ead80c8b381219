#pragma once
// The window's batch tests: a script of rows with captions of every length and the files they
// clash on, the designs they are made with, and how two batches' files and a form's last row
// are compared.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>

#include "export/design_batch.h"
#include "export/png_writer.h"
#include "io/bitmap_export.h"
#include "io/safe_save.h"
#include "io/files.h"
#include "support/files.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

namespace tessaro::test {

using namespace tessaro;

// Rows with captions of every length, three rows saving to the same file (the last must win),
// a save name the batch refuses and an empty save name.
inline QByteArray script() {
    QByteArray s;
    const char* captions[] = {
        "Home",          "About Us, Ltd", "W",      "Contact", "A much longer caption here",
        "Mixed  Blanks", "123",           "Caf\xe9"};
    for (int i = 0; i < 24; ++i)
        s += "row" + QByteArray::number(i) + "," + captions[i % 8] + "\r\n";
    s += "dup,First\r\n../bad,Refused\r\ndup,Second\r\n,Empty name\r\ndup,Third and "
         "last\r\nrow3.png,As PNG\r\n";
    return s;
}

struct BatchLook {
    const char* name;
    std::function<void(frmTessaro&)> apply;
};

inline const BatchLook kDesigns[] = {
    {"start-up", [](frmTessaro&) {}},
    {"rounded corners, smoothed",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedCorners);
         f.Check2.setValue(1);
     }},
    {"rounded ends, smoothed, coloured backing, shadow down-left",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedEnds);
         f.SelectedColor[kBackingSlot].setColor(makeRgb(64, 128, 255));
         f.shadowType = 2;
         f.DropShadText.setText(QStringLiteral("3"));
         f.Check2.setValue(1);
     }},
    {"rounded + rect, italic, reversed",
     [](frmTessaro& f) {
         f.ShapeOpt.select(kRoundedRect);
         FontSpec font = f.ButtonText[0].font();
         font.size = 13.5f;
         font.italic = true;
         f.ButtonText[0].setFont(font);
         f.Check7.setValue(1);
         f.Check2.setValue(1);
     }},
    {"rectangle gradient, auto width",
     [](frmTessaro& f) { f.ShapeOpt.select(kRectangleGradient); }},
    {"rectangle of a fixed size, flat bevel, smoothed, no auto align",
     [](frmTessaro& f) {
         f.Check4.setValue(0);
         f.Check5.setValue(0);
         f.Check6.setValue(0);
         f.WidthText.setText(QStringLiteral("140"));
         f.HeightText.setText(QStringLiteral("45"));
         f.Check1.setValue(0);
         f.Check2.setValue(1);
     }},
};

// A started form with the design and the script in place.
inline void prepare(StartedForm& s, const BatchLook& d) {
    d.apply(s.form);
    const QString path = s.file(QStringLiteral("script.txt"));
    ASSERT_TRUE(writeBytes(path, script()));
    s.platform.fileAnswers.push_back(path);
    s.form.Command2.press();
    ASSERT_GT(s.form.List1.count(), 25);
}

// The batch made row after row on the form, as a window without a pool would make it: each
// row's caption put on the button, rendered, burnt in and saved into `folder`. The reference
// the window's batch and the pool's are held to.
inline BatchOutcome rowAfterRow(StartedForm& s, const QString& folder) {
    BatchOutcome outcome;
    outcome.folder = folder;
    EXPECT_TRUE(QDir().mkpath(folder));
    SaveOptions quick;
    quick.durable = false;
    quick.followLink = false;
    outcome.rows = s.form.List1.count();
    for (int row = 0; row < outcome.rows; ++row) {
        s.form.TextOnButton.setText(QString());
        s.form.TextOnButton.setText(s.form.List2.items()[row]);
        RenderButton(s.form);
        const bool burned = BurnInText(s.form) && s.form.renderStatus.ok();
        const QString saveName = s.form.List1.items()[row];
        const QString fileName = batchFileName(saveName);
        s.form.ButtonNameLabel.setCaption(fileName);
        QString why = checkBatchSaveName(saveName).reason();
        if (why.isEmpty() && !burned) why = s.form.renderStatus.reason();
        if (why.isEmpty()) {
            // A PNG row is written by the export's own PNG writer: the same pixels as Qt's
            // writer gives, in its own bytes.
            const QString path = folder + u'/' + fileName;
            Status saved;
            if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
                const QImage& image = s.form.ButtonPic.canvas.image();
                const QByteArray png = pngBytes(image, PngEffort::Good);
                const Result<QByteArray> qt = buttonImageBytes(image, QStringLiteral("png"));
                EXPECT_TRUE(qt.ok());
                if (qt.ok()) {
                    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
                              QImage::fromData(*qt).convertToFormat(QImage::Format_RGB32))
                        << fileName.toStdString();
                }
                saved = saveFileSafely(path, png, quick);
            } else {
                saved = saveButtonImage(s.form.ButtonPic.canvas, path, quick);
            }
            if (!saved) why = saved.reason();
        }
        ++outcome.made;
        if (why.isEmpty()) {
            ++outcome.written;
        } else {
            outcome.failures.push_back({row + 1, fileName, why});
        }
    }
    return outcome;
}

inline void expectSameFailures(const BatchOutcome& got, const BatchOutcome& expected) {
    ASSERT_EQ(got.failures.size(), expected.failures.size());
    for (std::size_t i = 0; i < got.failures.size(); ++i) {
        EXPECT_EQ(got.failures[i].row, expected.failures[i].row);
        EXPECT_EQ(got.failures[i].fileName, expected.failures[i].fileName);
        EXPECT_EQ(got.failures[i].reason, expected.failures[i].reason);
    }
}

inline void expectSameFiles(const QString& folder, const QString& expected) {
    const QStringList names = folderEntries(expected);
    ASSERT_FALSE(names.isEmpty());
    ASSERT_EQ(folderEntries(folder), names);
    for (const QString& name : names)
        EXPECT_EQ(readBytes(folder + u'/' + name), readBytes(expected + u'/' + name))
            << name.toStdString();
}

// The form as the last row of the script leaves it.
inline void expectLastRowShown(const StartedForm& s) {
    const qsizetype last = s.form.List1.count() - 1;
    EXPECT_EQ(s.form.TextOnButton.text(), s.form.List2.items()[last]);
    EXPECT_EQ(s.form.ButtonNameLabel.caption(), batchFileName(s.form.List1.items()[last]));
}

inline QStringList scratchFolders(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".scratch-*")}, QDir::AllEntries | QDir::Hidden);
}

}  // namespace tessaro::test
