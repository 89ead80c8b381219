#pragma once
// The application's folder: where templates, scripts, batch output and the scratch files
// live. It is the folder named by TESSARO_HOME when that is set, else the user's data folder
// (normally ~/.local/share/tessaro); never the program's own folder, which may be read-only or
// shared by every user. On first use the three subfolders are made and the sample templates
// and script shipped with the program are copied into them; a user's file is never
// overwritten.
//
// What the program ships besides itself (the samples and the help page) is found the way
// installed data is found on Linux: in share/tessaro beside the program's bin folder, then in
// the system's data folders. A program in a build folder finds the sources it was built from
// through a file the build writes beside it.

#include <QString>
#include <QStringList>

#include "base/status.h"

namespace tessaro {

inline constexpr const char* kTemplateFolder = "Button_Templates";
inline constexpr const char* kScriptFolder = "Script_Files";
inline constexpr const char* kBatchFolder = "Batched_Bmps";

// The file a build folder holds beside the programs it makes: one line, the folder of the
// sources they were built from. An installed program has no such file.
inline constexpr const char* kSourceFolderFile = "tessaro-sources.txt";

// The index of the presets in their folder (io/presets.h reads it).
inline constexpr const char* kPresetIndexFile = "presets.txt";

// Where the application's folder is: the environment variable's value when set, else the
// user's data folder. Creates nothing.
QString chooseApplicationFolder(const QString& homeVariable, const QString& userDataFolder);

// Makes the folder and its three subfolders where missing. The samples of a subfolder are
// copied from sampleFolder (which holds subfolders of the same names) only when that
// subfolder is made here, and never over an existing file. The failure, with its reason, when
// the folder cannot be made (a read-only folder on the way is named as such).
Status prepareApplicationFolder(const QString& folder, const QString& sampleFolder);

// Whether this user has a data folder to choose; it fails, saying why, when neither HOME nor
// XDG_DATA_HOME is set (and the folder would otherwise be made under "/").
Status checkDataHome(const QString& homeVariable, const QString& home, const QString& dataHome);

// The kinds of data shipped with the program. Installed, they are the folders
// share/tessaro/samples, share/tessaro/help and share/tessaro/samples/Presets; in the sources,
// data/, docs/help/ and data/Presets/.
enum class ShippedData { Samples, Help, Presets };

// The folders a kind of shipped data is looked for in, best first: share/tessaro beside the
// program's folder, the sources named by the build folder's file beside the program, then
// share/tessaro in each of the system's data folders (dataFolders, e.g. /usr/share).
QStringList shippedDataCandidates(ShippedData kind, const QString& programFolder,
                                  const QStringList& dataFolders);

// The first candidate that holds the data (samples: a Button_Templates folder; help: the
// page tessaro.html; presets: their index, io/presets.h). Empty when none does.
QString findShippedData(ShippedData kind, const QString& programFolder, const QStringList& dataFolders);

// The samples, the help and the presets folder of this program. Empty when they cannot be
// found.
QString sampleDataFolder();
QString helpDataFolder();
QString presetDataFolder();

// The application's folder of this run, chosen and prepared once.
QString applicationFolder();
// Whether that folder is there; the failure says why it could not be chosen or made. The
// window and the commands that need the folder refuse to go on with its reason.
Status applicationFolderStatus();

// A subfolder of the application's folder as the file dialogs start in it, with a closing
// separator.
QString subfolderForDialog(const QString& applicationFolder, const char* subfolder);

}  // namespace tessaro
