#pragma once
// export: the journal of a commit (set_commit.h), the file ".tessaro.journal" beside the lock.
// It is written whole (under a staged name, then renamed) before the commit's first rename,
// and removed after its last step, so an export that finds one knows a commit was cut off and
// what is left to do. Reads and writes that one file through the folder's descriptor.

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/status.h"
#include "export/manifest_files.h"

namespace tessaro {

struct SetJournal {
    // The staged manifest that stands while files are replaced: the previous one without the
    // files the new set writes; empty when there was no previous manifest.
    QString middle;
    // The staged new manifest.
    QString manifest;
    // Each staged file and the name it takes; every staged name is `stagedPrefix` and the
    // file's number (StagedSet), so that a move keeps a number rather than a text of its own.
    struct Move {
        std::uint32_t staged;
        QString name;
    };
    QString stagedPrefix;
    std::vector<Move> moves;
    QString stagedName(const Move& move) const {
        return stagedPrefix + QString::number(move.staged);
    }
    // The previous set's files the new one does not write, as the previous manifest states them.
    std::vector<NamedFile> stale;
};

// Writes the journal whole into the folder.
Status writeJournal(int folder, const SetJournal& journal);

// The journal in the folder; nothing when there is none or it cannot be read as one.
std::optional<SetJournal> readJournal(int folder);

// Removes the journal.
void removeJournal(int folder);

}  // namespace tessaro
