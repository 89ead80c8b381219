/*
 * Hands one form to six attach functions in turn, so their handlers share its state.
 */
#include "ui/handlers.h"

namespace tessaro {

void attachHandlers(frmTessaro& form) {
    attachShapeSizeHandlers(form);
    attachTextHandlers(form);
    attachColorSlotHandlers(form);
    attachImageHandlers(form);
    attachFileHandlers(form);
    attachLookHandlers(form);
}

}  // namespace tessaro
