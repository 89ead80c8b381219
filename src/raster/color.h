#pragma once
// Colours as the program stores them: a 32-bit value laid out 0x00BBGGRR.

#include <QRgb>
#include <cstdint>

namespace tessaro {

using RgbColor = std::uint32_t;

// Returned by reads outside a surface: no colour at that place.
inline constexpr RgbColor kNoColor = 0xFFFFFFFFu;

constexpr RgbColor makeRgb(int r, int g, int b) {
    return static_cast<RgbColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redPart(RgbColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenPart(RgbColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int bluePart(RgbColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// Conversions to and from the 0xAARRGGBB pixels of a QImage.
constexpr QRgb toQRgb(RgbColor c) {
    return 0xFF000000u | (static_cast<QRgb>(redPart(c)) << 16) |
           (static_cast<QRgb>(greenPart(c)) << 8) | static_cast<QRgb>(bluePart(c));
}
constexpr RgbColor fromQRgb(QRgb p) {
    return makeRgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                   static_cast<int>(p & 0xFF));
}

}  // namespace tessaro
