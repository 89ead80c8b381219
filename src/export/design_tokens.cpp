/*
 * Turns designs into JSON objects of typed values, folds equal ones into one named group, and
 * keeps those names in step with a manifest's rows. For each button tokenGroups finds the font's
 * facts, calls designTokens and compares the result by its compact JSON text. When a render joins
 * a set, stageJoinedTokens runs tokenGroups on the new buttons, reads the folder's earlier file
 * and gives both to mergedTokens, which renames the groups and edits the manifest's rows. The
 * staged file's size and hash go into that manifest last, since they depend on the merged text.
 */
#include "export/design_tokens.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <optional>

#include "export/folder_files.h"
#include "export/staged_files.h"
#include "model/design_fields.h"
#include "raster/text.h"

namespace tessaro {

namespace {

QJsonObject token(const char* type, const QJsonValue& value) {
    return QJsonObject{{QStringLiteral("$type"), QLatin1String(type)},
                       {QStringLiteral("$value"), value}};
}

QString pixels(double v) {
    // The shortest digits that read back as the same double: 1.5 gives "1.5px" and 12 gives
    // "12px", with no trailing zeros.
    return QString::number(v, 'g', QLocale::FloatingPointShortest) + QStringLiteral("px");
}

// A colour field's value when it holds a colour (#RRGGBB), or nothing ("none").
std::optional<QString> colourOf(const Design& d, Field id) {
    const QString t = fieldText(d, id);
    if (!t.startsWith(u'#')) return std::nullopt;
    return t;
}

// A length field's value in pixels when it is a number.
std::optional<double> lengthOf(const Design& d, Field id) {
    const QJsonValue v = fieldJson(d, id);
    // A field may hold something other than a number, as a corner radius that follows the bevel
    // does; the caller then leaves the token out or takes another value.
    if (!v.isDouble()) return std::nullopt;
    return v.toDouble();
}

}  // namespace

QJsonObject designTokens(const Design& d, const FontFacts& facts) {
    QJsonObject out;
    // A field without a colour adds no member at all, so two designs differ in their tokens by
    // which members they have as well as by the values.
    const auto colour = [&](const char* name, Field id) {
        if (const auto c = colourOf(d, id)) out.insert(QLatin1String(name), token("color", *c));
    };
    const auto length = [&](const char* name, Field id) {
        if (const auto v = lengthOf(d, id))
            out.insert(QLatin1String(name), token("dimension", pixels(*v)));
    };
    colour("face", Field::InlayColour);
    colour("face-gradient", Field::FaceGradient);
    colour("text", Field::TextColour);
    colour("text-shadow", Field::TextShadowColour);
    colour("bevel", Field::BevelColour);
    colour("hi-light", Field::HiLightColour);
    colour("shadow", Field::ShadowColour);
    colour("backing", Field::BackingColour);
    colour("outline", Field::OutlineColour);
    colour("hover-face", Field::HoverColour);
    colour("pressed-face", Field::PressedColour);
    colour("disabled-face", Field::DisabledColour);
    colour("hover-text", Field::HoverTextColour);
    colour("pressed-text", Field::PressedTextColour);
    colour("disabled-text", Field::DisabledTextColour);
    // A size fitted to each caption is no size of the design.
    if (!d.autoWidth) length("width", Field::Width);
    if (!d.autoHeight) length("height", Field::Height);
    length("bevel-width", Field::Bevel);
    length("outline-width", Field::Outline);
    // A radius that follows the bevel is the bevel's size.
    if (fieldJson(d, Field::CornerRadius).isDouble())
        length("corner-radius", Field::CornerRadius);
    else if (const auto bevel = lengthOf(d, Field::Bevel))
        out.insert(QStringLiteral("corner-radius"), token("dimension", pixels(*bevel)));
    length("text-shadow-blur", Field::TextShadowBlur);
    // The caption's font as a page names it: the family asked for, then the one it resolved to
    // here; its size in pixels at the text resolution, as buttons.css gives it.
    QJsonArray families{d.font.name};
    // The resolved family is added only when it differs, so the list never names one family twice;
    // it stays an array even with a single name.
    if (!facts.family.isEmpty() && facts.family != d.font.name) families.append(facts.family);
    out.insert(QStringLiteral("font-family"), token("fontFamily", families));
    out.insert(QStringLiteral("font-size"), token("dimension", pixels(facts.pixelSize)));
    out.insert(QStringLiteral("font-weight"), token("fontWeight", d.font.bold ? 700 : 400));
    const QJsonValue shadow = fieldJson(d, Field::BoxShadow);
    if (shadow.isObject()) {
        const QJsonObject s = shadow.toObject();
        // The field's own keys (colour, x, y) become the format's color, offsetX and offsetY. A
        // number missing from the field reads as 0 and is written "0px".
        out.insert(
            QStringLiteral("box-shadow"),
            token("shadow",
                  QJsonObject{
                      {QStringLiteral("color"), s.value(QStringLiteral("colour"))},
                      {QStringLiteral("offsetX"), pixels(s.value(QStringLiteral("x")).toDouble())},
                      {QStringLiteral("offsetY"), pixels(s.value(QStringLiteral("y")).toDouble())},
                      {QStringLiteral("blur"), pixels(s.value(QStringLiteral("blur")).toDouble())},
                      {QStringLiteral("spread"),
                       pixels(s.value(QStringLiteral("spread")).toDouble())}}));
    }
    return out;
}

TokenGroups tokenGroups(const std::vector<ButtonExport>& buttons) {
    TokenGroups out;
    out.groupOfRow.reserve(buttons.size());
    QJsonObject file;
    // Rows are one group when their tokens are the same; a font is resolved once.
    QHash<QByteArray, QString> byTokens;
    std::vector<std::pair<FontSpec, FontFacts>> fonts;
    for (const ButtonExport& b : buttons) {
        // A button that carries no design is given the default one, so it still gets a group and a
        // name.
        const Design d = b.design ? *b.design : Design();
        auto font = std::find_if(fonts.begin(), fonts.end(),
                                 [&](const auto& f) { return f.first == d.font; });
        // The insert may move the vector's storage, so `font` is taken again from its return value
        // before it is used below.
        if (font == fonts.end()) font = fonts.insert(fonts.end(), {d.font, fontFacts(d.font)});
        const QJsonObject tokens = designTokens(d, font->second);
        // QJsonObject keeps its members sorted by key, so equal tokens give equal bytes whatever
        // order they were inserted in.
        const QByteArray key = QJsonDocument(tokens).toJson(QJsonDocument::Compact);
        QString name = byTokens.value(key);
        if (name.isEmpty()) {
            // The number comes from the groups known before this one is added: designs A, B, A
            // give "button", "button-2" and "button" again.
            name = byTokens.isEmpty() ? QStringLiteral("button")
                                      : QStringLiteral("button-%1").arg(byTokens.size() + 1);
            byTokens.insert(key, name);
            file.insert(name, tokens);
        }
        // One name is pushed for each button, repeated or new, so an index into `buttons` is also
        // an index into groupOfRow.
        out.groupOfRow.push_back(name);
    }
    out.json = QJsonDocument(file).toJson(QJsonDocument::Indented);
    return out;
}

// Both files number their groups from "button", so a name means nothing without its file. If an
// old row and an added row both say "button" but their tokens differ, the first in row order keeps
// "button" and the other becomes "button-2"; if the tokens are equal, both share "button".
QByteArray mergedTokens(QJsonObject& manifest, const QJsonObject& previous,
                        const QJsonObject& added, const QSet<QString>& addedRows) {
    const QString tokensKey = QStringLiteral("tokens");
    QJsonObject file;
    QHash<QByteArray, QString> byTokens;
    QJsonArray rows = manifest.value(QStringLiteral("buttons")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows[i].toObject();
        // The row's name picks the file to look in, so a row that the render replaced reads its
        // new group and not the one it had before.
        const QJsonObject& from =
            addedRows.contains(row.value(QStringLiteral("name")).toString()) ? added : previous;
        const QJsonValue group = from.value(row.value(tokensKey).toString());
        if (!group.isObject()) {
            row.remove(tokensKey);
        } else {
            const QByteArray key = QJsonDocument(group.toObject()).toJson(QJsonDocument::Compact);
            QString name = byTokens.value(key);
            if (name.isEmpty()) {
                name = byTokens.isEmpty() ? QStringLiteral("button")
                                          : QStringLiteral("button-%1").arg(byTokens.size() + 1);
                byTokens.insert(key, name);
                file.insert(name, group);
            }
            // The new name is written only after the old one has been looked up, since the lookup
            // needs the name as its own file has it.
            row.insert(tokensKey, name);
        }
        // `row` is a copy, as `rows` is of the manifest's array; without this line and the insert
        // after the loop the new names would be lost.
        rows.replace(i, row);
    }
    manifest.insert(QStringLiteral("buttons"), rows);
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

Status stageJoinedTokens(StagedSet& staged, int folder, const std::vector<ButtonExport>& added,
                         QJsonObject& joined) {
    // The file as it was; none (a set written before tokens, or one removed) has no groups.
    constexpr qint64 kMaxTokensBytes = qint64(1) << 30;
    // A failed read of whatever kind counts as an empty file, as does text that is not a JSON
    // object; mergedTokens then takes "tokens" off each row that is not among the added ones.
    const Result<QByteArray> was = readFileAt(folder, QLatin1String(kTokensName), kMaxTokensBytes);
    const QJsonObject previous = was ? QJsonDocument::fromJson(*was).object() : QJsonObject();
    const QJsonObject own = QJsonDocument::fromJson(tokenGroups(added).json).object();
    // The render's rows name the groups of its own file (as its manifest has them).
    QSet<QString> addedRows;
    for (const ButtonExport& b : added) addedRows.insert(b.baseName);
    const QString name = QLatin1String(kTokensName);
    // Building this argument already renames the groups in `joined`, so after a failed stage its
    // rows have new names while its "files" entry is still the old one.
    const Result<FileStamp> saved =
        staged.stage(name, mergedTokens(joined, previous, own, addedRows));
    if (!saved) return saved.status();
    const QJsonObject entry{{QStringLiteral("bytes"), saved->bytes},
                            {QStringLiteral("file"), name},
                            {QStringLiteral("sha256"), QString::fromLatin1(saved->sha256)}};
    QJsonArray files = joined.value(QStringLiteral("files")).toArray();
    // An entry already there is replaced where it stands, which keeps the order of the list; a set
    // that had no tokens file gets the entry at the end.
    qsizetype at = 0;
    while (at < files.size() && files[at].toObject().value(QStringLiteral("file")) != name) ++at;
    if (at < files.size())
        files.replace(at, entry);
    else
        files.append(entry);
    joined.insert(QStringLiteral("files"), files);
    return {};
}

}  // namespace tessaro
