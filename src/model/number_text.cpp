/*
 * Turns text into doubles and back with a point as decimal sign, whatever the locale. The reader
 * copies the numeric start of the text into a plain string for from_chars; the strict variant
 * first matches the whole text against a pattern, then uses that same reader. Both writers share
 * one template, so a float gets the shortest digits for a float, not for the double it would widen
 * to.
 */
#include "model/number_text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace tessaro {

double readNumber(const QString& text) {
    // Leading blanks, then an optional sign, digits, an optional point with fraction and an
    // optional exponent. Only the part that forms a number is read.
    const QString s = text;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    std::string num;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        // from_chars accepts no leading plus, so only a minus is copied.
        if (s[i] == u'-') num += '-';
        ++i;
    }
    bool digits = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        num += static_cast<char>(s[i].unicode());
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        std::string frac = ".";
        qsizetype j = i + 1;
        bool fracDigits = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            frac += static_cast<char>(s[j].unicode());
            ++j;
            fracDigits = true;
        }
        // A point needs a digit on at least one side: "5." and ".5" are read, a lone "." ends as
        // 0.
        if (fracDigits || digits) {
            num += frac;
            i = j;
            digits = digits || fracDigits;
        }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exp += static_cast<char>(s[j].unicode());
            ++j;
        }
        bool expDigits = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            exp += static_cast<char>(s[j].unicode());
            ++j;
            expDigits = true;
        }
        // An exponent without digits is dropped, so "2e+" reads as 2.
        if (expDigits) num += exp;
    }
    double value = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        return num[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    if (res.ec != std::errc()) return 0.0;
    return value;
}

namespace {
template <typename T>
QString shortest(T value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Negative zero compares equal to 0 and so loses its sign here.
    if (value == 0) return QStringLiteral("0");
    // Fixed form spells out every place: 1e300 alone takes 301 characters.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(buf, res.ptr - buf);
}
}  // namespace

QString writeNumber(double value) { return shortest(value); }
QString writeNumber(float value) { return shortest(value); }

std::optional<double> numberText(const QString& text) {
    static const QRegularExpression kNumber(
        QStringLiteral("^[ \\t]*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?[ \\t]*$"));
    if (!kNumber.match(text).hasMatch()) return std::nullopt;
    const double v = readNumber(text);
    // "1e999" fits the pattern but reads as infinity, so it is refused here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace tessaro
