// One libFuzzer program per target: TESSARO_FUZZ_TARGET names the target's entry point.
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return TESSARO_FUZZ_TARGET(data, size);
}
