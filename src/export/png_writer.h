#pragma once
// The PNG writer for exported buttons. The images are small and many: the quick writer leaves
// rows unfiltered and uses the fastest deflate; the others first pick the smallest pixel layout
// the image allows (a palette, grey, no alpha), and the best one tries several ways of
// compressing that and keeps the smallest file. The rows are compressed by libdeflate
// (export/deflate.h).

#include <QByteArray>
#include <QImage>

namespace tessaro {

enum class PngEffort {
    // 8-bit RGBA when the image has an alpha channel (non-premultiplied), else 8-bit RGB; rows
    // unfiltered, deflate's fastest level.
    Quick,
    // The export's default: a palette (with its colours' alpha) for at most 256 colours, at the
    // fewest bits that hold it; grey, or no alpha, where every pixel allows; rows unfiltered
    // unless most pixels differ from their neighbours; deflate's level 6. On exported buttons:
    // files a sixth smaller than the quick writer's.
    Good,
    // The smallest file this writer can make in modest time: every layout that holds the pixels,
    // unfiltered and filtered, at the good writer's level, and the smallest of them again at
    // deflate's strongest. About twenty-five times the good writer's time.
    Best,
};

// The image as a PNG file whose pixels decode exactly to the image's non-premultiplied ARGB (its
// RGB when it has no alpha channel). Empty for an empty image.
QByteArray pngBytes(const QImage& image, PngEffort effort);

// pngBytes(image, PngEffort::Quick).
QByteArray quickPngBytes(const QImage& image);

}  // namespace tessaro
