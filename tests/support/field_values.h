#pragma once
// A field's value changed to another of the same kind, for tests that change one field at a
// time.

#include <QPoint>
#include <variant>

#include "model/design_fields.h"

namespace tessaro::test {

// A value of the same type as `v` that differs from it (a choice stays one of its names).
inline FieldValue otherValue(const DesignField& f, const FieldValue& v) {
    if (const auto* text = std::get_if<QString>(&v)) return *text + u'7';
    if (const auto* whole = std::get_if<int>(&v)) {
        if (f.kind == FieldKind::Choice)
            return static_cast<int>((*whole + 1) % choiceNames(f.id).size());
        return *whole == 1 ? 0 : 1;
    }
    if (const auto* fraction = std::get_if<float>(&v)) return *fraction + 1.5f;
    if (const auto* pair = std::get_if<QPoint>(&v)) return *pair + QPoint(3, 5);
    return std::get<RgbColor>(v) ^ 0x123456u;
}

}  // namespace tessaro::test
