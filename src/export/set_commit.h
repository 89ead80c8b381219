#pragma once
// export: the commit of a staged set into its folder, in the order export_folder.h sets out,
// and the finishing of one a kill cut off. For the holder of the folder's lock only. Renames
// and removes files in the folder through its descriptor.

#include <QStringList>

#include "base/status.h"
#include "export/set_journal.h"

namespace tessaro {

struct CommitOutcome {
    Status status;        // the first step that could not be done; then the journal stays
    bool found = false;   // finishInterruptedCommit: there was a commit to finish
    QStringList removed;  // the previous set's files removed
    QStringList kept;     // why a previous file was kept, one line a file ("'a.png' changed ...")
    QStringList
        notPlaced;  // staged files that could not take their names: left out of the manifest
};

// Writes the journal, then places the middle manifest, every staged file and the new
// manifest, removes the stale files whose hash still matches, and removes the journal.
CommitOutcome commitSet(int folder, const SetJournal& journal);

// Finishes the commit whose journal is in the folder, if there is one; then removes every
// staged file no journal names (those of runs cut off before their commit).
CommitOutcome finishInterruptedCommit(int folder);

}  // namespace tessaro
