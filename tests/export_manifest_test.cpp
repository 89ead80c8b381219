// The manifest (buttons.json) written a few rows at a time: the same bytes as the indented
// JSON document of every row, whatever the rows hold, and as many pieces as it takes to hold
// no large set whole.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/design_tokens.h"
#include "export/links_file.h"
#include "export/sprite_sheet.h"
#include "model/design_fields.h"
#include "export/web_sheet.h"

using namespace tessaro;

namespace {

// The manifest as a JSON document of every row makes it.
QByteArray documentOf(const std::vector<ButtonExport>& buttons, const ExportChoices& c,
                      const std::vector<SetFile>& setFiles) {
    // The expected text is made the plain way, from one Qt object tree of the whole manifest.
    // QJsonObject keeps its members sorted by key, so the order they are listed in here does not
    // matter, but a writer that matches the bytes must put out a row's caption, design, files,
    // height and so on in sorted order.
    QJsonArray rows;
    // Each state's part of the sheets: a row a button that wrote any image, a column a state.
    int top = 0;
    // The token groups: a design's first row names it, "button" then "button-2", ...
    std::vector<std::pair<QJsonObject, QString>> groups;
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
                                     {"sha256", QString::fromLatin1(img.sha256.hex())}});
        QJsonObject design;
        // A row without a design counts as one with the default design.
        const Design d = b.design ? *b.design : Design();
        const FontFacts facts = fontFacts(d.font);
        for (const DesignField& f : designFields())
            if ((f.record > 0 || isLookRecord(f)) && f.id != Field::Name) design.insert(QLatin1String(f.key), fieldJson(d, f.id));
        const QJsonObject tokens = designTokens(d, facts);
        QString group;
        // Groups are matched by their tokens, not by the design, so designs with equal tokens
        // share a name. A token set is added only when no group has it, so at most one matches
        // here. With one group recorded, the next new set becomes "button-2", from size 1 + 1.
        for (const auto& [t, name] : groups)
            if (t == tokens) group = name;
        if (group.isEmpty()) {
            group = groups.empty() ? QStringLiteral("button") : QStringLiteral("button-%1").arg(groups.size() + 1);
            groups.emplace_back(tokens, group);
        }
        // The caption is copied first because `replace` changes the string it is called on. A CR
        // LF pair becomes one LF.
        QJsonObject row{
            {"name", b.baseName},
            {"design", design},
            {"tokens", group},
            {"caption", QString(b.caption).replace(QLatin1String("\r\n"), QLatin1String("\n"))},
            {"link", buttonHref(b.baseName, b.link)},
            {"width", b.size.width()},
            {"height", b.size.height()},
            {"files", files}};
        if (c.sprite) {
            QJsonArray sprites;
            // Entries run by format, then scale, then state, and a state gets one only if the row
            // wrote an image of that format, scale and state. The column is the state's place in
            // `c.states`: a button 83 wide has its Hover, column 1, at scale 2 at x = 1 * 83 * 2 =
            // 166.
            for (const QString& format : spriteFormats(c))
                for (int scale : c.scales)
                    for (std::size_t k = 0; k < c.states.size(); ++k)
                        for (const ExportedImage& img : b.written)
                            if (img.format == format && img.scale == scale && img.state == c.states[k]) {
                                sprites.append(QJsonObject{{"file", spriteFileName(format, scale)},
                                                           {"state", stateName(c.states[k])},
                                                           {"scale", scale},
                                                           {"x", static_cast<int>(k) * b.size.width() * scale},
                                                           {"y", top * scale},
                                                           {"width", b.size.width() * scale},
                                                           {"height", b.size.height() * scale}});
                                break;
                            }
            row.insert("sprites", sprites);
        }
        // Advanced after the row's own entries are made, and in unscaled pixels, as `y` is
        // multiplied by the scale. After a first row 24 high, the next one starts at y 24 at scale
        // 1 and 48 at scale 2. A row without images takes no height.
        if (!b.written.empty()) top += b.size.height();
        rows.append(row);
    }
    QJsonArray set;
    // The stamp's digest is already hex text here, unlike an image's, which is turned into hex
    // above.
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

// An empty `link` becomes '#' and the name. Scales alternate between 1 and 2 with the index: image
// 1 is a Hover image at scale 2, 160 x 24, of 1001 bytes.
ButtonExport button(const QString& name, const QString& caption, const QString& link, int images) {
    ButtonExport b;
    b.baseName = name;
    b.caption = caption;
    b.link = link.isEmpty() ? u'#' + name : link;
    b.size = QSize(80 + images, 24);
    Design drawn;
    drawn.caption = caption;
    b.design = std::make_shared<const Design>(drawn);
    const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
    for (int i = 0; i < images; ++i)
        b.written.push_back(
            {name + QStringLiteral("-%1.png").arg(i), QStringLiteral("png"), states[i % 3],
             1 + i % 2, QSize(80 * (1 + i % 2), 24), 1000 + i,
             Sha256Digest::fromHex(QByteArray(64, 'a' + static_cast<char>(i % 6)))});
    return b;
}

}  // namespace

TEST(Manifest, WrittenRowByRowItIsTheIndentedDocumentOfEveryRow) {
    // The blanks after `\x07` and `\x7f` end those escapes, since C++ takes as many hex digits as
    // follow: `\x07del` would swallow the d and the e.
    const QString hostile =
        QStringLiteral("quote \" back \\ tab \t cr \r\n nl \n bell \x07 del \x7f é 漢 😀 / <b>");
    struct Case {
        const char* what;
        std::vector<ButtonExport> buttons;
        std::vector<SetFile> setFiles;
        QString lang;
        bool sprite = false;
    } cases[] = {
        {"no row", {}, {}, QStringLiteral("en")},
        {"a row with no file", {button("home", "Home", "", 0)}, {}, QStringLiteral("en")},
        {"rows with files and the set's own",
         {button("home", "Home", "https://example.com/", 3), button("about", "About Us", "", 2)},
         {{QStringLiteral("buttons.css"), {4445, QByteArray(64, 'c')}},
          {QStringLiteral("index.html"), {99, QByteArray(64, 'd')}}},
         QStringLiteral("de"), true},
        {"text of every kind",
         {button(hostile, hostile, hostile, 1)},
         {{hostile, {1, QByteArray(64, 'e')}}},
         hostile},
        {"more rows than a piece holds", {}, {}, QStringLiteral("en")},
    };
    // The cases are filled in by their position in the array, here and below, so a case added
    // before them shifts the indices 2, 3 and 4. One row in four has no image.
    for (int i = 0; i < 200; ++i)
        cases[4].buttons.push_back(
            button(QStringLiteral("b%1").arg(i), QStringLiteral("B %1").arg(i), "", i % 4));
    // Rows of designs of their own: a second group, and a row of the first design again.
    cases[2].buttons.push_back(button("faced", "Faced", "", 2));
    // Another inlay colour sets this design apart from the default ones around it.
    Design faced;
    faced.colors[static_cast<std::size_t>(fieldColourSlot(Field::InlayColour))] = 0x336699;
    cases[2].buttons.back().design = std::make_shared<const Design>(faced);
    cases[2].buttons.push_back(button("again", "Again", "", 1));
    // Adds a box shadow and the hostile caption inside the design itself, so the design's own text
    // has to be escaped as well.
    Design shadowed;
    shadowed.caption = hostile;
    shadowed.boxShadow = {true, 2, 3, 4, 1, 0x102030, 128};
    cases[3].buttons.front().design = std::make_shared<const Design>(shadowed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportChoices choices;
        choices.formats = {QStringLiteral("png"), QStringLiteral("webp")};
        // The order of the states sets the sprite columns: Normal 0, Hover 1, Pressed 2.
        choices.states = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};
        choices.scales = {1, 2};
        choices.lang = c.lang;
        choices.sprite = c.sprite;
        const QByteArray expected = documentOf(c.buttons, choices, c.setFiles);
        EXPECT_EQ(manifestJson(c.buttons, choices, c.setFiles), expected);
        // Piece by piece: the same bytes, no piece near the whole of a large set.
        const ManifestPieces pieces = manifestPieces(c.buttons, choices, c.setFiles);
        QByteArray joined, piece;
        qsizetype largest = 0;
        int count = 0;
        // `piece` holds one piece at a time, and the joined pieces must give the expected bytes,
        // with nothing lost or doubled where they meet.
        while (pieces(piece)) {
            joined += piece;
            largest = std::max(largest, piece.size());
            ++count;
        }
        EXPECT_EQ(joined, expected);
        EXPECT_FALSE(pieces(piece)) << "no piece after the last";
        // Only the case of 200 rows comes here; smaller sets may be given in a piece or two. At
        // least four pieces, none as large as half the text, show that the rows are not gathered
        // into one.
        if (c.buttons.size() > 100) {
            EXPECT_GE(count, 4);
            EXPECT_LT(largest, expected.size() / 2);
        }
    }
}
