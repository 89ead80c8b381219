// The export's checks of its choices, language tags and links: success, or a failure that
// says why.

#include <gtest/gtest.h>

#include <functional>

#include "export/links_file.h"
#include "export/web_export.h"
#include "support/qt_print.h"

using namespace tessaro;

TEST(ExportChecks, ChoicesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(ExportChoices&)> change;
        const char* reason;  // nullptr: exportable
    } cases[] = {
        {"the defaults", [](ExportChoices&) {}, nullptr},
        {"no format", [](ExportChoices& c) { c.formats.clear(); }, "no format is chosen"},
        {"a format twice", [](ExportChoices& c) { c.formats << QStringLiteral("png"); },
         "the format 'png' is chosen twice"},
        {"transparent JPG",
         [](ExportChoices& c) {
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
        ExportChoices choices;
        c.change(choices);
        const Status checked = checkChoices(choices);
        EXPECT_EQ(checked.ok(), c.reason == nullptr);
        EXPECT_EQ(checked.reason(), c.reason ? QString::fromUtf8(c.reason) : QString());
    }
}

TEST(ExportChecks, ALanguageTagIsGivenBackOrRefused) {
    for (const char* tag : {"en", "pt-BR", "zh-Hant-TW", "x-private1"}) {
        const Result<QString> read = languageTag(QString::fromUtf8(tag));
        ASSERT_TRUE(read.ok()) << tag;
        EXPECT_EQ(*read, QString::fromUtf8(tag));
    }
    // The whole value: a line feed or a blank at either end is not part of a tag.
    for (const char* bad : {"", "en us", "-en", "en-", "toolongtag", "en_GB", "é", "en\n", "en ",
                            " en", "\nen", "en-GB\n", "en\r\n"}) {
        const Result<QString> read = languageTag(QString::fromUtf8(bad));
        EXPECT_FALSE(read.ok()) << bad;
        EXPECT_EQ(read.reason(),
                  QStringLiteral("'%1' is not a language tag").arg(QString::fromUtf8(bad)));
    }
}

TEST(ExportChecks, ALinkIsTakenOrRefusedWithItsReason) {
    struct Case {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const Status checked = checkLink(QString::fromUtf8(c.url));
        EXPECT_EQ(checked.ok(), c.reason == nullptr);
        EXPECT_EQ(checked.reason(), c.reason ? QString::fromUtf8(c.reason) : QString());
    }
}
