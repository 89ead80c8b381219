#pragma once
// render: the Gaussian blur of the soft shadows (the button's and the caption's), on a plane of
// coverage values. A blur radius means what it means to a style sheet's box-shadow and
// text-shadow: a Gaussian of standard deviation half the radius. From a standard deviation of 2
// the Gaussian is three box blurs a side, each a running sum (the approximation SVG's
// feGaussianBlur names), so the cost does not grow with the radius; below it, the Gaussian's
// own weights out to three deviations.
//
// Everything outside the plane counts as 0. Nothing reaches further than twice the blur radius
// (four deviations) from where it was: a plane with that much room around what it blurs gives
// the blur of the unbounded picture.

#include <vector>

namespace tessaro {

// How far the blur of `radius` pixels can carry a value: twice the radius.
inline int blurReach(int radius) {
    return radius > 0 ? 2 * radius : 0;
}

// Blurs the width x height plane `values` (rows one after another) in place; `scratch` is a
// second plane's room, kept by the caller from one blur to the next.
void gaussianBlur(std::vector<float>& values, int width, int height, double radius,
                  std::vector<float>& scratch);

}  // namespace tessaro
