#pragma once
// What the export tests check of a folder holding a set: that every file its buttons.json
// names is there with the size and SHA-256 it states, and every byte of the folder, to tell
// that nothing changed.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include "support/files.h"

namespace tessaro::test {

// The entries buttons.json names (each button's files, then the set's own).
inline std::vector<QJsonObject> manifestEntries(const QString& folder) {
    const QJsonObject m =
        QJsonDocument::fromJson(readBytes(folder + QStringLiteral("/buttons.json"))).object();
    std::vector<QJsonObject> out;
    for (const QJsonValue& b : m.value(QStringLiteral("buttons")).toArray())
        for (const QJsonValue& f : b.toObject().value(QStringLiteral("files")).toArray())
            out.push_back(f.toObject());
    for (const QJsonValue& f : m.value(QStringLiteral("files")).toArray())
        out.push_back(f.toObject());
    return out;
}

// What breaks "every file buttons.json names is there with the size and SHA-256 it states",
// one line a file; empty when it holds (also when there is no manifest).
inline QStringList manifestProblems(const QString& folder) {
    QStringList out;
    const QByteArray text = readBytes(folder + QStringLiteral("/buttons.json"));
    if (text.isEmpty()) return out;
    if (!QJsonDocument::fromJson(text).isObject())
        return {QStringLiteral("buttons.json is not a JSON object")};
    for (const QJsonObject& f : manifestEntries(folder)) {
        const QString name = f.value(QStringLiteral("file")).toString();
        const QByteArray bytes = readBytes(folder + u'/' + name);
        if (!QFileInfo::exists(folder + u'/' + name))
            out << name + QStringLiteral(" is missing");
        else if (bytes.size() != f.value(QStringLiteral("bytes")).toInteger())
            out << name + QStringLiteral(" has %1 bytes, not %2")
                              .arg(bytes.size())
                              .arg(f.value(QStringLiteral("bytes")).toInteger());
        else if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() !=
                 f.value(QStringLiteral("sha256")).toString().toLatin1())
            out << name + QStringLiteral(" is not the file its sha256 states");
    }
    return out;
}

// Every entry of the folder with its bytes, hidden ones included (a folder as "<folder>").
inline QMap<QString, QByteArray> folderSnapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : folderEntries(folder))
        out.insert(name, QFileInfo(folder + u'/' + name).isDir() ? QByteArray("<folder>")
                                                                 : readBytes(folder + u'/' + name));
    return out;
}

// The names of the files that differ between two snapshots, or are in one only.
inline QStringList snapshotDifferences(const QMap<QString, QByteArray>& a,
                                       const QMap<QString, QByteArray>& b) {
    QStringList out;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()) || b.value(it.key()) != it.value()) out << it.key();
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key())) out << it.key();
    return out;
}

}  // namespace tessaro::test
