// The window after a template that failed to read: the template label shows the chosen file's
// name, but the design keeps its own file and name (the title, the question about unsaved
// changes, Save Template As, Open Recent), and no save offered on the way out writes over the
// file that failed without a dialog naming another.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "io/template_file.h"
#include "model/design_fields.h"
#include "support/started_form.h"
#include "ui/file_actions.h"
#include "ui/unsaved.h"

using namespace tessaro;
using tessaro::test::readBytes;
using tessaro::test::StartedForm;
using tessaro::test::writeBytes;

namespace {

// A design unlike the start-up one in its shape, width and caption.
Design otherDesign(const frmTessaro& form, const QString& caption, const QString& width) {
    Design d = takeDesign(form);
    d.autoWidth = 0;
    d.autoHeight = 0;
    d.width = width;
    d.height = QStringLiteral("50");
    d.shape = kRoundedCorners;
    d.caption = caption;
    return d;
}

// The template's lines, one record a line (the caption is one line).
QStringList lines(const Design& d) {
    QStringList l = templateText(d).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QByteArray joined(const QStringList& l) {
    return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The ways a file the user chose fails to read in full; each writes it under path.
struct Failure {
    const char* what;
    std::function<void(const QString& path, const Design& d)> make;
    bool valuesApplied;  // records before the one that failed reach the controls
};

const Failure kFailures[] = {
    {"a truncated file",
     [](const QString& path, const Design& d) {
         ASSERT_TRUE(writeBytes(path, joined(lines(d).mid(0, 8))));
     },
     true},
    {"a bad record",
     [](const QString& path, const Design& d) {
         QStringList l = lines(d);
         l[10] = QStringLiteral("red,BUTTON BEVEL COLOUR");
         ASSERT_TRUE(writeBytes(path, joined(l)));
     },
     true},
    {"a file that cannot be read",
     [](const QString& path, const Design&) { ASSERT_TRUE(QDir().mkpath(path)); }, false},
};

// The ways the window opens a chosen file.
struct Route {
    const char* what;
    std::function<void(StartedForm& s, const QString& path)> open;
};

const Route kRoutes[] = {
    {"Open Template",
     [](StartedForm& s, const QString& path) {
         s.platform.fileAnswers.push_back(path);
         s.form.Command4.press();
     }},
    // Open Recent and a file dropped on the window open it after the same question.
    {"Open Recent or a drop",
     [](StartedForm& s, const QString& path) { EXPECT_TRUE(openTemplateFile(s.form, path)); }},
    {"the command line",
     [](StartedForm& s, const QString& path) { OpenStartTemplate(s.form, path); }},
};

}  // namespace

TEST(FailedOpen, TheDesignKeepsItsOwnFileWhileTheLabelShowsTheChosenOne) {
    for (const bool hadFile : {false, true}) {
        for (const Route& route : kRoutes) {
            for (const Failure& failure : kFailures) {
                SCOPED_TRACE(
                    std::string(failure.what) + " through " + route.what +
                    (hadFile ? ", after a template read in full" : ", from the start-up design"));
                StartedForm s;
                QStringList used;
                s.form.templateFileUsed.connect([&used](const QString& p) { used << p; });
                const QString own = s.file(QStringLiteral("Own.but"));
                if (hadFile) {
                    ASSERT_TRUE(
                        writeBytes(own, templateText(otherDesign(s.form, QStringLiteral("Own"),
                                                                 QStringLiteral("150")))
                                            .toLatin1()));
                    ASSERT_TRUE(loadTemplate(s.form, own).complete);
                    used.clear();
                }
                const QString previousName =
                    hadFile ? QStringLiteral("Own.but") : QStringLiteral("Welome.but");
                const QString previousOffer = hadFile ? own : QStringLiteral("Welome.but");
                const QString previousRecords = s.form.savedTemplate;

                const QString broken = s.file(QStringLiteral("Broken.but"));
                failure.make(broken,
                             otherDesign(s.form, QStringLiteral("Broken"), QStringLiteral("170")));
                const QByteArray brokenBytes = readBytes(broken);
                s.platform.messages.clear();
                route.open(s, broken);

                // The label shows the chosen file, as after any read; the message names it.
                EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("Broken.but"));
                ASSERT_EQ(s.platform.messages.size(), 1u);
                EXPECT_TRUE(s.platform.messages[0].text.contains(broken));
                EXPECT_EQ(s.form.WidthText.text() == QLatin1String("170"), failure.valuesApplied)
                    << "the records read before the failure are kept";

                // The window's own additions keep the design's file.
                EXPECT_EQ(designName(s.form), previousName) << "the title's name";
                EXPECT_EQ(s.form.templatePath, hadFile ? own : QString());
                EXPECT_EQ(s.form.savedTemplate, previousRecords);
                EXPECT_TRUE(used.isEmpty()) << "Open Recent gains nothing";
                EXPECT_EQ(designChanged(s.form), failure.valuesApplied)
                    << "changed as far as the design differs from its own file";

                // Save Template As offers the design's file; Save Template the label, asking
                // before it replaces a file.
                s.platform.fileRequests.clear();
                SaveTemplateAs(s.form);
                ASSERT_EQ(s.platform.fileRequests.size(), 1u);
                EXPECT_EQ(s.platform.fileRequests[0].fileName, previousOffer);
                s.form.Command1.press();
                ASSERT_EQ(s.platform.fileRequests.size(), 2u);
                EXPECT_EQ(s.platform.fileRequests[1].fileName, QStringLiteral("Broken.but"));
                EXPECT_EQ(s.platform.fileRequests[1].flags, 2);

                // The question on the way out, for a design that differs: it names the design's
                // file, and Save shows the save dialog offering that file, never the broken one.
                s.form.TextOnButton.setText(QStringLiteral("changed"));
                ASSERT_TRUE(designChanged(s.form));
                s.platform.fileRequests.clear();
                s.platform.saveQuestions.clear();
                s.platform.saveAnswers.push_back(SaveChoice::Save);
                EXPECT_FALSE(confirmDiscardChanges(s.form)) << "the save dialog was cancelled";
                EXPECT_EQ(s.platform.saveQuestions,
                          QStringList{QStringLiteral("Save changes to %1?").arg(previousName)});
                ASSERT_EQ(s.platform.fileRequests.size(), 1u);
                EXPECT_EQ(s.platform.fileRequests[0].fileName, previousOffer);
                EXPECT_EQ(s.platform.fileRequests[0].flags, 2);
                EXPECT_EQ(readBytes(broken), brokenBytes) << "the file that failed is as it was";
            }
        }
    }
}

TEST(FailedOpen, ASaveOrAFullReadAfterwardsGivesTheDesignItsFile) {
    StartedForm s;
    QStringList used;
    s.form.templateFileUsed.connect([&used](const QString& p) { used << p; });
    const QString broken = s.file(QStringLiteral("Broken.but"));
    ASSERT_TRUE(writeBytes(
        broken,
        joined(lines(otherDesign(s.form, QStringLiteral("B"), QStringLiteral("170"))).mid(0, 5))));
    OpenStartTemplate(s.form, broken);
    const QString second = s.file(QStringLiteral("Second.but"));
    ASSERT_TRUE(writeBytes(second, "Second.but,BUTTON NAME\r\n"));
    OpenStartTemplate(s.form, second);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("Second.but"));
    EXPECT_EQ(designName(s.form), QStringLiteral("Welome.but"))
        << "a second failure keeps the first name";

    // Saved under a name of its own, the design goes by it; the label still shows the broken
    // file, so the question's Save offers the saved file.
    const QString saved = s.file(QStringLiteral("Saved.but"));
    s.platform.fileAnswers.push_back(saved);
    ASSERT_TRUE(SaveTemplateAs(s.form).done);
    EXPECT_EQ(s.form.ButtonTempLabel.caption(), QStringLiteral("Second.but"));
    EXPECT_EQ(designName(s.form), QStringLiteral("Saved.but"));
    EXPECT_EQ(used, QStringList{saved});
    s.form.TextOnButton.setText(QStringLiteral("changed"));
    s.platform.fileRequests.clear();
    s.platform.saveAnswers.push_back(SaveChoice::Save);
    s.platform.fileAnswers.push_back(saved);
    EXPECT_TRUE(confirmDiscardChanges(s.form));
    ASSERT_EQ(s.platform.fileRequests.size(), 1u);
    EXPECT_EQ(s.platform.fileRequests[0].fileName, saved);
    EXPECT_EQ(parseTemplateText(QString::fromLatin1(readBytes(saved))).design.caption,
              QStringLiteral("changed"));
    EXPECT_EQ(readBytes(second), QByteArray("Second.but,BUTTON NAME\r\n"));

    // A read in full makes that file the design's and the label's again.
    ASSERT_TRUE(loadTemplate(s.form, saved).complete);
    EXPECT_TRUE(s.form.failedTemplate.isEmpty());
    EXPECT_EQ(designName(s.form), QStringLiteral("Saved.but"));
    s.form.TextOnButton.setText(QStringLiteral("changed again"));
    s.platform.fileRequests.clear();
    s.platform.saveAnswers.push_back(SaveChoice::Save);
    EXPECT_FALSE(confirmDiscardChanges(s.form));
    ASSERT_EQ(s.platform.fileRequests.size(), 1u);
    EXPECT_EQ(s.platform.fileRequests[0].fileName, QStringLiteral("Saved.but"))
        << "Save Template's offer, the label";
}
