// A caption's font family as the SVG and buttons.css write it: whatever the font's name holds
// (quotes, backslashes, semicolons, angle brackets, line breaks, "</style>", non-ASCII), both
// carry it as one CSS string that a CSS reader decodes back to the name, the same in both.

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <optional>

#include "export/css_writer.h"
#include "export/markup_text.h"
#include "export/svg_writer.h"
#include "export/variants.h"
#include "model/design_rules.h"
#include "render/engine.h"
#include "support/qt_print.h"

using namespace tessaro;

namespace {

bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// One escape after its backslash, as a CSS reader takes it: up to six hex digits and one
// blank after them, or the next character as it is.
QString escapeAt(const QString& s, qsizetype& i) {
    if (i >= s.size()) return {};
    if (!isHex(s[i])) return QString(s[i++]);
    QString digits;
    while (i < s.size() && digits.size() < 6 && isHex(s[i])) digits += s[i++];
    if (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\n')) ++i;
    const char32_t code = digits.toUInt(nullptr, 16);
    return QString::fromUcs4(&code, 1);
}

// A font-family value as a CSS reader splits it: each family a string or words, separated by
// commas. Nothing when the value is not such a list (a string left open or broken by a line
// break, a string beside words, an empty family).
std::optional<QStringList> familiesIn(const QString& value) {
    QStringList out;
    qsizetype i = 0;
    const auto blank = [&] {
        while (i < value.size() && (value[i] == u' ' || value[i] == u'\t' || value[i] == u'\n'))
            ++i;
    };
    while (true) {
        blank();
        QString family;
        if (i < value.size() && (value[i] == u'"' || value[i] == u'\'')) {
            const QChar quote = value[i++];
            bool closed = false;
            while (i < value.size() && !closed) {
                const QChar c = value[i++];
                if (c == quote)
                    closed = true;
                else if (c == u'\n')
                    return std::nullopt;
                else if (c == u'\\') {
                    if (i < value.size() && value[i] == u'\n')
                        ++i;
                    else
                        family += escapeAt(value, i);
                } else
                    family += c;
            }
            if (!closed) return std::nullopt;
            blank();
        } else {
            QStringList words;
            while (i < value.size() && value[i] != u',') {
                QString word;
                while (i < value.size() && value[i] != u',' && value[i] != u' ') {
                    if (value[i] == u'"' || value[i] == u'\'') return std::nullopt;
                    word += value[i++];
                }
                words << word;
                blank();
            }
            family = words.join(u' ');
            if (family.isEmpty()) return std::nullopt;
        }
        out << family;
        if (i == value.size()) return out;
        if (value[i] != u',') return std::nullopt;
        ++i;
    }
}

// The font-family of the SVG's caption, as an XML reader gives the attribute.
QString svgFamily(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.attributes().hasAttribute(QLatin1String("font-family")))
            return xml.attributes().value(QLatin1String("font-family")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {};
}

QString cssFamily(const CssLook& look) {
    for (const auto& [property, value] : look.caption)
        if (property == QLatin1String("font-family")) return value;
    return {};
}

}  // namespace

TEST(FontFamily, AHostileFontNameIsTheSameFamilyInTheSvgAndTheCss) {
    const char* names[] = {
        "O'Brien Sans",
        "Say \"hi\"",
        "Back\\slash\\",
        "\\",
        "'",
        "\"",
        "a\\'b\"c",
        "Semi;colon; color: red",
        "<b>Angle</b>",
        "</style><script>x</script>",
        "New\nline",
        "Tab\tand\rreturn",
        "Ünïcödé 字体 🙂",
        "ends in a blank ",
        "  two  blanks",
        "x\\3c y",
        "&amp; &lt;",
    };
    RenderContext context;
    RenderOptions options;
    options.captionThroughScratch = false;
    for (const char* name : names) {
        const QString font = QString::fromUtf8(name);
        SCOPED_TRACE(font.toStdString());
        Design d = startupDesign();
        d.caption = QStringLiteral("Go");
        d.font.name = font;
        const RenderResult r = renderDesign(
            stateDesign(settleDesign(d, context), ButtonState::Normal, 1), context, options);
        const QString svg = svgFamily(buttonSvg(r, true, &context.fonts));
        const QString css = cssFamily(cssLook(r, ButtonState::Normal, 1, &context.fonts));
        const std::optional<QStringList> inSvg = familiesIn(svg);
        const std::optional<QStringList> inCss = familiesIn(css);
        ASSERT_TRUE(inSvg.has_value()) << svg.toStdString();
        ASSERT_TRUE(inCss.has_value()) << css.toStdString();
        ASSERT_FALSE(inSvg->isEmpty());
        EXPECT_EQ(inSvg->first(), font) << svg.toStdString();
        EXPECT_EQ(inCss->first(), font) << css.toStdString();
        // The family the name resolved to, where the CSS names it, is the SVG's second.
        if (inCss->size() > 1 && inCss->at(1) != QLatin1String("Arial")) {
            EXPECT_EQ(inCss->at(1), inSvg->at(1));
        }
        // Nothing in either can close the element or the attribute it stands in.
        EXPECT_FALSE(svg.contains(u'<')) << svg.toStdString();
        EXPECT_FALSE(css.contains(u'<')) << css.toStdString();
    }
}

// The same escaping between either quote: the other quote stays as it is.
TEST(FontFamily, ACssStringIsQuotedByEitherQuote) {
    const struct {
        const char* text;
        char16_t quote;
        const char* written;
    } cases[] = {
        {"O'Brien", u'"', "\"O'Brien\""},
        {"O'Brien", u'\'', "'O\\'Brien'"},
        {"Say \"hi\"", u'"', "\"Say \\\"hi\\\"\""},
        {"Say \"hi\"", u'\'', "'Say \"hi\"'"},
        {"a\\b", u'\'', "'a\\\\b'"},
        {"a\nb", u'"', "\"a\\a b\""},
        {"</style>", u'"', "\"\\3c /style>\""},
        {"Arial", u'\'', "'Arial'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(cssString(QString::fromUtf8(c.text), QChar(c.quote)),
                  QString::fromUtf8(c.written));
    }
}
