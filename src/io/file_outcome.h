#pragma once
// What a file operation of the window did, for whoever ran it: the window shows what the user
// must see itself, the command line reports it on standard error.

#include <QString>

namespace tessaro {

struct FileOutcome {
    bool chosen = false;  // a file was chosen (false: the dialog was cancelled)
    bool done = false;    // the file was written or read in full
    QString path;         // the file chosen
    QString reason;       // why not, when chosen and not done
};

}  // namespace tessaro
