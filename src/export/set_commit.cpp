#include "export/set_commit.h"

#include <QJsonDocument>
#include <QSet>

#include "export/folder_files.h"
#include "export/manifest_files.h"
#include "export/staged_files.h"

namespace tessaro {

namespace {

constexpr qint64 kMaxManifestBytes = qint64(1) << 30;

// Places the new manifest. Where some files did not take their names, or it is not sure they
// did, the manifest goes in without those whose content is not the one it states.
Status placeManifest(int folder, const QString& staged, QStringList& notPlaced,
                     const QStringList& unsure) {
    const QString manifest = QLatin1String(kManifestName);
    if (notPlaced.isEmpty() && unsure.isEmpty()) return renameAt(folder, staged, manifest);
    const Result<QByteArray> bytes = readFileAt(folder, staged, kMaxManifestBytes);
    if (!bytes) return bytes.status();
    const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
    for (const NamedFile& f : namedFiles(root)) {
        if (!unsure.contains(f.file)) continue;
        const Result<FileStamp> there = stampAt(folder, f.file);
        if (!there || there->bytes != f.bytes || there->sha256 != f.sha256) notPlaced << f.file;
    }
    if (notPlaced.isEmpty()) return renameAt(folder, staged, manifest);
    const QSet<QString> without(notPlaced.begin(), notPlaced.end());
    const QString again = staged + QStringLiteral("-again");
    (void)removeAt(folder, again);
    if (Status written = writeNewFileAt(folder, again, manifestWithout(root, without)); !written)
        return written;
    if (Status placed = renameAt(folder, again, manifest); !placed) return placed;
    return removeAt(folder, staged);
}

// Steps 2 to 6 of the commit (export_folder.h); each step that is done already is passed over,
// so that a commit cut off anywhere is finished by doing it again.
CommitOutcome finish(int folder, const SetJournal& j) {
    CommitOutcome out;
    if (!j.middle.isEmpty() && existsAt(folder, j.middle)) {
        out.status = renameAt(folder, j.middle, QLatin1String(kManifestName));
        // Until the previous manifest no longer names them, none of its files is replaced.
        if (!out.status) return out;
    }
    QStringList unsure;
    for (const SetJournal::Move& move : j.moves) {
        const QString staged = j.stagedName(move);
        const QString& name = move.name;
        if (!existsAt(folder, staged)) {
            unsure << name;  // placed before a kill, or taken away since
            continue;
        }
        if (!renameAt(folder, staged, name)) {
            out.notPlaced << name;
            (void)removeAt(folder, staged);
        }
    }
    if (!j.manifest.isEmpty() && existsAt(folder, j.manifest)) {
        out.status = placeManifest(folder, j.manifest, out.notPlaced, unsure);
        if (!out.status) return out;
    }
    // The previous set's files the new one does not write: gone where unchanged since.
    for (const NamedFile& f : j.stale) {
        const Result<FileStamp> there = stampAt(folder, f.file);
        if (!there) continue;
        if (f.sha256.isEmpty())
            out.kept << QStringLiteral(
                            "'%1' was kept: the previous buttons.json gives no sha256 to tell it "
                            "unchanged")
                            .arg(f.file);
        else if (there->bytes != f.bytes || there->sha256 != f.sha256)
            out.kept << QStringLiteral("'%1' was kept: it changed since the export that wrote it")
                            .arg(f.file);
        else if (removeAt(folder, f.file))
            out.removed << f.file;
    }
    removeJournal(folder);
    syncFolderAt(folder);
    return out;
}

}  // namespace

CommitOutcome commitSet(int folder, const SetJournal& journal) {
    syncFolderAt(folder);
    if (Status written = writeJournal(folder, journal); !written) {
        CommitOutcome out;
        out.status = written;
        return out;
    }
    return finish(folder, journal);
}

CommitOutcome finishInterruptedCommit(int folder) {
    CommitOutcome out;
    if (const std::optional<SetJournal> journal = readJournal(folder)) {
        out = finish(folder, *journal);
        out.found = true;
    } else {
        // A journal that cannot be read is of no use: the manifest in place holds either way.
        removeJournal(folder);
    }
    if (out.status) removeStagedLeftovers(folder);
    return out;
}

}  // namespace tessaro
