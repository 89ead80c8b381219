// Designs compared field by field, by the table of their fields.

#include "model/design.h"

#include "model/design_fields.h"

namespace tessaro {

std::vector<Field> changedFields(const Design& from, const Design& to) {
    std::vector<Field> out;
    for (const DesignField& f : designFields())
        if (!sameFieldValue(from, to, f.id)) out.push_back(f.id);
    return out;
}

bool operator==(const Design& a, const Design& b) {
    for (const DesignField& f : designFields())
        if (!sameFieldValue(a, b, f.id)) return false;
    return true;
}

}  // namespace tessaro
