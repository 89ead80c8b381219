#pragma once
// The presets as the sources hold them (data/Presets), read once for a test.

#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "io/presets.h"

namespace tessaro::test {

inline const QString kSourcePresets = QStringLiteral(TESSARO_SOURCE_DIR "/data/Presets");

// Every preset of the sources' index; a failure to read it fails the test.
inline std::vector<Preset> sourcePresets() {
    const Result<std::vector<Preset>> presets = readPresets(kSourcePresets);
    EXPECT_TRUE(presets.ok()) << presets.reason().toStdString();
    return presets.valueOr({});
}

}  // namespace tessaro::test
