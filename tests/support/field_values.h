#pragma once
// A field's value changed to another of the same kind, for tests that change one field at a
// time.

#include <QPoint>
#include <variant>

#include "model/design_fields.h"

namespace tessaro::test {

// A value of the same type as `v` that differs from it (a choice stays one of its names, a
// colour a colour).
inline FieldValue otherValue(const DesignField& f, const FieldValue& v) {
    if (const auto* text = std::get_if<QString>(&v)) return *text + u'7';
    if (const auto* whole = std::get_if<int>(&v)) {
        if (f.kind == FieldKind::Choice)
            return static_cast<int>((*whole + 1) % choiceNames(f.id).size());
        return *whole == 1 ? 0 : 1;
    }
    if (const auto* fraction = std::get_if<float>(&v)) return *fraction + 1.5f;
    if (const auto* pair = std::get_if<QPoint>(&v)) return *pair + QPoint(3, 5);
    if (const auto* shadow = std::get_if<BoxShadow>(&v)) {
        BoxShadow s = *shadow;
        s.on = true;
        s.x += 2;
        s.y += 3;
        s.blur += 4;
        s.colour ^= 0x123456u;
        s.alpha = s.alpha == 64 ? 128 : 64;
        return s;
    }
    // A colour that may be none becomes one; any other colour another.
    const RgbColor c = std::get<RgbColor>(v);
    if (c == kNoColor) return RgbColor{0x123456u};
    return c ^ 0x123456u;
}

}  // namespace tessaro::test
