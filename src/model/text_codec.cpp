#include "model/text_codec.h"

#include "base/bounded_read.h"

#include <QStringDecoder>
#include <algorithm>

namespace tessaro {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves unassigned map to the
// control characters of the same number, as Windows itself reads them.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 byte of a character, or -1 when the code page has none.
int byte1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh1252[i] == c) return 0x80 + i;
    return -1;
}

bool validUtf8(const QByteArray& bytes, QString* text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = decoder(bytes);
    if (decoder.hasError()) return false;
    if (text) *text = std::move(s);
    return true;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at bytes[i], or 0 when
// the bytes there do not form one.
int utf8SequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
    const unsigned b = at(i);
    int n = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b == 0xE0) n = 3, low = 0xA0;
    else if (b == 0xED) n = 3, high = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF) n = 3;
    else if (b == 0xF0) n = 4, low = 0x90;
    else if (b == 0xF4) n = 4, high = 0x8F;
    else if (b >= 0xF1 && b <= 0xF3) n = 4;
    else return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (int k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Whether the 8-bit bytes hold a well-formed UTF-8 sequence of more than one byte.
bool holdsUtf8Sequence(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80 && utf8SequenceAt(bytes, i) > 0) return true;
    return false;
}

}  // namespace

int mixedEncodingLine(const QByteArray& bytes) {
    int line = 1, firstBad = 0;
    bool sawUtf8 = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            ++line;
        } else if (b >= 0x80) {
            const int n = utf8SequenceAt(bytes, i);
            if (n > 0) {
                sawUtf8 = true;
                i += n - 1;
            } else if (firstBad == 0) {
                firstBad = line;
            }
        }
        if (sawUtf8 && firstBad > 0) return firstBad;
    }
    return 0;
}

QString wideTextEncoding(const QByteArray& bytes) {
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const qsizetype size = bytes.size();
    if (size >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) return QStringLiteral("UTF-32LE");
    if (size >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return QStringLiteral("UTF-32BE");
    if (size >= 2 && at(0) == 0xFF && at(1) == 0xFE) return QStringLiteral("UTF-16LE");
    if (size >= 2 && at(0) == 0xFE && at(1) == 0xFF) return QStringLiteral("UTF-16BE");

    // Without a mark: the zero bytes that the characters below U+0100 (or U+10000) leave in
    // every code unit, judged on the start of the file.
    const qsizetype sample = std::min<qsizetype>(size, 512);
    if (!bytes.left(sample).contains('\0')) return {};
    // At least two code units, most of them with their zero bytes in one place: a stray zero
    // byte in 8-bit text is not taken for a wider encoding.
    const qsizetype units4 = sample / 4;
    if (units4 >= 2) {
        bool le = true, be = true, leText = false, beText = false;
        for (qsizetype k = 0; k < units4 * 4; k += 4) {
            le = le && at(k + 2) == 0 && at(k + 3) == 0;
            be = be && at(k) == 0 && at(k + 1) == 0;
            leText = leText || at(k) != 0 || at(k + 1) != 0;
            beText = beText || at(k + 2) != 0 || at(k + 3) != 0;
        }
        if (le && leText) return QStringLiteral("UTF-32LE");
        if (be && beText) return QStringLiteral("UTF-32BE");
    }
    const qsizetype units2 = sample / 2;
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype k = 0; k < units2 * 2; k += 2) {
        evenZeros += at(k) == 0;
        oddZeros += at(k + 1) == 0;
    }
    if (units2 < 2) return {};
    if (oddZeros > evenZeros && oddZeros * 4 >= units2 * 3) return QStringLiteral("UTF-16LE");
    if (evenZeros > oddZeros && evenZeros * 4 >= units2 * 3) return QStringLiteral("UTF-16BE");
    return {};
}

bool fitsWindows1252(const QString& text) {
    for (QChar c : text)
        if (byte1252(c.unicode()) < 0) return false;
    return true;
}

QByteArray encodeText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    bool ascii = true;
    for (QChar c : text) {
        const int b = byte1252(c.unicode());
        if (b < 0) return text.toUtf8();
        if (b >= 0x80) ascii = false;
        out.append(static_cast<char>(b));
    }
    // Bytes that happen to form valid UTF-8 ("Ã©") would be read back as other characters, or
    // (with other bytes beside them) as a file that mixes the two encodings.
    if (!ascii && holdsUtf8Sequence(out)) return text.toUtf8();
    return out;
}

QString decodeText(const QByteArray& bytes) {
    QString text;
    if (validUtf8(bytes, &text)) return text;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : char16_t(b));
    }
    return text;
}

QString withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QStringList splitTextLines(const QString& text, bool lfEndsLine) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\r' || (lfEndsLine && c == u'\n')) {
            lines << text.mid(start, i - start);
            i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

Result<QString> readTextFile(const QString& path, qint64 maxBytes) {
    const Result<QByteArray> read = readBounded(path, maxBytes);
    if (!read) return read.status();
    if (Status checked = checkTextBytes(*read); !checked) return checked;
    return decodeText(*read);
}

Status checkTextBytes(const QByteArray& bytes) {
    if (const QString wide = wideTextEncoding(bytes); !wide.isEmpty())
        return Status::failure(
            QStringLiteral("the file is %1 text, which is not read; save it as UTF-8").arg(wide));
    if (const int line = mixedEncodingLine(bytes); line > 0)
        return Status::failure(
            QStringLiteral("line %1 holds bytes that are not UTF-8, while other lines are UTF-8; "
                           "save the file in one encoding")
                .arg(line));
    return {};
}

bool isUtf8(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) continue;
        const int n = utf8SequenceAt(bytes, i);
        if (n == 0) return false;
        i += n - 1;
    }
    return true;
}

}  // namespace tessaro
