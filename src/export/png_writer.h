#pragma once
// A quick PNG writer for exported buttons: rows unfiltered and the fastest deflate. The images
// are small and many; the general PNG writer spends most of an export choosing filters and
// compressing hard, for files about as small as these.

#include <QByteArray>
#include <QImage>

namespace tessaro {

// 8-bit RGBA when the image has an alpha channel (non-premultiplied), else 8-bit RGB.
QByteArray quickPngBytes(const QImage& image);

}  // namespace tessaro
