/*
 * Checks the addresses given to buttons, reads them from a file of lines and writes them as they
 * stand in an href. giveLinks bounds the read and turns away wide encodings, then readLinks splits
 * the lines and passes each address to checkLink, which settles the scheme and hands mailto: and
 * tel: to checks of their own. Problems are gathered over the whole file instead of ending at the
 * first, and giveLinks touches the rows only when there are none. Addresses are kept as written;
 * linkForPage encodes them when an href is made.
 */
#include "export/links_file.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

#include "base/bounded_read.h"
#include "export/web_export.h"
#include "model/text_codec.h"

namespace tessaro {

namespace {

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A mailto: address's recipients: name@host, separated by commas, before any ?query.
Status checkMailto(const QString& rest) {
    const QString to = rest.left(rest.indexOf(u'?'));
    if (to.isEmpty())
        return Status::failure(QStringLiteral(
            "a mailto: address needs an e-mail address after it (mailto:name@host)"));
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QStringLiteral("[^@\\s,]+@[^@\\s,]+")));
    // split keeps empty parts, so a doubled or trailing comma is refused: "a@b," gives "a@b" and
    // "", which does not match.
    for (const QString& one : to.split(u','))
        if (!address.match(one).hasMatch())
            return Status::failure(
                QStringLiteral("'%1' in the mailto: address is not an e-mail address (name@host)")
                    .arg(one));
    return {};
}

// A tel: address's number: digits, +, spaces, -, . and parentheses, a digit at least.
Status checkTel(const QString& number) {
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9+ .()-]*")));
    if (!allowed.match(number).hasMatch())
        return Status::failure(
            QStringLiteral("a tel: number may hold only digits, +, spaces, -, . and parentheses"));
    // The pattern above also takes an empty text or "()", so a digit is asked for separately.
    if (!number.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return Status::failure(QStringLiteral("a tel: address needs a number after it"));
    return {};
}

}  // namespace

Status checkLink(const QString& url) {
    if (url.isEmpty()) return Status::failure(QStringLiteral("the address is empty"));
    // Must come before the scheme is looked for: a browser drops tabs and line breaks inside an
    // address, so a scheme split by one would pass below as a relative address.
    for (QChar c : url)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Status::failure(QStringLiteral("the address holds a control character"));
    // Both digits must lie within the text: in "50%" the % is at 2 and 4 < 3 fails, while "50%25"
    // passes.
    for (qsizetype i = 0; i < url.size(); ++i)
        if (url[i] == u'%' && !(i + 2 < url.size() && isHexDigit(url[i + 1].unicode()) &&
                                isHexDigit(url[i + 2].unicode())))
            return Status::failure(QStringLiteral(
                "the address holds a % that is not followed by two hex digits; write %25 for a "
                "percent sign"));
    // A fragment stays on the page, so a backslash or colon after the # needs none of the checks
    // below.
    if (url.startsWith(u'#')) return {};
    // A browser reads a backslash as / in web and relative addresses: \\host and /\host are
    // //host.
    const auto slash = [](QChar c) { return c == u'/' || c == u'\\'; };
    if (url.size() >= 2 && slash(url[0]) && slash(url[1])) {
        if (url.startsWith(QLatin1String("//")))
            return Status::failure(QStringLiteral(
                "an address starting with // leaves the site without saying how; write https://"));
        return Status::failure(
            QStringLiteral("an address starting with %1 leaves the site without saying how (a "
                           "browser reads \\ as /); write https://")
                .arg(url.left(2)));
    }
    if (url.contains(u'\\'))
        return Status::failure(QStringLiteral(
            "the address holds a backslash, which a browser reads as /; write / instead"));
    // A scheme is letters, digits, + - . before the first ':' that comes before any / ? #.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    // The class has no / ? or #, so "a/b:c" has no scheme and is relative, while "page:1" has the
    // scheme "page" and is refused.
    const QRegularExpressionMatch m = scheme.match(url);
    if (!m.hasMatch()) return {};  // relative
    const QString name = m.captured(1).toLower();
    const QString rest = url.mid(m.capturedLength(0));
    if (name == QLatin1String("mailto")) return checkMailto(rest);
    if (name == QLatin1String("tel")) return checkTel(rest);
    if (name != QLatin1String("http") && name != QLatin1String("https"))
        return Status::failure(
            QStringLiteral("'%1:' addresses are not links a page follows safely; only http, https, "
                           "mailto, tel, relative and # addresses are taken")
                .arg(m.captured(1)));
    const QUrl parsed(linkForPage(url), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return Status::failure(QStringLiteral("the address is not a valid web address"));
    return {};
}

QString linkForPage(const QString& url) {
    // What a browser would percent-encode in any part of an address; the rest stays as written,
    // so the page, the CSS buttons and the manifest lead where the address does.
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = url.toUtf8();
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // char may be signed; without the cast bytes from 0x80 up could be negative and miss the
        // test below. The two bytes of é, C3 A9, become %C3%A9.
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 || b <= 0x20 || b == '"' || b == '<' || b == '>' || b == 0x7F) {
            out += u'%';
            out += QLatin1Char(kHex[b >> 4]);
            out += QLatin1Char(kHex[b & 0xF]);
        } else {
            out += QLatin1Char(static_cast<char>(b));
        }
    }
    return out;
}

QString buttonHref(const QString& baseName, const QString& link) {
    // The name is encoded in full, its % signs too ("50%" gives "#50%25"), where linkForPage would
    // leave a % as it stands.
    if (link.isEmpty() || link == u'#' + baseName)
        return u'#' + QString::fromUtf8(QUrl::toPercentEncoding(baseName, "@-._~"));
    return linkForPage(link);
}

LinksRead readLinks(const QByteArray& bytes) {
    LinksRead out;
    // Stateless makes a sequence cut off at the end of the bytes an error instead of input kept
    // for a next call. The decoding happens on conversion to QString, so hasError means something
    // only after the next line.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        out.problems << QStringLiteral("the file is not UTF-8 text");
        return out;
    }
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // \r\n comes first in the pattern so that a Windows line end counts once and the line numbers
    // in the problems stay right.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QString line = lines[i];
        if (line.trimmed().isEmpty()) continue;
        // Split at the first comma only, as an address may hold more of them ("mailto:a@b,c@d").
        const qsizetype comma = line.indexOf(u',');
        const auto problem = [&](const QString& why) {
            // The reason goes in last: its own text can hold a %25, which a later arg would take
            // for a place to fill.
            out.problems << QStringLiteral("line %1: %2").arg(number).arg(why);
        };
        if (comma < 0) {
            problem(QStringLiteral("it is not savename,URL"));
            continue;
        }
        const QString name = exportBaseName(line.left(comma).trimmed());
        const QString url = line.mid(comma + 1).trimmed();
        if (name.isEmpty()) {
            problem(QStringLiteral("the save name is empty"));
            continue;
        }
        if (const Status link = checkLink(url); !link.ok()) {
            problem(link.reason());
            continue;
        }
        if (seen.contains(name)) {
            problem(QStringLiteral("'%1' was given its link on line %2")
                        .arg(name)
                        .arg(seen.value(name)));
            continue;
        }
        // Only accepted lines are recorded, so a name whose first line was refused is not also
        // reported as a repeat. Links are filled in even when other lines fail; the caller must
        // look at problems first.
        seen.insert(name, number);
        out.links.insert(name, url);
    }
    return out;
}

LinksGiven giveLinks(const QString& path, std::vector<ExportRow>& rows) {
    constexpr qint64 kMaxLinksBytes = 4 * 1024 * 1024;
    LinksGiven out;
    const Result<QByteArray> bytes = readBounded(path, kMaxLinksBytes);
    if (!bytes) {
        out.problems << (bytes.status().code() == Status::kRefused
                             ? bytes.reason()
                             : QStringLiteral("it cannot be read: ") + bytes.reason());
        return out;
    }
    // Asked before decoding, so that such a file is named by its encoding and not just called no
    // UTF-8 text.
    if (const QString wide = wideTextEncoding(*bytes); !wide.isEmpty()) {
        out.problems << QStringLiteral("the file is %1 text, which is not read; save it as UTF-8").arg(wide);
        return out;
    }
    const LinksRead read = readLinks(*bytes);
    if (!read.problems.isEmpty()) {
        out.problems = read.problems;
        return out;
    }
    QSet<QString> used;
    // Rows that share a base name all get the link.
    for (ExportRow& row : rows)
        if (read.links.contains(row.baseName)) {
            row.link = read.links.value(row.baseName);
            used.insert(row.baseName);
        }
    for (auto it = read.links.constBegin(); it != read.links.constEnd(); ++it)
        if (!used.contains(it.key())) out.unused << it.key();
    // A QHash has no fixed order; sorting gives the same list on each run.
    out.unused.sort();
    return out;
}

}  // namespace tessaro
