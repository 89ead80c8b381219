// The links file as the real program reads it: every accepted address is one non-empty href,
// the same in the page (index.html), the CSS buttons (buttons.html) and the manifest
// (buttons.json); every refused line is told with its number and why, and nothing is written.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "support/command_run.h"
#include "support/files.h"

using tessaro::test::RunResult;
using tessaro::test::writeBytes;

namespace {

// Two tests drive the batch command with a set script and a links file written into the test's
// work folder. The first pairs each address with the href expected for it, runs one export, and
// collects name-to-href maps from the image links, the CSS buttons on both pages and the JSON
// manifest, then compares them row by row. Hrefs taken from HTML are unescaped first, so they can
// be compared with the manifest's plain strings. The second feeds mostly bad addresses and checks
// the exit status, the messages and that the output folder was not created.
class LinksCommandTest : public tessaro::test::CommandTest {};

// An attribute's value as an HTML reader gives it.
QString unescaped(QString s) {
    // The ampersand entity must be replaced last: "&amp;lt;" stands for the text "&lt;", and
    // decoding "&amp;" first would let the later steps turn it into "<".
    s.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// Each button's href in a page: the first link whose element `pattern` names the button
// (capture 1: the name, 2: the href as written).
QHash<QString, QString> hrefsIn(const QString& page, const QString& pattern) {
    QHash<QString, QString> out;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // QHash::insert replaces the value of an existing key, so this check is what keeps the
        // first link when a name occurs again.
        if (!out.contains(m.captured(1))) out.insert(m.captured(1), unescaped(m.captured(2)));
    }
    return out;
}

}  // namespace

TEST_F(LinksCommandTest, EveryAcceptedAddressIsOneHrefInThePageTheCssButtonsAndTheManifest) {
    // url is the text put in the links file, href what must come out after HTML unescaping. A
    // space becomes %20 and a non-ASCII character one escape per UTF-8 byte, so é gives %C3%A9,
    // while an escape already present stays as it is: my%20page does not become my%2520page. The
    // literal with "ber uns" is split because a hex escape takes every hex digit after it, and the
    // b would be read as part of \xBC.
    const struct {
        const char* url;
        const char* href;
    } cases[] = {
        {"https://example.com/", "https://example.com/"},
        {"https://example.com/?a=1&b=<2>", "https://example.com/?a=1&b=%3C2%3E"},
        {"about us.html", "about%20us.html"},
        {"my%20page:2.html", "my%20page:2.html"},
        {"caf\xC3\xA9:menu.html", "caf%C3%A9:menu.html"},
        {"pages/\xC3\xBC"
         "ber uns.html#teil 2",
         "pages/%C3%BCber%20uns.html#teil%202"},
        {"/root.html?q=\"x\"&y='z'", "/root.html?q=%22x%22&y='z'"},
        {"../up/", "../up/"},
        {"#top", "#top"},
        {"#na\xC3\xAFve", "#na%C3%AFve"},
        {"HTTPS://Example.com/a b", "HTTPS://Example.com/a%20b"},
        {"https://\xE4\xBE\x8B.jp/", "https://%E4%BE%8B.jp/"},
        {"mailto:info@example.com", "mailto:info@example.com"},
        {"mailto:a@example.com,b@example.org?subject=Hello there",
         "mailto:a@example.com,b@example.org?subject=Hello%20there"},
        {"tel:+1 (555) 010-0199", "tel:+1%20(555)%20010-0199"},
        {"tel:030.1234", "tel:030.1234"},
        {"100%25.html", "100%25.html"},
        {"a'b{c}|d", "a'b{c}|d"},
    };
    QByteArray script, links;
    for (size_t i = 0; i < std::size(cases); ++i) {
        script += "b" + QByteArray::number(static_cast<int>(i)) + ",B\r\n";
        // The address starts after the first comma and may hold commas itself, as the mailto: case
        // with two recipients does; the row name comes from the case's index, so the checks below
        // can find it again.
        links += "b" + QByteArray::number(static_cast<int>(i)) + ',' + cases[i].url + "\n";
    }
    // A row the file does not name links to itself.
    script += "self,Self\r\n";
    ASSERT_TRUE(writeBytes(work(QStringLiteral("set.txt")), script));
    ASSERT_TRUE(writeBytes(work(QStringLiteral("links.txt")), links));
    const QString dir = work(QStringLiteral("out"));
    // The image-exact CSS buttons: each its own class, which names its row.
    const RunResult r = run({"batch", work(QStringLiteral("set.txt")), "--format", "png,css", "--css-size", "exact",
                             "--sheet", "--links", work(QStringLiteral("links.txt")), "-o", dir});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    // The page's image links name their button by the image they show.
    const QString html =
        QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/index.html")));
    // Keyed by the image's file name without .png. Here the href comes before the name in the
    // element, the reverse of the capture order hrefsIn expects, so the matches are gathered by
    // hand.
    QHash<QString, QString> images;
    {
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("<a class=\"tessaro-button\" href=\"([^\"]*)\"><img "
                                              "class=\"base normal\" src=\"([^\"]*)\\.png\""))
                .globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            images.insert(m.captured(2), unescaped(m.captured(1)));
        }
    }
    const QString cssPattern =
        QStringLiteral("<a class=\"tessaro tessaro--([^\"]*)\" href=\"([^\"]*)\">");
    const QHash<QString, QString> pageCss = hrefsIn(html, cssPattern);
    const QHash<QString, QString> buttons =
        hrefsIn(QString::fromUtf8(tessaro::test::readBytes(dir + QStringLiteral("/buttons.html"))),
                cssPattern);
    QHash<QString, QString> manifest;
    const QJsonArray rows =
        QJsonDocument::fromJson(tessaro::test::readBytes(dir + QStringLiteral("/buttons.json")))
            .object()
            .value(QStringLiteral("buttons"))
            .toArray();
    for (const QJsonValue& v : rows)
        manifest.insert(v.toObject().value(QStringLiteral("name")).toString(),
                        v.toObject().value(QStringLiteral("link")).toString());
    // One entry per case plus the "self" row. Missing or repeated names would make the map
    // smaller, and a manifest that can't be parsed gives an empty one.
    ASSERT_EQ(manifest.size(), static_cast<qsizetype>(std::size(cases)) + 1);

    // QHash::value returns an empty string for an absent name, so with a non-empty expected href a
    // button missing from any of the four maps fails its comparison.
    const auto expectEverywhere = [&](const QString& name, const QString& href) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(href.isEmpty());
        EXPECT_EQ(images.value(name), href) << "index.html's image link";
        EXPECT_EQ(pageCss.value(name), href) << "index.html's CSS button";
        EXPECT_EQ(buttons.value(name), href) << "buttons.html";
        EXPECT_EQ(manifest.value(name), href) << "buttons.json";
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Adds the address to a failure's trace, since a name such as b7 says little by itself.
        SCOPED_TRACE(cases[i].url);
        expectEverywhere(QStringLiteral("b%1").arg(i), QString::fromUtf8(cases[i].href));
    }
    expectEverywhere(QStringLiteral("self"), QStringLiteral("#self"));
}

// A refused line stops the export before anything is written; every refused line is told, each
// with its number and why.
TEST_F(LinksCommandTest, EveryRefusedLineIsToldWithItsNumberAndWhy) {
    ASSERT_TRUE(writeBytes(work(QStringLiteral("set.txt")), "home,Home\r\nmail,Mail\r\n"));
    ASSERT_TRUE(writeBytes(work(QStringLiteral("links.txt")),
                           "home,\\\\127.0.0.1/x\n"
                           "mail,mailto:info@example.com\n"
                           "\n"
                           "home2,/\\127.0.0.1/x\n"
                           "phone,tel:CALL-ME\n"
                           "nobody,mailto:\n"
                           "win,pages\\about.html\n"
                           "pct,100%.html\n"));
    const QString dir = work(QStringLiteral("never"));
    const RunResult r = run({"batch", work(QStringLiteral("set.txt")), "--format", "png,css",
                             "--links", work(QStringLiteral("links.txt")), "-o", dir});
    EXPECT_EQ(r.status, 1);
    // Each message is looked for on its own, so the order in which they are printed is not
    // checked.
    for (const char* told : {
             "line 1: an address starting with \\\\ leaves the site",
             "line 4: an address starting with /\\ leaves the site",
             "line 5: a tel: number may hold only digits",
             "line 6: a mailto: address needs an e-mail address",
             "line 7: the address holds a backslash",
             "line 8: the address holds a % that is not followed by two hex digits",
         })
        EXPECT_TRUE(r.err.contains(QLatin1String(told))) << told << "\n" << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1String("line 2:"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("nothing was written")));
    // The folder did not exist before the run, so its absence shows that the export stopped before
    // even creating it.
    EXPECT_FALSE(QFileInfo::exists(dir));
}
