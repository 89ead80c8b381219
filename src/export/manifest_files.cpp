/*
 * Reads a manifest back from its folder and builds new ones from it in memory; nothing here writes
 * to disk. readPreviousSet parses the file and lists its files through namedFiles, while
 * manifestWithout and manifestWithButtons work on copies of the JSON root, so keys they do not
 * handle are carried over untouched. A file is matched by its "file" text and a button by its
 * "name".
 */
#include "export/manifest_files.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "export/folder_files.h"

namespace tessaro {

namespace {

// The most of a manifest that is read back: a few hundred bytes a file of a very large set.
constexpr qint64 kMaxManifestBytes = qint64(1) << 30;

const QString kFiles = QStringLiteral("files");
const QString kFile = QStringLiteral("file");
const QString kButtons = QStringLiteral("buttons");
const QString kName = QStringLiteral("name");

NamedFile namedFile(const QJsonObject& entry, const QString& button) {
    // A missing or mistyped value does not fail: it reads as an empty text or 0.
    return {entry.value(kFile).toString(), entry.value(QStringLiteral("bytes")).toInteger(),
            entry.value(QStringLiteral("sha256")).toString().toLatin1(), button};
}

QJsonArray filesWithout(const QJsonArray& files, const QSet<QString>& without) {
    QJsonArray out;
    for (const QJsonValue& f : files)
        if (!without.contains(f.toObject().value(kFile).toString())) out.append(f);
    return out;
}

// `into` with the items of `more` it lacks, after its own.
QJsonArray unionOf(QJsonArray into, const QJsonArray& more) {
    // Compared by JSON value against the growing list, so a value repeated within `more` is added
    // once.
    for (const QJsonValue& v : more)
        if (!into.contains(v)) into.append(v);
    return into;
}

}  // namespace

QSet<QString> PreviousSet::names() const {
    QSet<QString> out;
    for (const NamedFile& f : files) out.insert(f.file);
    return out;
}

std::vector<NamedFile> namedFiles(const QJsonObject& root) {
    std::vector<NamedFile> out;
    for (const QJsonValue& b : root.value(kButtons).toArray()) {
        const QJsonObject button = b.toObject();
        for (const QJsonValue& f : button.value(kFiles).toArray())
            out.push_back(namedFile(f.toObject(), button.value(kName).toString()));
    }
    for (const QJsonValue& f : root.value(kFiles).toArray())
        out.push_back(namedFile(f.toObject(), QString()));
    // A name that is not one plain entry of the folder is no file of the set.
    std::erase_if(out, [](const NamedFile& f) { return !isPlainName(f.file); });
    return out;
}

PreviousSet readPreviousSet(int folder) {
    PreviousSet out;
    const Result<QByteArray> bytes =
        readFileAt(folder, QLatin1String(kManifestName), kMaxManifestBytes);
    if (!bytes) return out;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return out;
    out.root = doc.object();
    // root is already filled here although present stays false, so callers must go by present, not
    // by whether root is empty.
    if (!out.root.value(kButtons).isArray()) return out;
    out.present = true;
    out.files = namedFiles(out.root);
    return out;
}

QByteArray manifestBytes(const QJsonObject& root) {
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray manifestWithout(const QJsonObject& root, const QSet<QString>& without) {
    QJsonObject out = root;
    QJsonArray buttons;
    for (const QJsonValue& b : root.value(kButtons).toArray()) {
        QJsonObject button = b.toObject();
        // A button that loses all its files stays, with an empty list; one that had no list gets
        // an empty one.
        button.insert(kFiles, filesWithout(button.value(kFiles).toArray(), without));
        buttons.append(button);
    }
    out.insert(kButtons, buttons);
    out.insert(kFiles, filesWithout(root.value(kFiles).toArray(), without));
    return manifestBytes(out);
}

QJsonObject manifestWithButtons(const QJsonObject& previous, const QJsonObject& added) {
    QJsonObject out = previous;
    QJsonArray buttons = previous.value(kButtons).toArray();
    for (const QJsonValue& a : added.value(kButtons).toArray()) {
        const QString name = a.toObject().value(kName).toString();
        qsizetype at = -1;
        // Searches the growing list, so a name that comes twice in `added` is merged into its
        // first entry instead of being appended again.
        for (qsizetype i = 0; i < buttons.size() && at < 0; ++i)
            if (buttons[i].toObject().value(kName).toString() == name) at = i;
        if (at < 0) {
            buttons.append(a);
            continue;
        }
        // The button as the render gives it, with the files it had that the render does not
        // write again (another format or scale made before).
        QJsonObject button = a.toObject();
        const QJsonArray made = button.value(kFiles).toArray();
        QSet<QString> madeNames;
        for (const QJsonValue& f : made) madeNames.insert(f.toObject().value(kFile).toString());
        // Old entries for files made again are dropped first, so each keeps only its new size and
        // hash: with a.png and b.png before and a.png made now, the list is b.png, then the new
        // a.png.
        QJsonArray files = filesWithout(buttons[at].toObject().value(kFiles).toArray(), madeNames);
        for (const QJsonValue& f : made) files.append(f);
        button.insert(kFiles, files);
        buttons.replace(at, button);
    }
    out.insert(kButtons, buttons);
    // Values already in `previous` keep their order and new ones follow: scales [1, 2] and [2, 3]
    // give [1, 2, 3]. A list that neither has is written empty.
    for (const char* list : {"formats", "states", "scales"}) {
        const QString key = QLatin1String(list);
        out.insert(key, unionOf(previous.value(key).toArray(), added.value(key).toArray()));
    }
    return out;
}

}  // namespace tessaro
