/*
 * Template warnings go out through err, so the path and warning text in them are escaped like any
 * other message.
 */
#include "cli/terminal.h"

#include <cstdio>

namespace tessaro {

QString printable(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // Line feed is caught too, becoming \x0a, so a name holding one cannot split a message
        // over two lines.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void err(const QString& s) {
    std::fprintf(stderr, "tessaro: %s\n", printable(s).toLocal8Bit().constData());
}

void reportWarnings(const QString& path, const std::vector<TemplateWarning>& warnings) {
    for (const TemplateWarning& w : warnings)
        err(QStringLiteral("warning: %1: record %2: %3").arg(path).arg(w.record).arg(w.text));
}

}  // namespace tessaro
