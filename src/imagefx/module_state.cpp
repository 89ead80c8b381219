#include "imagefx/module_state.h"

namespace tessaro {

EffectsContext::EffectsContext()
    : columnSums(ImageFxState::kRowCells),
      nineSums(ImageFxState::kRowCells),
      state_(std::make_unique<ImageFxState>()) {}

}  // namespace tessaro
