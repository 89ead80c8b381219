#pragma once
// export: the manifest in an export's folder read a block at a time, never held whole: the
// files it names (as namedFiles gives them), and the copy of it without some files that stands
// while a commit replaces them, written piece by piece. A set of a million rows has a manifest
// of gigabytes; what a re-export keeps of the previous one is its files' records. Reads one
// file through the folder's descriptor.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "export/folder_files.h"
#include "export/manifest_files.h"

namespace tessaro {

// Reads a manifest's text as it comes, block after block: the files it names and, when asked
// for, the text again without the file entries `dropped` tells (each list of files keeps its
// other entries, their text and the space between them as they were; the files named are then
// those kept). The text is checked as far as the reading needs: an object at the top with a
// "buttons" array, brackets and strings closed, each file entry read as JSON.
class ManifestScanner {
  public:
    // Whether an entry of a list of files is left out of the copy; null: no copy is made.
    using Dropped = std::function<bool(const QString& file)>;
    // `named`: the files named are kept for takeFiles (otherwise the text is only checked).
    explicit ManifestScanner(Dropped dropped = {}, bool named = true);
    ~ManifestScanner();
    ManifestScanner(const ManifestScanner&) = delete;
    ManifestScanner& operator=(const ManifestScanner&) = delete;

    // The next block of the text; the copy's text for it appended to `copy` (when one is
    // made). False once the text is found not to be a manifest.
    bool feed(QByteArrayView block, QByteArray* copy = nullptr);
    // The end of the text: whether it was a whole manifest.
    bool finish();
    // The files named so far: each button's in order, then the set's own (the names that are
    // no plain entry of a folder left out, as namedFiles leaves them).
    std::vector<NamedFile> takeFiles();

  private:
    struct State;
    std::unique_ptr<State> s_;
};

// The files the manifest in the folder names (none kept without `withFiles`: only whether it
// is there), read a block at a time; not present when there is none or it is not a manifest.
// Its `root` is left empty.
PreviousSet readPreviousFiles(int folder, bool withFiles = true);

// The manifest in the folder without the files in `without`, given piece by piece as the
// file is read; *ok tells, once the pieces are done, whether the whole manifest was read, and
// *others (when given) then holds the files it names that are not in `without`.
FilePieces manifestWithoutPieces(int folder,
                                 const std::function<bool(const QString& file)>& without,
                                 std::shared_ptr<bool> ok,
                                 std::shared_ptr<std::vector<NamedFile>> others = {});

}  // namespace tessaro
