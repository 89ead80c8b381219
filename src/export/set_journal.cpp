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

bool isStagedName(const QString& name) {
    return isPlainName(name) && name.startsWith(QLatin1String(kStagePrefix));
}

}  // namespace

Status writeJournal(int folder, const SetJournal& j) {
    QJsonArray moves, stale;
    for (const auto& [staged, name] : j.moves) moves.append(QJsonArray{staged, name});
    for (const NamedFile& f : j.stale)
        stale.append(QJsonObject{{QStringLiteral("file"), f.file},
                                 {QStringLiteral("bytes"), f.bytes},
                                 {QStringLiteral("sha256"), QString::fromLatin1(f.sha256)}});
    const QJsonObject root{{QStringLiteral("middle"), j.middle},
                           {QStringLiteral("manifest"), j.manifest},
                           {QStringLiteral("moves"), moves},
                           {QStringLiteral("stale"), stale}};
    const QString staged =
        QLatin1String(kStagePrefix) + QString::number(::getpid()) + QStringLiteral("-journal");
    (void)removeAt(folder, staged);
    if (Status written = writeNewFileAt(folder, staged,
                                        QJsonDocument(root).toJson(QJsonDocument::Compact), 0600);
        !written)
        return written;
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
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    SetJournal j;
    j.middle = root.value(QStringLiteral("middle")).toString();
    j.manifest = root.value(QStringLiteral("manifest")).toString();
    if (!isStagedName(j.middle)) j.middle.clear();
    if (!isStagedName(j.manifest)) j.manifest.clear();
    for (const QJsonValue& m : root.value(QStringLiteral("moves")).toArray()) {
        const QJsonArray pair = m.toArray();
        const QString staged = pair.at(0).toString(), name = pair.at(1).toString();
        // Only a staged file is ever moved, and only to a name in the folder.
        if (isStagedName(staged) && isPlainName(name)) j.moves.emplace_back(staged, name);
    }
    for (const QJsonValue& s : root.value(QStringLiteral("stale")).toArray()) {
        const QJsonObject f = s.toObject();
        if (!isPlainName(f.value(QStringLiteral("file")).toString())) continue;
        j.stale.push_back({f.value(QStringLiteral("file")).toString(),
                           f.value(QStringLiteral("bytes")).toInteger(),
                           f.value(QStringLiteral("sha256")).toString().toLatin1(), QString()});
    }
    return j;
}

void removeJournal(int folder) {
    (void)removeAt(folder, QLatin1String(kJournalFileName));
}

}  // namespace tessaro
