/*
 * Sizes both row-sum vectors to one grid row, 3003 zeros each.
 */
#include "imagefx/module_state.h"

namespace tessaro {

EffectsContext::EffectsContext()
    : columnSums(ImageFxState::kRowCells), nineSums(ImageFxState::kRowCells) {}

}  // namespace tessaro
