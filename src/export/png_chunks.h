#pragma once
// The PNG file around rows already compressed: the signature and the chunks, each with its
// length and CRC. A function of its arguments: no state, safe from any thread.

#include <QByteArray>

namespace tessaro {

// The file of an image `width` x `height` in PNG colour type `colourType` (0 grey, 2 RGB,
// 3 palette, 4 grey and alpha, 6 RGBA) at `depth` bits a sample (an index, for a palette):
// IHDR, then PLTE and tRNS where not empty, one IDAT holding `zlibRows` (the filtered rows as a
// zlib stream) and IEND.
QByteArray pngFile(int width, int height, int colourType, int depth, const QByteArray& palette,
                   const QByteArray& alphas, const QByteArray& zlibRows);

}  // namespace tessaro
