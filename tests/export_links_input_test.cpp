// The links file is read with its limit whatever it is, and in UTF-8 only: a file at the limit
// gives its links, one byte more or an endless device is refused naming the limit, a UTF-16 or
// UTF-32 file is refused naming the encoding; no row is given anything then.

#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>

#include "export/links_file.h"
#include "export/web_export.h"
#include "support/files.h"

using namespace tessaro;

TEST(LinksFile, IsReadWithinItsLimitAndInUtf8Only) {
    constexpr qint64 kLimit = 4 * 1024 * 1024;
    const QByteArray lines = "home,https://example.org/home\r\n";
    const auto padded = [&lines](qint64 size) {
        return lines + QByteArray(static_cast<qsizetype>(size - lines.size()), '\n');
    };
    QStringEncoder utf16(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QStringEncoder utf32(QStringConverter::Utf32LE);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("links.txt"));
    struct Case {
        const char* what;
        QByteArray bytes;  // written at `path`, unless `from` names another file
        QString from;
        const char* problem;  // empty: read
    } cases[] = {
        {"at the limit", padded(kLimit), {}, ""},
        {"one byte over",
         padded(kLimit + 1),
         {},
         "the file is larger than the limit of 4 MiB (4194304 bytes)"},
        {"an endless device",
         {},
         QStringLiteral("/dev/zero"),
         "the file is larger than the limit of 4 MiB (4194304 bytes)"},
        {"UTF-16", utf16(QString::fromLatin1(lines)), {}, "the file is UTF-16BE text"},
        {"UTF-32", utf32(QString::fromLatin1(lines)), {}, "the file is UTF-32LE text"},
        {"missing", {}, dir.filePath(QStringLiteral("none.txt")), "it cannot be read: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.from.isEmpty()) {
            ASSERT_TRUE(test::writeBytes(path, c.bytes));
        }
        std::vector<ExportRow> rows(1);
        rows[0].baseName = QStringLiteral("home");
        const LinksGiven given = giveLinks(c.from.isEmpty() ? path : c.from, rows);
        if (*c.problem == 0) {
            EXPECT_TRUE(given.problems.isEmpty()) << given.problems.join(u'\n').toStdString();
            EXPECT_EQ(rows[0].link, QStringLiteral("https://example.org/home"));
            continue;
        }
        ASSERT_EQ(given.problems.size(), 1) << given.problems.join(u'\n').toStdString();
        EXPECT_TRUE(given.problems[0].startsWith(QLatin1String(c.problem)))
            << given.problems[0].toStdString();
        EXPECT_TRUE(rows[0].link.isEmpty()) << "no row is given anything";
    }
}
