// Script files as rows: the first comma divides a line, an empty line ends the read.

#include <gtest/gtest.h>

#include "io/files.h"
#include "io/script_file.h"
#include "model/text_codec.h"

using namespace tessaro;

TEST(ScriptFile, FirstCommaDividesAndAnEmptyLineEndsTheRead) {
    struct Case {
        const char* what;
        QString text;
        QStringList names, captions;
        int lineWithoutComma;
        int blankLine = 0, linesNotRead = 0;  // an empty line that left lines unread
    } cases[] = {
        {"worked example", QStringLiteral("home,Home Page, About Us\r\n,Start\r\n"), {"home", ""},
         {"Home Page, About Us", "Start"}, 0},
        {"empty line", QStringLiteral("a,A\r\nb,B\r\nc,C\r\n\r\nd,D\r\n"), {"a", "b", "c"}, {"A", "B", "C"}, 0, 4, 1},
        {"empty lines, then two", QStringLiteral("a,A\r\n\r\n\r\nd,D\r\ne,E\r\n"), {"a"}, {"A"}, 0, 2, 2},
        {"empty lines at the end only", QStringLiteral("a,A\r\n\r\n\r\n"), {"a"}, {"A"}, 0, 0, 0},
        {"first line empty", QStringLiteral("\r\na,A\r\n"), {}, {}, 0, 1, 1},
        {"Linux line ends", QStringLiteral("a,A\nb,B\n"), {"a", "b"}, {"A", "B"}, 0},
        {"no line end at the end", QStringLiteral("a,A\r\nb, B "), {"a", "b"}, {"A", " B "}, 0},
        {"line without comma", QStringLiteral("a,A\r\nnocomma\r\nc,C\r\n"), {"a"}, {"A"}, 2},
        {"empty caption", QStringLiteral("a,\r\n"), {"a"}, {""}, 0},
    };
    for (const auto& c : cases) {
        const ScriptRead read = parseScript(c.text);
        QStringList names, captions;
        for (int r = 0; r < read.rows.size(); ++r) {
            names << read.rows.saveName(r);
            captions << read.rows.caption(r);
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(captions, c.captions) << c.what;
        EXPECT_EQ(read.lineWithoutComma, c.lineWithoutComma) << c.what;
        EXPECT_EQ(read.blankLine, c.blankLine) << c.what;
        EXPECT_EQ(read.linesNotRead, c.linesNotRead) << c.what;
        EXPECT_EQ(blankLineWarning(read).isEmpty(), c.blankLine == 0) << c.what;
    }
}

// A script file's bytes give the rows its decoded text gives, whatever the encoding and line
// ends: valid UTF-8 is read as it stands (a byte-order mark dropped), other bytes as
// Windows-1252.
TEST(ScriptFile, BytesReadAsTheirDecodedText) {
    const QByteArray cases[] = {
        "home,Home Page\r\nabout,About Us\r\n",
        "\xEF\xBB\xBFhome,Caf\xC3\xA9\nnext,\xE2\x82\xAC 5\n",
        "caf\xE9,Men\xFC\r\n\x80,euro\r\n",
        "a,A\rb,B\r\n\r\nc,C\n",
        "a,A\r\nnocomma\r\nc,C",
        "",
        "\r\n\r\n",
    };
    for (const QByteArray& bytes : cases) {
        const ScriptRead fromText = parseScript(decodeText(bytes));
        const ScriptRead fromBytes = parseScriptBytes(bytes);
        ASSERT_EQ(fromBytes.rows.size(), fromText.rows.size()) << bytes.toStdString();
        for (int r = 0; r < fromText.rows.size(); ++r) {
            EXPECT_EQ(fromBytes.rows.saveName(r), fromText.rows.saveName(r)) << bytes.toStdString();
            EXPECT_EQ(fromBytes.rows.caption(r), fromText.rows.caption(r)) << bytes.toStdString();
        }
        EXPECT_EQ(fromBytes.lineWithoutComma, fromText.lineWithoutComma) << bytes.toStdString();
        EXPECT_EQ(fromBytes.blankLine, fromText.blankLine) << bytes.toStdString();
        EXPECT_EQ(fromBytes.linesNotRead, fromText.linesNotRead) << bytes.toStdString();
    }
    // The Windows-1252 row and the byte-order mark as a user reads them.
    EXPECT_EQ(parseScriptBytes(cases[2]).rows.saveName(0), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(parseScriptBytes(cases[1]).rows.saveName(0), QStringLiteral("home"));
}

// Rows from two lists are kept as they were given, a missing caption empty.
TEST(ScriptFile, RowsFromListsKeepTheirText) {
    const ScriptRows rows({"a", "", QStringLiteral("\u00FCber,x")}, {"A, b", QStringLiteral("\u20AC")});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.saveName(0), "a");
    EXPECT_EQ(rows.caption(0), "A, b");
    EXPECT_EQ(rows.saveName(1), "");
    EXPECT_EQ(rows.caption(1), QStringLiteral("\u20AC"));
    EXPECT_EQ(rows.saveName(2), QStringLiteral("\u00FCber,x"));
    EXPECT_EQ(rows.caption(2), "");
}
