#pragma once
// The application's folder: where templates, scripts, batch output and the scratch files
// live. It is the folder named by TESSARO_HOME when that is set, else the program's own
// folder when it can be written to, else the user's data folder (~/.local/share/tessaro).
// On first use the three subfolders are made and the sample templates and script shipped with
// the program are copied into them; a user's file is never overwritten.

#include <QString>

namespace tessaro {

inline constexpr const char* kTemplateFolder = "Button_Templates";
inline constexpr const char* kScriptFolder = "Script_Files";
inline constexpr const char* kBatchFolder = "Batched_Bmps";

// Where the application's folder is, from the environment variable's value, the program's
// folder and the user's data folder, in that order of preference. Creates nothing.
QString chooseApplicationFolder(const QString& homeVariable, const QString& programFolder,
                                const QString& userDataFolder);

// Makes the folder and its three subfolders where missing. The samples of a subfolder are
// copied from sampleFolder (which holds subfolders of the same names) only when that
// subfolder is made here, and never over an existing file. False when the folder cannot be
// made.
bool prepareApplicationFolder(const QString& folder, const QString& sampleFolder);

// The folder of the samples shipped with the program: share/tessaro beside the installed
// program, else the data folder of the sources it was built from. Empty when neither exists.
QString sampleDataFolder();

// The application's folder of this run, chosen and prepared once.
QString applicationFolder();

// A subfolder of the application's folder as the file dialogs start in it, with a closing
// separator.
QString subfolderForDialog(const QString& applicationFolder, const char* subfolder);

}  // namespace tessaro
