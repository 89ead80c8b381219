/*
 * Checks that a button design survives the trip through a template file, and what happens when the
 * file or the save goes wrong. The tests drive a started form: a path is queued as the next dialog
 * answer, Command1 saves to it or Command4 opens it, and the form's fields, messages and dialog
 * requests are then compared. Where the exact stopping point matters, loadTemplate is called
 * directly, because its result carries the record number and the reason. Damaged files are made
 * from templateText output with one record swapped. Record numbers count from 1, while list
 * indexes count from 0.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <signal.h>
#include <sys/resource.h>

#include "io/files.h"
#include "model/text_codec.h"
#include "support/started_form.h"
#include "ui/file_actions.h"

using namespace tessaro;
using tessaro::test::folderEntries;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// A design unlike the start-up one in every stored value.
void setDistinctDesign(frmTessaro& f, const QString& caption) {
    // The automatic sizes go off before the width and height are typed, so that fitting the button
    // to its text cannot replace 90 and 40.
    f.Check4.setValue(0);
    f.Check5.setValue(0);
    f.WidthText.setText(QStringLiteral("90"));
    f.HeightText.setText(QStringLiteral("40"));
    f.ShapeOpt.select(kRoundedCorners);
    f.Check1.setValue(0);
    // The one switch of the five stored ones that ends up on, which the round trip test relies on
    // when it expects 1 for Check2 and 0 for the others.
    f.Check2.setValue(1);
    f.Check6.setValue(0);
    f.BevelSize.setText(QStringLiteral("5"));
    // The 21 bytes are all different, so a swapped slot or a swapped colour channel cannot pass
    // unnoticed.
    const RgbColor colors[7] = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112, 0x131415};
    for (int i = 0; i < 7; ++i) f.SelectedColor[static_cast<std::size_t>(i)].setColor(colors[i]);
    f.TextOnButton.setText(caption);
    FontSpec font;
    font.name = QStringLiteral("Liberation Serif");
    // 9.75, like 7.25 and -3.5 below, is exact in binary, so the tests can compare these floats
    // with == after a trip through text.
    font.size = 9.75f;
    font.bold = false;
    font.italic = true;
    font.strikeout = true;
    font.underline = true;
    f.ButtonText[0].setFont(font);
    f.shadowType = 2;
    f.DropShadText.setText(QStringLiteral("3"));
    // The places are set once automatic alignment (Check6) is off and the font is final; alignment
    // could otherwise move the text again.
    f.ButtonText[0].setTop(7.25);
    f.ButtonText[0].setLeft(-3.5);
}

// Saves the form's design through Command1 as path.
void saveAs(StartedForm& s, const QString& path) {
    // The answer must be queued before the press, since the dialog is asked during it. A press
    // with no answer queued counts as a cancelled dialog.
    s.platform.fileAnswers.push_back(path);
    s.form.Command1.press();
}

// Opens a template through Command4.
void openFile(StartedForm& s, const QString& path) {
    s.platform.fileAnswers.push_back(path);
    s.form.Command4.press();
}

// The template's lines, record by record for a one-line caption (index = record - 1).
QStringList templateLines(const frmTessaro& f) {
    // The text ends in CR LF, so the split yields one empty string too many, which is dropped. A
    // caption of several lines takes several entries and shifts each index after record 17.
    QStringList lines = templateText(f).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Replaces a whole record, label included. The list is taken by value, so the caller's good lines
// stay as they were for the next case.
QString withLine(QStringList lines, int record, const QString& line) {
    lines[record - 1] = line;
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Replaces only the part before the first comma and keeps the label: record 2 with "16385" turns
// "90,BUTTON WIDTH" into "16385,BUTTON WIDTH". A record without a comma, such as the caption
// length, is replaced whole.
QString withValue(QStringList lines, int record, const QString& value) {
    QString& line = lines[record - 1];
    const qsizetype comma = line.indexOf(u',');
    line = comma < 0 ? value : value + line.mid(comma);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

// One form saves and a second, still at its start-up values, opens the file, so a value that
// matches must have come from the file. The captions cover line breaks, commas, no text at all,
// and characters Latin-1 does not have (the euro sign, a Cyrillic letter).
TEST(TemplateFile, SaveThenOpenRestoresEveryStoredValue) {
    const QString captions[] = {QStringLiteral("Home\r\nPage, with, commas\r\nthird"), QString(),
                                QStringLiteral("Caf\u00e9 \u20ac5"), QStringLiteral("\u0416ar, \u00e9")};
    for (const QString& caption : captions) {
        StartedForm a;
        setDistinctDesign(a.form, caption);
        const QString path = a.file(QStringLiteral("design.but"));
        saveAs(a, path);
        ASSERT_TRUE(QFileInfo::exists(path)) << caption.toStdString();

        StartedForm b;
        // Set before the load, so that the check further down can tell whether opening a template
        // touches this box.
        b.form.Check7.setValue(1);
        openFile(b, path);
        const frmTessaro& x = a.form;
        const frmTessaro& y = b.form;
        const std::string c = caption.toStdString();
        EXPECT_EQ(y.TextOnButton.text(), caption) << c;
        EXPECT_EQ(y.WidthText.text(), QStringLiteral("90")) << c;
        EXPECT_EQ(y.HeightText.text(), QStringLiteral("40")) << c;
        // The text box alone would not show a redraw; the canvas has the new width only if the
        // button was rendered after the load.
        EXPECT_EQ(y.ButtonPic.canvas.width(), 90) << c;
        EXPECT_EQ(y.shape(), kRoundedCorners) << c;
        for (const CheckBox* box : {&y.Check1, &y.Check2, &y.Check4, &y.Check5, &y.Check6})
            EXPECT_EQ(box->value(), (box == &y.Check2) ? 1 : 0) << c << " " << box->caption().toStdString();
        EXPECT_TRUE(y.templateSmoothing);
        EXPECT_EQ(y.BevelSize.text(), QStringLiteral("5")) << c;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(y.slotColor(i), x.slotColor(i)) << c << " slot " << i;
        EXPECT_EQ(y.Picture1.backColor(), x.slotColor(kBackingSlot));
        EXPECT_EQ(y.ButtonText[0].font(), x.ButtonText[0].font()) << c;
        EXPECT_EQ(y.TextLabel[1].caption(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(y.shadowType, 2);
        // The marker Shape2 sits 2 units up and left of the drop shadow button whose index is the
        // shadow type, here 2.
        EXPECT_EQ(y.Shape2.left(), y.DropButton[2].left() - 2);
        EXPECT_EQ(y.Shape2.top(), y.DropButton[2].top() - 2);
        EXPECT_EQ(y.DropShadText.text(), QStringLiteral("3"));
        EXPECT_EQ(y.ButtonText[0].top(), 7.25f) << c;
        EXPECT_EQ(y.ButtonText[0].left(), -3.5f) << c;
        EXPECT_EQ(y.ButtonTempLabel.caption(), QStringLiteral("design.but"));
        EXPECT_EQ(y.Check7.value(), 1) << "reverse colours is neither saved nor set";
        EXPECT_FALSE(y.renderSuspended);
        EXPECT_TRUE(b.platform.messages.empty());
    }
}

TEST(TemplateFile, FileFormOfTheRecords) {
    StartedForm s;
    const QStringList lines = templateLines(s.form);
    // The two null entries are records 16 and 17, the caption's length and the caption itself,
    // which carry no label.
    const char* labels[] = {",BUTTON NAME", ",BUTTON WIDTH", ",BUTTON HEIGHT", ",BUTTON SHAPE",
                            ",CHECK BOX-1 GRADIENT BEVEL", ",CHECK BOX-2 USE SMOOTHING",
                            ",CHECK BOX-4 AUTO WIDTH BUTTON", ",CHECK BOX-5 AUTO HEIGHT BUTTON",
                            ",CHECK BOX-6 AUTO ALIGN TEXT", ",BUTTON BEVEL SIZE", ",BUTTON BEVEL COLOUR",
                            ",BUTTON HI-LIGHT COLOUR", ",BUTTON SHADOW COLOUR", ",BUTTON BACKING COLOUR",
                            ",BUTTON INLAY COLOUR", nullptr, nullptr, ",BUTTON TEXT FONT NAME",
                            ",BUTTON TEXT FONT SIZE", ",BUTTON TEXT FONT BOLD", ",BUTTON TEXT FONT ITALIC",
                            ",BUTTON TEXT FONT STRIKETHRU", ",BUTTON TEXT FONT UNDERLINE", ",BUTTON TEXT COLOUR",
                            ",BUTTON TEXT SHADOW COLOUR", ",BUTTON TEXT DROP SHADOW TYPE",
                            ",BUTTON TEXT DROP SHADOW DEPTH", ",BUTTON TEXT TOP", ",BUTTON TEXT LEFT"};
    // Must stop the test on failure, because the loops below index up to 28 without checking.
    ASSERT_EQ(lines.size(), 29);
    for (int i = 0; i < 29; ++i)
        if (labels[i]) {
            EXPECT_TRUE(lines[i].endsWith(QLatin1String(labels[i]))) << lines[i].toStdString();
        }
    // Colours are stored as plain decimal numbers: 16776960 is 0xFFFF00 and 12583104 is 0xC000C0.
    // Record 16 is 12 because "Tessaro v1.0" has 12 characters.
    const struct { int record; const char* line; } exact[] = {
        {1, "Welome.but,BUTTON NAME"}, {4, "0,BUTTON SHAPE"}, {5, "1,CHECK BOX-1 GRADIENT BEVEL"},
        {6, "0,CHECK BOX-2 USE SMOOTHING"}, {10, "8,BUTTON BEVEL SIZE"}, {11, "16776960,BUTTON BEVEL COLOUR"},
        {12, "12583104,BUTTON HI-LIGHT COLOUR"}, {16, "12"}, {17, "Tessaro v1.0"},
        {18, "Arial,BUTTON TEXT FONT NAME"}, {19, "10,BUTTON TEXT FONT SIZE"}, {20, "True,BUTTON TEXT FONT BOLD"},
        {21, "False,BUTTON TEXT FONT ITALIC"}, {25, "16777215,BUTTON TEXT SHADOW COLOUR"},
        {26, "0,BUTTON TEXT DROP SHADOW TYPE"}, {27, "1,BUTTON TEXT DROP SHADOW DEPTH"}};
    for (auto e : exact) EXPECT_EQ(lines[e.record - 1], QLatin1String(e.line)) << e.record;
    EXPECT_EQ(lines[1], s.form.WidthText.text() + QStringLiteral(",BUTTON WIDTH"));

    // Records 16 and 17 for a caption of two lines, and for an empty caption.
    s.form.TextOnButton.setText(QStringLiteral("Home\r\nPage"));
    // The line break counts as two characters: 4 for "Home", 2 for CR LF and 4 for "Page" make 10.
    EXPECT_TRUE(templateText(s.form).contains(QStringLiteral("COLOUR\r\n10\r\nHome\r\nPage\r\nArial,")));
    s.form.TextOnButton.setText(QString());
    // An empty caption still writes its own empty line after the length 0, so the records behind
    // it keep their places.
    EXPECT_TRUE(templateText(s.form).contains(QStringLiteral("INLAY COLOUR\r\n0\r\n\r\nArial,")));
}

TEST(TemplateFile, DialogsAndTheTemplateLabel) {
    StartedForm s;
    const QString first = s.file(QStringLiteral("first.but"));
    saveAs(s, first);
    ASSERT_EQ(s.platform.fileRequests.size(), 1u);
    // Used only up to the next press, which adds another request and might move the stored ones.
    const FileRequest& save = s.platform.fileRequests[0];
    EXPECT_EQ(save.filter, QStringLiteral("Button Templates|*.but"));
    EXPECT_EQ(save.defaultExt, QStringLiteral("but"));
    EXPECT_EQ(save.initDir, s.dir.path() + QStringLiteral("/Button_Templates/"));
    EXPECT_EQ(save.fileName, QStringLiteral("Welome.but"));
    EXPECT_EQ(save.flags, 2);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("Welome.but")) << "a save leaves the label";

    // A cancelled open changes nothing and renders nothing.
    const int renders = s.platform.busyShown;
    const QString caption = s.form.TextOnButton.text();
    s.form.Command4.press();
    // The count of busy signals stands in for the count of renders, so an equal number means
    // nothing was drawn.
    EXPECT_EQ(s.platform.busyShown, renders);
    EXPECT_EQ(s.form.TextOnButton.text(), caption);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("Welome.but"));
    const FileRequest& open = s.platform.fileRequests.back();
    EXPECT_EQ(open.fileName, QString());
    EXPECT_EQ(open.filter, QStringLiteral("Button Templates|*.but"));
    EXPECT_EQ(open.flags, 2) << "the open dialog keeps the flags it last had";

    openFile(s, first);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("first.but"));
    saveAs(s, s.file(QStringLiteral("second.but")));
    // The save dialog proposes the label's text as the file name. Opening changes the label and
    // saving does not, so after saving second.but the proposal and record 1 are still first.but.
    EXPECT_EQ(s.platform.fileRequests.back().fileName, QStringLiteral("first.but"));
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("first.but"));
    EXPECT_TRUE(templateLines(s.form)[0].startsWith(QLatin1String("first.but,")));

    // A cancelled save writes nothing.
    const QStringList before = folderEntries(s.dir.path());
    s.form.Command1.press();
    EXPECT_EQ(folderEntries(s.dir.path()), before);
}

TEST(TemplateFile, LabelsAndLineEndsDoNotMatter) {
    StartedForm a;
    setDistinctDesign(a.form, QStringLiteral("Two\r\nlines, here"));
    const QString text = templateText(a.form);
    QString relabelled;
    // The last piece of the split is the empty string after the final CR LF. The loop gives it a
    // line end as well, which the chop below takes off again.
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const qsizetype comma = line.indexOf(u',');
        // The caption's second line, "lines, here", also has a comma, but there it is text and not
        // the start of a label, so the line is kept whole.
        relabelled += (comma < 0 || line.startsWith(QLatin1String("lines")) ? line : line.left(comma) + QStringLiteral(",x")) +
                      QStringLiteral("\r\n");
    }
    relabelled.chop(2);
    QString lf = text, cr = text;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cr.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    for (const QString& variant : {relabelled, lf, cr}) {
        StartedForm b;
        const QString path = b.file(QStringLiteral("v.but"));
        ASSERT_TRUE(writeBytes(path, encodeText(variant)));
        openFile(b, path);
        // Record 16 says 16, counting the break as CR LF, while the caption in the LF and CR files
        // has only 15 characters. The load must still return all of it with CR LF and find the
        // font name right after it.
        EXPECT_EQ(b.form.TextOnButton.text(), QStringLiteral("Two\r\nlines, here"));
        EXPECT_EQ(b.form.ButtonText[0].left(), -3.5f);
        EXPECT_EQ(b.form.slotColor(kTextShadowSlot), a.form.slotColor(kTextShadowSlot));
    }
}

TEST(TemplateFile, ReadingStopsAtTheFirstBadRecordAndStillRenders) {
    StartedForm ref;
    setDistinctDesign(ref.form, QStringLiteral("Hi, there"));
    ref.form.Check2.setValue(0);
    // The caption is a single line, so record n is at index n - 1 for all the cases below, even
    // though the caption has a comma.
    const QStringList good = templateLines(ref.form);

    using Probe = std::function<bool(const frmTessaro&)>;
    // The probes come in two kinds: those ending in In look for a value from the file, those
    // ending in Old for the start-up value that must still be there.
    const Probe widthIn = [](const frmTessaro& f) { return f.WidthText.text() == QLatin1String("90"); };
    const Probe shapeIn = [](const frmTessaro& f) { return f.shape() == kRoundedCorners; };
    const Probe gradientOff = [](const frmTessaro& f) { return f.Check1.value() == 0; };
    const Probe bevelIn = [](const frmTessaro& f) { return f.BevelSize.text() == QLatin1String("5"); };
    const Probe bevelOld = [](const frmTessaro& f) { return f.BevelSize.text() == QLatin1String("8"); };
    const Probe colour0In = [](const frmTessaro& f) { return f.slotColor(0) == 0x010203u; };
    const Probe colour0Old = [](const frmTessaro& f) { return f.slotColor(0) == 0xFFFF00u; };
    const Probe inlayIn = [](const frmTessaro& f) { return f.slotColor(kInlaySlot) == 0x0D0E0Fu; };
    const Probe captionOld = [](const frmTessaro& f) { return f.TextOnButton.text() == QLatin1String("Tessaro v1.0"); };
    const Probe fontNameIn = [](const frmTessaro& f) { return f.ButtonText[0].font().name == QLatin1String("Liberation Serif"); };
    const Probe sizeIn = [](const frmTessaro& f) { return f.ButtonText[0].font().size == 9.75f; };
    const Probe sizeOld = [](const frmTessaro& f) { return f.ButtonText[0].font().size == 10.0f; };
    const Probe topIn = [](const frmTessaro& f) { return f.ButtonText[0].top() == 7.25f; };

    struct Case {
        const char* what;
        QString text;
        // Counted from 1, as the load reports it. The probe for the state before may look at a
        // somewhat earlier record: "no comma" fails at 8 and checks record 5.
        int record;
        Probe before;     // the record before the failing one was applied
        Probe unchanged;  // the failing record, and what follows, were not
    };
    // Ten whole records with a proper line end, so the read runs out exactly at record 11.
    const QString cut = good.mid(0, 10).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Several values lie just past a limit: 16385 for a width, 16777216 (one above 0xFFFFFF) for a
    // colour, 1001 for a font size. 1e39 is a valid double but exceeds the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {"empty file", QString(), 1, captionOld, [](const frmTessaro& f) { return f.WidthText.text() != QLatin1String("90"); }},
        {"width beyond the surface", withValue(good, 2, QStringLiteral("16385")), 2, captionOld,
         [](const frmTessaro& f) { return f.WidthText.text() != QLatin1String("16385"); }},
        {"height beyond the surface", withValue(good, 3, QStringLiteral("99999")), 3, widthIn,
         [](const frmTessaro& f) { return f.HeightText.text() != QLatin1String("99999"); }},
        {"shape 5", withValue(good, 4, QStringLiteral("5")), 4, widthIn, [](const frmTessaro& f) { return f.shape() == 0; }},
        {"switch 3", withValue(good, 5, QStringLiteral("3")), 5, shapeIn, [](const frmTessaro& f) { return f.Check1.value() == 1; }},
        {"no comma", withLine(good, 8, QStringLiteral("0 AUTO HEIGHT")), 8, gradientOff, bevelOld},
        {"bevel beyond the surface", withValue(good, 10, QStringLiteral("20000")), 10, gradientOff, bevelOld},
        {"file ends", cut, 11, bevelIn, colour0Old},
        {"negative colour", withValue(good, 11, QStringLiteral("-1")), 11, bevelIn, colour0Old},
        {"colour too large", withValue(good, 12, QStringLiteral("16777216")), 12, colour0In,
         [](const frmTessaro& f) { return f.slotColor(1) == 0xC000C0u; }},
        {"colour not a number", withValue(good, 13, QStringLiteral("red")), 13, colour0In,
         [](const frmTessaro& f) { return f.slotColor(2) == 0x004000u; }},
        {"negative caption length", withValue(good, 16, QStringLiteral("-1")), 16, inlayIn, captionOld},
        {"caption length not a number", withValue(good, 16, QStringLiteral("x")), 16, inlayIn, captionOld},
        {"caption length with a fraction", withValue(good, 16, QStringLiteral("2.5")), 16, inlayIn, captionOld},
        {"caption longer than the file", withValue(good, 16, QStringLiteral("99999")), 16, inlayIn, captionOld},
        {"font size 0", withValue(good, 19, QStringLiteral("0")), 19, fontNameIn, sizeOld},
        {"font size 1001", withValue(good, 19, QStringLiteral("1001")), 19, fontNameIn, sizeOld},
        {"font size not a number", withValue(good, 19, QStringLiteral("big")), 19, fontNameIn, sizeOld},
        {"font flag", withValue(good, 20, QStringLiteral("Yes")), 20, sizeIn,
         [](const frmTessaro& f) { return f.ButtonText[0].font().bold; }},
        {"shadow type 4", withValue(good, 26, QStringLiteral("4")), 26,
         [](const frmTessaro& f) { return f.slotColor(kTextShadowSlot) == 0x131415u; },
         [](const frmTessaro& f) { return f.shadowType == 0 && f.DropShadText.text() == QLatin1String("1"); }},
        {"top not a number", withValue(good, 28, QStringLiteral("up")), 28,
         [](const frmTessaro& f) { return f.DropShadText.text() == QLatin1String("3"); },
         [](const frmTessaro& f) { return f.ButtonText[0].top() != 7.25f; }},
        {"left beyond a float", withValue(good, 29, QStringLiteral("1e39")), 29, topIn,
         [](const frmTessaro& f) { return f.ButtonText[0].left() != -3.5f; }},
    };
    for (const Case& c : cases) {
        StartedForm s;
        // Records 7 and 8 would switch automatic sizing off, but a read that stops sooner never
        // gets there, and the final render could then refit the 90 that the checks look for.
        s.form.Check4.setValue(0);
        s.form.Check5.setValue(0);
        const QString path = s.file(QStringLiteral("bad.but"));
        ASSERT_TRUE(writeBytes(path, encodeText(c.text)));
        const TemplateRead read = loadTemplate(s.form, path);
        EXPECT_FALSE(read.complete) << c.what;
        EXPECT_EQ(read.record, c.record) << c.what << ": " << read.reason.toStdString();
        EXPECT_TRUE(c.before(s.form)) << c.what << ": the record before is in place";
        EXPECT_TRUE(c.unchanged(s.form)) << c.what << ": the failing record is not";
        // An early stop must lift the suspension too, or the form would not draw any more.
        EXPECT_FALSE(s.form.renderSuspended) << c.what;
        EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("bad.but")) << c.what;
        EXPECT_TRUE(s.platform.messages.empty()) << c.what << ": no message";
        // The width is record 2, so the file's 90 is in place only when the read failed later than
        // that.
        if (c.record > 2) {
            EXPECT_EQ(s.form.ButtonPic.canvas.width(), 90) << c.what << ": rendered at the end";
        }
    }
}

TEST(TemplateFile, SmoothingIsTickedOnlyAfterEveryValueIsInPlace) {
    StartedForm a;
    setDistinctDesign(a.form, QStringLiteral("Smooth"));
    const QString path = a.file(QStringLiteral("smooth.but"));
    saveAs(a, path);

    StartedForm b;
    // The box starts ticked, so that unticking it at the start of the load is a real change and
    // raises a click.
    b.form.Check2.setValue(1);
    struct Click { int value; bool suspended; QString caption; };
    std::vector<Click> clicks;
    // Notes the state at the moment of each click; after the load only the final state could be
    // seen, not the order.
    b.form.Check2.click.connect([&] {
        clicks.push_back({b.form.Check2.value(), b.form.renderSuspended, b.form.TextOnButton.text()});
    });
    openFile(b, path);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].value, 0) << "unticked first";
    EXPECT_TRUE(clicks[0].suspended);
    EXPECT_EQ(clicks[0].caption, QStringLiteral("Tessaro v1.0"));
    EXPECT_EQ(clicks[1].value, 1) << "ticked at the end";
    // With the suspension lifted and the caption in place, whatever the second click draws uses
    // the complete design.
    EXPECT_FALSE(clicks[1].suspended);
    EXPECT_EQ(clicks[1].caption, QStringLiteral("Smooth"));

    // A later read that stops before record 6 keeps the smoothing of the last read.
    const QString broken = b.file(QStringLiteral("broken.but"));
    // Shape 9 is refused at record 4, so the smoothing switch in record 6 is never reached and the
    // value kept from the previous read must be used.
    ASSERT_TRUE(writeBytes(broken, withValue(templateLines(a.form), 4, QStringLiteral("9")).toLatin1()));
    openFile(b, broken);
    EXPECT_TRUE(b.form.templateSmoothing);
    EXPECT_EQ(b.form.Check2.value(), 1);
}

TEST(TemplateFile, GradientShapeWithAutoWidthOffWarnsDuringTheLoad) {
    StartedForm a;
    a.form.ShapeOpt.select(kRectangleGradient);
    a.form.Check4.setValue(0);
    a.platform.messages.clear();
    const QString path = a.file(QStringLiteral("gradient.but"));
    saveAs(a, path);

    StartedForm b;
    bool suspendedAtMessage = false;
    // Samples the flag when Check4 is clicked. The shape is record 4 and Check4 is record 7, so
    // the gradient shape is already set when automatic width goes off and the warning comes up.
    b.form.Check4.click.connect([&] { suspendedAtMessage = b.form.renderSuspended; });
    openFile(b, path);
    ASSERT_EQ(b.platform.messages.size(), 1u);
    EXPECT_EQ(b.platform.messages[0].text,
              QStringLiteral("To create a Smooth Gradient button set the WIDTH to 2 times the size of the BEVEL!"));
    EXPECT_TRUE(suspendedAtMessage);
    EXPECT_EQ(b.form.shape(), kRectangleGradient);
    EXPECT_EQ(b.form.ButtonTempLabel.caption(), QStringLiteral("gradient.but"));
}

namespace {

// Limits the size of files this process may write, so that writing more fails.
class FileSizeLimit {
public:
    // The signal is ignored first, because by default SIGXFSZ ends the process; when ignored, a
    // write past the limit simply fails with an error. The limit holds for the whole process, so
    // keep the object's life short.
    explicit FileSizeLimit(rlim_t bytes) {
        old_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit l = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Undone in reverse order: the limit goes up before the signal gets its old handling back, so
    // no write in between can end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    sighandler_t old_;
};

}  // namespace

TEST(TemplateFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
    StartedForm s;
    const QString path = s.file(QStringLiteral("kept.but"));
    saveAs(s, path);
    const QByteArray good = readBytes(path);
    // With an empty file the later comparison would prove nothing.
    ASSERT_FALSE(good.isEmpty());

    s.form.TextOnButton.setText(QString(4000, u'x'));  // a file well over the limit below
    {
        // The inner block ends the limit right after the save, before the checks read files and
        // list the folder.
        FileSizeLimit limit(512);
        saveAs(s, path);
    }
    EXPECT_EQ(readBytes(path), good) << "the earlier template is untouched";
    EXPECT_EQ(folderEntries(s.dir.path()), QStringList({"kept.but"})) << "no half-written file is left";
    ASSERT_EQ(s.platform.messages.size(), 1u);
    EXPECT_EQ(s.platform.messages[0].caption, QStringLiteral("SAVE BUTTON TEMPLATE"));
    EXPECT_TRUE(s.platform.messages[0].text.contains(path));

    // Fails for another reason, with no size limit in force, and must add exactly one message to
    // the one above.
    saveAs(s, s.file(QStringLiteral("no/such/folder/x.but")));
    EXPECT_EQ(s.platform.messages.size(), 2u) << "a folder that is not there is reported too";
}

// A template the program saves, it reads back whole: a caption length that ends inside the
// caption's closing CR LF, and line breaks in values of one line (a font name, a file name in
// the template label) never push the records out of place.
TEST(TemplateFile, WhatIsSavedReadsBackWhole) {
    StartedForm ref;
    setDistinctDesign(ref.form, QStringLiteral("Hi"));
    const QStringList good = templateLines(ref.form);  // record 16 is "2", record 17 "Hi"
    struct Case {
        const char* what;
        // When this is empty the first open is skipped and the read probe is never called, so such
        // cases may leave that probe empty.
        QString text;                                 // opened first, when not empty
        std::function<void(frmTessaro&)> change;      // then applied to the form
        std::function<bool(const frmTessaro&)> read;  // what the first open read
    };
    const Case cases[] = {
        {"length ends between CR and LF", withValue(good, 16, QStringLiteral("1")), {},
         [](const frmTessaro& f) {
             // With the length cut to 1, "Hi" comes back as "H"; the left-over "i" must not be
             // taken for the font name.
             return f.TextOnButton.text() == QLatin1String("H") &&
                    f.ButtonText[0].font().name == QLatin1String("Liberation Serif");
         }},
        {"length ends on the CR", withValue(good, 16, QStringLiteral("2")) + QString(), {},
         [](const frmTessaro& f) { return f.TextOnButton.text() == QLatin1String("Hi"); }},
        {"font name with a line break", QString(),
         [](frmTessaro& f) {
             FontSpec font = f.ButtonText[0].font();
             // A bare LF inside a value that has one line in the file; written as it is, it would
             // split record 18 in two and shift the rest.
             font.name = QStringLiteral("Liberation\nSerif");
             f.ButtonText[0].setFont(font);
         },
         {}},
        {"template label with line breaks", QString(),
         [](frmTessaro& f) { f.ButtonTempLabel.setCaption(QStringLiteral("two\r\nlines\n.but")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedForm s;
        const QString first = s.file(QStringLiteral("first.but"));
        if (!c.text.isEmpty()) {
            ASSERT_TRUE(writeBytes(first, encodeText(c.text)));
            const TemplateRead read = loadTemplate(s.form, first);
            EXPECT_TRUE(read.complete) << read.record << ": " << read.reason.toStdString();
            EXPECT_TRUE(c.read(s.form));
        }
        if (c.change) {
            // Sizes and places as typed, so that only the change itself is compared.
            s.form.Check4.setValue(0);
            s.form.Check5.setValue(0);
            s.form.Check6.setValue(0);
            c.change(s.form);
        }
        const QString saved = templateText(s.form);
        // After splitting at CR LF, any CR or LF still inside a piece stood alone in the file.
        for (const QString& line : saved.split(QStringLiteral("\r\n")))
            EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << "a lone break in the file";
        // One line end for each record, plus one for each break inside the caption, as the caption
        // is a single record whatever its number of lines.
        EXPECT_EQ(saved.count(QStringLiteral("\r\n")), kTemplateRecords + s.form.TextOnButton.text().count(QStringLiteral("\r\n")));
        const QString again = s.file(QStringLiteral("again.but"));
        ASSERT_TRUE(writeBytes(again, encodeText(saved)));
        const TemplateRead read = loadTemplate(s.form, again);
        EXPECT_TRUE(read.complete) << read.record << ": " << read.reason.toStdString();
        // The load has set the label to the name of the file it opened, so the saved name is put
        // back from the text before the first comma.
        s.form.ButtonTempLabel.setCaption(QFileInfo(saved.section(u',', 0, 0)).fileName());
        // Compared from the second record on; section with start 1 skips everything up to the
        // first CR LF, which is the record with the name.
        EXPECT_EQ(templateText(s.form).section(QStringLiteral("\r\n"), 1), saved.section(QStringLiteral("\r\n"), 1));
    }
}
