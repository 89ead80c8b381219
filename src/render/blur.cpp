// The soft shadows' blur: a separable Gaussian, by running sums of three boxes a side or, for a
// small deviation, by its own weights.

#include "render/blur.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaro {

namespace {

// A box of a + 1 + b values: each value becomes the mean of the a before it, itself and the b
// after it.
struct Box {
    int a, b;
};

// The three boxes that stand in for a Gaussian of deviation `sigma` (at least 2): of size d, or
// for an even d two of size d half a pixel to either side and one of size d + 1.
std::vector<Box> boxesFor(double sigma) {
    const int d =
        static_cast<int>(std::floor(sigma * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5));
    if (d % 2 == 1) return {{d / 2, d / 2}, {d / 2, d / 2}, {d / 2, d / 2}};
    return {{d / 2, d / 2 - 1}, {d / 2 - 1, d / 2}, {d / 2, d / 2}};
}

// The Gaussian's weights from -r to r, r three deviations rounded up, summing to 1.
std::vector<double> weightsFor(double sigma) {
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> w(static_cast<std::size_t>(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += w[static_cast<std::size_t>(i + r)] = std::exp(-0.5 * i * i / (sigma * sigma));
    for (double& v : w) v /= sum;
    return w;
}

// One box along a line of n values `step` apart.
void boxLine(const float* in, float* out, int n, std::ptrdiff_t step, Box box) {
    const double scale = 1.0 / (box.a + box.b + 1);
    double sum = 0;
    for (int j = 0; j <= box.b && j < n; ++j) sum += in[j * step];
    for (int x = 0; x < n; ++x) {
        out[x * step] = static_cast<float>(sum * scale);
        if (x + box.b + 1 < n) sum += in[(x + box.b + 1) * step];
        if (x - box.a >= 0) sum -= in[(x - box.a) * step];
    }
}

// One box down the columns of a plane, all columns at once, row by row.
void boxColumns(const float* in, float* out, int w, int h, Box box, std::vector<float>& sums) {
    const float scale = 1.0f / static_cast<float>(box.a + box.b + 1);
    sums.assign(static_cast<std::size_t>(w), 0.0f);
    float* sum = sums.data();
    const auto add = [&](int y, float sign) {
        const float* row = in + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) sum[x] += sign * row[x];
    };
    for (int j = 0; j <= box.b && j < h; ++j) add(j, 1);
    for (int y = 0; y < h; ++y) {
        float* row = out + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) row[x] = sum[x] * scale;
        if (y + box.b + 1 < h) add(y + box.b + 1, 1);
        if (y - box.a >= 0) add(y - box.a, -1);
    }
}

// The Gaussian's weights along a line of n values `step` apart.
void weightLine(const float* in, float* out, int n, std::ptrdiff_t step,
                const std::vector<double>& w) {
    const int r = static_cast<int>(w.size() / 2);
    for (int x = 0; x < n; ++x) {
        double sum = 0;
        for (int j = std::max(0, x - r); j <= std::min(n - 1, x + r); ++j)
            sum += w[static_cast<std::size_t>(j - x + r)] * in[j * step];
        out[x * step] = static_cast<float>(sum);
    }
}

}  // namespace

void gaussianBlur(std::vector<float>& values, int w, int h, double radius,
                  std::vector<float>& scratch) {
    const double sigma = radius / 2;
    if (!(sigma > 0) || w <= 0 || h <= 0) return;
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (values.size() < size) return;
    scratch.resize(size);
    float* plane = values.data();
    float* other = scratch.data();
    if (sigma < 2) {
        const std::vector<double> weights = weightsFor(sigma);
        for (int y = 0; y < h; ++y)
            weightLine(plane + static_cast<std::ptrdiff_t>(y) * w,
                       other + static_cast<std::ptrdiff_t>(y) * w, w, 1, weights);
        for (int x = 0; x < w; ++x) weightLine(other + x, plane + x, h, w, weights);
    } else {
        const std::vector<Box> boxes = boxesFor(sigma);
        // Across: each row through the three boxes, there and back between the planes.
        for (int y = 0; y < h; ++y) {
            float* a = plane + static_cast<std::ptrdiff_t>(y) * w;
            float* b = other + static_cast<std::ptrdiff_t>(y) * w;
            boxLine(a, b, w, 1, boxes[0]);
            boxLine(b, a, w, 1, boxes[1]);
            boxLine(a, b, w, 1, boxes[2]);
        }
        // Down: the result across is in the scratch plane.
        // The columns' running sums in single precision: over a few hundred rows of values from
        // 0 to 1 they drift by far less than the 1/255 an alpha can tell.
        std::vector<float> sums;
        boxColumns(other, plane, w, h, boxes[0], sums);
        boxColumns(plane, other, w, h, boxes[1], sums);
        boxColumns(other, plane, w, h, boxes[2], sums);
    }
    // Running sums may leave a trace outside [0, 1].
    for (std::size_t i = 0; i < size; ++i) plane[i] = std::clamp(plane[i], 0.0f, 1.0f);
}

}  // namespace tessaro
