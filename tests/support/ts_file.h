#pragma once
// The messages of a Qt Linguist file (.ts): each source text with its context and its
// translation, and whether the translation is finished.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace tessaro::test {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of the file at `path`; empty when it cannot be read. `error`, when given, gets
// what went wrong.
inline std::vector<TsMessage> readTsFile(const QString& path, QString* error = nullptr) {
    std::vector<TsMessage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out.push_back(message);
        }
    }
    if (xml.hasError()) {
        if (error) *error = xml.errorString();
        out.clear();
    }
    return out;
}

}  // namespace tessaro::test
