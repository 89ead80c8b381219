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
#include <QString>
#include <vector>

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

}  // namespace tessaro
