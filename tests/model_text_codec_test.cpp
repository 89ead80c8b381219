#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/text_codec.h"

using namespace tessaro;

namespace {
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int v : list) b.append(static_cast<char>(v));
    return b;
}
}  // namespace

TEST(TextCodec, WritesWindows1252WhenEveryCharacterFitsElseUtf8) {
    struct Case { QString text; QByteArray expected; } cases[] = {
        {QStringLiteral("Home, Page"), QByteArrayLiteral("Home, Page")},
        {QStringLiteral("Caf\u00e9 \u20ac5"), bytes({'C', 'a', 'f', 0xE9, ' ', 0x80, '5'})},
        {QStringLiteral("\u201cq\u201d \u0178"), bytes({0x93, 'q', 0x94, ' ', 0x9F})},
        {QStringLiteral("\u0081"), bytes({0x81})},  // unassigned byte, kept as itself
        {QStringLiteral("\u0416ar"), QStringLiteral("\u0416ar").toUtf8()},        // Cyrillic: no byte
        {QStringLiteral("\u00e9\u0416"), QStringLiteral("\u00e9\u0416").toUtf8()},  // one misfit: all UTF-8
        // Fits, but the bytes C3 A9 would read back as one "é": written as UTF-8.
        {QStringLiteral("\u00c3\u00a9"), QStringLiteral("\u00c3\u00a9").toUtf8()},
        // C3 A9 beside a lone E9 would read as a file mixing the two: written as UTF-8.
        {QStringLiteral("\u00c3\u00a9 \u00e9"), QStringLiteral("\u00c3\u00a9 \u00e9").toUtf8()},
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeText(c.text), c.expected) << c.text.toStdString();
        EXPECT_EQ(decodeText(encodeText(c.text)), c.text) << "round trip of " << c.text.toStdString();
    }
}

TEST(TextCodec, ReadsUtf8WhenValidElseWindows1252) {
    struct Case { QByteArray in; QString text; } cases[] = {
        {QStringLiteral("\u00e9\u20ac").toUtf8(), QStringLiteral("\u00e9\u20ac")},
        {bytes({0xEF, 0xBB, 0xBF, 'a'}), QStringLiteral("a")},  // byte-order mark dropped
        {bytes({0xE9, 0x20, 0x80, 0x9F}), QStringLiteral("\u00e9 \u20ac\u0178")},
        {bytes({0xE9, 0x80, 0x9F}), QStringLiteral("\u901f")},  // valid UTF-8 as it happens
        {bytes({0xC3}), QStringLiteral("\u00c3")},             // cut-off sequence: not UTF-8
        {bytes({0xC0, 0xAF}), QStringLiteral("\u00c0\u00af")},  // overlong form: not UTF-8
        {bytes({0x8D, 0x41}), QStringLiteral("\u008dA")},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeText(c.in), c.text) << c.in.toHex().toStdString();
}

TEST(TextCodec, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case { QString text; bool lf; QStringList lines; } cases[] = {
        {QStringLiteral("a\r\nb"), true, {"a", "b"}},
        {QStringLiteral("a\nb\rc\r\n"), true, {"a", "b", "c"}},
        {QStringLiteral("a\r\n\r\nb\n"), true, {"a", "", "b"}},
        {QStringLiteral("\r\n"), true, {""}},
        {QString(), true, {}},
        {QStringLiteral("a\nb\r\n"), false, {"a\nb"}},  // a lone LF inside a line
        {QStringLiteral("a\rb\r\n\r\n"), false, {"a", "b", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(c.text, c.lf), c.lines) << c.text.toStdString() << " lf " << c.lf;
    EXPECT_EQ(withCrLf(QStringLiteral("a\nb\rc\r\nd\n\r")), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\n"));
}

TEST(TextCodec, ReadsWholeFilesUpToALimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes({'x', 0xE9, '\r', '\n'}));
    f.close();
    const Result<QString> text = readTextFile(path, 4);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, QStringLiteral("x\u00e9\r\n"));
    const Result<QString> tooLong = readTextFile(path, 3);
    EXPECT_FALSE(tooLong.ok());
    EXPECT_FALSE(tooLong.reason().isEmpty());
    EXPECT_EQ(tooLong.status().code(), Status::kRefused);
    const Result<QString> missing = readTextFile(dir.filePath(QStringLiteral("missing.txt")), 100);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(missing.reason().isEmpty());
}

// A file mixing UTF-8 with other bytes is refused, naming the first line with a byte that is
// not UTF-8; a file all in UTF-8 or all in Windows-1252 reads as before.
TEST(TextCodec, AFileMixingUtf8WithOtherBytesIsRefusedNamingTheLine) {
    struct Case {
        QByteArray in;
        int line;  // 0: read
    } cases[] = {
        {"caf\xc3\xa9,Caf\xc3\xa9\r\nna\xefve,Na\xefve\r\n", 2},
        {"a\nb\rna\xefve\r\n\xc3\xa9\r\n", 3},                // every kind of line end counted
        {"\xe9t\xe9,\xc9t\xe9\r\ncaf\xc3\xa9\r\n", 1},        // the bad byte comes first
        {"caf\xc3\xa9\r\nna\xc3\xafve\r\n", 0},                // all UTF-8
        {"caf\xe9\r\nna\xefve \x80\r\n", 0},                    // all Windows-1252
        {"\xc3\r\n", 0},                                            // a cut-off sequence alone
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    for (const Case& c : cases) {
        EXPECT_EQ(mixedEncodingLine(c.in), c.line) << c.in.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.in);
        f.close();
        const Result<QString> text = readTextFile(path, 1000);
        EXPECT_EQ(text.ok(), c.line == 0) << c.in.toStdString();
        if (c.line > 0)
            EXPECT_TRUE(text.reason().contains(QStringLiteral("line %1 ").arg(c.line)))
                << text.reason().toStdString();
        else
            EXPECT_EQ(text.valueOr({}), decodeText(c.in));
    }
}

// A UTF-16 or UTF-32 file is known by its byte-order mark or, without one, by its zero bytes,
// and refused naming the encoding; 8-bit and UTF-8 text with a stray zero byte is not.
TEST(TextCodec, Utf16AndUtf32FilesAreRefusedNamingTheEncoding) {
    const QString text = QStringLiteral("home,Home\r\nabout,About\r\n");
    const auto utf16 = [&text](bool le, bool mark) {
        QByteArray b = mark ? (le ? bytes({0xFF, 0xFE}) : bytes({0xFE, 0xFF})) : QByteArray();
        for (QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
            b.append(le ? lo : hi).append(le ? hi : lo);
        }
        return b;
    };
    const auto utf32 = [&text](bool le, bool mark) {
        QByteArray b = mark ? (le ? bytes({0xFF, 0xFE, 0, 0}) : bytes({0, 0, 0xFE, 0xFF})) : QByteArray();
        for (QChar c : text) {
            const char ch = static_cast<char>(c.unicode());
            if (le) b.append(ch).append(3, '\0');
            else b.append(3, '\0').append(ch);
        }
        return b;
    };
    struct Case {
        const char* what;
        QByteArray in;
        const char* encoding;  // empty: read as text
    } cases[] = {
        {"UTF-16LE with its mark", utf16(true, true), "UTF-16LE"},
        {"UTF-16BE with its mark", utf16(false, true), "UTF-16BE"},
        {"UTF-16LE without", utf16(true, false), "UTF-16LE"},
        {"UTF-16BE without", utf16(false, false), "UTF-16BE"},
        {"UTF-32LE with its mark", utf32(true, true), "UTF-32LE"},
        {"UTF-32BE with its mark", utf32(false, true), "UTF-32BE"},
        {"UTF-32LE without", utf32(true, false), "UTF-32LE"},
        {"UTF-32BE without", utf32(false, false), "UTF-32BE"},
        {"UTF-16LE of one character", bytes({'h', 0, 'i', 0}), "UTF-16LE"},
        {"UTF-8 with its mark", "\xef\xbb\xbfhome,Home\r\n", ""},
        {"Windows-1252", "caf\xe9,Caf\xe9\r\n", ""},
        {"a stray zero byte", QByteArray("home,Ho\0me\r\n", 12), ""},
        {"a stray zero byte in a short file", QByteArray("h\0me", 4), ""},
        {"one zero byte", QByteArray("\0", 1), ""},
        {"empty", "", ""},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wideTextEncoding(c.in), QLatin1String(c.encoding));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.in);
        f.close();
        const Result<QString> read = readTextFile(path, 1000);
        EXPECT_EQ(read.ok(), *c.encoding == 0) << read.reason().toStdString();
        if (*c.encoding) {
            EXPECT_TRUE(read.reason().contains(QLatin1String(c.encoding))) << read.reason().toStdString();
        }
    }
}

// Text files are read with their limit whatever they are: an endless device is refused,
// naming the limit.
TEST(TextCodec, AnEndlessFileIsRefusedNamingTheLimit) {
    const Result<QString> read = readTextFile(QStringLiteral("/dev/zero"), 16 * 1024 * 1024);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.status().code(), Status::kRefused);
    EXPECT_TRUE(read.reason().contains(QLatin1String("16 MiB"))) << read.reason().toStdString();
}
