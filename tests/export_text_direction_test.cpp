// Right-to-left languages and captions: the pages' html element and a caption's span say so.

#include <gtest/gtest.h>

#include "export/css_writer.h"
#include "export/text_direction.h"
#include "export/web_sheet.h"

namespace tessaro {
namespace {

// Checks that right-to-left writing is recognised and that it reaches the exported HTML. The first
// two tests ask about a language tag and a caption separately. The last one passes both through
// the button markup, the CSS buttons' page and the sheet, where the caption decides the span's dir
// and the language decides the html element's.
TEST(TextDirection, LanguagesWrittenRightToLeft) {
    const struct {
        const char* tag;
        bool rtl;
    } cases[] = {{"ar", true},     {"ar-EG", true},  {"he", true},     {"he-IL", true}, {"fa", true},
                 {"fa-IR", true},  {"ur", true},     {"ur-PK", true},  {"AR-eg", true}, {"en", false},
                 {"de-CH", false}, {"arn", false},   {"hr", false},    {"", false},     {"pt-BR", false}};
    // Letter case does not matter (AR-eg), and the language part has to match whole: arn begins
    // with ar yet is false. An empty tag is false too.
    for (const auto& k : cases) EXPECT_EQ(rightToLeftLanguage(QString::fromLatin1(k.tag)), k.rtl) << k.tag;
}

TEST(TextDirection, CaptionsRunByTheirFirstStrongLetter) {
    const struct {
        const char* caption;
        bool rtl;
    } cases[] = {{"Home", false},          {"\u0645\u0631\u062d\u0628\u0627", true}, {"\u05e9\u05dc\u05d5\u05dd", true},
                 {"123 \u05e9\u05dc", true}, {"Go \u0645\u0631", false},               {"\u0416\u0443\u043a", false},
                 {"42", false}};
    // Digits and spaces are passed over, so "123" followed by Hebrew is true, while "Go" followed
    // by Arabic is false because G comes first. A caption without letters, "42", is false.
    for (const auto& k : cases) EXPECT_EQ(rightToLeftText(QString::fromUtf8(k.caption)), k.rtl) << k.caption;
}

TEST(TextDirection, PagesAndSpansSayRightToLeft) {
    ButtonExport b;
    b.baseName = QStringLiteral("a");
    b.css.states = 1;
    ExportChoices c;
    const struct {
        const char* caption;
        const char* lang;
        const char* span;
        const char* html;
    } cases[] = {
        {"Home", "en", "<span>Home</span>", "<html lang=\"en\">"},
        {"\u0645\u0631\u062d\u0628\u0627", "en", "<span dir=\"rtl\">\u0645\u0631\u062d\u0628\u0627</span>",
         "<html lang=\"en\">"},
        {"\u05e9\u05dc\u05d5\u05dd", "he", "<span dir=\"rtl\">\u05e9\u05dc\u05d5\u05dd</span>",
         "<html lang=\"he\" dir=\"rtl\">"},
        {"Home", "ar-EG", "<span>Home</span>", "<html lang=\"ar-EG\" dir=\"rtl\">"},
        {"Home", "fa", "<span>Home</span>", "<html lang=\"fa\" dir=\"rtl\">"},
        {"Home", "ur-PK", "<span>Home</span>", "<html lang=\"ur-PK\" dir=\"rtl\">"},
    };
    // The cases mix directions on purpose: an Arabic caption on an English page marks the span
    // alone, and "Home" on an ar-EG page marks the html element alone.
    for (const auto& k : cases) {
        b.caption = QString::fromUtf8(k.caption);
        c.lang = QString::fromLatin1(k.lang);
        EXPECT_TRUE(cssButtonHtml(b, QStringLiteral("x"), c).contains(QString::fromUtf8(k.span))) << k.caption;
        EXPECT_TRUE(cssButtonsPage({b}, c).contains(QString::fromUtf8(k.html))) << k.lang;
        EXPECT_TRUE(sheetHtml({b}, c).contains(QString::fromUtf8(k.html))) << k.lang;
    }
}

}  // namespace
}  // namespace tessaro
