// Taking a design from the form's controls and giving it back as control changes.

#include "model/design.h"

#include "model/design_fields.h"
#include "model/form.h"

namespace tessaro {

Design takeDesign(const frmTessaro& form) {
    Design d;
    // Rows without a form reader, such as the caption length, are skipped.
    for (const DesignField& f : designFields())
        if (f.form.read) f.design.set(d, f.form.read(form));
    // No table row covers antialias, so it is copied by hand.
    d.antialias = form.antialiasPreview;
    return d;
}

std::vector<Field> changedFields(const Design& from, const Design& to) {
    std::vector<Field> out;
    for (const DesignField& f : designFields())
        if (!sameFieldValue(from, to, f.id)) out.push_back(f.id);
    return out;
}

void applyField(frmTessaro& form, const Design& d, Field field) {
    const DesignField& f = designField(field);
    if (f.form.write) f.form.write(form, f.design.get(d));
}

void applyDesign(frmTessaro& form, const Design& design) {
    // The list is complete before the first write; a field that another control's handling alters
    // on the way is not compared again.
    for (Field f : changedFields(takeDesign(form), design)) applyField(form, design, f);
}

}  // namespace tessaro
