/*
 * Saves the plan of a commit as one JSON object under the journal's name, and reads it back so
 * that an interrupted commit can be finished. writeJournal builds the text piece by piece from a
 * SetJournal, writes it under a staged name and renames it into place. readJournal takes the same
 * keys back and drops each entry whose names do not pass its checks, since the commit renames and
 * removes files by what it returns. The two must agree on the keys and on how a staged name splits
 * into prefix and number.
 */
#include "export/set_journal.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/export_folder.h"
#include "export/folder_files.h"
#include "export/staged_files.h"

namespace tessaro {

namespace {

// The most of a journal read back: a staged name and a file name a file of a very large set.
constexpr qint64 kMaxJournalBytes = qint64(1) << 30;

// Both tests must hold: a plain name in the folder, and the stage prefix in front.
bool isStagedName(const QString& name) {
    return isPlainName(name) && name.startsWith(QLatin1String(kStagePrefix));
}

}  // namespace

namespace {

// A value as compact JSON text.
QByteArray jsonText(const QJsonValue& v) {
    // A QJsonDocument holds an array or an object at its top, not a lone string, so the value goes
    // in as the one item of an array: for a name x the text is ["x"], and cutting a character at
    // each end leaves "x" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // without the brackets around it
}

}  // namespace

Status writeJournal(int folder, const SetJournal& j) {
    // One JSON object, written a few hundred files a piece: a set of a million files never has
    // its journal whole in memory.
    enum class Part { Head, Moves, Between, Stale, Tail, Done };
    // `part` and `at` live outside the lambda and carry its place from one call to the next; each
    // call fills one piece and returns true, and after the tail it returns false.
    Part part = Part::Head;
    std::size_t at = 0;
    const FilePieces pieces = [&](QByteArray& piece) {
        piece.clear();
        switch (part) {
            case Part::Head:
                piece = "{\"manifest\":" + jsonText(j.manifest) + ",\"middle\":" + jsonText(j.middle) +
                        ",\"moves\":[";
                part = Part::Moves;
                return true;
            case Part::Moves:
                // With 600 moves the pieces hold 256, 256 and 88 of them. The comma depends on the
                // index in the whole list, not in the piece, so the pieces join into one valid
                // array. An empty list gives an empty piece and moves on.
                for (const std::size_t end = std::min(j.moves.size(), at + 256); at < end; ++at)
                    piece += (at > 0 ? "," : "") +
                             jsonText(QJsonArray{j.stagedName(j.moves[at]), j.moves[at].name});
                if (at >= j.moves.size()) part = Part::Between;
                return true;
            case Part::Between:
                piece = "],\"stale\":[";
                part = Part::Stale;
                // The stale files are counted from zero again; without this the first of them
                // would be passed over.
                at = 0;
                return true;
            case Part::Stale:
                for (const std::size_t end = std::min(j.stale.size(), at + 256); at < end; ++at) {
                    const NamedFile& f = j.stale[at];
                    piece += (at > 0 ? "," : "") +
                             jsonText(QJsonObject{{QStringLiteral("file"), f.file},
                                                  {QStringLiteral("bytes"), f.bytes},
                                                  {QStringLiteral("sha256"), QString::fromLatin1(f.sha256)}});
                }
                if (at >= j.stale.size()) part = Part::Tail;
                return true;
            case Part::Tail:
                piece = "]}";
                part = Part::Done;
                return true;
            case Part::Done:
                break;
        }
        return false;
    };
    // The process number keeps the name apart from that of another running process; a leftover
    // under the same name is removed first.
    const QString staged =
        QLatin1String(kStagePrefix) + QString::number(::getpid()) + QStringLiteral("-journal");
    (void)removeAt(folder, staged);
    if (Status written = writeNewFileAt(folder, staged, pieces, 0600); !written) return written;
    // The journal takes its real name only once its whole text is written, so readJournal does not
    // meet a half-written one under that name.
    if (Status placed = renameAt(folder, staged, QLatin1String(kJournalFileName)); !placed) {
        (void)removeAt(folder, staged);
        return placed;
    }
    return {};
}

std::optional<SetJournal> readJournal(int folder) {
    const Result<QByteArray> bytes =
        readFileAt(folder, QLatin1String(kJournalFileName), kMaxJournalBytes);
    if (!bytes) return std::nullopt;
    // Text that does not parse gives a null document, which is not an object, so a damaged journal
    // reads as none.
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    SetJournal j;
    j.middle = root.value(QStringLiteral("middle")).toString();
    j.manifest = root.value(QStringLiteral("manifest")).toString();
    // An empty name makes the commit pass over that manifest's step, so a name that is not a
    // staged one drops the step and the rest is still read.
    if (!isStagedName(j.middle)) j.middle.clear();
    if (!isStagedName(j.manifest)) j.manifest.clear();
    for (const QJsonValue& m : root.value(QStringLiteral("moves")).toArray()) {
        const QJsonArray pair = m.toArray();
        const QString staged = pair.at(0).toString(), name = pair.at(1).toString();
        // Only a staged file is ever moved, and only to a name in the folder; the staged names
        // of one set share their prefix and end in their number.
        if (!isStagedName(staged) || !isPlainName(name)) continue;
        // The split undoes stagedName: "p-12-7" gives the prefix "p-12-" and the number 7.
        const qsizetype dash = staged.lastIndexOf(u'-');
        const QString prefix = staged.left(dash + 1);
        bool ok = false;
        const std::uint32_t number = staged.mid(dash + 1).toUInt(&ok);
        // The number must give back the same text: "007" reads as 7, and stagedName would then
        // build the name of another file.
        if (!ok || QString::number(number) != staged.mid(dash + 1)) continue;
        // The first move accepted sets the prefix for the set; a later one with another prefix is
        // dropped, as a Move keeps only its number.
        if (j.moves.empty()) j.stagedPrefix = prefix;
        if (prefix == j.stagedPrefix) j.moves.push_back({number, name});
    }
    for (const QJsonValue& s : root.value(QStringLiteral("stale")).toArray()) {
        const QJsonObject f = s.toObject();
        // The commit may remove these files, so only plain names are taken. A missing sha256 reads
        // as empty, and the commit then keeps the file.
        if (!isPlainName(f.value(QStringLiteral("file")).toString())) continue;
        j.stale.push_back({f.value(QStringLiteral("file")).toString(),
                           f.value(QStringLiteral("bytes")).toInteger(),
                           f.value(QStringLiteral("sha256")).toString().toLatin1(), QString()});
    }
    return j;
}

// The result is dropped: finishInterruptedCommit calls this also when there may be no journal to
// remove.
void removeJournal(int folder) {
    (void)removeAt(folder, QLatin1String(kJournalFileName));
}

}  // namespace tessaro
