#include "io/script_file.h"

#include "model/text_codec.h"

namespace tessaro {

ScriptRead parseScript(const QString& text) {
    ScriptRead read;
    const QStringList lines = splitTextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) {
            int after = 0;
            for (int k = i + 1; k < lines.size(); ++k) after += lines[k].isEmpty() ? 0 : 1;
            if (after > 0) {
                read.blankLine = i + 1;
                read.linesNotRead = after;
            }
            break;
        }
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) {
            read.lineWithoutComma = i + 1;
            break;
        }
        read.rows.push_back({line.left(comma), line.mid(comma + 1)});
    }
    return read;
}

QString blankLineWarning(const ScriptRead& read) {
    if (read.blankLine == 0) return {};
    return QStringLiteral("line %1 is empty: the %2 after it %3 not read")
        .arg(read.blankLine)
        .arg(read.linesNotRead == 1 ? QStringLiteral("line") : QStringLiteral("%1 lines").arg(read.linesNotRead))
        .arg(read.linesNotRead == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

QString rowsRead(const ScriptRead& read) {
    return read.rows.size() == 1 ? QStringLiteral("1 row was read")
                                 : QStringLiteral("%1 rows were read").arg(read.rows.size());
}

QString saveNameWithoutExtension(const QString& name) {
    if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return name.chopped(4);
    return name;
}

}  // namespace tessaro
