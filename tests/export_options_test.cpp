// The table of export options: every kept row comes back from the settings as it was written,
// and a kept value the row refuses gives the row's default.

#include "export/export_options.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "support/qt_print.h"

using namespace tessaro;

namespace {

const QString kGroup = QStringLiteral("export/");

// For each kept row, a value away from its default that the row reads.
QString otherValue(ExportOptionId id) {
    switch (id) {
        case ExportOptionId::Formats:
            return QStringLiteral("png,svg,css");
        case ExportOptionId::Scales:
            return QStringLiteral("2,4");
        case ExportOptionId::States:
            return QStringLiteral("hover,disabled");
        case ExportOptionId::Quality:
            return QStringLiteral("62");
        case ExportOptionId::Element:
            return QStringLiteral("button");
        case ExportOptionId::Lang:
            return QStringLiteral("de-CH");
        case ExportOptionId::CssSize:
            return QStringLiteral("exact");
        case ExportOptionId::Links:
            return QStringLiteral("/some/links.txt");
        case ExportOptionId::Jobs:
            return QStringLiteral("3");
        default:
            return QStringLiteral("true");  // the switches
    }
}

struct SettingsFile {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
};

}  // namespace

// The keys are those the dialog has always kept its choices under, so that saved settings still
// read.
TEST(ExportOptions, KeptUnderTheDialogsKeys) {
    std::set<QString> keys;
    for (const ExportOption& o : exportOptions())
        if (o.settingsKey) keys.insert(QLatin1String(o.settingsKey));
    const std::set<QString> want{"formats", "transparent", "scales",       "states",
                                 "sheet",   "sprite",      "optimize",     "quality",
                                 "element", "lang",        "uniformWidth", "links",
                                 "cssSize"};
    EXPECT_EQ(keys, want);
}

// Each row's value written to the settings file is read back by another reader, the other rows
// keeping their defaults; the file holds switches as true or false.
TEST(ExportOptions, RowsRoundTripThroughTheSettings) {
    for (const ExportOption& o : exportOptions()) {
        if (!o.settingsKey) continue;
        SCOPED_TRACE(o.name);
        ExportSettings values;
        ASSERT_TRUE(o.read(values, otherValue(o.id)).ok());
        ASSERT_NE(o.text(values), o.defaultText());
        SettingsFile file;
        {
            QSettings s(file.path(), QSettings::IniFormat);
            keepExportSettings(s, kGroup, values);
        }
        const QSettings s(file.path(), QSettings::IniFormat);
        const ExportSettings back = readKeptExportSettings(s, kGroup);
        for (const ExportOption& other : exportOptions())
            EXPECT_EQ(other.text(back), other.text(values)) << other.name;
        if (o.isSwitch()) {
            EXPECT_EQ(s.value(kGroup + QLatin1String(o.settingsKey)).toString(), "true");
        }
    }
}

// A kept value that is not one its row reads (or is of no kind it reads) leaves that row at its
// default and the others as kept.
TEST(ExportOptions, ABadKeptValueGivesTheDefault) {
    ExportSettings away;
    for (const ExportOption& o : exportOptions()) ASSERT_TRUE(o.read(away, otherValue(o.id)).ok());
    // Kept values no row reads: a text, a list (read back joined) and a number. Any name is a
    // links file's (the dialog's own filter asks that it be there): only the empty one is not.
    const auto badValues = [](const ExportOption& o) -> std::vector<QVariant> {
        if (o.id == ExportOptionId::Links) return {QString(), 17.5};
        return {QStringLiteral("bogus!"), QString(), 17.5, QStringList{"x", "y"}};
    };
    for (const ExportOption& o : exportOptions()) {
        if (!o.settingsKey) continue;
        for (const QVariant& value : badValues(o)) {
            SCOPED_TRACE(std::string(o.name) + " = " + value.toString().toStdString());
            SettingsFile file;
            QSettings s(file.path(), QSettings::IniFormat);
            keepExportSettings(s, kGroup, away);
            s.setValue(kGroup + QLatin1String(o.settingsKey), value);
            const ExportSettings back = readKeptExportSettings(s, kGroup);
            for (const ExportOption& other : exportOptions()) {
                if (!other.settingsKey) continue;
                EXPECT_EQ(other.text(back), &other == &o ? other.defaultText() : other.text(away))
                    << other.name;
            }
        }
    }
}

// The reader's filter refuses a kept text before its row reads it: the row keeps its default.
TEST(ExportOptions, AFilterRefusesAKeptText) {
    SettingsFile file;
    QSettings s(file.path(), QSettings::IniFormat);
    s.setValue(kGroup + QStringLiteral("formats"), QStringLiteral("jpg,png"));
    s.setValue(kGroup + QStringLiteral("lang"), QStringLiteral("fr"));
    const ExportSettings back =
        readKeptExportSettings(s, kGroup, [](const ExportOption& o, const QString& text) {
            return o.id != ExportOptionId::Formats || text == QLatin1String("png");
        });
    EXPECT_EQ(back.choices.formats, ExportChoices().formats);
    EXPECT_EQ(back.choices.lang, QStringLiteral("fr"));
}
