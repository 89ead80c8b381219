#pragma once
// The PNG file around an image's filtered rows: the signature and the chunks, each with its
// length and CRC, the rows compressed straight into their IDAT. A function of its arguments: no
// state beyond the compressors each thread keeps (export/deflate.h), safe from any thread.

#include <QByteArray>

namespace tessaro {

// The file of an image `width` x `height` in PNG colour type `colourType` (0 grey, 2 RGB,
// 3 palette, 4 grey and alpha, 6 RGBA) at `depth` bits a sample (an index, for a palette):
// IHDR, then PLTE and tRNS where not empty, one IDAT holding the `size` bytes of `rows` (each
// row after its filter byte) as a zlib stream compressed at `level` (export/deflate.h), and
// IEND. Empty when the compressor cannot be made.
QByteArray pngFile(int width, int height, int colourType, int depth, const QByteArray& palette,
                   const QByteArray& alphas, const char* rows, qsizetype size, int level);

}  // namespace tessaro
