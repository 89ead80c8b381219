// What the program's arguments open: the window with Qt's own window options, a command
// otherwise, and arguments the window does not take refused.

#include <gtest/gtest.h>

#include "cli/commands.h"

using namespace tessaro;

TEST(CommandLine, QtWindowOptionsGoToTheWindow) {
    struct Case {
        QStringList args;
        bool command;
    } cases[] = {
        {{}, false},
        {{"-style", "fusion"}, false},
        {{"-platform", "xcb"}, false},
        {{"render", "-o", "x.bmp"}, true},
        {{"show", "a.but"}, true},
        {{"--help"}, true},
        {{"--version"}, true},
        {{"paint"}, true},  // an unknown command is reported, not opened as a window
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCommandLine(c.args), c.command) << c.args.join(u' ').toStdString();
    EXPECT_EQ(rejectWindowArguments({}), 0);
    EXPECT_EQ(rejectWindowArguments({QStringLiteral("--frob")}), 2);
}
