#pragma once
// export: buttons.tokens.json, a set's designs as design tokens (the Design Tokens Community
// Group's format): one group a distinct design, named "button" (then "button-2", "button-3",
// ... in the order of the rows that first use them), each token an object with "$type"
// (color, dimension, fontFamily, fontWeight, shadow) and "$value" (colours #RRGGBB or, with
// their alpha, #RRGGBBAA; lengths as "<n>px").
//
// The names are those the CSS custom properties take with "--tessaro-" before them:
//   face, face-gradient, text, text-shadow, bevel, hi-light, shadow, backing, outline
//     (colours); hover-face, pressed-face, disabled-face, hover-text, pressed-text,
//     disabled-text (a state's own colour, when the design gives one);
//   width, height (each when the design does not fit it to the caption), bevel-width,
//   outline-width, corner-radius, text-shadow-blur (dimensions); font-family, font-size (the
//   caption's size in pixels), font-weight (400, or 700 bold); box-shadow (the soft shadow, when
//   the design has one).

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <vector>

#include "base/status.h"
#include "export/web_export.h"
#include "model/design.h"
#include "raster/text.h"

namespace tessaro {

inline constexpr char kTokensName[] = "buttons.tokens.json";

// One design's tokens, a group's members; `facts`, the caption's font as it resolved here.
QJsonObject designTokens(const Design& design, const FontFacts& facts);

// The set's groups: the file's text and, for each row, the name of its design's group.
struct TokenGroups {
    QByteArray json;
    std::vector<QString> groupOfRow;
};
TokenGroups tokenGroups(const std::vector<ButtonExport>& buttons);

// The tokens file of a set a render's buttons were added to (manifestWithButtons): the file a
// whole export of `manifest`'s rows writes. Each row's group is the one its "tokens" names in
// `added` (the render's own file) for the rows named in `addedRows`, in `previous` (the set's
// file as it was) for the others; groups of the same tokens are one, named again in the order
// the rows first use them, and a group no row uses is left out. Each row's "tokens" is set to
// its group's new name; a row whose group neither file has loses it.
QByteArray mergedTokens(QJsonObject& manifest, const QJsonObject& previous,
                        const QJsonObject& added, const QSet<QString>& addedRows);

// A render's buttons (`added`) joined to the set in the folder `folder` (its manifest `joined`,
// from manifestWithButtons): the set's tokens file made again (mergedTokens, from the file in
// the folder and the render's own) and staged, and the manifest's entry of it set to what was
// staged.
Status stageJoinedTokens(StagedSet& staged, int folder, const std::vector<ButtonExport>& added,
                         QJsonObject& joined);

}  // namespace tessaro
