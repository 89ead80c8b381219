// A script file is read a block at a time: whatever its encoding, line breaks and length, the
// rows and the refusals are those of its whole bytes read at once, and a script of two million
// rows is within the limit.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/bounded_read.h"
#include "io/script_file.h"
#include "model/text_codec.h"
#include "support/files.h"

using namespace tessaro;
using tessaro::test::writeBytes;

namespace {

// The file's whole bytes read at once, checked and parsed: what a streamed read must give.
Result<ScriptRead> wholeRead(const QString& path) {
    const Result<QByteArray> bytes = readBounded(path, kMaxScriptBytes);
    if (!bytes) return bytes.status();
    if (Status checked = checkTextBytes(*bytes); !checked) return checked;
    return parseScriptBytes(*bytes);
}

void expectSameRead(const Result<ScriptRead>& got, const Result<ScriptRead>& want) {
    ASSERT_EQ(got.ok(), want.ok())
        << got.reason().toStdString() << " / " << want.reason().toStdString();
    if (!want.ok()) {
        EXPECT_EQ(got.reason(), want.reason());
        EXPECT_EQ(got.status().code(), want.status().code());
        return;
    }
    ASSERT_EQ(got->rows.size(), want->rows.size());
    for (int i = 0; i < want->rows.size(); ++i) {
        EXPECT_EQ(got->rows.saveName(i), want->rows.saveName(i)) << "row " << i;
        EXPECT_EQ(got->rows.caption(i), want->rows.caption(i)) << "row " << i;
    }
    EXPECT_EQ(got->lineWithoutComma, want->lineWithoutComma);
    EXPECT_EQ(got->blankLine, want->blankLine);
    EXPECT_EQ(got->linesNotRead, want->linesNotRead);
}

// `bytes` after rows of plain text, placed so that the first `before` of them are the last
// bytes of the first block a script is read in (1 MiB) and the rest come in the next.
QByteArray acrossTheBlock(const QByteArray& bytes, int before) {
    const qsizetype start = 1024 * 1024 - before;
    QByteArray out;
    const QByteArray row = "padding,row\r\n";
    while (out.size() + row.size() + 4 <= start) out += row;
    // The last row runs on into `bytes`.
    out += "pad,";
    out += QByteArray(start - out.size(), 'x');
    return out + bytes;
}

TEST(ScriptStream, EveryScriptReadsAsItsWholeBytes) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF lines", "home,Home\r\nabout,About us\r\n"},
        {"LF lines, no break at the end", "a,A\nb,B, with a comma"},
        {"lone CR lines", "a,A\rb,B\rc,C\r"},
        {"every break at once", "a,A\r\nb,B\nc,C\rd,D"},
        {"empty file", ""},
        {"an empty line with lines after it", "a,A\r\n\r\nb,B\r\n\r\nc,C\r\n"},
        {"empty lines at the end", "a,A\r\n\r\n\r\n"},
        {"a line without a comma", "a,A\r\nno comma\r\nb,B\r\n"},
        {"a line without a comma after a bad one",
         "a,A\r\nno comma\r\nb,\xE9t\xE9\r\nc,\xC3\xA9t\xC3\xA9\r\n"},
        {"UTF-8", "caf\xC3\xA9,Caf\xC3\xA9 \xE2\x82\xAC\r\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFmenu,Men\xC3\xBC\r\n"},
        {"Windows-1252", "caf\xE9,Caf\xE9 \x80\r\nplain,Plain\r\n"},
        {"two encodings", "a,\xC3\xA9\r\nb,\xE9\r\n"},
        {"two encodings in one line", "a,\xC3\xA9 \xE9\r\n"},
        {"a byte-order mark and Windows-1252",
         "\xEF\xBB\xBF"
         "a,\xE9\r\n"},
        {"UTF-16LE", QByteArray("\xFF\xFE"
                                "a\0,\0b\0",
                                8)},
        {"UTF-16LE without a mark", QByteArray("a\0,\0b\0\r\0\n\0c\0,\0d\0", 16)},
        {"CR LF across the block", acrossTheBlock("\r\nlast,Last\r\n", 1)},
        {"CR LF at the block's end", acrossTheBlock("\r\nlast,Last\r\n", 2)},
        {"lone CR at the block's end", acrossTheBlock("\rlast,Last\r", 1)},
        {"UTF-8 across the block", acrossTheBlock("\r\nlast,\xE2\x82\xAC\r\n", 8)},
        {"Windows-1252 across the block", acrossTheBlock("\r\nlast,\xE9\xE9\r\n", 8)},
        {"an empty line across the block", acrossTheBlock("\r\n\r\nafter,After\r\n", 3)},
        {"a comma across the block", acrossTheBlock("\r\nlast,Last", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("script.txt"));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        expectSameRead(readScriptFile(path), wholeRead(path));
    }
}

TEST(ScriptStream, TheLimitHoldsWhileStreaming) {
    QTemporaryDir dir;
    // Two million rows of 30 bytes with their CR LF, and the largest file the limit admits.
    QByteArray rows;
    rows.reserve(64'000'000);
    for (int i = 0; i < 2'000'000; ++i)
        rows += QByteArray::number(1'000'000'000 + i) + ".bmp,Caption 0123456\r\n";
    ASSERT_EQ(rows.size(), 2'000'000 * 32);
    const struct {
        const char* what;
        qsizetype size;
        bool read;
    } cases[] = {{"two million rows", rows.size(), true},
                 {"at the limit", kMaxScriptBytes, true},
                 {"one byte over", kMaxScriptBytes + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = rows.left(c.size);
        if (bytes.size() < c.size) bytes += QByteArray(c.size - bytes.size(), 'x');
        const QString path = dir.filePath(QStringLiteral("big.txt"));
        ASSERT_TRUE(writeBytes(path, bytes));
        bytes.clear();
        const Result<ScriptRead> got = readScriptFile(path);
        ASSERT_EQ(got.ok(), c.read) << got.reason().toStdString();
        if (!c.read) {
            EXPECT_EQ(got.status().code(), Status::kRefused);
            continue;
        }
        EXPECT_GE(got->rows.size(), 2'000'000);
        EXPECT_EQ(got->rows.saveName(1'999'999), QStringLiteral("1001999999.bmp"));
        EXPECT_EQ(got->rows.caption(0), QStringLiteral("Caption 0123456"));
    }
}

}  // namespace
