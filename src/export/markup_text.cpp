/*
 * Each function builds a new string from its argument alone; the two for text go one UTF-16 unit
 * at a time, so a surrogate pair passes through as its two halves.
 */
#include "export/markup_text.h"

#include <cmath>

namespace tessaro {

QString markupText(const QString& s, bool keepLineFeeds) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'&')
            out += QLatin1String("&amp;");
        else if (u == u'<')
            out += QLatin1String("&lt;");
        else if (u == u'>')
            out += QLatin1String("&gt;");
        else if (u == u'"')
            out += QLatin1String("&quot;");
        else if (u == u'\'')
            out += QLatin1String("&#39;");
        else if (u < 0x20 && u != u'\t' && !(keepLineFeeds && u == u'\n'))
            continue;
        else if (u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            continue;
        else
            out += c;
    }
    return out;
}

QString cssString(const QString& s, QChar quote) {
    QString out(quote);
    // The space after a hexadecimal escape ends it: a line feed before "b" gives "\a b", which
    // without the space would read as the single escape \ab.
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (c == quote || u == u'\\')
            out += u'\\' + QString(c);
        else if (u < 0x20 || u == 0x7F || u == u'<')
            out += QStringLiteral("\\%1 ").arg(static_cast<int>(u), 0, 16);
        else
            out += c;
    }
    return out + quote;
}

QString decimalText(double v, int places) {
    const double unit = std::pow(10.0, places);
    const double r = std::round(v * unit) / unit;
    // -0.004 at 2 places rounds to -0, which compares equal to 0 and becomes plain 0; 'g' drops
    // trailing zeros but turns to an exponent from 1e12 up.
    return QString::number(r == 0 ? 0.0 : r, 'g', 12);
}

}  // namespace tessaro
