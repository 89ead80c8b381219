#pragma once
// export: what a manifest (buttons.json, docs/buttons.schema.json) names, read back from an
// export's folder: every button's files and the set's own, each with the size and SHA-256 it
// states; and the manifests a commit writes from it: the previous one without some files, and
// a render's button added to a set. Reads one file through the folder's descriptor.

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <vector>

#include "base/status.h"

namespace tessaro {

inline constexpr char kManifestName[] = "buttons.json";

struct NamedFile {
    QString file;
    qint64 bytes = 0;
    QByteArray sha256;  // empty where the manifest states none (one written before hashes)
    QString button;     // the button's name; empty for one of the set's own files
};

struct PreviousSet {
    bool present = false;  // a manifest was there and could be read
    QJsonObject root;
    std::vector<NamedFile> files;
    QSet<QString> names() const;
};

// The manifest in the folder; not present when there is none, or it cannot be read as one.
PreviousSet readPreviousSet(int folder);

// The files a manifest names.
std::vector<NamedFile> namedFiles(const QJsonObject& root);

// The manifest without the files in `without` (from its buttons' lists and the set's).
QByteArray manifestWithout(const QJsonObject& root, const QSet<QString>& without);

// The manifest `previous` with the buttons of `added` (a manifest of its own) in it: a button
// of the same name replaced where it stood (keeping the files it had that `added` does not
// name), a new one after the others; the formats, states and scales of both; the rest
// (language, the set's own files) as `previous` has them.
QJsonObject manifestWithButtons(const QJsonObject& previous, const QJsonObject& added);

// The manifest's bytes, as every manifest is written.
QByteArray manifestBytes(const QJsonObject& root);

}  // namespace tessaro
