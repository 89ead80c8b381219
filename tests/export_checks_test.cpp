// The export's checks of its choices, language tags and links: success, or a failure that
// says why.

#include <gtest/gtest.h>

#include <functional>

#include "export/links_file.h"
#include "export/web_export.h"
#include "support/qt_print.h"

using namespace tessaro;

// Each row starts from default choices and makes one change, so a refusal can be traced to that
// change alone. Reasons are compared as whole strings, which means rewording a message in
// checkChoices fails here too.
TEST(ExportChecks, ChoicesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        // Takes the choices by reference, so the edit lands in the object that is then checked.
        // Rows may rely on the defaults: "a format twice" appends a single png and still expects
        // "chosen twice", which holds only while the default formats already include png.
        std::function<void(ExportChoices&)> change;
        const char* reason;  // nullptr: exportable
    } cases[] = {
        {"the defaults", [](ExportChoices&) {}, nullptr},
        {"no format", [](ExportChoices& c) { c.formats.clear(); }, "no format is chosen"},
        {"a format twice", [](ExportChoices& c) { c.formats << QStringLiteral("png"); },
         "the format 'png' is chosen twice"},
        {"transparent JPG",
         [](ExportChoices& c) {
             // Assigning replaces the default list instead of adding to it, so jpg is the only
             // format left for the message to name.
             c.formats = {QStringLiteral("jpg")};
             c.transparent = true;
         },
         "transparency is written in PNG, WebP and SVG only, not jpg"},
        {"no scale", [](ExportChoices& c) { c.scales.clear(); }, "no scale is chosen"},
        {"scale 5", [](ExportChoices& c) { c.scales = {5}; }, "a scale is 1, 2, 3 or 4"},
        {"no state", [](ExportChoices& c) { c.states.clear(); }, "no state is chosen"},
        {"quality 101", [](ExportChoices& c) { c.quality = 101; }, "a quality is 1 to 100"},
        {"element div", [](ExportChoices& c) { c.element = QStringLiteral("div"); },
         "the element 'div' is not a or button"},
        {"language en us", [](ExportChoices& c) { c.lang = QStringLiteral("en us"); },
         "'en us' is not a language tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row. If it were shared, the formats cleared by "no format" would
        // still be missing in later rows and could hide the reason they expect.
        ExportChoices choices;
        c.change(choices);
        const Status checked = checkChoices(choices);
        EXPECT_EQ(checked.ok(), c.reason == nullptr);
        // A success has to carry an empty reason as well as ok(), so both outcomes go through the
        // same two comparisons.
        EXPECT_EQ(checked.reason(), c.reason ? QString::fromUtf8(c.reason) : QString());
    }
}

// Accepted tags come back exactly as typed, with no change of case: "pt-BR" stays "pt-BR". A
// refusal quotes the value it was given.
TEST(ExportChecks, ALanguageTagIsGivenBackOrRefused) {
    for (const char* tag : {"en", "pt-BR", "zh-Hant-TW", "x-private1"}) {
        const Result<QString> read = languageTag(QString::fromUtf8(tag));
        // Stops the test on a refusal, because the next line dereferences the result and needs a
        // value to be there.
        ASSERT_TRUE(read.ok()) << tag;
        EXPECT_EQ(*read, QString::fromUtf8(tag));
    }
    // The whole value: a line feed or a blank at either end is not part of a tag.
    for (const char* bad : {"", "en us", "-en", "en-", "toolongtag", "en_GB", "é", "en\n", "en ",
                            " en", "\nen", "en-GB\n", "en\r\n"}) {
        const Result<QString> read = languageTag(QString::fromUtf8(bad));
        EXPECT_FALSE(read.ok()) << bad;
        // The refused value is put between the quotes untrimmed, so "en\n" gives a message with
        // the line feed inside the quotes, and the empty value gives '' there.
        EXPECT_EQ(read.reason(),
                  QStringLiteral("'%1' is not a language tag").arg(QString::fromUtf8(bad)));
    }
}

// Many rows fix which rule speaks first. An address that opens with two backslashes also holds a
// backslash, yet the expected reason is the one about leaving the site; the general backslash
// reason is for those further in. A colon does not always end a scheme: "my%20page:2.html" is
// taken as relative, since % cannot be part of a scheme name. In a mailto: list each part between
// commas is judged by itself, so "a@b,,c@d" is refused for its empty middle part, quoted as ''.
TEST(ExportChecks, ALinkIsTakenOrRefusedWithItsReason) {
    struct Case {
        // UTF-8 bytes, decoded before the check. In a C++ literal a \x escape takes in every hex
        // digit that follows, so a new row with a digit or a letter from a to f right after one
        // must split the string there.
        const char* url;
        const char* reason;  // nullptr: taken
    } cases[] = {
        {"https://example.com/a", nullptr},
        {"#top", nullptr},
        {"pages/about.html", nullptr},
        {"", "the address is empty"},
        {"https://example.com/\x07", "the address holds a control character"},
        {"//example.com",
         "an address starting with // leaves the site without saying how; write https://"},
        {"javascript:alert(1)",
         "'javascript:' addresses are not links a page follows safely; only http, https, mailto, "
         "tel, relative and # addresses are taken"},
        {"http://", "the address is not a valid web address"},
        // As a browser reads them: a backslash is a slash, so these leave the site too.
        {"\\\\127.0.0.1/x",
         "an address starting with \\\\ leaves the site without saying how (a browser reads \\ as "
         "/); write https://"},
        {"/\\127.0.0.1/x",
         "an address starting with /\\ leaves the site without saying how (a browser reads \\ as "
         "/); write https://"},
        {"\\/127.0.0.1/x",
         "an address starting with \\/ leaves the site without saying how (a browser reads \\ as "
         "/); write https://"},
        {"pages\\about.html",
         "the address holds a backslash, which a browser reads as /; write / instead"},
        {"https:\\\\evil.example/",
         "the address holds a backslash, which a browser reads as /; write / instead"},
        {"100%.html",
         "the address holds a % that is not followed by two hex digits; write %25 for a percent "
         "sign"},
        {"#50%", "the address holds a % that is not followed by two hex digits; write %25 for a "
                 "percent sign"},
        {"100%25.html", nullptr},
        {"my%20page:2.html", nullptr},
        {"caf\xC3\xA9:menu.html", nullptr},
        {"/\xC3\xBC/ber", nullptr},
        {"?q=\"x\"", nullptr},
        {"HTTPS://Example.com/a b", nullptr},
        // Contact buttons.
        {"mailto:info@example.com", nullptr},
        {"MAILTO:a@example.com,b@example.org?subject=Hello there", nullptr},
        {"mailto:", "a mailto: address needs an e-mail address after it (mailto:name@host)"},
        {"mailto:?subject=x",
         "a mailto: address needs an e-mail address after it (mailto:name@host)"},
        {"mailto:nobody",
         "'nobody' in the mailto: address is not an e-mail address (name@host)"},
        {"mailto:a@b,,c@d", "'' in the mailto: address is not an e-mail address (name@host)"},
        {"mailto:a b@example.com",
         "'a b@example.com' in the mailto: address is not an e-mail address (name@host)"},
        {"tel:+1 (555) 010-0199", nullptr},
        {"TEL:030.1234", nullptr},
        {"tel:", "a tel: address needs a number after it"},
        {"tel:+ ()", "a tel: address needs a number after it"},
        {"tel:+1-555-CALL",
         "a tel: number may hold only digits, +, spaces, -, . and parentheses"},
        {"tel:123;ext=4",
         "a tel: number may hold only digits, +, spaces, -, . and parentheses"},
        {"file:///etc/passwd",
         "'file:' addresses are not links a page follows safely; only http, https, mailto, tel, "
         "relative and # addresses are taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const Status checked = checkLink(QString::fromUtf8(c.url));
        EXPECT_EQ(checked.ok(), c.reason == nullptr);
        EXPECT_EQ(checked.reason(), c.reason ? QString::fromUtf8(c.reason) : QString());
    }
}

// An accepted address as its href: what a browser would percent-encode itself (blanks, quotes,
// angle brackets, every non-ASCII character as UTF-8) encoded, the rest as written; never empty.
TEST(ExportChecks, AnAcceptedAddressIsItsHrefEncodedAsABrowserWould) {
    // Escapes already present are kept: "my%20page:2.html" comes out unchanged, its % not turned
    // into %25.
    const struct {
        const char* url;
        const char* href;
    } cases[] = {
        {"https://example.com/", "https://example.com/"},
        {"https://example.com/?a=1&b=<2>", "https://example.com/?a=1&b=%3C2%3E"},
        {"about us.html", "about%20us.html"},
        {"my%20page:2.html", "my%20page:2.html"},
        {"caf\xC3\xA9:menu.html", "caf%C3%A9:menu.html"},
        {"#na\xC3\xAFve", "#na%C3%AFve"},
        {"#top", "#top"},
        {"?q=\"x\"", "?q=%22x%22"},
        {"HTTPS://Example.com/a b", "HTTPS://Example.com/a%20b"},
        {"https://\xE4\xBE\x8B.jp/\xF0\x9F\x99\x82", "https://%E4%BE%8B.jp/%F0%9F%99%82"},
        {"mailto:a@example.com?subject=Hi there", "mailto:a@example.com?subject=Hi%20there"},
        {"tel:+1 (555) 010-0199", "tel:+1%20(555)%20010-0199"},
        {"a'b{c}|d^e`f", "a'b{c}|d^e`f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QString url = QString::fromUtf8(c.url);
        // Only accepted addresses are encoded here, so a row that checkLink refuses stops the test
        // and shows the reason.
        ASSERT_TRUE(checkLink(url).ok()) << checkLink(url).reason().toStdString();
        EXPECT_EQ(linkForPage(url), QString::fromUtf8(c.href));
        // Encoding twice must equal encoding once. "about us.html" becomes "about%20us.html" and
        // has to stay so; encoding the % again would give "about%2520us.html".
        EXPECT_EQ(linkForPage(linkForPage(url)), linkForPage(url)) << "an href is its own href";
        // With an address of its own, the button's name "b" plays no part in the href.
        EXPECT_EQ(buttonHref(QStringLiteral("b"), url), QString::fromUtf8(c.href));
    }
    // A button without an address of its own links to its name, encoded.
    EXPECT_EQ(buttonHref(QStringLiteral("caf\u00e9 1"), QString()), QStringLiteral("#caf%C3%A9%201"));
    // The leading # of an address is kept as the fragment mark, neither doubled nor encoded as
    // %23.
    EXPECT_EQ(buttonHref(QStringLiteral("home"), QStringLiteral("#home")), QStringLiteral("#home"));
}

// A links file's refused lines, each told with its number and why, in the file's order; the
// good lines among them are read as they would be alone.
TEST(ExportChecks, ALinksFileTellsEachRefusedLineAndWhy) {
    const QByteArray file = "home,https://example.com/\n"
                            "contact,\\\\127.0.0.1/x\n"
                            "\n"
                            "mail,mailto:info@example.com\r\n"
                            "phone,tel:+1 555 0100\n"
                            "back,/\\127.0.0.1/x\n"
                            "nobody,mailto:\n"
                            "letters,tel:CALL-ME\n"
                            "home,#top\n"
                            "script,javascript:alert(1)\n"
                            "no comma\n"
                            ",#nameless\n"
                            "cafe,caf\xC3\xA9:menu.html\n";
    const LinksRead read = readLinks(file);
    // The whole list is compared, so an extra problem, a lacking one or a changed order fails. The
    // blank line and the good ones must add nothing.
    EXPECT_EQ(read.problems,
              (QStringList{
                  QStringLiteral("line 2: an address starting with \\\\ leaves the site without "
                                 "saying how (a browser reads \\ as /); write https://"),
                  QStringLiteral("line 6: an address starting with /\\ leaves the site without "
                                 "saying how (a browser reads \\ as /); write https://"),
                  QStringLiteral("line 7: a mailto: address needs an e-mail address after it "
                                 "(mailto:name@host)"),
                  QStringLiteral("line 8: a tel: number may hold only digits, +, spaces, -, . and "
                                 "parentheses"),
                  QStringLiteral("line 9: 'home' was given its link on line 1"),
                  QStringLiteral("line 10: 'javascript:' addresses are not links a page follows "
                                 "safely; only http, https, mailto, tel, relative and # addresses "
                                 "are taken"),
                  QStringLiteral("line 11: it is not savename,URL"),
                  QStringLiteral("line 12: the save name is empty"),
              }));
    // This line ends in \r\n in the file, so the match also shows that the carriage return is not
    // kept in the address.
    EXPECT_EQ(read.links.value(QStringLiteral("mail")), QStringLiteral("mailto:info@example.com"));
    EXPECT_EQ(read.links.value(QStringLiteral("phone")), QStringLiteral("tel:+1 555 0100"));
    // Links are stored as written, with the blanks in "phone" and the accented letter here intact;
    // percent-encoding is the work of linkForPage.
    EXPECT_EQ(read.links.value(QStringLiteral("cafe")), QString::fromUtf8("caf\xC3\xA9:menu.html"));
    // A refused line leaves no entry at all, not even an empty one, which contains() can tell
    // apart and value() could not.
    EXPECT_FALSE(read.links.contains(QStringLiteral("contact")));
}
