#include "imagefx/module_state.h"

namespace tessaro {

namespace {
// Six megabytes of grid: kept in static storage, zero from the start, never allocated.
ImageFxState state;
}  // namespace

ImageFxState& imageFx() { return state; }

}  // namespace tessaro
