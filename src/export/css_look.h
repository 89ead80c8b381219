#pragma once
// export: a button's look as CSS declarations, one list for the button's box and one for its
// caption, kept for every state and scale while a set is exported and written out as one style
// sheet when the set is done (export/css_writer.h).

#include <QString>
#include <utility>
#include <vector>

#include "export/variants.h"

namespace tessaro {

// Declarations in the order they are written: property, value.
using CssDeclarations = std::vector<std::pair<QString, QString>>;

struct CssLook {
    ButtonState state = ButtonState::Normal;
    int scale = 1;
    CssDeclarations box;     // the button: size, shape, face and rings
    CssDeclarations before;  // rings in further colours, on layers clipped to where they lie
    CssDeclarations after;
    CssDeclarations caption;  // the caption: place, font, colour and drop shadow
};

}  // namespace tessaro
