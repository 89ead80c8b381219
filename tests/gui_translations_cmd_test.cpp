// The window's translations against its sources: every text the sources give Qt's translation
// system (as lupdate finds them) has a finished translation in each language, keeping the
// text's placeholders and its underlined letter.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <map>

#include "support/tool_run.h"
#include "support/ts_file.h"

// The build names Qt's lupdate; a machine without it in the build's record finds it on the path.
#ifndef TESSARO_LUPDATE
#define TESSARO_LUPDATE "lupdate"
#endif

using namespace tessaro;
using namespace tessaro::test;

namespace {

const char* const kLanguages[] = {"de", "fr", "es"};

QString translationFile(const char* language) {
    return QStringLiteral(TESSARO_SOURCE_DIR "/translations/tessaro_%1.ts")
        .arg(QLatin1String(language));
}

// The messages lupdate finds in the sources now, in a file of its own.
std::vector<TsMessage> sourceMessages(QString* problem) {
    static QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("sources.ts"));
    if (!QFileInfo::exists(ts)) {
        const ToolRun run = test::run(
            QStringLiteral(TESSARO_LUPDATE),
            {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
             QStringLiteral(TESSARO_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        if (run.status != 0) {
            *problem = QStringLiteral("lupdate failed: ") + run.out;
            return {};
        }
    }
    return readTsFile(ts, problem);
}

// The placeholders of a text (%1, %2 ...), each once.
QSet<QString> placeholders(const QString& text) {
    QSet<QString> out;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (auto it = marker.globalMatch(text); it.hasNext();) out << it.next().captured();
    return out;
}

// How many underlined letters a text marks ("&&" is an ampersand).
int mnemonics(QString text) {
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression marker(QStringLiteral("&[^&\\s]"));
    return static_cast<int>(text.count(marker));
}

}  // namespace

TEST(Translations, TheSourcesGiveTheWindowsTexts) {
    QString problem;
    const std::vector<TsMessage> sources = sourceMessages(&problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    // A few texts of the menus, the dialogs, the form and the messages, as the sources mark them.
    const std::pair<const char*, const char*> expected[] = {
        {"MainWindow", "&File"},
        {"MainWindow", "Extract Colours From Image"},
        {"ExportDialog", "Export for Web"},
        {"LookDialog", "Soft &shadow"},
        {"frmTessaro", "Auto Width Button"},
        {"Window", "Contrast %1"},
        {"Batch", "%1 buttons were saved"},
        {"PresetGallery", "New from Preset"},
        {"ToolTips", "Import a picture or logo to pick colours from."}};
    for (const auto& [context, source] : expected) {
        const bool found = std::any_of(sources.begin(), sources.end(), [&](const TsMessage& m) {
            return m.context == QLatin1String(context) && m.source == QString::fromUtf8(source);
        });
        EXPECT_TRUE(found) << context << ": " << source;
    }
    // Names of files and fonts are the design's, never translated.
    for (const TsMessage& m : sources) {
        EXPECT_NE(m.source, QStringLiteral("Welome.but"));
        EXPECT_NE(m.source, QStringLiteral("Ariel"));
    }
}

TEST(Translations, EverySourceTextIsTranslatedInEveryLanguage) {
    QString problem;
    const std::vector<TsMessage> sources = sourceMessages(&problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_GT(sources.size(), 300u) << "lupdate found too few texts in the sources";
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<TsMessage> file = readTsFile(translationFile(language), &problem);
        ASSERT_FALSE(file.empty()) << problem.toStdString();
        std::map<std::pair<QString, QString>, TsMessage> byText;
        for (const TsMessage& m : file) byText[{m.context, m.source}] = m;
        for (const TsMessage& source : sources) {
            const std::string what =
                (source.context + QStringLiteral(": ") + source.source).toStdString();
            const auto it = byText.find({source.context, source.source});
            ASSERT_NE(it, byText.end()) << "not in the translations: " << what;
            const TsMessage& t = it->second;
            EXPECT_TRUE(t.finished) << "unfinished: " << what;
            EXPECT_FALSE(t.translation.isEmpty()) << "empty: " << what;
            EXPECT_EQ(placeholders(t.translation), placeholders(source.source))
                << what << " -> " << t.translation.toStdString();
            EXPECT_EQ(mnemonics(t.translation), mnemonics(source.source))
                << what << " -> " << t.translation.toStdString();
        }
    }
}

TEST(Translations, TheFilesHoldNoTextTheSourcesDropped) {
    QString problem;
    const std::vector<TsMessage> sources = sourceMessages(&problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    QSet<QString> current;
    for (const TsMessage& m : sources) current << m.context + u'\x1f' + m.source;
    for (const char* language : kLanguages) {
        for (const TsMessage& m : readTsFile(translationFile(language)))
            EXPECT_TRUE(current.contains(m.context + u'\x1f' + m.source))
                << language << ": no longer in the sources: " << m.source.toStdString();
    }
}
