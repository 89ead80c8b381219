#pragma once
// Every look of a design away from its default, and the design options that make the same.

#include <QStringList>

#include <vector>

#include "model/design.h"
#include "model/design_fields.h"

namespace tessaro::test {

// The fields a template keeps as look records after the 29, in field order.
inline std::vector<const DesignField*> lookFields() {
    std::vector<const DesignField*> out;
    for (const DesignField& f : designFields())
        if (isLookRecord(f)) out.push_back(&f);
    return out;
}

inline Design withEveryLook(Design d) {
    d.cornerRadius = 6;
    d.outline = 2;
    d.outlineColour = makeRgb(0x11, 0x22, 0x33);
    d.faceGradient = makeRgb(0x1D, 0x4E, 0xD8);
    d.boxShadow =
        BoxShadow{.on = true, .x = 0, .y = 4, .blur = 12, .spread = -1, .colour = 0, .alpha = 0x3F};
    d.textShadowBlur = 3;
    d.stateColours = {makeRgb(0x25, 0x63, 0xEB), makeRgb(0x1E, 0x40, 0xAF),
                      makeRgb(0x9C, 0xA3, 0xAF), makeRgb(0xFF, 0xFF, 0xFE),
                      makeRgb(0xEE, 0xEE, 0xEE), makeRgb(0x37, 0x41, 0x51)};
    return d;
}

inline QStringList everyLookOption() {
    return {"--corner-radius",
            "6",
            "--outline",
            "2",
            "--outline-colour",
            "#112233",
            "--face-gradient",
            "#1D4ED8",
            "--box-shadow",
            "0,4,12,-1,#0000003F",
            "--text-shadow-blur",
            "3",
            "--hover-colour",
            "#2563EB",
            "--pressed-colour",
            "#1E40AF",
            "--disabled-colour",
            "#9CA3AF",
            "--hover-text-colour",
            "#FFFFFE",
            "--pressed-text-colour",
            "#EEEEEE",
            "--disabled-text-colour",
            "#374151"};
}

}  // namespace tessaro::test
