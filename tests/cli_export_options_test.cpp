// Every export option of the table is in the help the commands print and in the manual page
// made from it.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "cli/options.h"
#include "export/export_options.h"

using namespace tessaro;

namespace {

QString collapsed(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Text as the manual page's generator writes it.
QString roff(QString text) {
    return text.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
}

// "-j, --jobs N" as the manual page names it: each name in bold, its value in italics.
QString roffNames(const QString& names) {
    QStringList parts;
    for (const QString& name : names.split(QStringLiteral(", "))) {
        const QString word = name.section(u' ', 0, 0), value = name.section(u' ', 1);
        parts << QStringLiteral("\\fB%1\\fR").arg(roff(word)) +
                     (value.isEmpty() ? QString() : QStringLiteral(" \\fI%1\\fR").arg(roff(value)));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TEST(ExportOptionsHelp, EveryRowIsInTheHelp) {
    const QString help = helpText();
    const QString flat = collapsed(help);
    for (const ExportOption& o : exportOptions()) {
        SCOPED_TRACE(o.name);
        EXPECT_TRUE(help.contains(u'\n' + QStringLiteral("  ") + o.helpNames() + u' '));
        EXPECT_TRUE(
            flat.contains(o.helpNames() + u' ' + collapsed(QString::fromUtf8(o.help)) + u' '));
    }
}

TEST(ExportOptionsHelp, EveryRowIsInTheManualPage) {
    QFile f(QStringLiteral(TESSARO_SOURCE_DIR "/docs/tessaro.1"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const ExportOption& o : exportOptions()) {
        SCOPED_TRACE(o.name);
        const qsizetype at = lines.indexOf(roffNames(o.helpNames()));
        ASSERT_GT(at, 0) << roffNames(o.helpNames()).toStdString();
        EXPECT_EQ(lines[at - 1], QStringLiteral(".TP"));
        QStringList text;
        for (qsizetype i = at + 1; i < lines.size() && !lines[i].startsWith(u'.'); ++i)
            text << lines[i];
        EXPECT_EQ(text.join(u' '), roff(collapsed(QString::fromUtf8(o.help))))
            << "run scripts/make-man-options";
    }
}
