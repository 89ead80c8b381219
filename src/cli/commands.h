#pragma once
// cli: the headless commands. They build the same form with the same handlers as the window,
// on a Platform that asks nobody, and save what the window's own operations would save.

#include <QStringList>

namespace tessaro {

// True when the arguments name a command (or ask for help or the version) rather than asking
// for the window; arguments for the window begin with a dash, as Qt's own (-style, -platform).
bool isCommandLine(const QStringList& args);

// True for the arguments that ask only for the help or the version (--help, -h, --version):
// what they print needs no application object, no platform and no fonts.
bool answersWithoutApplication(const QStringList& args);

// The arguments the window's application object left over, which nobody takes: 0 when there
// are none, otherwise 2 after saying which one is unknown.
int rejectWindowArguments(const QStringList& leftover);

// Runs a command; args excludes the program name. Returns the exit status: 0 done, 1 a file
// could not be read or written or a check failed, 2 bad arguments.
int runCommand(const QStringList& args);

}  // namespace tessaro
