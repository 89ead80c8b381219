// The manifest (buttons.json) written a few rows at a time: the same bytes as the indented
// JSON document of every row, whatever the rows hold, and as many pieces as it takes to hold
// no large set whole.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/links_file.h"
#include "export/web_sheet.h"

using namespace tessaro;

namespace {

// The manifest as a JSON document of every row makes it.
QByteArray documentOf(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                      const std::vector<SetFile>& setFiles) {
    QJsonArray rows;
    for (const ButtonExport& b : buttons) {
        QJsonArray files;
        for (const ExportedImage& img : b.written)
            files.append(QJsonObject{{"file", img.fileName},
                                     {"state", stateName(img.state)},
                                     {"scale", img.scale},
                                     {"format", img.format},
                                     {"width", img.size.width()},
                                     {"height", img.size.height()},
                                     {"bytes", img.bytes},
                                     {"sha256", QString::fromLatin1(img.sha256)}});
        rows.append(QJsonObject{
            {"name", b.baseName},
            {"caption", QString(b.caption).replace(QLatin1String("\r\n"), QLatin1String("\n"))},
            {"link", buttonHref(b.baseName, b.link)},
            {"width", b.size.width()},
            {"height", b.size.height()},
            {"files", files}});
    }
    QJsonArray set;
    for (const SetFile& f : setFiles)
        set.append(QJsonObject{{"file", f.name},
                               {"bytes", f.stamp.bytes},
                               {"sha256", QString::fromLatin1(f.stamp.sha256)}});
    QJsonArray formats, states, scales;
    for (const QString& f : c.formats) formats.append(f);
    for (ButtonState st : c.states) states.append(stateName(st));
    for (int sc : c.scales) scales.append(sc);
    const QJsonObject root{{"version", 1},     {"formats", formats}, {"states", states},
                           {"scales", scales}, {"lang", c.lang},     {"buttons", rows},
                           {"files", set}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ButtonExport button(const QString& name, const QString& caption, const QString& link, int images) {
    ButtonExport b;
    b.baseName = name;
    b.caption = caption;
    b.link = link.isEmpty() ? u'#' + name : link;
    b.size = QSize(80 + images, 24);
    const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
    for (int i = 0; i < images; ++i)
        b.written.push_back({name + QStringLiteral("-%1.png").arg(i), QStringLiteral("png"),
                             states[i % 3], 1 + i % 2, QSize(80 * (1 + i % 2), 24), 1000 + i,
                             QByteArray(64, 'a' + static_cast<char>(i % 6))});
    return b;
}

}  // namespace

TEST(Manifest, WrittenRowByRowItIsTheIndentedDocumentOfEveryRow) {
    const QString hostile =
        QStringLiteral("quote \" back \\ tab \t cr \r\n nl \n bell \x07 del \x7f é 漢 😀 / <b>");
    struct Case {
        const char* what;
        std::vector<ButtonExport> buttons;
        std::vector<SetFile> setFiles;
        QString lang;
    } cases[] = {
        {"no row", {}, {}, QStringLiteral("en")},
        {"a row with no file", {button("home", "Home", "", 0)}, {}, QStringLiteral("en")},
        {"rows with files and the set's own",
         {button("home", "Home", "https://example.com/", 3), button("about", "About Us", "", 2)},
         {{QStringLiteral("buttons.css"), {4445, QByteArray(64, 'c')}},
          {QStringLiteral("index.html"), {99, QByteArray(64, 'd')}}},
         QStringLiteral("de")},
        {"text of every kind",
         {button(hostile, hostile, hostile, 1)},
         {{hostile, {1, QByteArray(64, 'e')}}},
         hostile},
        {"more rows than a piece holds", {}, {}, QStringLiteral("en")},
    };
    for (int i = 0; i < 200; ++i)
        cases[4].buttons.push_back(
            button(QStringLiteral("b%1").arg(i), QStringLiteral("B %1").arg(i), "", i % 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportChoices choices;
        choices.formats = {QStringLiteral("png"), QStringLiteral("webp")};
        choices.states = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
        choices.scales = {1, 2};
        choices.lang = c.lang;
        const QByteArray expected = documentOf(c.buttons, choices, c.setFiles);
        EXPECT_EQ(manifestJson(c.buttons, choices, c.setFiles), expected);
        // Piece by piece: the same bytes, no piece near the whole of a large set.
        const ManifestPieces pieces = manifestPieces(c.buttons, choices, c.setFiles);
        QByteArray joined, piece;
        qsizetype largest = 0;
        int count = 0;
        while (pieces(piece)) {
            joined += piece;
            largest = std::max(largest, piece.size());
            ++count;
        }
        EXPECT_EQ(joined, expected);
        EXPECT_FALSE(pieces(piece)) << "no piece after the last";
        if (c.buttons.size() > 100) {
            EXPECT_GE(count, 4);
            EXPECT_LT(largest, expected.size() / 2);
        }
    }
}
