// The memory budget in the window: a design whose button would need more memory than
// TESSARO_MAX_MEMORY allows is refused before its surface is allocated, told once in a message
// box, and never saved; a template that fails to load renders within a few megabytes.

#include <gtest/gtest.h>

#include "io/files.h"
#include "model/text_codec.h"
#include "raster/memory_budget.h"
#include "support/budget_env.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/render_button.h"

using namespace tessaro;
using tessaro::test::BudgetEnv;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

int sizeMessages(const test::FakePlatform& p) {
    int n = 0;
    for (const auto& m : p.messages) n += m.caption == QLatin1String("BUTTON SIZE");
    return n;
}

// The refusal the form's last render was given, empty when it was not refused.
QString refusalOf(const frmTessaro& form) {
    return form.renderStatus.code() == Status::kRefused ? form.renderStatus.reason() : QString();
}

}  // namespace

TEST(MemoryBudget, DesignsBeyondTheBudgetAreRefusedBeforeAllocating) {
    struct Case {
        const char* budget;
        const char* width;
        const char* height;
        bool fits;
    };
    // 300 x 300 needs 990,000 bytes at 11 a pixel; 302 x 302 needs 1,003,244.
    const Case cases[] = {
        {"", "2000", "2000", true},         {"", "16384", "16384", false},
        {"1000000", "300", "300", true},    {"1000000", "302", "302", false},
        {"1000000", "302", "40", true},     {"1003244", "302", "302", true},
        {"nonsense", "2000", "2000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.budget) + " " + c.width + " x " + c.height);
        BudgetEnv env(c.budget);
        StartedForm s;
        s.form.Check4.setValue(0);
        s.form.Check5.setValue(0);
        s.form.WidthText.setText(QString::fromLatin1(c.width));
        s.form.HeightText.setText(QString::fromLatin1(c.height));
        RenderButton(s.form);
        const Canvas& pic = s.form.ButtonPic.canvas;
        if (c.fits) {
            EXPECT_EQ(pic.width(), QString::fromLatin1(c.width).toInt());
            EXPECT_EQ(pic.height(), QString::fromLatin1(c.height).toInt());
            EXPECT_TRUE(refusalOf(s.form).isEmpty()) << refusalOf(s.form).toStdString();
            EXPECT_EQ(sizeMessages(s.platform), 0);
            continue;
        }
        // The surface never took the refused size: nothing that large was allocated.
        EXPECT_LT(qint64{pic.width()} * pic.height(), qint64{QString::fromLatin1(c.width).toInt()} *
                                                          QString::fromLatin1(c.height).toInt());
        EXPECT_LE(buttonMemory(pic.width(), pic.height()), memoryBudget());
        EXPECT_TRUE(
            refusalOf(s.form).contains(QStringLiteral("%1 x %2 pixels").arg(c.width, c.height)))
            << refusalOf(s.form).toStdString();
        EXPECT_TRUE(refusalOf(s.form).contains(QLatin1String("TESSARO_MAX_MEMORY")));
        EXPECT_EQ(sizeMessages(s.platform), 1) << "told once";
        RenderButton(s.form);
        EXPECT_EQ(sizeMessages(s.platform), 1) << "not again at the next render of the same design";

        // Such a button is never saved; the reason is the refusal.
        s.platform.fileAnswers = {s.file(QStringLiteral("out.bmp"))};
        s.platform.messageAnswers.clear();
        const FileOutcome saved = SaveCurrentButtonAsBmp(s.form);
        EXPECT_FALSE(saved.done);
        EXPECT_EQ(saved.reason, refusalOf(s.form));
        EXPECT_FALSE(QFileInfo::exists(s.file(QStringLiteral("out.bmp"))));

        // A size within the budget draws again and clears the refusal.
        s.form.WidthText.setText(QStringLiteral("100"));
        s.form.HeightText.setText(QStringLiteral("30"));
        EXPECT_TRUE(refusalOf(s.form).isEmpty());
        EXPECT_EQ(pic.width(), 100);
        EXPECT_EQ(pic.height(), 30);
    }
}

TEST(MemoryBudget, ATemplateThatFailsToLoadRendersWithinAFewMegabytes) {
    StartedForm ref;
    ref.form.Check4.setValue(0);
    ref.form.Check5.setValue(0);
    ref.form.WidthText.setText(QStringLiteral("100"));
    const QStringList lines = templateText(ref.form).split(QStringLiteral("\r\n"));
    struct Case {
        const char* what;
        const char* width;
        const char* height;
        int keep;  // records kept: the file ends after them
        bool complete;
        bool drawn;  // the button takes the loaded size
    };
    const Case cases[] = {
        {"large, fails at record 11", "16384", "16384", 10, false, false},
        {"within the budget, fails at record 11", "1000", "1000", 10, false, false},
        {"small, fails at record 11", "300", "200", 10, false, true},
        {"within the budget, whole", "1000", "1000", 29, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedForm s;
        QStringList l = lines;
        l[1] = QString::fromLatin1(c.width) + QStringLiteral(",BUTTON WIDTH");
        l[2] = QString::fromLatin1(c.height) + QStringLiteral(",BUTTON HEIGHT");
        const QString path = s.file(QStringLiteral("t.but"));
        ASSERT_TRUE(writeBytes(path, encodeText(l.mid(0, c.keep).join(QStringLiteral("\r\n")) +
                                                QStringLiteral("\r\n"))));
        const TemplateRead read = loadTemplate(s.form, path);
        EXPECT_EQ(read.complete, c.complete) << read.reason.toStdString();
        const Canvas& pic = s.form.ButtonPic.canvas;
        EXPECT_EQ(pic.width() == QString::fromLatin1(c.width).toInt(), c.drawn);
        if (!c.complete) {
            EXPECT_LE(buttonMemory(pic.width(), pic.height()), kFailedTemplateMemory);
        }
        EXPECT_EQ(refusalOf(s.form).contains(QLatin1String("did not load whole")), !c.drawn);
        EXPECT_EQ(s.form.memoryLimit, 0) << "the small limit holds for that render only";
    }
}
