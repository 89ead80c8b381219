#pragma once
// Whole-pixel rounding used everywhere a fractional value becomes a pixel: halves go to the
// even neighbour (16.5 -> 16, 101.5 -> 102).

#include <cmath>

namespace tessaro {

inline double roundHalfEven(double v) {
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even; this spelled-out form does not depend on it.
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Rounds to a whole pixel and clamps to a range that integer pixel arithmetic handles safely.
inline long long toPixel(double v) {
    if (!std::isfinite(v)) return v > 0 ? (1LL << 40) : -(1LL << 40);
    double r = roundHalfEven(v);
    if (r > 1e12) return static_cast<long long>(1e12);
    if (r < -1e12) return static_cast<long long>(-1e12);
    return static_cast<long long>(r);
}

}  // namespace tessaro
