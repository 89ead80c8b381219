#pragma once
// The bitmap pixel reader: reads the scratch bitmap that smoothing has just saved back into
// the pixel grid of the image effects, as numbers. The scratch bitmap is normally our own
// 24-bit output, but the reader takes nothing in the file on trust: a file it cannot read
// exactly is refused, never read past its end or past its palette, and never written beyond
// the grid.

#include <QString>

#include "base/status.h"
#include "imagefx/module_state.h"
#include "raster/canvas.h"

namespace tessaro {

// The scratch bitmap smoothing writes and reads back, in the program's scratch folder.
inline constexpr const char* kSmoothingScratchFile = "Temp2.bmp";
// It in the context's scratch folder; the failure, with its reason, when the folder cannot be
// made. With `recheck`, the folder is looked for and made again when it has gone.
Result<ScratchFile> scratchBitmapFile(EffectsContext& fx, bool recheck = false);

// Loads the scratch bitmap into the context's source buffer (which takes its size), then parses
// it and fills pixelGrid, bitmapPalette, gridWidth, gridHeight and the two header records.
// `button` is the button surface being smoothed. True when the grid holds the whole bitmap.
// False, with a "Rastrix Error" notice, when the button or the
// bitmap is larger than 1000 pixels in either direction or the bitmap is neither 8 nor 24 bits
// per pixel; false without a message for a file that is missing, unreadable, truncated or laid
// out otherwise than an uncompressed bitmap with a 40-byte info header.
//
// Rows stored top-down (a negative height) are read too: gridHeight is then the number of
// rows, and grid row 0 is still the bottom row of the image.
//
// `bufferBytes`, when given, are the bitmap file bytes of the source buffer as it stands
// (smoothing passes the bytes it has just saved from it): when the file holds exactly these,
// the buffer already holds its picture, and the picture is not loaded again.
bool ReadBitmapPixels(EffectsContext& fx, const Canvas& button, const QByteArray* bufferBytes = nullptr);

// The reader's size limits, checked before smoothing builds its buffers for `button` framed by
// `margin` pixels on every side: true, with the notice the reader would give, when the reader
// would refuse the framed bitmap (for a frame larger than the grid, both grid sizes are set to
// 0 as the reader leaves them).
bool smoothingRefusesSize(EffectsContext& fx, const Canvas& button, int margin);

}  // namespace tessaro
