// Script files as rows: the first comma divides a line, an empty line ends the read.

#include <gtest/gtest.h>

#include "io/files.h"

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
        for (const auto& r : read.rows) {
            names << r.saveName;
            captions << r.caption;
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(captions, c.captions) << c.what;
        EXPECT_EQ(read.lineWithoutComma, c.lineWithoutComma) << c.what;
        EXPECT_EQ(read.blankLine, c.blankLine) << c.what;
        EXPECT_EQ(read.linesNotRead, c.linesNotRead) << c.what;
        EXPECT_EQ(blankLineWarning(read).isEmpty(), c.blankLine == 0) << c.what;
    }
}
