// Randomised inputs for the template and script readers: mutated real templates and scripts,
// hostile values and broken encodings. Fixed seeds, so every run reads the same inputs. No
// input may crash, hang, leave rendering suspended, or size the button beyond the surface.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdio>
#include <random>

#include "io/files.h"
#include "model/text_codec.h"
#include "render/burn_in.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// Inputs per reader; TESSARO_FUZZ_INPUTS asks for another number in a run by hand.
int inputCount() {
    const int asked = qEnvironmentVariableIntValue("TESSARO_FUZZ_INPUTS");
    return asked > 0 ? asked : 3000;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    QString mutate(QString text) {
        const int rounds = 1 + below(6);
        for (int r = 0; r < rounds; ++r) {
            const int at = below(static_cast<int>(text.size()) + 1);
            switch (below(7)) {
                case 0:  // one character changed
                    if (!text.isEmpty()) text[std::min<qsizetype>(at, text.size() - 1)] = randomChar();
                    break;
                case 1:  // a piece removed
                    text.remove(at, below(40));
                    break;
                case 2:  // a piece repeated
                    text.insert(at, text.mid(below(static_cast<int>(text.size())), below(60)));
                    break;
                case 3:  // a hostile value put before a comma
                    text = hostileValue(text);
                    break;
                case 4:  // cut short
                    text.truncate(at);
                    break;
                case 5:  // other line ends
                    text.replace(QStringLiteral("\r\n"), below(2) ? QStringLiteral("\n") : QStringLiteral("\r"));
                    break;
                default:  // characters inserted
                    for (int i = below(8); i >= 0; --i) text.insert(at, randomChar());
                    break;
            }
        }
        return text;
    }

    // Bytes for the text: as the program writes them, as UTF-8, or with stray bytes.
    QByteArray bytes(const QString& text) {
        QByteArray b = below(3) == 0 ? text.toUtf8() : encodeText(text);
        if (below(4) == 0 && !b.isEmpty()) b[below(static_cast<int>(b.size()))] = static_cast<char>(0x80 + below(128));
        return b;
    }

private:
    QChar randomChar() {
        static const QString pool = QStringLiteral(",,,\r\n\r\n0123456789-+.eE xTF\u00e9\u20ac\u0416\u0000");
        if (below(10) == 0) return QChar(static_cast<char16_t>(below(0xD7FF)));
        return pool[below(static_cast<int>(pool.size()))];
    }

    QString hostileValue(QString text) {
        static const char* values[] = {"-1", "99999999999", "1e308", "1e999", "-1e999", "nan", "inf", "-0",
                                       "16385", "4294967296", "2147483648", "-2147483649", "0x10", "", " 3 ",
                                       "1e-300", "2.5", "3", "4", "5", "True", "false", "1000", "1001", "0.5",
                                       "16777215", "16777216", "999999999999999999999999", "3.4e38", "3.5e38"};
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (lines.isEmpty()) return text;
        QString& line = lines[below(static_cast<int>(lines.size()))];
        const qsizetype comma = line.indexOf(u',');
        const QString v = QString::fromLatin1(values[below(static_cast<int>(std::size(values)))]);
        line = comma < 0 ? v : v + line.mid(comma);
        return lines.join(QStringLiteral("\r\n"));
    }

    std::mt19937 rng_;
};

// A template's text with the records that sizing and auto-align write back (2, 3, 10, 28 and
// 29) left empty.
QString withoutSizes(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int record : {2, 3, 10, 28, 29})
        if (record - 1 < lines.size()) lines[record - 1].clear();
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

TEST(ReaderFuzz, RandomTemplatesStopCleanly) {
    StartedForm s;
    QStringList seeds;
    seeds << templateText(s.form);
    s.form.TextOnButton.setText(QStringLiteral("Two, lines\r\nhere"));
    s.form.Check6.setValue(0);
    s.form.ShapeOpt.select(kRectangleGradient);
    seeds << templateText(s.form);
    s.form.TextOnButton.setText(QString());
    seeds << templateText(s.form);

    Mutator m(20240611u);
    const QString path = s.file(QStringLiteral("fuzz.but"));
    int inputs = 0, complete = 0;
    for (int i = 0; i < inputCount(); ++i) {
        const QString text = m.mutate(seeds[m.below(static_cast<int>(seeds.size()))]);
        ASSERT_TRUE(writeBytes(path, m.bytes(text)));
        const TemplateRead read = loadTemplate(s.form, path);
        ++inputs;
        complete += read.complete;
        ASSERT_EQ(read.complete, read.record == 0) << i;
        ASSERT_TRUE(read.record >= 0 && read.record <= kTemplateRecords) << i;
        ASSERT_FALSE(s.form.renderSuspended) << i;
        ASSERT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("fuzz.but"));
        const Canvas& pic = s.form.ButtonPic.canvas;
        ASSERT_TRUE(pic.width() >= 1 && pic.width() <= kMaxSurfaceSide) << i;
        ASSERT_TRUE(pic.height() >= 1 && pic.height() <= kMaxSurfaceSide) << i;
        ASSERT_TRUE(s.form.ButtonText[0].font().size >= 1 && s.form.ButtonText[0].font().size <= 1000) << i;
        ASSERT_LE(s.form.slotColor(kBevelSlot), 0xFFFFFFu);
        // What the program saves it reads back whole, and saving that gives the same file.
        const QString saved = templateText(s.form);
        ASSERT_TRUE(writeBytes(path, encodeText(saved)));
        const TemplateRead again = loadTemplate(s.form, path);
        ASSERT_TRUE(again.complete) << i << ": record " << again.record << ": " << again.reason.toStdString();
        if (read.complete) {
            ASSERT_EQ(templateText(s.form), saved) << i;
        } else {
            // The render that ends a failed load keeps the button within a small memory limit,
            // so what sizing and auto-align write back (width, height, a gradient's bevel, the
            // caption's place) can differ after the whole load; every other record is the same.
            ASSERT_EQ(withoutSizes(templateText(s.form)).toStdString(), withoutSizes(saved).toStdString()) << i;
        }
        if (i % 10 == 0) {
            BurnInText(s.form);
            ASSERT_FALSE(pic.bitmapFileBytes().isEmpty());
        }
        // Keep the size of the next input's button within reason whatever this one set.
        if (pic.width() * pic.height() > 4'000'000) {
            s.form.Check4.setValue(1);
            s.form.Check5.setValue(1);
        }
    }
    std::printf("[ fuzz     ] %d templates read, %d of them to the end\n", inputs, complete);
    RecordProperty("template_inputs", inputs);
    EXPECT_EQ(inputs, inputCount());
    EXPECT_GT(complete, 0);
    EXPECT_LT(complete, inputs);
}

TEST(ReaderFuzz, RandomScriptsKeepTheListsInStep) {
    StartedForm s;
    const QString seed =
        QStringLiteral("home,Home\r\nabout,About, Us\r\n,No name\r\nlast,Last\r\n\r\nafter,After\r\n");
    Mutator m(7771u);
    const QString path = s.file(QStringLiteral("fuzz.txt"));
    int inputs = 0;
    for (int i = 0; i < inputCount(); ++i) {
        const QByteArray bytes = m.bytes(m.mutate(seed));
        ASSERT_TRUE(writeBytes(path, bytes));
        s.platform.fileAnswers.push_back(path);
        const QStringList namesBefore = s.form.List1.items();
        const FileOutcome o = OpenScriptFile(s.form);
        ++inputs;
        ASSERT_TRUE(o.chosen);
        ASSERT_EQ(s.form.List1.count(), s.form.List2.count()) << i;
        if (mixedEncodingLine(bytes) > 0 || !wideTextEncoding(bytes).isEmpty()) {
            // Refused whole (mixed encodings, or zero bytes that make it UTF-16 or UTF-32): the
            // lists keep what they held.
            ASSERT_FALSE(o.reason.isEmpty()) << i;
            ASSERT_EQ(s.form.List1.items(), namesBefore) << i;
            continue;
        }
        ASSERT_EQ(s.form.scriptLineCount, QString::number(s.form.List1.count())) << i;
        const QStringList lines = splitTextLines(decodeText(bytes));
        ASSERT_LE(s.form.List1.count(), lines.size()) << i;
        for (const QString& name : s.form.List1.items()) ASSERT_FALSE(name.contains(u',')) << i;
        if (s.form.List2.count() > 0) {
            s.form.List2.select(m.below(s.form.List2.count()));
            ASSERT_EQ(s.form.TextOnButton.text(), s.form.List2.items()[s.form.List2.selected()]);
        }
    }
    std::printf("[ fuzz     ] %d scripts read\n", inputs);
    RecordProperty("script_inputs", inputs);
    EXPECT_EQ(inputs, inputCount());
}
