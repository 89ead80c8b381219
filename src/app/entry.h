#pragma once
// What the program file and its two modules agree on. The program file (main.cpp) loads no Qt:
// it answers --version itself and hands everything else to the commands module, which runs a
// command, or gives way to the window module when the arguments ask for the window. So a
// command never loads the window's libraries, and the version loads none of Qt's.

// The modules, found beside the program file (a build folder) or in its library folder.
#define TESSARO_COMMANDS_MODULE "tessaro-commands.so"
#define TESSARO_WINDOW_MODULE "tessaro-window.so"

// The entry of each module: int entry(int argc, char** argv), argv as main has it.
#define TESSARO_COMMANDS_ENTRY "tessaroCommands"
#define TESSARO_WINDOW_ENTRY "tessaroWindow"

// What the commands module's entry returns when the arguments are for the window.
inline constexpr int kForTheWindow = -1;
