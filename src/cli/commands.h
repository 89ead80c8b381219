#pragma once
// cli: the headless commands. They build the same form with the same handlers as the window,
// on a Platform that asks nobody, and save what the window's own operations would save.

#include <QStringList>

namespace tessaro {

// True when the arguments name a command rather than asking for the window.
bool isCommandLine(const QStringList& args);

// Runs a command; args excludes the program name. Returns the exit status: 0 done, 1 a file
// could not be read or written, 2 bad arguments.
int runCommand(const QStringList& args);

}  // namespace tessaro
